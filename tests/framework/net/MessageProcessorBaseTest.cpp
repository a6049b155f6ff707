// Received socket texts read as packets: the server clock, the handler of the packet's type, server
// errors, and texts that cannot be read.
#include "framework/net/MessageProcessorBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/VDebug.h"
#include "framework/time/ServerTime.h"
#include "tests/framework/net/SocketTestKit.h"

namespace {

using engine::GameObject;
using engine::LogKind;
using namespace VantrelGames;
using namespace VantrelGames::Socket;

// Adds two packet types to the base's own: 5 records its data and 6 throws, which gives the tests
// a handler that works and one that fails.
class TestProcessor : public MessageProcessorBase {
public:
  std::vector<std::string> data;  // what the type-5 handler received

  void AddCommandListeners() override {
    // The base registers first, so the assignments below hold even if it maps the same types.
    MessageProcessorBase::AddCommandListeners();
    mCmdMapping[5] = [this](const std::string& d) { data.push_back(d); };
    mCmdMapping[6] = [](const std::string&) { throw std::runtime_error("handler broke"); };
  }
};

class MessageProcessorBaseTest : public sockettest::SocketFixture {
protected:
  // The error recorder listens before the processor exists, so it misses none of the processor's
  // dispatches.
  MessageProcessorBaseTest() : errors(Bound<SigOnSocketMessageErrorReceived>()) {
    processor = GameObject::Create("Processor")->AddComponent<TestProcessor>();
    // The mask is shared by the whole process and lets the network messages through to the log;
    // the destructor takes it off again.
    VDebug::AddMask(Mask::Networking);
  }
  ~MessageProcessorBaseTest() override { VDebug::RemoveMask(Mask::Networking); }

  // The dispatch runs the listeners before it returns, so tests can check the outcome without
  // running a frame.
  void Receive(const std::string& text) { Bound<SigOnSocketMesageReceived>()->Dispatch(text); }

  TestProcessor* processor = nullptr;
  sockettest::Heard<SigOnSocketMessageErrorReceived, std::shared_ptr<SM_PacketBase>> errors;
};

TEST_F(MessageProcessorBaseTest, ASuccessfulPacketSetsTheServerClockAndReachesItsHandler) {
  Receive(R"({"type":5,"success":true,"meta":{"ts":100},"data":{"x":1}})");
  // The handler gets the data member alone, as text and without the envelope around it.
  EXPECT_EQ(processor->data, std::vector<std::string>{R"({"x":1})"});
  // The clock starts from the packet's ts of 100; the tolerance leaves room for it moving on
  // before the check.
  EXPECT_NEAR(Timer::ServerTime::pCurrentTime(), 100.0, 1.0);
  EXPECT_TRUE(mLogs.Contains("Received Network Message "));
  EXPECT_TRUE(errors.values.empty());
}

TEST_F(MessageProcessorBaseTest, PingAndPongAreIgnoredEntirely) {
  // Starts the clock at 50, far from the packet's 900, so that a ping that set the clock would be
  // noticed.
  Timer::ServerTime::Init(50.0);
  mLogs.Clear();
  Receive(R"({"type":1,"success":true,"meta":{"ts":900}})");
  EXPECT_NEAR(Timer::ServerTime::pCurrentTime(), 50.0, 1.0);
  EXPECT_TRUE(processor->data.empty());
  // Even the line that announces a received message is absent for this type.
  EXPECT_TRUE(mLogs.Entries().empty());
}

TEST_F(MessageProcessorBaseTest, AnUnsuccessfulPacketIsAServerError) {
  Receive(R"({"type":5,"success":false,"error":{"code":"E1","msg":"bad"}})");
  EXPECT_TRUE(mLogs.Contains("Server error: bad, E1", LogKind::Exception));
  // An ASSERT, because the next lines read the first element.
  ASSERT_EQ(errors.values.size(), 1u);
  EXPECT_TRUE(errors.values[0]->HasError());
  EXPECT_EQ(errors.values[0]->error->code, "E1");
  // Type 5 has a handler, but an unsuccessful packet does not reach it.
  EXPECT_TRUE(processor->data.empty());
}

TEST_F(MessageProcessorBaseTest, TextsThatCannotBeHandledAreLoggedAndDropped) {
  struct Case {
    std::string text;
    std::string logged;
    LogKind kind;
  };
  // A type without a handler, a handler that throws, a text that is no JSON, and JSON whose type
  // is not a number.
  const std::vector<Case> cases = {
      {R"({"type":9,"success":true})", "No Mapping found for command: 9", LogKind::Warning},
      {R"({"type":6,"success":true,"data":{}})", "Failed to parse server message: handler broke", LogKind::Exception},
      {"not json", "Failed to deserialize not json", LogKind::Exception},
      {R"({"type":"five"})", "Failed to deserialize", LogKind::Exception},
  };
  VDebug::SetLogPriority(Priority::Mid);  // the missing-handler warning is of middle priority
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    mLogs.Clear();
    Receive(c.text);
    EXPECT_TRUE(mLogs.Contains(c.logged, c.kind));
  }
  // The priority is shared by the whole process as well, so it is put back for the tests that
  // follow.
  VDebug::SetLogPriority(Priority::High);
  EXPECT_TRUE(processor->data.empty());
  // Failures on the receiving side are logged but not dispatched as server errors.
  EXPECT_TRUE(errors.values.empty());
}

TEST_F(MessageProcessorBaseTest, AfterDestructionNothingIsHandled) {
  // Takes effect at once, without a frame; the processor pointer must not be used from here on.
  engine::Engine::Current().DestroyImmediate(processor);
  Receive(R"({"type":5,"success":true,"data":{}})");
  // Zero listeners shows that the processor unsubscribed, not merely that it ignored the text.
  EXPECT_EQ(Bound<SigOnSocketMesageReceived>()->ListenerCount(), 0u);
}

}  // namespace
