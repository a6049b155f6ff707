/*
 * Turns a test's scripts into WebSocket actions. Incoming texts reach OnText on the server's
 * thread, which picks the answer by message id; the setters change the same scripts from the
 * test's thread under mMutex. The direct commands such as Send and Drop bypass the scripts and act
 * on one connection by its index, and the waiting methods poll the raw server's record of received
 * texts.
 */
#include "support/FakeGameServer.h"

#include <nlohmann/json.hpp>

#include <thread>
#include <utility>

namespace testsupport {
namespace {

std::vector<WsAction> Sends(const std::vector<std::string>& frames) {
  std::vector<WsAction> actions;
  actions.reserve(frames.size());
  for (const std::string& f : frames) actions.push_back(WsAction::Send(f));
  return actions;
}

// Gives "ping" and "pong" as their own ids. Parsing runs with exceptions off, so malformed text
// becomes a value that is no object and yields an empty id.
std::string IdOf(const std::string& text) {
  if (text == "ping" || text == "pong") return text;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("_id") || !json["_id"].is_string()) return {};
  return json["_id"].get<std::string>();
}

}  // namespace

FakeGameServer::FakeGameServer() : FakeGameServer(WebSocketTestServer::Options{}) {}

FakeGameServer::FakeGameServer(WebSocketTestServer::Options options) : mServer(std::move(options)) {
  mServer.OnOpen([this](std::size_t) {
    if (!mGreetOnOpen) return std::vector<WsAction>{};
    return std::vector{WsAction::Send(Frame("SM_INIT", R"("f1":1767225600000)"))};
  });
  mServer.OnText([this](std::size_t, const std::string& text) { return OnText(text); });
}

// mServer is declared first and so destroyed last. Without this stop its thread could still call
// OnText after the mutex and the script maps are gone.
FakeGameServer::~FakeGameServer() { mServer.Stop(); }

std::vector<WsAction> FakeGameServer::OnText(const std::string& text) {
  const std::string id = IdOf(text);
  if (id == "ping") return mAnswerPings ? std::vector{WsAction::Send("pong")} : std::vector<WsAction>{};
  std::lock_guard lock(mMutex);
  // The join is handled before the script maps are searched, so an answer registered for "p194"
  // has no effect.
  if (id == "p194") {
    if (!mAcceptJoin) return {};
    std::vector<WsAction> actions{WsAction::Send(Frame("p196"))};
    for (WsAction& a : Sends(mAfterJoin)) actions.push_back(std::move(a));
    return actions;
  }
  // The responder runs with mMutex held, so it must not call Answer, AnswerWith or AfterJoin: the
  // mutex is not recursive.
  if (const auto responder = mResponders.find(id); responder != mResponders.end()) return Sends(responder->second(text));
  const auto it = mAnswers.find(id);
  return it == mAnswers.end() ? std::vector<WsAction>{} : Sends(it->second);
}

void FakeGameServer::AnswerWith(const std::string& id, Responder responder) {
  std::lock_guard lock(mMutex);
  // Erasing the other kind of answer makes the latest call win for an id; Answer does the same in
  // reverse.
  mAnswers.erase(id);
  mResponders[id] = std::move(responder);
}

void FakeGameServer::AfterJoin(std::vector<std::string> frames) {
  std::lock_guard lock(mMutex);
  mAfterJoin = std::move(frames);
}

void FakeGameServer::Answer(const std::string& id, std::vector<std::string> frames) {
  std::lock_guard lock(mMutex);
  mResponders.erase(id);
  mAnswers[id] = std::move(frames);
}

void FakeGameServer::Greet(std::size_t connection) {
  mServer.Act(connection, {WsAction::Send(Frame("SM_INIT", R"("f1":1767225600000)"))});
}
void FakeGameServer::Send(std::size_t connection, std::vector<std::string> frames) {
  mServer.Act(connection, Sends(frames));
}
void FakeGameServer::Drop(std::size_t connection) { mServer.Act(connection, {WsAction::Drop()}); }
void FakeGameServer::Close(std::size_t connection, uint16_t code, const std::string& reason) {
  mServer.Act(connection, {WsAction::Close(code, reason)});
}
void FakeGameServer::Stall(std::size_t connection) { mServer.Act(connection, {WsAction::Stall()}); }
void FakeGameServer::Flood(std::size_t connection, const std::string& frame, std::size_t count) {
  mServer.Act(connection, std::vector<WsAction>(count, WsAction::Send(frame)));
}
void FakeGameServer::CloseMessage(std::size_t connection, const std::string& reason) {
  // The JSON dump adds the quotes and escapes the reason's special characters.
  Send(connection, {Frame("SM_CONNECTION_CLOSED", "\"reason\":" + nlohmann::json(reason).dump())});
}

std::vector<std::string> FakeGameServer::Texts(std::size_t connection) const {
  const std::vector<WsConnectionRecord> all = mServer.Connections();
  // A connection that does not exist yet gives an empty list, so WaitForText can be called before
  // the client connects.
  return connection < all.size() ? all[connection].texts : std::vector<std::string>{};
}

std::size_t FakeGameServer::Count(std::size_t connection, const std::string& idOrPing) const {
  std::size_t n = 0;
  for (const std::string& t : Texts(connection))
    if (IdOf(t) == idOrPing) ++n;
  return n;
}

bool FakeGameServer::WaitForText(std::size_t connection, const std::string& idOrPing, std::size_t count,
                                 std::chrono::milliseconds timeout) const {
  const auto until = std::chrono::steady_clock::now() + timeout;
  // Counts texts since the connection began, so one that arrived before the call satisfies the
  // wait at once.
  while (Count(connection, idOrPing) < count) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::string FakeGameServer::Frame(const std::string& id, const std::string& members) {
  // The id is escaped but the members are pasted in as they are, so they must be valid JSON
  // members: "p143" with "f1":7 gives {"_id":"p143","f1":7}.
  return "{\"_id\":" + nlohmann::json(id).dump() + (members.empty() ? "" : "," + members) + "}";
}

}  // namespace testsupport
