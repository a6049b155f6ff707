// The finished-tutorials store on a real settings database: marking, unmarking, clearing, the skip
// switch, what a restart reads back, and a damaged stored text that must not stop start-up.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/TutorialModel.h"
#include "support/EngineFixture.h"

namespace {

using VantrelGames::Tutorials::TutorialModel;

// The tests change a model, then check both its answers and the JSON array kept under "pg-tuts". A
// model whose data is to be read back lives in an inner block, so it is gone before Restart and
// the next model has only the stored text to start from.
class TutorialModelTest : public testsupport::EngineFixture {};

TEST_F(TutorialModelTest, MarksEachNameOnceInOrderAndARestartReadsThemBack) {
  {
    TutorialModel model;
    // The repeated "a" must neither add a second entry nor move the first, so three calls leave
    // two names in the order of their first marking.
    for (const char* name : {"a", "b", "a"}) model.MarkTutorialComplete(name);
    EXPECT_EQ(engine::Prefs::GetString("pg-tuts"), R"(["a","b"])");
  }
  Restart();
  TutorialModel model;
  EXPECT_EQ(model.Tutorials(), (std::vector<std::string>{"a", "b"}));
  struct Case {
    const char* name;
    bool complete;
  } cases[] = {{"a", true}, {"b", true}, {"A", false}, {"c", false}, {"", false}};
  // The "A" row shows that names match by exact case, and the empty name counts as not finished.
  for (const Case& c : cases) EXPECT_EQ(model.IsTutorialComplete(c.name), c.complete) << c.name;

  model.UnMarkTutorialComplete("a");
  // Unmarking a name that was never stored must leave the list as it is.
  model.UnMarkTutorialComplete("never");
  EXPECT_EQ(engine::Prefs::GetString("pg-tuts"), R"(["b"])");
}

TEST_F(TutorialModelTest, SkipCountsEveryNameAsFinishedWithoutStoringAnything) {
  TutorialModel model;
  model._Skip = true;
  EXPECT_TRUE(model.IsTutorialComplete("never-played"));
  EXPECT_FALSE(engine::Prefs::HasKey("pg-tuts"));
}

TEST_F(TutorialModelTest, ClearAllDeletesTheKeyAndANewModelStartsEmpty) {
  {
    TutorialModel model;
    model.MarkTutorialComplete("a");
    model.ClearAll();
    EXPECT_TRUE(model.Tutorials().empty());
  }
  EXPECT_FALSE(engine::Prefs::HasKey("pg-tuts"));
  Restart();
  EXPECT_TRUE(TutorialModel().Tutorials().empty());
}

TEST_F(TutorialModelTest, ADamagedStoredTextIsLoggedByItsLengthDeletedAndStartUpGoesOn) {
  // The array breaks off inside an object, so it can't be parsed. Its readable first entry "a" is
  // not rescued either: the model is expected to start empty.
  const std::string damaged = R"(["a", {"secret": )";
  engine::Prefs::SetString("pg-tuts", damaged);
  Restart();
  E().CreateObject("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
  auto bindings = VantrelGames::IOC::InjectBindings::CurrentBindings();
  ASSERT_TRUE(bindings);
  ASSERT_EQ(bindings->count(typeid(TutorialModel)), 1u) << "the bindings are complete";
  auto model = std::static_pointer_cast<TutorialModel>(bindings->at(typeid(TutorialModel)));
  EXPECT_TRUE(model->Tutorials().empty());
  EXPECT_FALSE(engine::Prefs::HasKey("pg-tuts"));
  EXPECT_TRUE(mLogs.Contains("Stored tutorial status (" + std::to_string(damaged.size()) + " characters) is not readable"));
  EXPECT_FALSE(mLogs.Contains("secret")) << "the stored text itself stays out of the log";
  // The store must still work after the failure, and the next mark writes a fresh array.
  model->MarkTutorialComplete("a");
  EXPECT_EQ(engine::Prefs::GetString("pg-tuts"), R"(["a"])");
}

}  // namespace
