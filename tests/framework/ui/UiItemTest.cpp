// Widgets: the click path with its global block (real time) and delayed event (game time), texts
// with code-point lengths, dependent node states, and widgets that go away.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/GuiManager.h"
#include "framework/ui/IDMapper.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"

namespace {

using VantrelGames::GuiManager;
using VantrelGames::ObjectStateType;
using VantrelGames::TriggerStateType;
using VantrelGames::UiBase;
using VantrelGames::UiItem;
using VantrelGames::UI::Animations::AnimData;
using VantrelGames::UI::Animations::UiAnim;
using VantrelGames::UI::Animations::UiAnimBase;

// Puts UiItem widgets on a root canvas, triggers them by clicks or direct calls, and moves the
// clock with Step and RunFor. Button makes a complete widget whose _OnClick appends to clicks, so
// a test can see which events arrived, in what order and when. The click block is read from
// GuiManager and holds for every widget, which is why a click on one button can silence another.
// Hover state and the time scale are shared as well, so the destructor puts them back for the next
// test.
class Widgets : public uitest::UiFixture {
protected:
  Widgets() {
    UiBase::ResetShared();
    canvas = RectOf(RootCanvas("Canvas"));
  }
  ~Widgets() override {
    UiBase::ResetShared();
    // The test that halves the time scale does not restore it; without this line later tests would
    // run their delays at half speed.
    engine::Time::setTimeScale(1);
  }

  // The Image, Button and labelled child are added before the UiItem, which picks them up when it
  // is created. Calling this again with the same name makes another separate widget.
  UiItem* Button(const std::string& name) {
    engine::RectTransform* node = Node(name, canvas);
    node->gameObject()->AddComponent<engine::Image>();
    node->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* label = Node("Label", node);
    label->gameObject()->AddComponent<engine::Text>();
    auto* item = node->gameObject()->AddComponent<UiItem>();
    // The time is read when the handler runs, so the log holds the moment of arrival and not the
    // moment of the click.
    item->_OnClick.Add(VantrelGames::CGClickEvent::Handler::Bind(
        this, [this](UiItem* clicked) { clicks.emplace_back(clicked->gameObject()->GetName(), engine::Time::time()); }));
    return item;
  }

  engine::RectTransform* canvas = nullptr;
  std::vector<std::pair<std::string, double>> clicks;
};

TEST_F(Widgets, AnAcceptedClickBlocksEveryClickAndArrivesAfterTheDelay) {
  UiItem* ok = Button("Ok");
  UiItem* cancel = Button("Cancel");
  Step(0.1);
  // The clock stands at 0.1 s here. Cancel's click at 0.3 s falls inside the block and is dropped,
  // not queued, so at 0.6 s the log holds a single entry: Ok, at 0.1 + 0.5.
  ok->_Button->onClick.Raise();
  Step(0.2);
  cancel->OnClicked();  // within the half second: ignored
  EXPECT_TRUE(GuiManager::pBlockClickEvents());
  Step(0.2);
  EXPECT_TRUE(clicks.empty());
  Step(0.1);  // 0.5 s after the click
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].first, "Ok");
  EXPECT_NEAR(clicks[0].second, 0.6, 1e-9);
  EXPECT_FALSE(GuiManager::pBlockClickEvents());
  // Comes in the same frame in which Ok's event arrived; the block has already ended, so this
  // click is accepted.
  cancel->OnClicked();
  RunFor(0.6, 0.1);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[1].first, "Cancel");
}

TEST_F(Widgets, TheBlockCountsRealTimeAndTheEventGameTime) {
  UiItem* ok = Button("Ok");
  Step(0.1);
  engine::Time::setTimeScale(0.5f);
  ok->OnClicked();
  RunFor(0.5, 0.1);  // half a second of real time: the block is gone, a quarter of game time passed
  EXPECT_FALSE(GuiManager::pBlockClickEvents());
  EXPECT_TRUE(clicks.empty());
  // Real time since the click is now 1.1 s, which at half speed makes 0.55 s of game time, just
  // past the 0.5 s the event waits for.
  RunFor(0.6, 0.1);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Widgets, AClickStartsTheClickAnimationAndPerformClickSkipsThePath) {
  UiItem* ok = Button("Ok");
  // The animation component is found on the node when the widget is created.
  engine::GameObject* node = ok->gameObject();
  node->SetActive(false);
  auto* anim = node->AddComponent<UiAnim>();
  auto press = UiAnimBase::Create();
  press->_Name = "Press";
  // The category ties the animation to a click, since OnClicked is given no animation name.
  // "Press" only serves the query below.
  press->_Category = UiAnimBase::Category::OnClick;
  press->_ScaleData = std::make_shared<AnimData>();
  press->_ScaleData->_Keys = {{1, 1, 1}, {0.8f, 0.8f, 1}};
  press->_ScaleData->_Duration = 1;
  anim->AddAnim(std::move(press));
  // Set by hand because Button had already created the item when the animation component was added
  // to the node.
  ok->_UiAnim = anim;
  node->SetActive(true);
  Step(0.1);
  ok->OnClicked();
  EXPECT_TRUE(anim->IsPlaying("Press"));
  RunFor(1, 0.1);
  // The first click's event has arrived during the second that passed. PerformClick adds the other
  // entry at once, with no frame in between, and starts no block.
  ok->PerformClick();
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_FALSE(GuiManager::pBlockClickEvents());
}

// One SetText call with a number and the state expected after it. A missing number hides the
// widget even with showZero on, while 0 hides it only with showZero off.
struct NumberCase {
  std::optional<int> number;
  bool showZero;
  bool active;
  const char* text;
};

TEST_F(Widgets, NumberTextsShowOrHideTheWidget) {
  const NumberCase cases[] = {
      {0, false, false, ""}, {0, true, true, "0"}, {std::nullopt, true, false, ""}, {42, false, true, "42"},
  };
  for (const NumberCase& c : cases) {
    // A new widget for each case, so an active flag or a text left by one case cannot make the
    // next one pass.
    UiItem* item = Button("Count");
    item->SetText(c.number, c.showZero);
    EXPECT_EQ(item->gameObject()->activeSelf(), c.active);
    EXPECT_EQ(item->GetText(), c.text);
  }
}

TEST_F(Widgets, EllipsisCountsCodePoints) {
  UiItem* item = Button("Name");
  item->_IsEllipsis = true;
  // The limit covers the kept text and not the dots: "Hello World" becomes "Hello...", eight
  // characters long. A text of exactly five code points stays whole, which the Kannada word shows,
  // as it takes 15 bytes in UTF-8.
  item->_MaxCharsAllowed = 5;
  const std::pair<std::string, std::string> cases[] = {
      {"Hello World", "Hello..."},
      {"Hello", "Hello"},
      {"नमस्ते दुनिया", "नमस्त..."},  // five code points of Devanagari, not five bytes
      {"ಕನ್ನಡ", "ಕನ್ನಡ"},
  };
  for (const auto& [in, out] : cases) {
    item->SetText(in);
    EXPECT_EQ(item->GetText(), out);
  }
  item->_IsEllipsis = false;
  item->SetText("Hello World");
  EXPECT_EQ(item->GetText(), "Hello World");
}

TEST_F(Widgets, EmptyTextsHideTheLabelOrTheWidget) {
  UiItem* item = Button("Title");
  engine::GameObject* label = item->_TextItem->gameObject();
  // An empty text switches off only the label here; the widget's own node stays active.
  item->SetTextIfNotNull(std::string());
  EXPECT_FALSE(label->activeSelf());
  EXPECT_TRUE(item->gameObject()->activeSelf());
  item->SetTextIfNotNull(std::string("Back"));
  EXPECT_TRUE(label->activeSelf());
  // The second argument decides whether a text may hide the whole widget. With false, a missing
  // text leaves "Back" in place; with true, an empty one switches the node off and the next real
  // text switches it on again.
  item->SetText(std::optional<std::string>(), false);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->GetText(), "Back");
  item->SetText(std::optional<std::string>(""), true);
  EXPECT_FALSE(item->gameObject()->activeSelf());
  item->SetText(std::optional<std::string>("Again"), true);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->GetText(), "Again");

  // Without a label: logged, nothing else.
  engine::RectTransform* bare = Node("Bare", canvas);
  auto* plain = bare->gameObject()->AddComponent<UiItem>();
  // Cleared so that the message looked for below has to come from GetText and not from adding the
  // item.
  mLogs.Clear();
  EXPECT_EQ(plain->GetText(), "");
  EXPECT_TRUE(mLogs.Contains("_TextItem is null on : Canvas/Bare"));
  EXPECT_FALSE(plain->IsVisible());
}

TEST_F(Widgets, DependentNodesFollowActivationAndInteractivity) {
  UiItem* item = Button("Play");
  UiItem* partner = Button("Partner");
  engine::GameObject* glow = Node("Glow", canvas)->gameObject();
  item->_ObjStatesArray = {
      {ObjectStateType::Visible, glow, int(TriggerStateType::OnEnable)},
      {ObjectStateType::Invisible, glow, int(TriggerStateType::OnDisable)},
      {ObjectStateType::Noninteractable, partner->gameObject(), int(TriggerStateType::OnSetNonInteractive)},
  };
  // Glow starts out active, so disabling comes first; enabling first would leave it as it was and
  // prove nothing.
  item->DisableGameObject();
  EXPECT_FALSE(glow->activeSelf());
  item->EnableGameObject();
  EXPECT_TRUE(glow->activeSelf());
  item->SetInteractive(false);
  EXPECT_FALSE(item->IsInteractive());
  EXPECT_FALSE(partner->IsInteractive());
}

TEST_F(Widgets, AWidgetThatGoesReadsAsAbsent) {
  UiItem* item = Button("Hover");
  engine::PointerEventData e;
  item->OnPointerEnter(e);
  EXPECT_EQ(UiBase::pMouseOverItem(), item);
  // The node goes while the pointer is still over it and no exit event is sent, so the shared
  // hover item has to notice the destruction by itself.
  E().DestroyImmediate(item->gameObject());
  EXPECT_EQ(UiBase::pMouseOverItem(), nullptr);
}

TEST_F(Widgets, SizesReadTheRectangleAndWriteTheSizeDelta) {
  UiItem* item = Button("Box");
  item->SetWidth(120);
  item->SetHeight(30);
  EXPECT_EQ(item->Size(), (engine::Vector2{120, 30}));
  EXPECT_EQ(item->Width(), 120);
  item->SetRect({10, 20, 50, 60});
  // GetRect does not hand back what SetRect was given. The x and y went into the local position,
  // while the rectangle is measured from the pivot: 50 x 60 around a centred pivot starts at (-25,
  // -30).
  EXPECT_EQ(item->GetRect(), (engine::Rect{-25, -30, 50, 60}));
  EXPECT_EQ(item->rectTransform()->localPosition(), (engine::Vector3{10, 20, 0}));
}

TEST_F(Widgets, OneIdMapperStays) {
  auto* first = engine::GameObject::Create("IDMapper")->AddComponent<VantrelGames::IDMapper>();
  // Held by a handle because the object is expected to be destroyed during the next frame, after
  // which a raw pointer could not be tested.
  engine::Handle<engine::GameObject> second(engine::GameObject::Create("IDMapper2"));
  second->AddComponent<VantrelGames::IDMapper>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(VantrelGames::IDMapper::Instance(), first);
  EXPECT_TRUE(first->ExposeData().UiItemIDDict.empty());
}

TEST_F(Widgets, ASpriteGivenToAnItemNotYetShownIsOnItsImageOnceShown) {
  engine::RectTransform* node = Node("Badge", canvas);
  node->gameObject()->SetActive(false);
  auto* image = node->gameObject()->AddComponent<engine::Image>();
  auto* item = node->gameObject()->AddComponent<UiItem>();
  const auto sprite = std::make_shared<engine::Sprite>();
  // The node is still inactive, so the item receives the sprite before it has ever been active;
  // activation must not put the image back to an empty one.
  item->SetSprite(sprite, false);
  node->gameObject()->SetActive(true);
  Step(0.1);
  EXPECT_EQ(image->sprite(), sprite);
  EXPECT_EQ(item->GetSprite(), sprite);
}

}  // namespace
