// The kept log lines for the report-a-problem form: the last lines of the engine log and the sent
// keyword pairs, emptied at a game start, answered as JSON, and no longer kept once the saver is gone.
#include "game/session/LogSaver.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/IocTestKit.h"
#include "support/EngineFixture.h"

namespace PelorinGames::Rummy {
namespace {

template <class T>
std::shared_ptr<T> Bound() {
  return std::static_pointer_cast<T>(VantrelGames::IOC::BindingManager::Instance()->_Bindings()->at(typeid(T)));
}

class LogSaverTest : public testsupport::EngineFixture {
protected:
  LogSaverTest() {
    ioctest::StartBindings([](ioctest::TestBindings& b) {
      b.BindSignal<SigSendLogData>();
      b.BindSignal<Networking::SigGameStart>();
      b.BindSignal<SigGetLogs>();
    });
    saverObject = engine::GameObject::Create("LogSaver");
    saver = saverObject->AddComponent<LogSaver>();
    Step();  // the saver listens from its first frame
  }

  // What SigGetLogs answers, read back; null when there was no answer.
  nlohmann::json GetLogs() {
    std::optional<std::string> answer;
    Bound<SigGetLogs>()->Dispatch(
        engine::Delegate<void(std::string)>::Bind(this, [&answer](std::string text) { answer = std::move(text); }));
    return answer ? nlohmann::json::parse(*answer) : nlohmann::json();
  }
  static std::vector<std::string> Texts(const nlohmann::json& logs) {
    std::vector<std::string> texts;
    for (const auto& line : logs) texts.push_back(line.at("logString"));
    return texts;
  }

  engine::GameObject* saverObject = nullptr;
  LogSaver* saver = nullptr;
};

TEST_F(LogSaverTest, KeepsTheLastTenLinesOldestFirstUntilAGameStarts) {
  for (int i = 1; i <= 11; ++i) engine::Log::Warning("line " + std::to_string(i));
  engine::Log::Exception("boom", "at Table.Update");
  const nlohmann::json logs = GetLogs();
  ASSERT_TRUE(logs.is_array());
  EXPECT_EQ(Texts(logs), (std::vector<std::string>{"line 3", "line 4", "line 5", "line 6", "line 7", "line 8", "line 9",
                                                   "line 10", "line 11", "boom"}));
  EXPECT_EQ(logs.back(), (nlohmann::json{{"KeyWord", "Exception"}, {"logString", "boom"}, {"stackTrace", "at Table.Update"}}));
  EXPECT_EQ(logs.front().at("KeyWord"), "Warning");

  // A game start on any table empties them.
  SM_GAME_START start;
  start.tableID = 991;
  Bound<Networking::SigGameStart>()->Dispatch(start);
  EXPECT_EQ(GetLogs(), nlohmann::json::array());
}

TEST_F(LogSaverTest, ASentPairIsKeptWithTheSendersStack) {
  Bound<SigSendLogData>()->Dispatch(std::tuple<std::string, std::string>{"Declare", "hand had 14 cards"});
  const nlohmann::json logs = GetLogs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].at("KeyWord"), "Declare");
  EXPECT_EQ(logs[0].at("logString"), "hand had 14 cards");
  EXPECT_FALSE(logs[0].at("stackTrace").get<std::string>().empty());
}

TEST_F(LogSaverTest, ASmallerLimitAndNoCallback) {
  saver->mMaxLogsCount = 2;
  for (const char* text : {"a", "b", "c"}) engine::Log::Info(text);
  EXPECT_EQ(Texts(GetLogs()), (std::vector<std::string>{"b", "c"}));
  // A request without a callback is ignored.
  Bound<SigGetLogs>()->Dispatch(engine::Delegate<void(std::string)>());
}

TEST_F(LogSaverTest, NothingIsKeptOrAnsweredOnceTheSaverIsGone) {
  engine::Log::Info("before");
  engine::Engine::Current().Destroy(saverObject);
  Step();
  engine::Log::Info("after");
  EXPECT_TRUE(GetLogs().is_null());
  Bound<SigSendLogData>()->Dispatch(std::tuple<std::string, std::string>{"k", "v"});
}

}  // namespace
}  // namespace PelorinGames::Rummy
