// The crash-report attributes the game asks for reach the crash-report client, across scene loads.
#include "framework/diagnostics/CrashReportManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/CrashReportMetadata.h"
#include "framework/core/TextForm.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/ioc/BindingManager.h"
#include "framework/startup/FrameworkBindings.h"
#include "support/EngineFixture.h"

namespace VantrelGames {
namespace {

// Gives each test the framework's bindings and the very signal object the manager listens to, so
// that tests can dispatch attributes as game code would.
class CrashReportManagerTest : public testsupport::EngineFixture {
protected:
  CrashReportManagerTest() {
    // The attributes are static state that outlives a test, so they are cleared on both sides of
    // it.
    engine::CrashReportAttributes::Clear();
    // The bindings must come first: the lookup below uses at(), which throws when the signal's
    // type has no entry.
    engine::GameObject::Create("FrameworkBindings")->AddComponent<IOC::FrameworkBindings>();
    // The map holds a base pointer. The cast is unchecked and relies on the typeid key naming the
    // real type.
    signal = std::static_pointer_cast<SigAddBacktraceAttribute>(
        IOC::BindingManager::Instance()->_Bindings()->at(typeid(SigAddBacktraceAttribute)));
  }
  ~CrashReportManagerTest() override { engine::CrashReportAttributes::Clear(); }
  std::shared_ptr<SigAddBacktraceAttribute> signal;
};

TEST_F(CrashReportManagerTest, AttributesAreSetReplacedAndKeptAcrossSceneLoadsByOneManager) {
  engine::GameObject::Create("CrashReportManager")->AddComponent<CrashReportManager>();
  engine::GameObject::Create("Second")->AddComponent<CrashReportManager>();
  E().RegisterScene("next", [](const engine::Scene&) {});
  // Both managers are created before the load and all signals are sent after it, so the values
  // arrive only if a manager and its subscription outlive the scene.
  E().LoadScene("next");
  signal->Dispatch("user-id", "8000000000042");
  signal->Dispatch("table-id", " 9000000000001");
  // A second value under the same name replaces the first and is not appended to it.
  signal->Dispatch("table-id", " 9000000000001 9000000000002");
  signal->Dispatch("", "nameless");
  EXPECT_EQ(engine::CrashReportAttributes::Get("user-id"), "8000000000042");
  EXPECT_EQ(engine::CrashReportAttributes::Get("table-id"), " 9000000000001 9000000000002");
  // Two names remain after four dispatches: one was a replacement and the nameless one was dropped
  // with a log line.
  EXPECT_EQ(engine::CrashReportAttributes::All().size(), 2u);
  EXPECT_TRUE(mLogs.Contains("Crash-report attribute without a name ignored"));
}

}  // namespace
}  // namespace VantrelGames

namespace VantrelGames {
namespace {

// The base constructor runs first, so the signal is ready here; this level adds only the clearing
// of the static report list.
class CrashReportsTest : public CrashReportManagerTest {
protected:
  CrashReportsTest() { engine::CrashReportClient::Clear(); }
  ~CrashReportsTest() override { engine::CrashReportClient::Clear(); }
};

TEST_F(CrashReportsTest, OnlyAnExceptionMakesAReportWithEveryAttributeSetBeforeIt) {
  engine::GameObject::Create("CrashReportManager")->AddComponent<CrashReportManager>();
  signal->Dispatch("user-id", "8000000000042");
  // Warnings and errors must leave the report list empty; only the exception below adds to it.
  engine::Log::Warning("a warning");
  engine::Log::Error("an error");
  EXPECT_TRUE(engine::CrashReportClient::Reports().empty());

  engine::Log::Exception("NullReference at Table.Open token=abc123", "at Table.Open()");
  ASSERT_EQ(engine::CrashReportClient::Reports().size(), 1u);
  const engine::CrashReport& report = engine::CrashReportClient::Reports()[0];
  // rfind with position 0 is a prefix test: the message keeps its start, while the value after
  // "token=" must be gone.
  EXPECT_EQ(report.message.rfind("NullReference at Table.Open token=", 0), 0u);
  EXPECT_EQ(report.message.find("abc123"), std::string::npos);
  EXPECT_EQ(report.attributes.at("user-id"), "8000000000042");
  // The test never dispatches "env" or "build"; they have to be added on the reporting side.
  EXPECT_EQ(report.attributes.at("env"), TextForm::EnumName(PlatformUtilities::GetEnvironment()));
  EXPECT_TRUE(report.attributes.contains("build"));
  // Reading the build number without product settings raises an exception line of its own: that one
  // makes no second report.
  EXPECT_EQ(engine::CrashReportClient::Reports().size(), 1u);
}

TEST_F(CrashReportsTest, ALaterManagerRemovesItselfAndTheFirstGoesOnReporting) {
  engine::GameObject::Create("CrashReportManager")->AddComponent<CrashReportManager>();
  E().RegisterScene("next", [](const engine::Scene&) {
    engine::GameObject::Create("SecondManager")->AddComponent<CrashReportManager>();
  });
  E().LoadScene("next");
  // The frame step lets the second manager's removal take effect before Find looks for it.
  Step();
  EXPECT_EQ(engine::GameObject::Find("SecondManager"), nullptr);
  engine::Log::Exception("after the scene load");
  // Exactly one report shows both that the first manager still listens and that the second does
  // not add a duplicate.
  EXPECT_EQ(engine::CrashReportClient::Reports().size(), 1u);
}

}  // namespace
}  // namespace VantrelGames
