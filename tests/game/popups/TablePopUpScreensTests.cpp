// The table's small pop-ups from their shipped templates, raised by the server's messages on the
// fake game server: the announcement (its whole seconds, hidden by a new deal or a wait, its texts
// shown as written), the not-enough-cash notice (add cash leaves every table before the host's
// add-cash screen), the security shield (its bar, a second opening restarting it, the auto-drop
// check on hiding) and the switch offer (its texts, the answers, removed by a game start).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/localisation/Localization.h"
#include "game/popups/UiAnnoucement.h"
#include "game/popups/UiNotEnoughCash.h"
#include "game/popups/UiSecurityFeature.h"
#include "game/popups/UiSwicthTableDynamicPopUp.h"
#include "game/protocol/records/ClientRequests.h"
#include "engine/ui/Screen.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tabletest {
namespace {

using testsupport::FakeGameServer;
using VantrelGames::FlutterWidget::SigSendMessageToFlutter;
using VantrelGames::Locale::Localization;

// Opens a table against the fake server, raises each pop-up by a server frame or a signal, and
// inspects the screen that appears under the table's node. What the pop-up does in return is
// caught by signal listeners, and for the switch answer also in the text the server receives.
// Frames take effect some time after they are sent, so tests wait on a condition with Await and
// use RunFor where the elapsed seconds themselves matter. The last test needs no table and calls
// the text functions directly.
constexpr int64_t kTable = 9200000000801;
constexpr int64_t kSecond = 9200000000802;

// Holds one open, active table and a running record of its client requests. Tests use Raise for
// pop-ups that come from a frame, and Under when a signal opens them.
class TablePopUpScreensTest : public TableScreenFixture {
protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TableScreenFixture::SetUp();
    table = Open(kTable, server);
    ASSERT_NE(table, nullptr);
    // Marked active because the announcement's canvas is expected to be enabled over the shown
    // table.
    Session()._isActiveTable = true;
    // Each recorded tuple is the reply id, the packet and the table id, in that order.
    requests = Hear<Net::SigClientRequest, std::string, std::shared_ptr<const QelPacket>, int64_t>();
  }
  // The result of Find is dereferenced unchecked, so this may be called only while kTable has a
  // session.
  Net::SocketModelBase& Session() { return *sockets->_socketValue.Find(kTable); }
  // Returns null while the session, its node or the screen is missing, which lets Await poll it
  // before the pop-up exists.
  template <class T>
  T* Under(int64_t tableId) {
    const Net::SocketModelBase* session = sockets->_socketValue.Find(tableId);
    engine::GameObject* node = session != nullptr ? session->_parentTransform.Get() : nullptr;
    return node != nullptr ? node->GetComponentInChildren<T>(true) : nullptr;
  }
  // Sends the frame and waits until a screen of the type is under the table.
  template <class T>
  T* Raise(const std::string& frame) {
    server.Send(0, {frame});
    T* screen = nullptr;
    // A failed wait is recorded but does not stop the test, because a function that returns a
    // value cannot use ASSERT. The result is then null, so callers check it before use. A screen
    // of the same type left under the table would satisfy the wait at once.
    EXPECT_TRUE(Await([&] { return (screen = Under<T>(kTable)) != nullptr; }, 0.0));
    return screen;
  }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

  FakeGameServer server;
  UiTable* table = nullptr;
  std::shared_ptr<std::vector<std::tuple<std::string, std::shared_ptr<const QelPacket>, int64_t>>> requests;
};

TEST_F(TablePopUpScreensTest, AnAnnouncementRunsForItsWholeSecondsWithItsTextsAsWritten) {
  UiAnnoucement* note =
      Raise<UiAnnoucement>(FakeGameServer::Frame("p002", R"("f1":"Maintenance","f2":"<b>At 2 am</b>","f3":2500)"));
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(Shown(note));
  EXPECT_EQ(note->mTableID, kTable);
  EXPECT_EQ(note->mHeader->GetText(), "Maintenance");
  EXPECT_EQ(note->mBody->GetText().find("<b>"), std::string::npos) << "the server's markup is shown, never read";
  EXPECT_TRUE(note->mBG->gameObject()->activeSelf());
  EXPECT_TRUE(note->GetComponent<engine::Canvas>()->enabled()) << "over the shown table";
  // The announcement may be destroyed when it ends, which would leave the raw pointer dangling.
  // The handle is tested first and dereferenced only while it still holds the object.
  const engine::Handle<UiAnnoucement> kept(note);
  // The two runs stop at 1.9 s and 2.1 s, either side of the limit. 2500 ms count as 2 whole
  // seconds; if the half second counted too, the note would still be up at 2.1 s.
  RunFor(1.9);
  EXPECT_TRUE(kept && Shown(kept.Get())) << "2500 ms run 2 whole seconds";
  RunFor(0.2);
  EXPECT_FALSE(kept && Shown(kept.Get()));
}

TEST_F(TablePopUpScreensTest, AnAnnouncementEndsAtOnceOnItsShortTimeANewDealOrAWait) {
  struct Case {
    const char* what;
    std::string end;  // the frame that should end it; empty: its own time ends it
  };
  for (const Case& c : {Case{"999 ms is no whole second", ""}, Case{"a new deal", FakeGameServer::Frame("p103", R"("f1":2)")},
                        Case{"a wait for players", FakeGameServer::Frame("p243")}}) {
    // 999 ms hold zero whole seconds, so that note ends by itself. The other rows get 60000 ms, so
    // only the frame sent afterwards can explain an early end.
    const std::string duration = c.end.empty() ? "999" : "60000";
    UiAnnoucement* note = Raise<UiAnnoucement>(FakeGameServer::Frame("p002", R"("f1":"A","f2":"B","f3":)" + duration));
    ASSERT_NE(note, nullptr) << c.what;
    const engine::Handle<UiAnnoucement> kept(note);
    // The 999 ms row skips the check for being shown, since its note may already be hidden by now.
    if (!c.end.empty()) {
      EXPECT_TRUE(Shown(note)) << c.what;
      server.Send(0, {c.end});
    }
    EXPECT_TRUE(Await([&] { return !kept || !Shown(kept.Get()); }, 0.0)) << c.what;
    // A note that is merely hidden would still be under the table, and the next round's Raise
    // could return it instead of the new one.
    if (kept) engine::Engine::Current().DestroyImmediate(kept->gameObject());
  }
}

TEST_F(TablePopUpScreensTest, AddCashLeavesEveryTableBeforeTheHostsAddCashScreen) {
  // The second table gets a server of its own, so the two connections stay apart.
  FakeGameServer other;
  UiTable* second = Open(kSecond, other);
  ASSERT_NE(second, nullptr);
  // The first table is the one shown.
  sockets->_socketValue.Find(kSecond)->_isActiveTable = false;
  second->UpdateCanvases(false);
  Session()._isActiveTable = true;
  table->UpdateCanvases(true);
  // Quits and host messages go into one list, so their positions give the order in which they
  // happened.
  std::vector<std::string> order;
  Bound<SigOnGameQuit>()->AddListener(
      SigOnGameQuit::Listener::Bind(receiver, [&](int64_t t) { order.push_back("quit " + std::to_string(t)); }));
  Bound<SigSendMessageToFlutter>()->AddListener(SigSendMessageToFlutter::Listener::Bind(
      receiver, [&](VantrelGames::FlutterWidget::FlutterMessage m) {
        if (m.type == "ShowUI") order.push_back("ShowUI " + m.data.value_or(""));
      }));
  UiNotEnoughCash* notice = Raise<UiNotEnoughCash>(FakeGameServer::Frame("p224", R"("f1":0)"));
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->message->GetText(), Localization::Get("not_enough_cash_message"));
  EXPECT_EQ(notice->btnTxt->GetText(), Localization::Get("txt_add_cash"));
  Step();
  Tap(notice->mAddCashBtn.Get());
  // This has to be found first: show is the end of the range searched for the quits below.
  const auto show = std::find(order.begin(), order.end(), R"(ShowUI {"name":"AddCash","initPlace":"GAME_TABLE_LOW_CASH"})");
  ASSERT_NE(show, order.end()) << ::testing::PrintToString(order);
  // The search stops at show and returns it when nothing matches, so a quit that came after the
  // host's message counts as missing.
  EXPECT_NE(std::find(order.begin(), show, "quit " + std::to_string(kTable)), show) << "before the host's screen";
  EXPECT_NE(std::find(order.begin(), show, "quit " + std::to_string(kSecond)), show) << "the other table too";
  EXPECT_FALSE(games->IsGameEndNeedToSend);
}

TEST_F(TablePopUpScreensTest, ClosingTheCashNoticeLeavesOnlyItsTable) {
  // The whole list is compared, so a second quit, for this table or another, would fail the test.
  std::vector<int64_t> quits;
  Bound<SigOnGameQuit>()->AddListener(SigOnGameQuit::Listener::Bind(receiver, [&](int64_t t) { quits.push_back(t); }));
  UiNotEnoughCash* notice = Raise<UiNotEnoughCash>(FakeGameServer::Frame("p224", R"("f1":0)"));
  ASSERT_NE(notice, nullptr);
  Step();
  Tap(notice->mCloseBtn.Get());
  EXPECT_EQ(quits, std::vector<int64_t>{kTable});
}

TEST_F(TablePopUpScreensTest, TheShieldRunsItsBarOnceAndASecondOpeningRestartsIt) {
  // Listening starts before the shield opens, so a check sent too early is caught by the empty
  // test further down.
  auto checks = Hear<SigCheckAutoDrop, int64_t>();
  Bound<SigShowShieldPopUp>()->Dispatch(kTable);
  UiSecurityFeature* shield = nullptr;
  ASSERT_TRUE(Await([&] { return (shield = Under<UiSecurityFeature>(kTable)) != nullptr; }, 0.0));
  EXPECT_TRUE(Shown(shield));
  // The runs show that the bar lasts more than 4 s and at most 5.2 s. Eight seconds after the
  // first opening it would be over, so a shield still shown then proves the restart; 4.0 + 1.2 s
  // after the second opening it must be gone.
  RunFor(4.0);
  Bound<SigShowShieldPopUp>()->Dispatch(kTable);
  EXPECT_EQ(Under<UiSecurityFeature>(kTable), shield) << "the open panel is reused";
  RunFor(4.0);
  EXPECT_TRUE(Shown(shield)) << "the bar started again at the second opening";
  EXPECT_TRUE(checks->empty());
  RunFor(1.2);
  EXPECT_FALSE(Shown(shield));
  EXPECT_EQ(*checks, (std::vector<std::tuple<int64_t>>{{kTable}})) << "hiding hands back to the auto-drop check";
}

TEST_F(TablePopUpScreensTest, TheSwitchOfferShowsTheOfferedTableAndAnswersOnce) {
  UiSwicthTableDynamicPopUp* offer = Raise<UiSwicthTableDynamicPopUp>(FakeGameServer::Frame(
      "p233", R"("f1":1,"f4":12.5,"f5":6,"f6":2,"f7":"10.0.0.9:7000","f8":77,"f9":201)"));
  ASSERT_NE(offer, nullptr);
  // The texts come from the frame: f1 = 1 with f9 = 201 gives the pool name, f4 the fee, f5 the
  // seats and f6 the decks. The address in f7 and the id 77 in f8 are not checked on screen but
  // must come back in the answer.
  EXPECT_EQ(offer->gameType->GetText(), "201 Pool (Cash)");
  EXPECT_EQ(offer->entryFee->GetText(), "Rs.12.5");
  EXPECT_EQ(offer->noOfSeats->GetText(), "6");
  EXPECT_EQ(offer->noOfDecks->GetText(), "2");
  Step();
  Tap(offer->mYesBtn.Get());
  // back() on an empty vector is undefined, so the test stops here if the tap sent nothing.
  ASSERT_FALSE(requests->empty());
  const auto& [reply, packet, tableId] = requests->back();
  EXPECT_EQ(reply, "p165");
  EXPECT_EQ(tableId, kTable);
  // The static_cast that follows is not checked at run time, so the packet's id has to be
  // confirmed before its fields are read.
  ASSERT_EQ(packet->_id, "p221");
  const auto* answer = static_cast<const CM_SWITCH_TABLE_DYNAMIC_POPUP_RESPONE*>(packet.get());
  EXPECT_TRUE(server.WaitForText(0, "p221")) << "on the wire";
  EXPECT_TRUE(answer->accepted);
  EXPECT_EQ(answer->ip.value_or(""), "10.0.0.9:7000");
  EXPECT_EQ(answer->tableId, 77);
  // The frame carries no field checked against this; the expected reason is the one stored in the
  // table's session.
  EXPECT_EQ(answer->switchTableReason, Session()._switchTableReason);
  EXPECT_FALSE(Shown(offer));
}

TEST_F(TablePopUpScreensTest, AGameStartRemovesTheOfferWithoutAnAnswer) {
  UiSwicthTableDynamicPopUp* offer =
      Raise<UiSwicthTableDynamicPopUp>(FakeGameServer::Frame("p233", R"("f1":0,"f4":50,"f8":78)"));
  ASSERT_NE(offer, nullptr);
  Step();
  // Requests sent before the game start are left out by remembering the count. The loop at the end
  // looks only at later ones, and none may carry p165, the reply id a tapped answer uses.
  const size_t sent = requests->size();
  const engine::Handle<UiSwicthTableDynamicPopUp> kept(offer);
  server.Send(0, {FakeGameServer::Frame("p122", R"("f1":0)")});
  EXPECT_TRUE(Await([&] { return !kept || !Shown(kept.Get()); }, 0.0));
  for (size_t i = sent; i < requests->size(); ++i) EXPECT_NE(std::get<0>((*requests)[i]), "p165");
}

TEST(SwitchOfferTextTest, EachVariantReadsAsItsGameTypeAndTheFeeInItsShortestForm) {
  struct Case {
    int32_t variant;
    int32_t poolPoints;
    const char* text;
  };
  // The points value appears only in the pool row, where 101 leads the text. Variant 9 matches no
  // known game and gives an empty text instead of a wrong name.
  for (const Case& c : {Case{0, 0, "Points (Cash)"}, Case{1, 101, "101 Pool (Cash)"}, Case{2, 0, "Deal (Cash)"},
                        Case{3, 0, "Spin & Go (Cash)"}, Case{4, 0, "Knock Out (Cash)"}, Case{9, 0, ""}}) {
    SM_SHOW_SWITCH_TABLE_DYNAMIC_POPUP offer;
    offer.gameVariant = c.variant;
    offer.poolPoints = c.poolPoints;
    EXPECT_EQ(UiSwicthTableDynamicPopUp::GameTypeText(offer), c.text) << c.variant;
  }
  // A whole fee drops its decimals, so 50.0 reads 50, while 12.5 keeps the one digit it needs.
  EXPECT_EQ(UiSwicthTableDynamicPopUp::EntryFeeText(50.0), "Rs.50");
  EXPECT_EQ(UiSwicthTableDynamicPopUp::EntryFeeText(12.5), "Rs.12.5");
}

}  // namespace
}  // namespace PelorinGames::Rummy::tabletest
