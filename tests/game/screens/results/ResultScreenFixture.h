#pragma once
// A running table on the fake game server with the result screens' content: the local player
// ("Asha", kLocalPlayer) and up to five others seated at a table of the variant, a game dealt and
// the local player's turn running. Result records are sent as the server sends them; the table's
// open result screen, its rows and its dialogs are read back as a player sees them, and buttons
// are clicked through the UI event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/time/TimerService.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "game/popups/PopUpManager.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/screens/results/ResultScreenComponents.h"
#include "game/screens/results/UiPlayerFinalHands.h"
#include "game/screens/results/UiResultScreens.h"
#include "game/screens/scores/ScoreScreens.h"
#include "game/table/UiPlayer.h"
#include "game/table/overlays/ResultScreenManager.h"
#include "support/FakePointsGame.h"
#include "tests/game/table/TableScreenFixture.h"

namespace PelorinGames::Rummy::resultstest {

using namespace PelorinGames::Rummy::tabletest;
using testsupport::FakeGameServer;
using testsupport::FakePointsGame;
using VantrelGames::Locale::Localization;
using VantrelGames::PlaceholderText;
using VantrelGames::UiItem;
using Requests = std::vector<std::tuple<std::string, std::shared_ptr<const QelPacket>, int64_t>>;

// One player's final hand as the server writes it.
struct Hand {
  int64_t userId = 0;
  std::string name;
  // (card id, group id, order id)
  std::vector<std::tuple<int, int, int>> cards;
  int score = 0;
  double winnings = 0;
  int roundScore = 0;
  double roundWinnings = 0;
  bool dropped = false;
  bool badDeclare = false;
  bool declared = false;
  bool couldDoBetter = false;

  nlohmann::json Json() const {
    nlohmann::json groups = nlohmann::json::array();
    for (const auto& [card, group, order] : cards) groups.push_back({{"f1", card}, {"f2", group}, {"f4", order}});
    return {{"f1", userId}, {"f2", groups}, {"f3", score}, {"f4", winnings}, {"f5", roundScore}, {"f6", roundWinnings},
            {"f7", name}, {"f8", dropped}, {"f9", badDeclare}, {"f10", declared}, {"f11", couldDoBetter}};
  }
};

inline std::string Hands(const std::vector<Hand>& hands) {
  nlohmann::json all = nlohmann::json::array();
  for (const Hand& h : hands) all.push_back(h.Json());
  return all.dump();
}

// Thirteen cards in three groups, from the given first card id.
inline std::vector<std::tuple<int, int, int>> ThreeGroups(int first) {
  std::vector<std::tuple<int, int, int>> cards;
  for (int i = 0; i < 13; ++i) cards.emplace_back(first + i, i < 4 ? 0 : (i < 8 ? 1 : 2), i % 4);
  return cards;
}

class ResultScreenFixture : public TableScreenFixture {
protected:
  static constexpr int64_t kTable = 9200000000701;
  static constexpr int32_t kRavi = 101;

  ResultScreenFixture() {
    RegisterResultScreens();
    RegisterScoreScreens();  // the last-deal panels
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("TimerService")->AddComponent<VantrelGames::Timer::TimerService>();
  }
  // The texts loaded here are not left to later tests of the program.
  ~ResultScreenFixture() override {
    engine::Input::Reset();
    Localization::ResetState();
  }

  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    TableScreenFixture::SetUp();
    Localization::Init({});  // the shipped English texts: the tests read what a player reads
    Await([] { return Localization::Get("player_lost") != "player_lost"; });
    requests = Hear<Net::SigClientRequest, std::string, std::shared_ptr<const QelPacket>, int64_t>();
    loads = Hear<SigLoadResultsScreen, Node, std::shared_ptr<ResultScreenParameters>,
                 engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t>();
  }

  // Seats the local player and `others` players at a table of the variant and deals; the local
  // player's turn runs when it returns.
  UiTable* OpenSeated(FakeGameServer& server, int variant, int others = 1, int64_t tableId = kTable, bool bestDeclare = true,
                      bool background = false) {
    FakePointsGame game;
    game.tableId = tableId;
    game.localId = kLocalPlayer;
    game.opponentId = kRavi;
    for (int i = 1; i < others; ++i) game.moreOpponents.push_back(kRavi + i);
    std::string seated = R"({"f1":"Asha","f2":)" + std::to_string(kLocalPlayer) + R"(,"f3":0,"f4":true})";
    for (int i = 0; i < others; ++i)
      seated += R"(,{"f1":")" + OtherName(i) + R"(","f2":)" + std::to_string(kRavi + i) + R"(,"f3":)" + std::to_string(i + 1) +
                R"(,"f4":true})";
    std::vector<std::string> join{
        FakeGameServer::Frame("p240", R"("f2":)" + std::to_string(tableId) + R"(,"f4":)" + std::to_string(others + 1) +
                                          R"(,"f9":)" + std::to_string(variant) + R"(,"f19":30000,"f20":15000,"f27":)" +
                                          (bestDeclare ? "true" : "false")),
        FakeGameServer::Frame("p238", R"("f1":[)" + seated + "]"),
    };
    for (std::string& frame : game.GameStart(1001, game.firstHand)) join.push_back(std::move(frame));
    server.AfterJoin(std::move(join));
    UiTable* table = Open(tableId, server, variant, background);
    if (table == nullptr) return nullptr;
    const bool dealt = Await([&] {
      const auto* s = sockets->_socketValue.Find(tableId);
      return s && s->_GameStateEnum == GameStateEnum::RUNNING && table->mHandCards.size() == 13 && !table->mIsAnimatingCards;
    });
    return dealt ? table : nullptr;
  }
  static std::string OtherName(int i) {
    static const char* names[] = {"Ravi", "Meera", "Kabir", "Isha", "Dev"};
    return names[i % 5];
  }
  Net::SocketModelBase& Session(int64_t tableId = kTable) { return *sockets->_socketValue.Find(tableId); }

  void Send(FakeGameServer& server, const std::string& id, const std::string& members, size_t connection = 0) {
    server.Send(connection, {FakeGameServer::Frame(id, members)});
  }
  // The declared hands with the milliseconds left to declare.
  void Declared(FakeGameServer& server, const std::vector<Hand>& hands, int64_t ms, size_t connection = 0) {
    Send(server, "p109", R"("f1":)" + Hands(hands) + R"(,"f2":)" + std::to_string(ms), connection);
  }
  void Final(FakeGameServer& server, const std::vector<Hand>& hands, bool halfScore = false, size_t connection = 0) {
    Send(server, "p135", R"("f1":)" + Hands(hands) + R"(,"f2":)" + (halfScore ? "true" : "false"), connection);
  }

  // The table's open result screen, or null.
  template <class T = UiResultScreenBase>
  T* Screen(int64_t tableId = kTable) {
    const Net::SocketModelBase* session = sockets->_socketValue.Find(tableId);
    if (session == nullptr || !session->_parentTransform) return nullptr;
    for (UiResultScreenBase* s : session->_parentTransform->GetComponentsInChildren<UiResultScreenBase>(true))
      if (s->TableId() == tableId && s->gameObject()->activeInHierarchy()) return dynamic_cast<T*>(s);
    return nullptr;
  }
  size_t ScreenCount(int64_t tableId = kTable) {
    const Net::SocketModelBase* session = sockets->_socketValue.Find(tableId);
    return session ? session->_parentTransform->GetComponentsInChildren<UiResultScreenBase>(true).size() : 0;
  }
  bool AwaitScreen(int64_t tableId = kTable) { return Await([&] { return Screen(tableId) != nullptr; }); }

  // The names of the rows in their order on the screen.
  static std::vector<std::string> RowOrder(UiResultScreenBase* screen) {
    std::vector<std::string> names;
    for (UiPlayerFinalHandBase* row : screen->GetChildren<UiPlayerFinalHandBase>(false)) names.push_back(TextOf(row->_UserName.Get()));
    return names;
  }
  static std::string TextOf(const UiItem* item) { return item ? item->GetText() : std::string("<none>"); }
  static bool Shown(const UiItem* item) { return item != nullptr && item->gameObject()->activeInHierarchy(); }

  // The table's open dialog, or null.
  UiRummyDialogBox* Dialog(UiTable* table) {
    PopUpManager* manager = table->mPopUpManager.Get();
    if (manager == nullptr || !manager->CurrentDialog()) return nullptr;
    UiRummyDialogBox* box = manager->CurrentDialog()->uiDialogBox.Get();
    return box != nullptr && box->gameObject()->activeInHierarchy() && !box->IsHiding() ? box : nullptr;
  }
  // No dialog is held by the table's pop-up manager any more (a hidden one has gone).
  bool NoDialogHeld(UiTable* table) {
    PopUpManager* manager = table->mPopUpManager.Get();
    return manager == nullptr || !manager->CurrentDialog() || !manager->CurrentDialog()->uiDialogBox;
  }
  std::string DialogMessage(UiTable* table) { return Dialog(table) ? Dialog(table)->mTxtMessage->GetText() : std::string(); }
  std::string DialogHeader(UiTable* table) { return Dialog(table) ? Dialog(table)->mTxtHeader->GetText() : std::string(); }

  // A tap on a button of the table's open dialog, as the dialog takes it.
  void Answer(UiTable* table, UiItem* (UiRummyDialogBox::*button)() const) {
    // A box shows itself on its first frame: a player answers one that is on the screen.
    Step();
    UiRummyDialogBox* box = Dialog(table);
    ASSERT_NE(box, nullptr);
    box->OnItemClicked((box->*button)());
    Step();
  }
  // A click where the widget is drawn, through the event system.
  void Click(const UiItem* item) {
    ASSERT_NE(item, nullptr);
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = engine::Transform::Of(item->gameObject())->position();
    engine::Input::SetMousePosition({p.x, p.y});
    Step();
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
  }

  size_t CountOf(const std::string& id) const {
    return size_t(std::count_if(requests->begin(), requests->end(),
                                [&](const auto& r) { return std::get<1>(r) && std::get<1>(r)->_id == id; }));
  }
  // The last text the server received with the message id, as JSON (null when none).
  static nlohmann::json LastText(FakeGameServer& server, const std::string& id, size_t connection = 0) {
    nlohmann::json last;
    for (const std::string& text : server.Texts(connection)) {
      nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
      if (json.is_object() && json.value("_id", "") == id) last = json;
    }
    return last;
  }
  // Runs `seconds` of the manual clock in frames of a tenth of a second.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.1) Step(0.1);
  }

  Hand Local(bool declared = true) {
    Hand h{kLocalPlayer, "Asha", ThreeGroups(0)};
    h.declared = declared;
    h.score = 20;
    return h;
  }
  Hand Other(int i, bool declared = true) {
    Hand h{kRavi + i, OtherName(i), ThreeGroups(20 + 13 * i)};
    h.declared = declared;
    h.score = 30 + i;
    return h;
  }

  std::shared_ptr<Requests> requests;
  std::shared_ptr<std::vector<std::tuple<Node, std::shared_ptr<ResultScreenParameters>,
                                         engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t>>>
      loads;
};

}  // namespace PelorinGames::Rummy::resultstest
