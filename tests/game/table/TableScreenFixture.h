#pragma once
// A running game on the shipped content: the framework's and the game's bindings, the message
// dispatch, the table screens in place, and the host's "Init". A table opens as the host opens it,
// with "GameStart", and talks to a fake game server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebSocket.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ContentFixture.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/cards/UiCard.h"
#include "game/core/SessionModels.h"
#include "game/main/GameBindings.h"
#include "game/session/MessageProcessor.h"
#include "game/screens/tournaments/TournamentScreens.h"
#include "game/session/SocketDataModel.h"
#include "game/table/GameExtensions.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/screen/UiTable.h"
#include "support/FakeGameServer.h"

namespace PelorinGames::Rummy::tabletest {

namespace Net = PelorinGames::Networking;
using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::FlutterWidget::SigOnFlutterMessage;

constexpr int64_t kLocalPlayer = 8000000000042;

class TableScreenFixture : public contenttest::ContentFixture {
protected:
  TableScreenFixture() {
    VantrelGames::RegisterUiToolkitContent();
    RegisterTableScreens();
    RegisterTournamentScreens();  // the deals table's sit-and-go manager
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    engine::GameObject::Create("GameBindings")->AddComponent<GameBindings>();
    engine::GameObject::Create("Processor")->AddComponent<Net::MessageProcessor>();
  }
  ~TableScreenFixture() override { engine::WebSocket::Configure({}); }

  void SetUp() override {
    StartReady();
    VantrelGames::AssetLoading::AssetConfigData::Init("AssetMappingRummy");
    sockets = Bound<Net::SocketDataModel>();
    games = Bound<GameDataModel>();
    games->mSocketInstanceParentT = engine::GameObject::Create("Sockets");
    Host("Init", R"({"playerId":8000000000042,"userName":"Asha","isMultiTableEnabled":true,"maxTableLimit":6})");
  }

  // Runs frames until `done` holds; false after a minute of real time (the suite runs in parallel on
  // a loaded machine, and the servers answer on their own threads).
  template <class Pred>
  bool Await(Pred done, double frame = 1.0 / 30.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < until) {
      engine::ContentLoader::WaitIdle();
      Step(frame);
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  template <class T>
  std::shared_ptr<T> Bound() {
    const auto* table = VantrelGames::IOC::BindingManager::Instance()->_Bindings();
    const auto it = table->find(typeid(T));
    return it == table->end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  void Host(const std::string& type, const std::string& data) {
    Bound<SigOnFlutterMessage>()->Dispatch(FlutterMessage(type, data));
  }
  // Opens a table of the variant (0 points, 1 pool, 2 deals) on the server and waits for its join;
  // `moreStartData` adds members to the host's "GameStart" data (",\"name\":value..."); `tournament`
  // (when not 0) opens it as that tournament's table.
  UiTable* Open(int64_t tableId, testsupport::FakeGameServer& server, int variant = 0, bool background = false,
                const std::string& moreStartData = {}, int64_t tournament = 0) {
    const std::string url = server.Url();
    // Counted before the host's message: a table whose content is already loaded connects at once,
    // and the server may accept it before this line would run after the message.
    const size_t connection = server.ConnectionCount();
    Host("GameStart", R"({"tableInstanceId":)" + std::to_string(tableId) +
                          R"(,"tableConfigId":7,"serverURL":"ws://","gameIP":")" + url.substr(5) +
                          R"(","numPlayers":6,"gameVariant":)" + std::to_string(variant) +
                          R"(,"isCashGame":false,"isTournament":)" + (tournament != 0 ? "true" : "false") +
                          R"(,"tournamentId":)" + std::to_string(tournament) + R"(,"isBackgroundTable":)" +
                          (background ? "true" : "false") + moreStartData + "}");
    if (!Await([&] { return server.ConnectionCount() > connection && server.Count(connection, "p194") >= 1; }))
      return nullptr;
    Await([&] { const auto* s = sockets->_socketValue.Find(tableId); return s && s->_isLoggedIn; });
    return TableOf(tableId);
  }
  UiTable* TableOf(int64_t tableId) {
    const Net::SocketModelBase* session = sockets->_socketValue.Find(tableId);
    if (session == nullptr || !session->_parentTransform) return nullptr;
    return session->_parentTransform->GetComponent<UiTable>();
  }
  // The table's card with the id, dealt into `group` of the hand as a deal puts it there.
  static UiCard* DealIntoGroup(UiTable* table, int32_t cardId, UiGroupElements* group) {
    UiCard* card = table->TableCard(cardId);
    GameExtensions::SetParent(card, engine::Transform::Of(group->gameObject()), 0);
    card->SetState(CardState::GameDeck);
    card->SetVisibility(true);
    card->AttachtoHandCardParent(table->mCardsTransForm.Get());
    group->AddCard(card);
    table->mHandCards.emplace_back(card);
    return card;
  }
  // Sends server frames on the connection and runs frames until `done` holds.
  template <class Pred>
  bool Server(testsupport::FakeGameServer& server, std::vector<std::string> frames, Pred done, size_t connection = 0) {
    server.Send(connection, std::move(frames));
    return Await(done);
  }
  // Records the values the signal's listeners receive.
  template <class Sig, class... V>
  auto Hear() {
    auto heard = std::make_shared<std::vector<std::tuple<V...>>>();
    Bound<Sig>()->AddListener(Sig::Listener::Bind(receiver, [heard](V... v) { heard->emplace_back(v...); }));
    return heard;
  }

  // A tap on the middle of the widget's rectangle through the event system (press, then release),
  // then frames past a widget's click delay (half a second) so that its click has been raised.
  void Tap(engine::Component* widget, double settle = 0.6) {
    if (engine::EventSystem::current() == nullptr)
      engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 p = engine::RectTransform::Of(widget->gameObject())->position();
    engine::Input::SetMousePosition({p.x, p.y});
    Step();
    engine::Input::PressMouseButton(0);
    Step();
    engine::Input::ReleaseMouseButton(0);
    Step();
    RunFor(settle);
  }

  std::shared_ptr<Net::SocketDataModel> sockets;
  std::shared_ptr<GameDataModel> games;
};

}  // namespace PelorinGames::Rummy::tabletest
