// Each table's pop-up manager: which dialog wins by priority and text, ids across tables, the pop-up
// screens and their gate, closing everything on a dropped connection, placement and canvas, the
// hide requests by action type, and the game dialog box itself.
#include "game/popups/PopUpManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UiRenderer.h"
#include "framework/core/VDebug.h"
#include "game/popups/PopUpsFixture.h"

namespace popupstest {
namespace {

using Action = RummyDialoBoxActionType;
// A box may be destroyed as soon as it is hidden: tests hold it by handle.
using Box = engine::Handle<UiRummyDialogBox>;
// The rank list as the manager knows it: a screen at the root of its asset.
struct RankListScreen : VantrelGames::UiBase {};
// The report-a-problem form as the manager knows it: a screen it initialises with the table id.
struct ContactUsForm : ContactUsScreen {
  // Drops the table id and just shows itself, which is enough for the IsVisible checks on the
  // form.
  void Init(int64_t) override { Show(); }
};

class PopUpManagerTest : public PopUpsFixture {
protected:
  // IDCounter is static and would carry on from the previous test, so it is reset before any
  // dialog is asked for; the ids expected below start at "1" because of it. The log mask is set
  // through a static call too, and the destructor clears it again.
  PopUpManagerTest() {
    VantrelGames::VDebug::AddMask(VantrelGames::Mask::Game);
    PopUpManager::IDCounter = 0;
    managerA = Manager(1);
    managerB = Manager(2);
    Step();
  }

  ~PopUpManagerTest() override { VantrelGames::VDebug::ClearMask(); }

  // The session is made before the manager is initialised with its id. Table 1 is the active one;
  // any other id gives a table in the background.
  PopUpManager* Manager(int64_t tableId) {
    Table(tableId, tableId == 1);
    auto* manager = engine::GameObject::Create("UiTable" + std::to_string(tableId))->AddComponent<PopUpManager>();
    manager->Init(tableId);
    return manager;
  }

  // Asks for a dialog; the box handed back, or null when the request was refused.
  Box Ask(int64_t tableId, int32_t priority, const std::string& message, Action action = Action::UserAction,
                        bool overrideSorting = false) {
    // A table without a session, such as 3, gets an empty parent, so a request can still be sent
    // to a table nobody manages.
    const SocketModelBase* session = sessions->_socketValue.Find(tableId);
    auto custom = std::make_shared<DialogBoxWithCustomHeaderParameters>(
        message, "Title", RummyDialogBoxType::YES_NO, session ? session->_parentTransform : PelorinGames::Rummy::Node(), overrideSorting,
        false, priority, action);
    // The callback writes to this local by reference, so the helper relies on the answer coming
    // before Dispatch returns. With no answer the handle stays empty, which the tests read as a
    // refusal.
    Box got;
    Bound<SigLoadDialogBox>()->Dispatch(
        tableId, custom, nullptr,
        PopUpManager::DialogCallback::Bind(bindings, [&got](Box box) { got = box; }));
    return got;
  }
  // Open and Closed are not exact opposites: a box that is inactive but not hiding is neither. A
  // destroyed box counts as closed, so Closed can be asked at any time after a hide.
  static bool Open(const Box& box) { return box && !box->IsHiding() && box->gameObject()->activeInHierarchy(); }
  static bool Closed(const Box& box) { return !box || box->IsHiding(); }
  // The dash stands for no current dialog.
  std::string CurrentMessage(PopUpManager* m) const {
    return m->CurrentDialog() ? m->CurrentDialog()->Message : "-";
  }

  PopUpManager* managerA = nullptr;
  PopUpManager* managerB = nullptr;
};

TEST_F(PopUpManagerTest, AnEqualOrMoreImportantRequestWithAnotherTextReplacesTheOpenDialog) {
  Box tableFull = Ask(1, 2, "table_full_message");
  ASSERT_TRUE(Open(tableFull));
  EXPECT_EQ(tableFull->pID, "1");
  struct Case {
    int32_t priority;
    const char* message;
    bool shown;
  };
  // A smaller number is more important. Against the open box of priority 2, requests with 5 and 3
  // lose on priority. The last two repeat its text and are refused even at 2 and at the more
  // important 1, so a better priority does not reopen the same message.
  const Case refused[] = {{5, "leave_table"}, {3, "play_again"}, {2, "table_full_message"}, {1, "table_full_message"}};
  for (const auto& [priority, message, unused] : refused) {
    EXPECT_FALSE(Ask(1, priority, message)) << message << " " << priority;
    EXPECT_TRUE(Open(tableFull));
    EXPECT_EQ(CurrentMessage(managerA), "table_full_message");
  }
  EXPECT_TRUE(mLogs.Contains("PopUp refused: lower priority than the current one"));
  EXPECT_TRUE(mLogs.Contains("PopUp refused: the same pop-up is already open"));

  // Equal priority is enough when the text differs: 2 replaces 2 here, and then 1 replaces 2.
  Box closed = Ask(1, 2, "connection_closed");
  ASSERT_TRUE(closed);
  EXPECT_TRUE(Closed(tableFull));
  // Four refusals came in between and the id is still the next one, so a refused request uses up
  // no id.
  EXPECT_EQ(closed->pID, "2");
  Box funds = Ask(1, 1, "not_enough_chips_message");
  ASSERT_TRUE(funds);
  EXPECT_TRUE(Closed(closed));
  EXPECT_EQ(CurrentMessage(managerA), "not_enough_chips_message");

  // The hidden boxes are destroyed; their notices leave the current record alone.
  Step();
  Step();
  EXPECT_EQ(CurrentMessage(managerA), "not_enough_chips_message");
  // Once the current box goes, any request may open.
  funds->Hide();
  Step();
  Step();
  EXPECT_EQ(CurrentMessage(managerA), "-");
  // Priority 9 would have lost to each of the boxes above; it opens because no current record is
  // left to compare with.
  EXPECT_TRUE(Ask(1, 9, "anything"));
}

TEST_F(PopUpManagerTest, EachTableDecidesItsOwnAndIdsCountAcrossTables) {
  std::string ids;
  Box a = Ask(1, 5, "drop");
  ids += a->pID;
  Box b = Ask(2, 5, "drop");
  ids += b->pID;
  // Priority 4 beats the 5 open on table 1. Table 2 has the same text and priority open and is
  // left alone, because the comparison stays within one table.
  Box c = Ask(1, 4, "are_you_there");
  ASSERT_TRUE(b && c);
  ids += c->pID;
  // The counter is shared: table 1 takes 1, table 2 takes 2 and table 1 goes on with 3.
  EXPECT_EQ(ids, "123");
  EXPECT_TRUE(Closed(a));
  EXPECT_TRUE(Open(b)) << "table 2 keeps its dialog";
  EXPECT_EQ(CurrentMessage(managerB), "drop");
  EXPECT_FALSE(Ask(3, 1, "no manager for this table"));
}

TEST_F(PopUpManagerTest, ADialogGoesUnderItsParentWithItsCanvasOnlyOnTheActiveTable) {
  Hear<SigCloseAddGamePopup>("close-add-game");
  Box active = Ask(1, 5, "drop", Action::UserAction, true);
  Box inactive = Ask(2, 5, "drop", Action::UserAction, true);
  ASSERT_TRUE(active && inactive);
  EXPECT_EQ(active->gameObject()->GetParent(), sessions->_socketValue.At(1)._parentTransform.Get());
  EXPECT_EQ(inactive->gameObject()->GetParent(), sessions->_socketValue.At(2)._parentTransform.Get());
  auto* activeCanvas = active->gameObject()->GetComponent<engine::Canvas>();
  auto* inactiveCanvas = inactive->gameObject()->GetComponent<engine::Canvas>();
  EXPECT_TRUE(activeCanvas->overrideSorting() && activeCanvas->enabled());
  EXPECT_TRUE(inactiveCanvas->overrideSorting());
  // The background table's box still gets its sorting override; it is the canvas being disabled
  // that keeps it from being drawn.
  EXPECT_FALSE(inactiveCanvas->enabled());
  Box plain = Ask(2, 4, "finish", Action::UserAction, false);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->gameObject()->GetComponent<engine::Canvas>()->overrideSorting());
  // Three dialogs opened: one on table 1, then two on table 2, where priority 4 replaced 5. The
  // notice is therefore sent for background tables as well.
  EXPECT_EQ(heard.size(), 3u) << "every dialog that opens closes the host's add-table pop-up";
}

TEST_F(PopUpManagerTest, TheHideRequestsCloseOnlyTheirOwnKind) {
  // A box of action Server answers to neither hide request, so it has to outlive both.
  Box server = Ask(1, 3, "play_again", Action::Server);
  Bound<SigHideUserActionPopup>()->Dispatch(1);
  EXPECT_TRUE(Open(server));
  Bound<SigHideCustomServerMessage>()->Dispatch(1);
  EXPECT_TRUE(Open(server));

  // Opens over the server box, having the same priority 3 and another text.
  Box custom = Ask(1, 3, "Server says hello", Action::CustomServerMessage);
  Bound<SigHideUserActionPopup>()->Dispatch(1);
  EXPECT_TRUE(Open(custom));
  Bound<SigHideCustomServerMessage>()->Dispatch(2);
  EXPECT_TRUE(Open(custom));
  Bound<SigHideCustomServerMessage>()->Dispatch(1);
  EXPECT_TRUE(Closed(custom));
  // Checked without a Step in between: the current record is cleared by the hide itself and not by
  // the later destruction. That is why the priority-5 request below can open at once after a
  // priority-3 box.
  EXPECT_EQ(CurrentMessage(managerA), "-");

  Box user = Ask(1, 5, "leave_table");
  Bound<SigHideUserActionPopup>()->Dispatch(1);
  EXPECT_TRUE(Closed(user));
  EXPECT_EQ(CurrentMessage(managerA), "-");
}

TEST_F(PopUpManagerTest, TheShieldCountsAsPriorityFiveAndHidesForTheLocalPlayersTurn) {
  Hear<SigCheckAutoDrop, int64_t>("auto-drop");
  Bound<SigShowShieldPopUp>()->Dispatch(3);
  EXPECT_TRUE(loads.empty()) << "a table without a manager";
  Bound<SigShowShieldPopUp>()->Dispatch(1);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].asset, "shieldpopup");
  // The manager passes its table id as byId. The shield is asked for with no parent and no cursor,
  // unlike the rank list and the report form in the tests below.
  EXPECT_EQ(loads[0].byId, 1);
  EXPECT_FALSE(loads[0].cursor);
  EXPECT_EQ(loads[0].parent.Get(), nullptr);
  // The load is answered here; until then the manager has no shield to hand out.
  Complete<UiSecurityFeature>(0);
  UiSecurityFeature* shield = managerA->SecurityFeature();
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->TableId(), 1);
  Step();

  // With the shield up, 6 is refused, while the request with 5 at the end of this test is accepted
  // and hides the shield. That is an equal priority winning, as between two dialogs.
  EXPECT_FALSE(Ask(1, 6, "tip"));
  EXPECT_TRUE(shield->IsVisible());
  // A shown shield is initialised again, not loaded again.
  Bound<SigShowShieldPopUp>()->Dispatch(1);
  EXPECT_EQ(loads.size(), 1u);

  sessions->_socketValue.At(1)._localPlayerStatus = PlayerStatus::Away;
  // The turn start acts on the player's status: Away leaves the shield up, Active hides it.
  Bound<SigOnLocalPlayerTurnStart>()->Dispatch(1);
  EXPECT_TRUE(shield->IsVisible());
  sessions->_socketValue.At(1)._localPlayerStatus = PlayerStatus::Active;
  Bound<SigOnLocalPlayerTurnStart>()->Dispatch(1);
  EXPECT_FALSE(shield->IsVisible());
  // One line after two turn starts: the auto-drop check was sent once for the pair.
  EXPECT_EQ(heard, std::vector<std::string>{"auto-drop 1"});

  Bound<SigShowShieldPopUp>()->Dispatch(1);
  Step();
  EXPECT_TRUE(shield->IsVisible());
  Box drop = Ask(1, 5, "drop");
  EXPECT_TRUE(Open(drop));
  EXPECT_FALSE(shield->IsVisible());
}

TEST_F(PopUpManagerTest, TheRankListLoadsOnceAndItsGateHidesADialogOfEqualOrLowerImportance) {
  std::vector<engine::GameObject*> delivered;
  // Kept as a lambda because the same request is sent three times: against a priority-4 dialog,
  // against a priority-5 one, and once the list is loaded.
  auto request = [&] {
    Bound<SigShowRankPopUp>()->Dispatch(
        1, NodeCallback::Bind(bindings, [&delivered](PelorinGames::Rummy::Node loaded) { delivered.push_back(loaded.Get()); }));
  };
  Box important = Ask(1, 4, "are_you_there");
  request();
  EXPECT_TRUE(loads.empty()) << "a priority-4 dialog outranks the rank list";
  EXPECT_TRUE(Open(important));

  // The priority-4 dialog has to be gone first, or the priority-5 request below would be refused
  // and the gate would have nothing to hide.
  important->Hide();
  Step();
  Step();
  Box drop = Ask(1, 5, "drop");
  request();
  EXPECT_TRUE(Closed(drop));
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].asset, "ranksystem");
  EXPECT_TRUE(loads[0].cursor);
  EXPECT_EQ(loads[0].parent.Get(), sessions->_socketValue.At(1)._parentTransform.Get());
  // Answering the load hands the node to the requester, so it is in delivered by the next line.
  engine::GameObject* node = Complete<RankListScreen>(0).Get();
  EXPECT_EQ(delivered, std::vector<engine::GameObject*>{node});

  Box other = Ask(1, 5, "finish");
  request();
  EXPECT_EQ(loads.size(), 1u) << "the rank list exists: nothing is loaded";
  EXPECT_TRUE(Closed(other)) << "the gate hid the dialog all the same";

  // A failed load keeps nothing and calls nobody.
  managerB->Init(2);
  Bound<SigShowBestGroup>()->Dispatch(2, SM_BEST_HAND{}, NodeCallback::Bind(bindings, [&delivered](PelorinGames::Rummy::Node loaded) {
                                        delivered.push_back(loaded.Get());
                                      }));
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[1].asset, "bestgrouppopup");
  // The failed load is answered with a null node.
  Complete(1, true);
  // Still the single delivery from the first rank list load: neither the repeated rank request nor
  // the failed best-group load added one.
  EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(PopUpManagerTest, ADroppedConnectionClosesEveryPopUpOfItsTableOnly) {
  Hear<SigHideUserActionPopup, int64_t>("hide-user-action");
  Hear<SigHideCustomServerMessage, int64_t>("hide-custom");
  Bound<SigShowReportAProblem>()->Dispatch(1);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].asset, "contactus");
  EXPECT_TRUE(loads[0].cursor);
  engine::GameObject* form = Complete<ContactUsForm>(0).Get();
  EXPECT_EQ(form->GetParent(), sessions->_socketValue.At(1)._parentTransform.Get()) << "moved under the table";
  Step();
  Box a = Ask(1, 3, "play_again", Action::Server);
  Box b = Ask(2, 3, "play_again", Action::Server);
  // A dialog of priority 3 hides the form, and while it is open a new report request neither loads
  // the form again nor shows it.
  EXPECT_FALSE(managerA->ContactUs()->IsVisible()) << "the dialog hid the form";
  Bound<SigShowReportAProblem>()->Dispatch(1);
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_FALSE(managerA->ContactUs()->IsVisible()) << "the server's question outranks the form";
  // Forgets what was heard so far, so that the comparison below holds just what the connection
  // signal causes.
  heard.clear();

  // The flag is true for a connection that is up; nothing may close or be sent then.
  Bound<SigHangleUiOnDisconnectOrConnect>()->Dispatch(1, true);
  EXPECT_TRUE(Open(a));
  EXPECT_TRUE(heard.empty());
  Bound<SigHangleUiOnDisconnectOrConnect>()->Dispatch(1, false);
  // The box has action Server, which the two hide requests leave open on their own, so a dropped
  // connection must close it in another way besides sending them.
  EXPECT_TRUE(Closed(a));
  EXPECT_TRUE(Open(b));
  EXPECT_EQ(heard, (std::vector<std::string>{"hide-user-action 1", "hide-custom 1"}));
  Step();
  Step();
  EXPECT_EQ(CurrentMessage(managerA), "-");
}

TEST_F(PopUpManagerTest, AMissingTemplateEndsTheRequestQuietly) {
  // From here the fixture's maker returns null for the dialog asset, which is how a missing
  // template looks to the caller.
  dialogTemplateShips = false;
  EXPECT_FALSE(Ask(1, 1, "table_full_message"));
  EXPECT_TRUE(mLogs.Contains("Failed to show DialogBox for message: table_full_message"));
  EXPECT_EQ(CurrentMessage(managerA), "-");
  // The id is counted after the box exists: a failed request leaves the counter at 0, and no
  // current record blocks the next request, even one of priority 9.
  EXPECT_EQ(PopUpManager::IDCounter, 0u);
  dialogTemplateShips = true;
  EXPECT_TRUE(Ask(1, 9, "any"));
}

// The game dialog box: buttons by type, the predefined and localised titles, the countdown and the
// back button.
class GameDialogBoxTest : public PopUpsFixture {};

TEST_F(GameDialogBoxTest, ButtonsTitlesCountdownAndBackButton) {
  struct Case {
    RummyDialogBoxType type;
    const char* shown;  // Yes No Ok Cancel Close Okay
  };
  // Each mark stands for one button in the order given above, with a dash for a hidden one: YES_NO
  // reads "YN----". OK_CANCEL and CONFIRM_CANCEL share their two buttons and so the same string.
  const Case cases[] = {
      {RummyDialogBoxType::NONE, "------"},      {RummyDialogBoxType::YES_NO, "YN----"},
      {RummyDialogBoxType::OK_CANCEL, "--OC--"}, {RummyDialogBoxType::CLOSE, "----X-"},
      {RummyDialogBoxType::OKAY, "-----K"},      {RummyDialogBoxType::CONFIRM_CANCEL, "--OC--"},
  };
  for (const Case& c : cases) {
    UiRummyDialogBox* box = UiRummyDialogBox::Show("m", "h", c.type, DialogBoxStyle::Default);
    ASSERT_NE(box, nullptr);
    const UiItem* buttons[] = {box->pBtnYes(),   box->pBtnNo(),    box->mBtnOk.Get(),
                               box->mBtnCancel.Get(), box->pBtnClose(), box->pBtnOkay()};
    const char marks[] = "YNOCXK";
    std::string seen;
    // activeSelf reads the button's own switch, so the result does not depend on whether its
    // backdrop is active.
    for (size_t i = 0; i < 6; ++i) seen += buttons[i]->gameObject()->activeSelf() ? marks[i] : '-';
    EXPECT_EQ(seen, c.shown) << int(c.type);
  }

  UiRummyDialogBox* warning =
      UiRummyDialogBox::Show("Low balance", DialogBoxHeaderType::WARNING, RummyDialogBoxType::OKAY, DialogBoxStyle::Layered);
  EXPECT_EQ(TextOf(warning->mTxtHeader.Get()), "Warning!");
  EXPECT_EQ(TextOf(warning->mTxtMessage.Get()), "Low balance");
  EXPECT_EQ(warning->mStyle, DialogBoxStyle::Layered);

  // The countdown answers for the player and hides the box once.
  Box box = UiRummyDialogBox::Show("Leave?", "Leave", RummyDialogBoxType::CONFIRM_CANCEL, DialogBoxStyle::Default);
  std::vector<std::string> answers;
  box->OnOk = [&answers] { answers.push_back("ok"); };
  box->OnTimerUp = [&answers] { answers.push_back("timer"); };
  // Set by hand because the box comes straight from Show and no manager numbers it; the destroy
  // notice must bring back this same id.
  box->pID = "7";
  std::vector<std::string> destroyed;
  box->OnDestroyDialogBox = UiRummyDialogBox::DestroyNotice::Bind(
      bindings, [&destroyed](const std::string& id) { destroyed.push_back(id); });
  box->StartTimer("Closing in {0} s {1}", 3, true);
  // Just {0} is filled with the seconds; {1} has no value here and stays in the text as written.
  EXPECT_EQ(TextOf(box->mUiProgressBar.Get()), "Closing in 3 s {1}");
  RunFor(1.05, 0.05);
  // 3 - 1.05 leaves 1.95 seconds, shown as 1 and not rounded to 2.
  EXPECT_EQ(TextOf(box->mUiProgressBar.Get()), "Closing in 1 s {1}") << "whole seconds left, cut toward zero";
  box->SetBackButton(false);
  EXPECT_FALSE(box->_BackBtn->gameObject()->activeSelf());
  // 1.05 + 2.1 = 3.15 seconds in total, just past the 3 of the countdown.
  RunFor(2.1, 0.05);
  // A single "timer" and no "ok": running out does not also press the OK button.
  EXPECT_EQ(answers, std::vector<std::string>{"timer"});
  EXPECT_TRUE(!box || box->IsHiding());
  Step();
  EXPECT_EQ(destroyed, std::vector<std::string>{"7"});

  // Confirm is the OK button restyled: it answers as OK.
  UiRummyDialogBox* confirm = UiRummyDialogBox::Show("Sure?", "", RummyDialogBoxType::CONFIRM_CANCEL, DialogBoxStyle::Default);
  confirm->OnOk = [&answers] { answers.push_back("ok"); };
  confirm->mBtnOk->OnClicked();
  Step();
  RunFor(0.5);
  EXPECT_EQ(answers.back(), "ok");
}

TEST_F(PopUpManagerTest, AGameDialogIsDrawnOnItsTableWithTheButtonsOfItsType) {
  Box box = Ask(1, 5, "Leave the table?", Action::UserAction, true);
  ASSERT_TRUE(box);
  // Colours and places for the buttons the screenshot looks at (screen 1280 x 720, centre 640, 360).
  const engine::Color yes{0.2f, 0.75f, 0.3f, 1}, no{0.85f, 0.2f, 0.2f, 1}, okay{0.2f, 0.3f, 0.9f, 1};
  // Offsets are from the centre (640, 360) with y upwards: Yes lands on (520, 270), No on (760,
  // 270) and Okay on (640, 450), the points probed below. Okay gets a colour and a place too, so
  // that it would be seen if it were drawn by mistake.
  const std::pair<UiItem*, std::pair<engine::Color, engine::Vector2>> placed[] = {
      {box->pBtnYes(), {yes, {-120, -90}}}, {box->pBtnNo(), {no, {120, -90}}}, {box->pBtnOkay(), {okay, {0, 90}}}};
  for (const auto& [button, look] : placed) {
    button->gameObject()->GetComponent<engine::Image>()->SetColor(look.first);
    engine::RectTransform::Of(button->gameObject())->SetAnchoredPosition(look.second);
  }
  Step();
  Step();
  engine::UiRenderer renderer;
  renderer.Render({0, 0, 0, 1});
  struct Probe {
    int x, y;
    engine::Color colour;
    const char* what;
  };
  // UIKIT_SCREENSHOT=file keeps the picture for a look.
  if (const char* keep = std::getenv("UIKIT_SCREENSHOT")) renderer.SavePng(keep);
  // The dialog is a YES_NO one, so the Okay point must show black, the colour the fixture gives
  // the box background.
  const Probe probes[] = {{520, 270, yes, "Yes"}, {760, 270, no, "No"}, {640, 450, {0, 0, 0, 1}, "Okay is not shown"}};
  for (const Probe& p : probes) {
    const engine::Color c = renderer.PixelAt(p.x, p.y);
    EXPECT_NEAR(c.r, p.colour.r, 0.02f) << p.what;
    EXPECT_NEAR(c.g, p.colour.g, 0.02f) << p.what;
    EXPECT_NEAR(c.b, p.colour.b, 0.02f) << p.what;
  }
  // The same dialog on a table in the background is not drawn.
  box->Hide();
  Box behind = Ask(2, 5, "Leave the table?", Action::UserAction, true);
  ASSERT_TRUE(behind);
  Step();
  renderer.Render({0, 0, 0, 1});
  // The same point read green 0.75 for the first box. With that one hidden and the second on a
  // disabled canvas, the black clear colour is what remains.
  const engine::Color c = renderer.PixelAt(520, 270);
  EXPECT_NEAR(c.g, 0.0f, 0.02f) << "the inactive table's dialog canvas is off";
}

}  // namespace
}  // namespace popupstest
