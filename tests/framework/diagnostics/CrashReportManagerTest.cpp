// The crash-report attributes the game asks for reach the crash-report client, across scene loads.
#include "framework/diagnostics/CrashReportManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/CrashReportMetadata.h"
#include "framework/ioc/BindingManager.h"
#include "framework/startup/FrameworkBindings.h"
#include "support/EngineFixture.h"

namespace VantrelGames {
namespace {

class CrashReportManagerTest : public testsupport::EngineFixture {
protected:
  CrashReportManagerTest() {
    engine::CrashReportAttributes::Clear();
    engine::GameObject::Create("FrameworkBindings")->AddComponent<IOC::FrameworkBindings>();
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
  E().LoadScene("next");
  signal->Dispatch("user-id", "8000000000042");
  signal->Dispatch("table-id", " 9000000000001");
  signal->Dispatch("table-id", " 9000000000001 9000000000002");
  signal->Dispatch("", "nameless");
  EXPECT_EQ(engine::CrashReportAttributes::Get("user-id"), "8000000000042");
  EXPECT_EQ(engine::CrashReportAttributes::Get("table-id"), " 9000000000001 9000000000002");
  EXPECT_EQ(engine::CrashReportAttributes::All().size(), 2u);
  EXPECT_TRUE(mLogs.Contains("Crash-report attribute without a name ignored"));
}

}  // namespace
}  // namespace VantrelGames
