#pragma once
// A tournament table on the fake game server: the host opens it with "GameStart" as a tournament's
// table (a 64-bit tournament id), and the test hears what the tournament flows raise: analytics
// events, game-log states, quits, disconnections and the round timer. The local player's id is one
// a tournament's 32-bit player records can carry.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/localisation/Localization.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/PopUpManager.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/screens/tournaments/TournamentScreens.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::tourneytest {

using tabletest::TableScreenFixture;
using testsupport::FakeGameServer;
namespace Net = PelorinGames::Networking;

constexpr int32_t kLocal = 4242;
constexpr int64_t kTournament = 9000000000123;

class TournamentTableFixture : public TableScreenFixture {
protected:
  TournamentTableFixture() { RegisterTournamentScreens(); }

  void SetUp() override {
    TableScreenFixture::SetUp();
    // The shipped English texts.
    VantrelGames::Locale::Localization::Init({});
    ASSERT_TRUE(Await([] { return VantrelGames::Locale::Localization::Get("header_eliminated") != "header_eliminated"; }));
  }
  void TearDown() override {
    VantrelGames::Locale::Localization::ResetState();
    TableScreenFixture::TearDown();
  }

  // Opens the table of the variant and starts hearing; false when it did not open.
  bool OpenTable(int64_t tableId, int variant) {
    mConnection = server.ConnectionCount();
    table = Open(tableId, server, variant, false, {}, kTournament);
    if (table == nullptr) return false;
    mTableId = tableId;
    Bound<PlayerModel>()->initData->playerId = kLocal;
    analytics = Hear<SigSendAnalyticsEvent, AnalyticEvent, int64_t, std::optional<std::string>>();
    logStates = Hear<SigChangeGameLogGameState, int64_t, GameLogGameStates>();
    quits = Hear<SigOnGameQuit, int64_t>();
    disconnections = Hear<Net::SigSocketDisconnection, int64_t>();
    resets = Hear<Net::SigResetTable, int64_t>();
    timeLeft = Hear<Net::SigGameTimeLeft, SM_GAME_TIME_LEFT>();
    return true;
  }
  Net::SocketModelBase& Session() { return *sockets->_socketValue.Find(mTableId); }

  // Sends the frames and runs frames until the last one's signal has been heard.
  template <class Sig, class Record>
  bool Deliver(std::vector<std::string> frames) {
    auto heard = Hear<Sig, Record>();
    const size_t want = frames.size();
    server.Send(mConnection, std::move(frames));
    return Await([&] { return heard->size() >= want; }, 0.0);
  }

  UiRummyDialogBox* Dialog() const {
    PopUpManager* manager = table ? table->mPopUpManager.Get() : nullptr;
    if (!manager || !manager->CurrentDialog()) return nullptr;
    UiRummyDialogBox* box = manager->CurrentDialog()->uiDialogBox.Get();
    return box && box->gameObject()->activeInHierarchy() && !box->IsHiding() ? box : nullptr;
  }
  static std::string TextOf(const VantrelGames::UiItem* item) {
    const engine::Text* text = item ? item->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text() : "";
  }
  std::string Message() const { return Dialog() ? TextOf(Dialog()->mTxtMessage.Get()) : ""; }
  std::string Header() const { return Dialog() ? TextOf(Dialog()->mTxtHeader.Get()) : ""; }
  void ClickOkay() {
    UiRummyDialogBox* box = Dialog();
    ASSERT_NE(box, nullptr);
    box->OnItemClicked(box->pBtnOkay());
    RunFor(0.5);
  }
  // A dialog of the priority already open on the table.
  void Occupy(int32_t priority) {
    Bound<SigLoadDialogBox>()->Dispatch(
        mTableId,
        std::make_shared<DialogBoxWithCustomHeaderParameters>("busy", "", RummyDialogBoxType::OKAY,
                                                              Session()._parentTransform, false, false, priority,
                                                              RummyDialoBoxActionType::Server),
        nullptr, PopUpManager::DialogCallback());
    Step();
  }

  // The analytics events heard, with their data texts.
  std::vector<std::pair<AnalyticEvent, std::string>> Events() const {
    std::vector<std::pair<AnalyticEvent, std::string>> out;
    for (const auto& [event, id, data] : *analytics)
      if (id == mTableId) out.emplace_back(event, data.value_or("-"));
    return out;
  }
  bool Heard(AnalyticEvent event) const {
    for (const auto& [e, d] : Events())
      if (e == event) return true;
    return false;
  }

  FakeGameServer server;
  UiTable* table = nullptr;
  int64_t mTableId = 0;
  size_t mConnection = 0;  // the open table's connection on the server
  std::shared_ptr<std::vector<std::tuple<AnalyticEvent, int64_t, std::optional<std::string>>>> analytics;
  std::shared_ptr<std::vector<std::tuple<int64_t, GameLogGameStates>>> logStates;
  std::shared_ptr<std::vector<std::tuple<int64_t>>> quits;
  std::shared_ptr<std::vector<std::tuple<int64_t>>> disconnections;
  std::shared_ptr<std::vector<std::tuple<int64_t>>> resets;
  std::shared_ptr<std::vector<std::tuple<SM_GAME_TIME_LEFT>>> timeLeft;
};

}  // namespace PelorinGames::Rummy::tourneytest
