// The funds, table-full and screen-loading commands through their signals: the dialogs they ask each
// table's pop-up manager for, what the answers do (quitting every table before the host screen), a
// refused dialog the quit depends on, and the screens loaded by asset id.
#include "game/popups/FundsCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/AnalyticEvent.h"
#include "game/popups/PopUpManager.h"
#include "game/popups/PopUpsFixture.h"
#include "game/popups/ScreenLoadCommands.h"
#include "game/popups/TableScreens.h"

namespace popupstest {
namespace {

namespace Net = PelorinGames::Networking;

// The disconnection-settings screen as the loading command sees it, keeping what it is given.
class RecordingDCSettings : public DCSettingsScreen {
public:
  // Keeps the record instead of showing it, so the test can tell that the loading command called
  // Init on the finished screen.
  void Init(const SM_DC_SETTINGS& record) override { mSettings = record; }
  std::optional<SM_DC_SETTINGS> mSettings;
};

// Three tables, each with its own pop-up manager, and one list named heard that takes
// disconnections, quits and host messages alike. Sharing the list is what lets the tests check the
// order between a table's quit and the message to the host.
class FundsCommandTest : public PopUpsFixture {
protected:
  FundsCommandTest() {
    // The ids are deliberately out of numeric order, so an expected order of 7, 3, 5 can be told
    // from a sorted one. The managers are stored in the same order: index 0 is table 7, 1 is table
    // 3 and 2 is table 5.
    for (int64_t id : {7, 3, 5}) {
      Table(id, id == 7);
      auto* manager = engine::GameObject::Create("UiTable" + std::to_string(id))->AddComponent<PopUpManager>();
      manager->Init(id);
      managers.push_back(manager);
    }
    // The listeners are added after this frame, so nothing dispatched while the tables are being
    // set up lands in heard.
    Step();
    Hear<Net::SigSocketDisconnection, int64_t>("disconnect");
    Hear<SigOnGameQuit, int64_t>("quit");
    Bound<VantrelGames::FlutterWidget::SigSendMessageToFlutter>()->AddListener(
        VantrelGames::FlutterWidget::SigSendMessageToFlutter::Listener::Bind(
            bindings, [this](VantrelGames::FlutterWidget::FlutterMessage m) { heard.push_back("host " + *m.type); }));
  }

  // The open dialog of the table, or null.
  UiRummyDialogBox* Dialog(int64_t tableId) {
    for (PopUpManager* m : managers)
      if (m->TableId() == tableId && m->CurrentDialog()) return m->CurrentDialog()->uiDialogBox.Get();
    return nullptr;
  }
  // Header and Message dereference the dialog without a check, so a test first makes sure that one
  // is open.
  std::string Header(int64_t tableId) { return TextOf(Dialog(tableId)->mTxtHeader.Get()); }
  std::string Message(int64_t tableId) { return TextOf(Dialog(tableId)->mTxtMessage.Get()); }
  // A dialog of the given priority already open on the table.
  void Occupy(int64_t tableId, int32_t priority, const std::string& message) {
    // Opens the dialog through the same pop-up manager, with an empty callback, so answering it
    // would trigger nothing. The message doubles as a label: a later check of the text tells
    // whether this dialog is still the open one.
    Bound<SigLoadDialogBox>()->Dispatch(
        tableId,
        std::make_shared<DialogBoxWithCustomHeaderParameters>(message, "", RummyDialogBoxType::OKAY,
                                                              sessions->_socketValue.At(tableId)._parentTransform, false,
                                                              false, priority, RummyDialoBoxActionType::Server),
        nullptr, PopUpManager::DialogCallback());
  }
  // A click on the dialog's button, as the player makes it.
  void Click(int64_t tableId, UiItem* (UiRummyDialogBox::*button)() const) {
    // The button is given as a getter because the dialog has to be looked up first. A missing
    // dialog fails the test but returns only from this helper. The click may close the dialog, so
    // the caller should fetch it again afterwards.
    UiRummyDialogBox* box = Dialog(tableId);
    ASSERT_NE(box, nullptr);
    box->OnItemClicked((box->*button)());
  }
  void StartData(int64_t tableId, bool cash) {
    PelorinGames::Rummy::GameStartData data;
    data.isCashGame = cash;
    Bound<GameDataModel>()->gameStartData[tableId] = data;
  }

  std::vector<PopUpManager*> managers;
};

// Tables go in the order in which the fixture made them, and each one is disconnected before it is
// quit.
const std::vector<std::string> kQuitAll = {"disconnect 7", "quit 7", "disconnect 3", "quit 3", "disconnect 5", "quit 5"};

TEST_F(FundsCommandTest, AddCashQuitsEveryTableInOrderBeforeTheHostScreen) {
  StartData(3, false);
  StartData(5, true);
  // The place named to the host follows the table's own start data: table 3 is a practice game and
  // table 5 a cash game, as set above.
  for (const auto& [tableId, place] : {std::pair{3, "GAME_TABLE_PRACTICE_GAME"}, std::pair{5, "GAME_TABLE_CASH_GAME"}}) {
    // Both lists are cleared for each round, because heard is compared whole and would otherwise
    // still hold the first table's quits.
    heard.clear();
    hostMessages.clear();
    // Set to true beforehand so that the false expected after the click is a change made by the
    // command.
    Bound<GameDataModel>()->IsGameEndNeedToSend = true;
    Bound<SigAddCash>()->Dispatch(tableId);
    ASSERT_NE(Dialog(tableId), nullptr);
    EXPECT_EQ(Message(tableId), "msg_add_cash");
    EXPECT_EQ(Header(tableId), "txt_add_cash");
    // Picks the manager by its place in the fixture's order: index 1 for table 3, index 2 for
    // table 5.
    EXPECT_EQ(managers[tableId == 3 ? 1 : 2]->CurrentDialog()->Priority, 4);
    Click(tableId, &UiRummyDialogBox::pBtnYes);
    std::vector<std::string> expected = kQuitAll;
    expected.push_back("host ShowUI");
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(hostMessages.back(), std::string("ShowUI {\"name\":\"AddCash\",\"initPlace\":\"") + place + "\"}");
    EXPECT_FALSE(Bound<GameDataModel>()->IsGameEndNeedToSend);
  }
  heard.clear();
  Bound<SigAddCash>()->Dispatch(7);
  // Declining must leave the tables alone: no disconnection, no quit and no host screen.
  Click(7, &UiRummyDialogBox::pBtnNo);
  EXPECT_TRUE(heard.empty());
  Bound<SigAddCash>()->Dispatch(99);
  EXPECT_TRUE(mLogs.Contains("CmdAddCash: no session for table 99"));
}

TEST_F(FundsCommandTest, NotEnoughFundsAsksAboutChipsOrShowsTheCashScreen) {
  // The currency type keeps its default here, which leads to the cash screen. The second record
  // sets it to 2, which leads to the chips question instead.
  SM_NOT_ENOUGH_FUNDS cash;
  cash.tableID = 3;
  Bound<Net::SigNotEnoughFunds>()->Dispatch(cash);
  EXPECT_EQ(Dialog(3), nullptr);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].asset, "notenoughcash");
  // The screen is loaded without a parent and placed under its table only when the load completes,
  // as the check after Complete shows.
  EXPECT_EQ(loads[0].parent.Get(), nullptr);
  EXPECT_FALSE(loads[0].cursor);
  engine::GameObject* screen = Complete<UiNotEnoughCash>(0).Get();
  EXPECT_EQ(screen->GetParent(), sessions->_socketValue.At(3)._parentTransform.Get());
  EXPECT_EQ(screen->GetComponent<UiNotEnoughCash>()->mTableID, 3);
  EXPECT_TRUE(sessions->_socketValue.At(3)._isNotEnoughFund);

  SM_NOT_ENOUGH_FUNDS chips;
  chips.tableID = 7;
  chips.currencyType = 2;
  // A lower number wins: the open dialog has priority 3 and the chips question priority 1, so the
  // question takes its place.
  Occupy(7, 3, "play_again");
  Bound<Net::SigNotEnoughFunds>()->Dispatch(chips);
  ASSERT_NE(Dialog(7), nullptr);
  EXPECT_EQ(Message(7), "not_enough_chips_message") << "the priority-1 dialog replaced the open one";
  EXPECT_FALSE(Dialog(7)->pBtnClose()->gameObject()->activeSelf()) << "no back button";
  EXPECT_EQ(TextOf(Dialog(7)->pBtnYes()), "add_chips");
  // No leaves this one table, while Yes further down quits all three before the host screen.
  Click(7, &UiRummyDialogBox::pBtnNo);
  EXPECT_EQ(heard, std::vector<std::string>{"quit 7"});

  heard.clear();
  EXPECT_EQ(Dialog(7), nullptr) << "answered";
  // Set to true to show the difference from the add-cash command, which turns the flag off on its
  // way out.
  Bound<GameDataModel>()->IsGameEndNeedToSend = true;
  Bound<Net::SigNotEnoughFunds>()->Dispatch(chips);
  Click(7, &UiRummyDialogBox::pBtnYes);
  std::vector<std::string> expected = kQuitAll;
  expected.push_back("host ShowUI");
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(hostMessages.back(), "ShowUI {\"name\":\"AddChips\"}");
  EXPECT_TRUE(Bound<GameDataModel>()->IsGameEndNeedToSend) << "left as it is";

  // Refused (the same question is open): the table can only be left through it, so it is left now.
  Bound<Net::SigNotEnoughFunds>()->Dispatch(chips);
  // Cleared between the two dispatches, so the quit below can come only from the second, refused
  // one.
  heard.clear();
  Bound<Net::SigNotEnoughFunds>()->Dispatch(chips);
  EXPECT_EQ(heard, std::vector<std::string>{"quit 7"});
}

TEST_F(FundsCommandTest, TableFullDisconnectsAndQuitsEvenWhenItsDialogIsRefused) {
  Bound<SigSendAnalyticsEvent>()->AddListener(SigSendAnalyticsEvent::Listener::Bind(
      bindings, [this](AnalyticEvent event, int64_t tableId, const std::optional<std::string>& data) {
        heard.push_back(std::string("analytics ") + (event == AnalyticEvent::TableFullPopupShown ? "TableFullPopupShown" : "other") +
                        " " + std::to_string(tableId) + (data ? " with data" : ""));
      }));
  SM_TABLE_FULL full;
  full.tableID = 5;
  Bound<Net::SigTableFull>()->Dispatch(full);
  // The disconnection does not wait for the player; the quit does, and joins the list only after
  // the click on Okay.
  EXPECT_EQ(heard, (std::vector<std::string>{"analytics TableFullPopupShown 5", "disconnect 5"}));
  ASSERT_NE(Dialog(5), nullptr);
  EXPECT_EQ(Message(5), "table_full_message");
  EXPECT_EQ(Header(5), "table_full_header");
  EXPECT_FALSE(Dialog(5)->pBtnClose()->gameObject()->activeSelf());
  Click(5, &UiRummyDialogBox::pBtnOkay);
  EXPECT_EQ(heard, (std::vector<std::string>{"analytics TableFullPopupShown 5", "disconnect 5", "quit 5"}));

  heard.clear();
  full.tableID = 3;
  // A priority-1 dialog is already open, so the table-full dialog is refused. With no Okay to
  // click, the command has to quit the table itself, or the player would be left at a disconnected
  // one.
  Occupy(3, 1, "not_enough_chips_message");
  Bound<Net::SigTableFull>()->Dispatch(full);
  EXPECT_EQ(Message(3), "not_enough_chips_message");
  EXPECT_EQ(heard, (std::vector<std::string>{"analytics TableFullPopupShown 3", "disconnect 3", "quit 3"}));
}

TEST_F(FundsCommandTest, FillDetailsQuitsEveryTableAndOpensTheHostForm) {
  Bound<SigShowFillDeatils>()->Dispatch(7);
  ASSERT_NE(Dialog(7), nullptr);
  EXPECT_EQ(Message(7), "msg_fill_details");
  EXPECT_EQ(Header(7), "txt_user_deatils");
  EXPECT_EQ(TextOf(Dialog(7)->pBtnOkay()), "txt_btn_fill_details");
  EXPECT_TRUE(heard.empty());
  Click(7, &UiRummyDialogBox::pBtnOkay);
  std::vector<std::string> expected = kQuitAll;
  expected.push_back("host FillDetails");
  EXPECT_EQ(heard, expected);
  // The entry is the type, a space and the data; the trailing space means that this message has no
  // data.
  EXPECT_EQ(hostMessages.back(), "FillDetails ");
  EXPECT_FALSE(Bound<GameDataModel>()->IsGameEndNeedToSend);
}

TEST_F(FundsCommandTest, ScreensLoadByIdWhereTheirTableIs) {
  Hear<SigHideTopBar, int64_t>("hide-top-bar");
  SM_ANNOUNCEMENT news;
  news.tableID = 3;
  news.messageTitle = "Maintenance";
  news.messageBody = "At 2 am";
  news.displayDuration = 5000;
  Bound<Net::SigAnnouncementResponse>()->Dispatch(news);
  SM_DC_SETTINGS dc;
  dc.tableID = 5;
  Bound<Net::SigDCSetting>()->Dispatch(dc);
  SM_PLAYER_PROFILE profile;
  profile.tableID = 7;
  profile.userId = 42;
  Bound<Net::SigSMPlayerProfile>()->Dispatch(profile);
  Bound<SigLoadLoadingInfo>()->Dispatch(7);
  SM_ANNOUNCEMENT stray;
  // Table 99 has no session. Had this request loaded a screen, the count below would be 5 instead
  // of 4.
  stray.tableID = 99;
  Bound<Net::SigAnnouncementResponse>()->Dispatch(stray);

  struct Expected {
    const char* asset;
    int64_t parentTable;  // 0: none
    bool cursor;
  };
  // In the order of the requests above. The player profile and the loading overlay start without a
  // parent even though their table has a session; the overlay is moved under table 7 once it has
  // loaded.
  const Expected expected[] = {{"announcement", 3, false}, {"dcsetting", 5, true}, {"playerinfo", 0, false},
                               {"loadinginfo", 0, false}};
  ASSERT_EQ(loads.size(), 4u) << "a table without a session gets no screen";
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(loads[i].asset, expected[i].asset);
    EXPECT_EQ(loads[i].byId, 1);
    EXPECT_EQ(loads[i].cursor, expected[i].cursor) << expected[i].asset;
    engine::GameObject* parent =
        expected[i].parentTable ? sessions->_socketValue.At(expected[i].parentTable)._parentTransform.Get() : nullptr;
    EXPECT_EQ(loads[i].parent.Get(), parent) << expected[i].asset;
  }
  // One dispatch over all the requests, for table 7; the announcement for table 3 and the settings
  // for table 5 cause none.
  EXPECT_EQ(heard, std::vector<std::string>{"hide-top-bar 7"});

  auto* announcement = Complete<UiAnnoucement>(0)->GetComponent<UiAnnoucement>();
  EXPECT_EQ(announcement->mTableID, 3);
  EXPECT_EQ(announcement->gameObject()->GetParent(), sessions->_socketValue.At(3)._parentTransform.Get());
  EXPECT_TRUE(Complete<RecordingDCSettings>(1)->GetComponent<RecordingDCSettings>()->mSettings.has_value());
  EXPECT_EQ(Complete<UiPlayerInfo>(2)->GetComponent<UiPlayerInfo>()->mProfile->userId, 42);
  engine::GameObject* hud = Complete<UILoadingHUD>(3).Get();
  EXPECT_EQ(hud->GetParent(), sessions->_socketValue.At(7)._parentTransform.Get());
  EXPECT_EQ(hud->GetComponent<UILoadingHUD>()->mTableId, 7);

  // A table that went while its overlay loaded: the overlay goes with it.
  Bound<SigLoadLoadingInfo>()->Dispatch(5);
  // The session goes after the load has been requested and before it completes, so the command has
  // to look the table up again at completion. Index 4 is the fifth load, after the four checked
  // above.
  sessions->_socketValue.Remove(5);
  engine::Handle<engine::GameObject> orphan = Complete<UILoadingHUD>(4);
  // The handle is empty because the object was destroyed, not merely left without a parent.
  EXPECT_FALSE(orphan);
}

TEST_F(FundsCommandTest, NoNetworkUsesTheFrameworkDialogOutsideTheTables) {
  Bound<SigShowNoNetworkMessage>()->Dispatch();
  EXPECT_TRUE(mLogs.Contains("Could not find : PfUiDialogBox")) << "the framework's own template, not the game's";
  // The first check sees the framework's dialog being tried; this one makes sure that no game
  // dialog was created beside it.
  EXPECT_TRUE(made.empty());
}

}  // namespace
}  // namespace popupstest
