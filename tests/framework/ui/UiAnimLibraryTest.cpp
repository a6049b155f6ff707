// The shared animation library, the sequencer and the looper, on the manual clock.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Transform.h"
#include "framework/ui/UiAnimLibrary.h"
#include "support/EngineFixture.h"

namespace {

using VantrelGames::UI::Animations::AnimData;
using VantrelGames::UI::Animations::Mode;
using VantrelGames::UI::Animations::UiAnim;
using VantrelGames::UI::Animations::UiAnimBase;
using VantrelGames::UI::Animations::UiAnimLibrary;
using VantrelGames::UI::Animations::UiAnimLoopDelay;
using VantrelGames::UI::Animations::UiAnimSequencer;

class AnimHelpers : public testsupport::EngineFixture {
protected:
  // Runs one frame of a quarter second first, so the frame length is already 0.25 when a test
  // starts its animations.
  AnimHelpers() { Step(0.25); }
  // The template source and the library are static. Left in place, they would supply animations to
  // the next test.
  ~AnimHelpers() override {
    UiAnimLibrary::SetTemplateSource(nullptr);
    UiAnimLibrary::Reset();
  }
  // Scales from 1 to 2 over the given time. The caller owns the result until it is moved into
  // AddAnim.
  static std::unique_ptr<UiAnimBase> Pop(const std::string& name, float seconds) {
    auto a = UiAnimBase::Create();
    a->_Name = name;
    a->_ScaleData = std::make_shared<AnimData>();
    a->_ScaleData->_Keys = {{1, 1, 1}, {2, 2, 2}};
    a->_ScaleData->_Duration = seconds;
    return a;
  }
  // An inactive node with an animation component, activated by the caller once it is filled.
  static UiAnim* Animated(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<engine::Transform>();
    return go->AddComponent<UiAnim>();
  }
};

TEST_F(AnimHelpers, ReferenceAnimationsTakeTheLibrarySettings) {
  // The library object is built on demand and activated before it is returned, so its animations
  // are ready when Init uses it.
  UiAnimLibrary::SetTemplateSource([] {
    UiAnim* library = Animated("Template");
    auto pop = Pop("Pop", 1);
    pop->_Mode = Mode::PINGPONG;
    pop->_Category = UiAnimBase::Category::OnClick;
    library->AddAnim(std::move(pop));
    library->gameObject()->SetActive(true);
    return library->gameObject();
  });
  UiAnimLibrary::Init();
  ASSERT_NE(UiAnimLibrary::pAnims(), nullptr);
  EXPECT_EQ(UiAnimLibrary::pAnims()->gameObject()->GetName(), "AnimLib");
  // Load and None are listed although the template adds just Pop.
  EXPECT_EQ(UiAnimLibrary::pAnimNames(), (std::vector<std::string>{"Load", "None", "Pop"}));

  UiAnim* card = Animated("Card");
  auto own = UiAnimBase::Create();
  // Lower case on purpose: the lookup ignores case, and the name is then replaced by the library's
  // spelling.
  own->_Name = "pop";
  own->_Reference = true;
  own->_LoopCount = 2;
  UiAnimBase& ref = card->AddAnim(std::move(own));
  // Activation is the point where the reference takes over the library's mode, category and
  // tracks. `ref` stays usable, as it refers to the animation now held by the component.
  card->gameObject()->SetActive(true);
  EXPECT_EQ(ref._Name, "Pop");
  EXPECT_EQ(ref.pMode(), Mode::PINGPONG);
  EXPECT_EQ(ref._Category, UiAnimBase::Category::OnClick);
  EXPECT_EQ(ref._ScaleData, UiAnimLibrary::GetAnim("POP")->_ScaleData);  // shared, not copied
  // The loop count is not taken from the library; the animation's own value stays.
  EXPECT_EQ(ref._LoopCount, 2);

  mLogs.Clear();
  EXPECT_FALSE(UiAnimLibrary::Exists("Spin"));
  EXPECT_TRUE(mLogs.Contains("Could not find \"Spin\" in Anim Library"));
}

TEST_F(AnimHelpers, WithoutALibraryReferenceAnimationsKeepTheirOwnSettings) {
  UiAnimLibrary::Init();
  EXPECT_TRUE(mLogs.Contains("Anim3DLibrary:: Could not find AnimLib under Resources"));
  UiAnim* card = Animated("Card");
  auto own = Pop("Pop", 1);
  own->_Reference = true;
  UiAnimBase& ref = card->AddAnim(std::move(own));
  card->gameObject()->SetActive(true);
  // Pop doesn't set a mode, so this is the default one, unchanged by the failed lookup.
  EXPECT_EQ(ref.pMode(), Mode::FORWARD_ONESHOT);
}

TEST_F(AnimHelpers, TheSequencerStartsEachNodeOneDelayAfterTheLast) {
  std::vector<std::pair<std::string, double>> started;
  std::vector<UiAnim*> cards;
  for (const char* name : {"A", "B", "C"}) {
    // `name` is captured by value and points to a string literal, so it outlives the loop.
    // `started` is captured by reference and must live until the last frame has run.
    UiAnim* card = Animated(name);
    card->AddAnim(Pop("Deal", 0.25f))._OnAnimationStart->Add(VantrelGames::UI::Animations::CGUiAnimEvent::Handler::Bind(
        this, [&started, name](UiAnim*, const std::string&) { started.emplace_back(name, engine::Time::time()); }));
    card->gameObject()->SetActive(true);
    cards.push_back(card);
  }
  engine::GameObject* go = engine::GameObject::Create("Sequencer");
  go->SetActive(false);
  auto* sequencer = go->AddComponent<UiAnimSequencer>();
  sequencer->_AnimName = "Deal";
  sequencer->_EventType = UiAnimSequencer::EventType::Custom;
  for (UiAnim* card : cards) sequencer->_Anims.emplace_back(card);
  // A value no clock reading gives, so an event that was not sent fails the last check.
  double doneAt = -1;
  sequencer->_OnAnimDone.Add(engine::Event<>::Handler::Bind(this, [&doneAt] { doneAt = engine::Time::time(); }));
  go->SetActive(true);
  const double start = engine::Time::time();
  sequencer->Play(UiAnimSequencer::EventType::Custom);
  RunFor(2.5, 0.25);
  ASSERT_EQ(started.size(), 3u);
  // Starts are expected near 0.5, 1.0 and 1.5 seconds after Play, so the first node waits too. The
  // tolerance is a little over one frame of 0.25.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(started[i].second - start, 0.5 * double(i + 1), 0.26);
  // One more interval of 0.5 follows the last start, which puts the done event at 2.0.
  EXPECT_NEAR(doneAt - start, 2.0, 1e-6);
}

TEST_F(AnimHelpers, TheLooperReplaysAfterItsPause) {
  UiAnim* glow = Animated("Glow");
  int plays = 0;
  glow->AddAnim(Pop("Glow", 0.5f))._OnAnimationStart->Add(VantrelGames::UI::Animations::CGUiAnimEvent::Handler::Bind(
      this, [&plays](UiAnim*, const std::string&) { ++plays; }));
  glow->_DefaultAnim = "Glow";
  auto* looper = glow->gameObject()->AddComponent<UiAnimLoopDelay>();
  looper->_LoopDelay = 1;
  looper->_IsInitialDelayRequired = true;
  looper->_InitialDelay = 1;
  glow->gameObject()->SetActive(true);
  Step(0.25);
  // The default animation must not start by itself on the first frame, because the looper holds it
  // back for the initial delay.
  EXPECT_EQ(plays, 0);
  RunFor(1, 0.25);  // the initial delay
  EXPECT_EQ(plays, 1);
  // A cycle takes 0.5 + 1 = 1.5 seconds; the extra 0.25 allows for one frame of lag and is too
  // short for a third play.
  RunFor(1.75, 0.25);  // half a second playing, one second pausing
  EXPECT_EQ(plays, 2);
  E().DestroyImmediate(looper);
  // Two further cycles would fit into three seconds, so an unchanged count shows that the replays
  // came from the looper.
  RunFor(3, 0.25);
  EXPECT_EQ(plays, 2);
}

}  // namespace
