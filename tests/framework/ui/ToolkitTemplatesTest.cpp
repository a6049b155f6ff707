// The toolkit's screens and widgets as shipped templates: each loads through the content pipeline
// with its fields, references and keyframe animations, works, and is drawn by the renderer.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/BuiltinResources.h"
#include "engine/content/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UiRenderer.h"
#include "framework/ui/UiPagedMenu.h"
#include "framework/content/ContentFixture.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/FontManager.h"
#include "framework/ui/NotificationController.h"
#include "framework/ui/UiAnimLibrary.h"
#include "framework/ui/UiCounter.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiList.h"
#include "framework/ui/UiMenu.h"
#include "framework/ui/UiNotchHandler.h"
#include "framework/ui/UiNotification.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiSkin.h"
#include "framework/ui/UiSliderItem.h"
#include "framework/ui/UiTimer.h"
#include "framework/ui/UiToolkitContent.h"
#include "framework/ui/UiDropDown.h"
#include "framework/ui/UiToggleItem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace VantrelGames;
using engine::Color;
using engine::GameObject;
using UI::Animations::UiAnim;
using UI::Animations::UiAnimLibrary;

// The tests load templates by name from the built-in resources and check them first as data, then
// over time on the manual clock, and last as pixels of a rendered frame. The constructor registers
// the toolkit's content, which has to happen before the first template is made, and fixes the
// screen size that the pixel positions count on. Animation library, shared UI state and asset
// sources are static, so the destructor resets them to keep one test's setup out of the next.
class ToolkitTemplates : public contenttest::ContentFixture {
protected:
  ToolkitTemplates() {
    RegisterUiToolkitContent();
    UiAnimLibrary::Reset();
    UiBase::ResetShared();
    engine::Screen::SetResolution(1280, 720);
  }
  ~ToolkitTemplates() override {
    UiBase::ResetShared();
    FontManager::SetAssetSource(nullptr);
    UiSkinData::SetAssetSource(nullptr);
    UiNotchHandler::SetTextSource(nullptr);
    UiNotchHandler::SetModelSource(nullptr);
    UiAnimLibrary::SetTemplateSource(nullptr);
    UiAnimLibrary::Reset();
    ListRows::SetObjectCopier(nullptr);
    Audio::AudioController::SetBundleLoader(nullptr);
  }

  static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    auto shape = engine::BuiltinResources::Load<engine::Template>(name);
    // A name that does not load gives null instead of a crash, so the tests can assert on the
    // result.
    return shape ? shape->Instantiate(parent) : nullptr;
  }
  // A canvas for widget templates, which carry none of their own.
  GameObject* Canvas() {
    GameObject* root = E().CreateObject("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    return root;
  }
  // Anchors and pivot all go to the bottom-left corner, so `at` is the widget's lower left corner
  // and a pixel probe is simply that corner plus an offset: a bar placed at {100, 500} is probed
  // at (200, 515).
  static void Place(GameObject* node, engine::Vector2 at) {
    auto* rect = engine::RectTransform::Of(node);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(at);
  }
  static void ExpectColour(const engine::UiRenderer& renderer, int x, int y, Color expected, const std::string& what) {
    // The tolerance of 0.02 is about five steps of an 8-bit channel, enough for rounding. Alpha is
    // not compared.
    const Color c = renderer.PixelAt(x, y);
    EXPECT_NEAR(c.r, expected.r, 0.02f) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, 0.02f) << what << " at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, 0.02f) << what << " at " << x << "," << y;
  }
  static float ScaleOf(const UiItem* item) { return engine::Transform::Of(item->gameObject())->localScale().x; }
};

// These repeat colours set in the templates; a template that changes its colour needs the same
// change here.
const Color kBannerBlue{0.15f, 0.35f, 0.85f, 1};
const Color kPanelWhite{0.95f, 0.95f, 0.95f, 1};
const Color kYesGreen{0.2f, 0.75f, 0.3f, 1};
const Color kNoRed{0.85f, 0.2f, 0.2f, 1};

// Every template loads without a fault and brings its fields, records and references.
TEST_F(ToolkitTemplates, EveryTemplateLoadsCleanlyWithItsFieldsAndReferences) {
  struct Case {
    const char* name;
    // An ASSERT inside a check leaves only that lambda: the loop goes on with the log check and
    // the next template.
    std::function<void(GameObject*)> check;
  };
  const Case cases[] = {
      {"AnimLib",
       [](GameObject* root) {
         auto* anims = root->GetComponent<UiAnim>();
         ASSERT_NE(anims, nullptr);
         // The names are how other templates refer to the library; the row test below finds
         // "OnClick" here by name.
         for (const char* name : {"In", "Out", "OnClick", "Pulse"}) EXPECT_NE(anims->GetAnim(name), nullptr) << name;
         ASSERT_TRUE(anims->GetAnim("OnClick")->_ScaleData);
         EXPECT_EQ(anims->GetAnim("OnClick")->_ScaleData->_Keys.size(), 3u);
         EXPECT_EQ(anims->GetAnim("Pulse")->pMode(), UI::Animations::Mode::PINGPONG);
       }},
      {"PfUiDialogBox",
       [](GameObject* root) {
         auto* dialog = root->GetComponent<UiDialogBox>();
         ASSERT_NE(dialog, nullptr);
         for (UiItem* button : {dialog->pBtnYes(), dialog->pBtnNo(), dialog->pBtnClose(), dialog->pBtnOkay(),
                                dialog->mBtnOk.Get(), dialog->mBtnCancel.Get(), dialog->mTxtMessage.Get(),
                                dialog->mTxtHeader.Get()})
           ASSERT_NE(button, nullptr);
         // The same object, not a copy: the back button test relies on it to get the No answer.
         EXPECT_EQ(dialog->_BackBtn.Get(), dialog->pBtnNo());
         EXPECT_EQ(dialog->_OpenSFX._SoundName, "ButtonTap");
         // The click test below depends on this, as it expects the dialog's object to be gone
         // after the Out animation.
         EXPECT_TRUE(dialog->_DestroyOnHide);
         EXPECT_EQ(dialog->_Panel->gameObject()->GetComponent<UiAnim>()->_Anims.size(), 2u);
       }},
      {"PfUiNotification",
       [](GameObject* root) {
         auto* banner = root->GetComponent<UiNotification>();
         ASSERT_NE(banner, nullptr);
         ASSERT_EQ(banner->mNotificationUI.size(), 2u);
         // The index is the notification's Type: 0 is a plain banner without a button, 1 has one.
         EXPECT_EQ(banner->mNotificationUI[0].mButton.Get(), nullptr);
         ASSERT_NE(banner->mNotificationUI[1].mButton.Get(), nullptr);
         EXPECT_EQ(banner->mNotificationUI[1].mButton->gameObject()->GetName(), "Ok");
         EXPECT_NE(banner->BlockPanel.Get(), nullptr);
         ASSERT_EQ(banner->mColorPallete.size(), 2u);
         // A notification picks from this palette by index, so ButtonTextColorIndex 1 gives this
         // yellow.
         EXPECT_EQ(banner->mColorPallete[1], (Color{1, 0.85f, 0.2f, 1}));
       }},
      {"PfUiTimer",
       [](GameObject* root) {
         auto* timer = root->GetComponent<UiTimer>();
         ASSERT_NE(timer, nullptr);
         // The text item sits on the timer's own object rather than on a child.
         EXPECT_EQ(timer->_TextItem.Get(), root->GetComponent<UiItem>());
         EXPECT_EQ(timer->_TimeFormat, TimeFormat::Standard);
         // Compared with the seconds left: a 10 s timer turns to the warning colour in its second
         // half.
         EXPECT_EQ(timer->_WarningTime, 5);
         EXPECT_EQ(timer->_WarningColor, (Color{1, 0.2f, 0.2f, 1}));
       }},
      {"PfUiIntCounter", [](GameObject* root) { ASSERT_NE(root->GetComponent<UiIntCounter>()->_TextItem.Get(), nullptr); }},
      {"PfUiFloatCounter",
       [](GameObject* root) {
         auto* counter = root->GetComponent<UiFloatCounter>();
         ASSERT_NE(counter->_TextItem.Get(), nullptr);
         EXPECT_EQ(counter->_NoOfDecimalPlaces, 2);
       }},
      {"PfUiProgressBar",
       [](GameObject* root) {
         auto* bar = root->GetComponent<UiProgressBar>();
         ASSERT_NE(bar->_Bar.Get(), nullptr);
         EXPECT_EQ(bar->_Bar->type(), engine::Image::Type::Filled);
         EXPECT_EQ(bar->_Bar->fillMethod(), engine::Image::FillMethod::Horizontal);
         // The fill the template itself brings, before any progress has been set.
         EXPECT_FLOAT_EQ(bar->_Bar->fillAmount(), 0.5f);
       }},
      {"PfUiSlider",
       [](GameObject* root) {
         auto* slider = root->GetComponent<UiSliderItem>();
         ASSERT_NE(slider->_Slider.Get(), nullptr);
         // The drawing test builds on this range: a value of 5 fills half of the slider.
         EXPECT_FLOAT_EQ(slider->_Slider->maxValue(), 10);
         EXPECT_NE(slider->_Slider->fillRect(), nullptr);
         EXPECT_NE(slider->_Slider->handleRect(), nullptr);
         EXPECT_NE(slider->_ValueText.Get(), nullptr);
       }},
      {"PfUiButton",
       [](GameObject* root) {
         auto* button = root->GetComponent<UiItem>();
         EXPECT_EQ(button->_ClickSound._SoundName, "ButtonTap");
         EXPECT_EQ(button->_TextItem->fontSize(), 18);  // the "Primary" skin
         EXPECT_TRUE(root->GetChild(0)->activeSelf());   // its glow switched on with it
         // Disabling the root has to switch the glow off again, the counterpart of the check
         // above.
         root->SetActive(false);
         EXPECT_FALSE(root->GetChild(0)->activeSelf());
       }},
      {"PfUiContainer",
       [](GameObject* root) {
         auto* list = root->GetComponent<UiContainer>();
         // Without a row template the list would have nothing to copy when a widget is added.
         ASSERT_NE(list->_Template.Get(), nullptr);
         EXPECT_EQ(list->_Grid->GetName(), "Grid");
       }},
      {"PfUiToggle",
       [](GameObject* root) {
         auto* toggle = root->GetComponent<UiToggleItem>();
         ASSERT_NE(toggle->Toggle(), nullptr);
         EXPECT_EQ(toggle->Toggle()->graphic()->gameObject()->GetName(), "Check");
         ASSERT_EQ(toggle->_OnGroup.size(), 1u);
         EXPECT_EQ(toggle->_OffGroup[0]->GetName(), "Off");
         // The two groups take turns: switching off hides the On group and shows the Off group in
         // the same call.
         toggle->SetIsOn(false);
         EXPECT_FALSE(toggle->_OnGroup[0]->activeSelf());
         EXPECT_TRUE(toggle->_OffGroup[0]->activeSelf());
       }},
      {"PfUiDropDown",
       [](GameObject* root) {
         auto* drop = root->GetComponent<UiDropDown>();
         ASSERT_NE(drop->_DropDown.Get(), nullptr);
         EXPECT_EQ(drop->options(), (std::vector<std::string>{"Select an issue", "Payments", "Game play", "Account"}));
         // The caption shows the first option although nothing has been selected yet.
         EXPECT_EQ(drop->_DropDown->captionText()->text(), "Select an issue");
         drop->AddOption("Bonus");
         // The popup grows with its options: four from the template and the added one, at 36
         // pixels each, make 180.
         EXPECT_FLOAT_EQ(drop->_DropDown->templateRect()->rect().height, 36 * 5);
       }},
      {"PfUiSampleList",
       [](GameObject* root) {
         auto* menu = root->GetComponent<UiMenu>();
         // Only two properties are bound. The list test uses a record with a third one to see the
         // missing binding reported.
         ASSERT_EQ(menu->_BindingData.size(), 2u);
         EXPECT_EQ(menu->_BindingData[1]._Name, "_Players");
         EXPECT_EQ(menu->_BindingData[1]._Type, BindingType::Int);
         EXPECT_EQ(menu->_BindingData[1]._Item->gameObject()->GetName(), "Count");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::BuiltinResources::Unload();  // read again, so that any fault is logged here
    // Cleared right before loading, so a fault found below belongs to this template and not to the
    // one before.
    mLogs.Clear();
    GameObject* root = Make(c.name);
    // Unlike an ASSERT within a check, this one ends the whole test, since the check would use the
    // null root.
    ASSERT_NE(root, nullptr);
    c.check(root);
    EXPECT_FALSE(mLogs.Contains(std::string("Template \"") + c.name + "\""));
  }
}

// The widgets made from their templates, running on the manual clock, drawn where they are placed.
TEST_F(ToolkitTemplates, WidgetsFromTheirTemplatesRunAndAreDrawn) {
  GameObject* canvas = Canvas();
  GameObject* timerNode = Make("PfUiTimer", canvas);
  GameObject* barNode = Make("PfUiProgressBar", canvas);
  GameObject* countNode = Make("PfUiIntCounter", canvas);
  GameObject* sliderNode = Make("PfUiSlider", canvas);
  GameObject* listNode = Make("PfUiContainer", canvas);
  Place(timerNode, {100, 600});
  Place(barNode, {100, 500});
  Place(countNode, {400, 600});
  Place(sliderNode, {100, 400});
  Place(listNode, {700, 400});
  // One frame for the new widgets to start before they are given work.
  Step();
  auto* list = listNode->GetComponent<UiContainer>();
  for (const char* name : {"Asha", "Ravi"}) ASSERT_NE(list->AddWidget(name), nullptr) << name;

  auto* timer = timerNode->GetComponent<UiTimer>();
  bool timerDone = false;
  // Ten seconds, so the runs of 2, 5 and 3 s below land before the warning, inside it and at the
  // end.
  timer->StartTimer(10, TimerUsage::LocalTime,
                    UiTimer::TimerCallback::Bind(receiver, [&timerDone](UiTimer*) { timerDone = true; }));
  auto* bar = barNode->GetComponent<UiProgressBar>();
  bool emptied = false;
  bar->OnEmpty = UiProgressBarBase::Callback::Bind(receiver, [&emptied](UiProgressBarBase*) { emptied = true; });
  // From full to empty in 4 s, which leaves the bar at one half after the first 2 s.
  bar->SetProgress(1, 0, 4);
  auto* counter = countNode->GetComponent<UiIntCounter>();
  // Counts from 0 to 100 in 2 s, so it is just done when the first run ends.
  counter->Init(0, 100, 2, {}, {});
  engine::Text* timerLabel = timer->_TextItem->_TextItem.Get();
  // Taken before any time passes, to show below that the label really changes.
  const std::string first = timerLabel->text();
  EXPECT_EQ(timerLabel->color(), Color::White());
  RunFor(2.0, 0.1);

  EXPECT_NE(timerLabel->text(), first);
  EXPECT_EQ(counter->_TextItem->text(), "100");
  // The bar loses 0.025 in each 0.1 s frame, so the tolerance allows for two frames.
  EXPECT_NEAR(bar->_Progress, 0.5f, 0.05f);
  engine::UiRenderer renderer;
  renderer.Render();
  // The bar drains from the right: its left half still green, the right half the grey track.
  ExpectColour(renderer, 100 + 100, 515, kYesGreen, "bar's fill");
  ExpectColour(renderer, 100 + 300, 515, {0.25f, 0.25f, 0.25f, 1}, "bar's empty track");
  // Five pixels in from the corner, to hit the background and not the text.
  ExpectColour(renderer, 105, 605, {0.12f, 0.12f, 0.16f, 1}, "timer's background");
  // The slider's fill reaches its value (5 of 10): blue at a quarter, the track at three quarters.
  ExpectColour(renderer, 100 + 75, 405, {0.2f, 0.45f, 0.85f, 1}, "slider's fill");
  ExpectColour(renderer, 100 + 225, 405, {0.25f, 0.25f, 0.25f, 1}, "slider's track");
  EXPECT_EQ(sliderNode->GetComponent<UiSliderItem>()->_ValueText->text(), "5");
  // The plain list: two rows from the top of its 160-pixel box, then its background.
  const Color rowOrange{0.85f, 0.55f, 0.15f, 1};
  // The box stands at y 400 and is 160 high, so its top is at 560. The three probes lie 20, 60 and
  // 100 below it, and with only two rows added the third meets the background.
  ExpectColour(renderer, 995, 400 + 160 - 20, rowOrange, "first row");
  ExpectColour(renderer, 995, 400 + 160 - 60, rowOrange, "second row");
  ExpectColour(renderer, 995, 400 + 160 - 100, {0.08f, 0.12f, 0.2f, 1}, "list background");
  // The picture is written only when this variable names a path; the checks do not depend on it.
  if (const char* keep = std::getenv("UIKIT_WIDGETS_SCREENSHOT")) renderer.SavePng(keep);

  RunFor(5.0, 0.1);  // 3 s left on the timer: the warning colour
  EXPECT_EQ(timerLabel->color(), (Color{1, 0.2f, 0.2f, 1}));
  // The bar ran out at 4 s and the clock is now at 7 s, so its callback must have come.
  EXPECT_TRUE(emptied);
  RunFor(3.0, 0.1);
  EXPECT_TRUE(timerDone);
}

// Each dialog type shows its buttons of the template; a click answers and hides, the back button
// answers No; each header type writes its text; the In and Out animations come with the template.
TEST_F(ToolkitTemplates, TheDialogTemplateAnswersEveryTypeAndHeader) {
  struct TypeCase {
    // Names are listed in the order in which the loop below looks at the buttons, No before Yes
    // and Cancel before Ok, because the two vectors are compared in order.
    DialogBoxType type;
    std::vector<std::string> shown;
  };
  const TypeCase types[] = {
      {DialogBoxType::NONE, {}},
      {DialogBoxType::YES_NO, {"No", "Yes"}},
      {DialogBoxType::OK_CANCEL, {"Cancel", "Ok"}},
      {DialogBoxType::CLOSE, {"Close"}},
      {DialogBoxType::OKAY, {"Okay"}},
  };
  for (const TypeCase& c : types) {
    SCOPED_TRACE(int(c.type));
    UiDialogBox* dialog = UiDialogBox::Show("Leave the table?", "Table", c.type);
    ASSERT_NE(dialog, nullptr);
    RunFor(0.3, 0.1);
    std::vector<std::string> shown;
    for (UiItem* button : {dialog->pBtnNo(), dialog->pBtnYes(), dialog->mBtnCancel.Get(), dialog->mBtnOk.Get(),
                           dialog->pBtnClose(), dialog->pBtnOkay()})
      if (button->gameObject()->activeSelf()) shown.push_back(button->gameObject()->GetName());
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(dialog->mTxtMessage->GetText(), "Leave the table?");
    EXPECT_EQ(dialog->mTxtHeader->GetText(), "Table");
    engine::Engine::Current().Destroy(dialog->gameObject());
    // The shared UI state is static and would carry over to the next case's dialog. The Step after
    // it lets the requested destruction take place.
    UiBase::ResetShared();
    Step();
  }

  struct HeaderCase {
    DialogBoxHeaderType header;
    const char* text;
  };
  for (const HeaderCase& c : {HeaderCase{DialogBoxHeaderType::ERROR, "Error!"},
                              HeaderCase{DialogBoxHeaderType::WARNING, "Warning!"},
                              HeaderCase{DialogBoxHeaderType::INFO, "Info!"}}) {
    UiDialogBox* dialog = UiDialogBox::Show("Lost connection", c.header, DialogBoxType::OKAY);
    ASSERT_NE(dialog, nullptr);
    // The text is there as soon as Show returns; no frame has run yet.
    EXPECT_EQ(dialog->mTxtHeader->GetText(), c.text);
    engine::Engine::Current().Destroy(dialog->gameObject());
    UiBase::ResetShared();
    Step();
  }

  // A click: the In animation has grown the panel, the answer comes after the click delay, the Out
  // animation shrinks it and the template's destroy-on-hide removes it.
  std::vector<std::string> answers;
  UiDialogBox* dialog = UiDialogBox::Show("Leave the table?", "", DialogBoxType::YES_NO);
  // Answers are collected in one list across both dialogs, so an extra or doubled answer would
  // show in either check.
  dialog->OnYes = [&answers] { answers.push_back("yes"); };
  dialog->OnNo = [&answers] { answers.push_back("no"); };
  // Two frames are enough for the panel to have started growing and too few for it to reach full
  // size, so the scale must lie strictly between the bounds.
  Step();
  Step();
  const float growing = engine::Transform::Of(dialog->_Panel->gameObject())->localScale().x;
  EXPECT_GT(growing, 0.6f);
  EXPECT_LT(growing, 1.0f);
  RunFor(0.3, 0.1);
  EXPECT_FLOAT_EQ(engine::Transform::Of(dialog->_Panel->gameObject())->localScale().x, 1.0f);
  // A handle rather than a raw pointer, because it can still be asked after the object has been
  // destroyed.
  engine::Handle<GameObject> node = dialog->gameObject();
  dialog->pBtnYes()->OnClicked();
  // Long enough for the click delay and the answer; the hide and the removal are given another 0.5
  // s below.
  RunFor(0.6, 0.1);
  EXPECT_EQ(answers, (std::vector<std::string>{"yes"}));
  RunFor(0.5, 0.1);
  EXPECT_FALSE(node.Get());

  // The back button is the No button.
  dialog = UiDialogBox::Show("Leave the table?", "", DialogBoxType::YES_NO);
  dialog->OnNo = [&answers] { answers.push_back("no"); };
  RunFor(0.3, 0.1);
  // A static flag, held for a single frame like one key press and then taken back, so that later
  // frames do not see a second press.
  UiBase::BackButtonPressed = true;
  Step();
  UiBase::BackButtonPressed = false;
  RunFor(0.6, 0.1);
  // "yes" is left from the first dialog; the back button added exactly one "no".
  EXPECT_EQ(answers, (std::vector<std::string>{"yes", "no"}));
}

// The framework's bindings with the banner signals a game's bindings add.
class BindingsWithBanners : public IOC::FrameworkBindings {
protected:
  void SetBindings() override {
    // The framework's own signals are bound first, then the two for banners are added to them.
    IOC::FrameworkBindings::SetBindings();
    BindSignal<SigOnGetNotification>();
    BindSignal<SigClearAllNotfiication>();
  }
};

// Banners from the template, asked for and cleared through their bound signals.
TEST_F(ToolkitTemplates, BannersFromTheTemplateComeThroughTheBoundSignals) {
  auto* framework = E().CreateObject("FrameworkBindings")->AddComponent<BindingsWithBanners>();
  // The bindings are built during start-up, so a frame has to pass before the map is read.
  Step();
  ASSERT_NE(framework->_Bindings(), nullptr);
  // The map is keyed by signal type and holds a common base, so the entry found under a type is
  // cast back to that same type.
  auto send = std::static_pointer_cast<SigOnGetNotification>(framework->_Bindings()->at(typeid(SigOnGetNotification)));
  auto clear =
      std::static_pointer_cast<SigClearAllNotfiication>(framework->_Bindings()->at(typeid(SigClearAllNotfiication)));
  ASSERT_TRUE(send && clear);
  // Made after the bindings are up, since the controller listens to the signals bound there.
  auto* controller = E().CreateObject("Banners")->AddComponent<NotificationController>();
  Step();

  Notification waiting;
  waiting.Message = "Waiting for other players";
  // Such a banner stays until it is hidden by its ID, which keeps it in place while the second one
  // is sent.
  waiting.ActionType = NotificationHideAction::Callback;
  send->Dispatch(waiting);
  // Dispatch reaches the controller directly: the banner exists without a frame in between.
  ASSERT_NE(controller->CurrentBanner(), nullptr);
  UiNotification* banner = controller->CurrentBanner();
  EXPECT_EQ(banner->mNotificationUI[0].mNotificationtypeContainer->GetText(), "Waiting for other players");
  EXPECT_TRUE(banner->mNotificationUI[0].mNotificationtypeContainer->gameObject()->activeSelf());
  // With no Type set, the first layout is used and the other one has to be switched off.
  EXPECT_FALSE(banner->mNotificationUI[1].mNotificationtypeContainer->gameObject()->activeSelf());

  Notification tip;
  tip.Message = "Tap to sort";
  tip.Type = 1;
  tip.ActionType = NotificationHideAction::ButtonClick;
  tip.ButtonText = "Got it";
  tip.ButtonTextColorIndex = 1;
  send->Dispatch(tip);
  // One banner shows at a time, so the tip waits in the queue behind the first.
  EXPECT_EQ(controller->Queue().size(), 1u);
  // Hiding the first banner makes room, and the queued tip is expected in its place after one
  // frame.
  controller->HideNotification(waiting.ID);
  Step();
  banner = controller->CurrentBanner();
  ASSERT_NE(banner, nullptr);
  UiItem* ok = banner->mNotificationUI[1].mButton.Get();
  // Checks the whole chain of parents, since an active button inside a hidden layout would not be
  // seen.
  ASSERT_TRUE(ok && ok->gameObject()->activeInHierarchy());
  EXPECT_EQ(ok->GetText(), "Got it");
  EXPECT_EQ(ok->_TextItem->color(), (Color{1, 0.85f, 0.2f, 1}));  // the palette's second colour

  clear->Dispatch();
  // Clearing takes away the banner on screen and the queue together, within the call itself.
  EXPECT_EQ(controller->CurrentBanner(), nullptr);
  EXPECT_TRUE(controller->Queue().empty());

  // A destroyed controller listens no more.
  E().Destroy(controller->gameObject());
  // The destruction has to go through before the next signal is sent, or the controller would
  // still be there to answer it.
  Step();
  send->Dispatch(waiting);
  Step();
  // Searched by object name, as there is no controller left to ask for a banner.
  EXPECT_EQ(engine::GameObject::Find("PfUiNotification"), nullptr);
  E().Destroy(framework->gameObject());
}

// The dialog over a banner, both made from their templates and drawn by the renderer: the dialog's
// layer covers the banner where they overlap and the banner shows beside it.
TEST_F(ToolkitTemplates, ADialogOverABannerMadeFromTheTemplatesIsDrawnByTheRenderer) {
  // No bindings are needed here, as the banner is sent by a direct call.
  auto* controller = E().CreateObject("Banners")->AddComponent<NotificationController>();
  Step();
  Notification n;
  n.Message = "Waiting for other players";
  // The middle position puts the banner behind the dialog, so that the two overlap.
  n.Position = NotificationPosition::MiddleCenter;
  // Keeps the banner up for the whole 0.5 s run, since nothing hides it by its ID.
  n.ActionType = NotificationHideAction::Callback;
  controller->SendNotification(n);
  ASSERT_NE(controller->CurrentBanner(), nullptr);
  UiDialogBox* dialog = UiDialogBox::Show("Leave the table?", "Table", DialogBoxType::YES_NO);
  ASSERT_NE(dialog, nullptr);
  dialog->SetButtonText("No", "Yes", "", "");
  RunFor(0.5, 0.1);  // past the In animation

  engine::UiRenderer renderer;
  // Cleared to black, which is what the background probe expects where neither screen is drawn.
  renderer.Render({0, 0, 0, 1});
  ASSERT_TRUE(renderer.SavePng(mDir.Path() / "dialog_over_banner.png"));
  if (const char* keep = std::getenv("UIKIT_SCREENSHOT")) renderer.SavePng(keep);
  // Screen 1280 x 720, origin bottom-left: the banner spans x 340..940, y 300..420; the panel
  // x 390..890, y 210..510; Yes x 440..600 and No x 680..840, both y 240..300; the hidden Close and
  // Okay buttons would sit between them.
  struct Probe {
    int x, y;
    Color colour;
    const char* what;
  };
  // The probes take points that tell the layers apart: (360, 360) is inside the banner but left of
  // the panel's edge at 390, while (400, 400) lies in both and must show the panel.
  const Probe probes[] = {
      {360, 360, kBannerBlue, "banner left of the dialog"},
      {920, 330, kBannerBlue, "banner right of the dialog"},
      {400, 400, kPanelWhite, "panel over the banner"},
      {880, 320, kPanelWhite, "panel over the banner's other side"},
      {450, 250, kYesGreen, "Yes"},
      {830, 250, kNoRed, "No"},
      {640, 250, kPanelWhite, "no Close or Okay on a Yes/No dialog"},
      {100, 100, {0, 0, 0, 1}, "background"},
  };
  for (const Probe& p : probes) ExpectColour(renderer, p.x, p.y, p.colour, p.what);
}

// The member names are what the list's bindings are matched against: _Title and _Players each find
// a widget, while _Stakes is left unbound on purpose of the log check.
struct TableSummary {
  std::string _Title;
  int32_t _Players = 0;
  std::string _Stakes;
  static constexpr auto Fields() {
    return std::make_tuple(Json::Field("_Title", "_Title", &TableSummary::_Title),
                           Json::Field("_Players", "_Players", &TableSummary::_Players),
                           Json::Field("_Stakes", "_Stakes", &TableSummary::_Stakes));
  }
};

// Records read from JSON bound into the widgets the list template names; rows copied from its row
// template carry their click animation from the keyframe library.
TEST_F(ToolkitTemplates, AListTemplateBindsRecordsAndItsRowsCarryTheirAnimations) {
  // Smaller than the fixture's screen; the pixel positions at the end of this test are for this
  // size.
  engine::Screen::SetResolution(640, 360);
  // The library has to be loaded before rows are made and clicked, because their animation refers
  // to it by name.
  UiAnimLibrary::Init();
  GameObject* root = Make("PfUiSampleList");
  auto* menu = root->GetComponent<UiMenu>();
  Step();
  std::vector<TableSummary> records(2);
  ASSERT_TRUE(ExtensionMethods::TryFromJson(R"({"_Title": "Points 101", "_Players": 4, "_Stakes": "10"})", records[0]));
  ASSERT_TRUE(ExtensionMethods::TryFromJson(R"({"_Title": "Pool 201", "_Players": 6, "_Stakes": "25"})", records[1]));
  // Leaves only the binding messages to count, one for each of the two records.
  mLogs.Clear();
  // Both records go into the same two widgets, one after the other, so the second overwrites the
  // first.
  menu->AddWidgets(records);
  UiItem* title = menu->_BindingData[0]._Item.Get();
  UiItem* count = menu->_BindingData[1]._Item.Get();
  EXPECT_EQ(title->GetText(), "Pool 201");  // the last record wins
  // The number is turned into text by the binding of type Int.
  EXPECT_EQ(count->GetText(), "6");
  EXPECT_EQ(mLogs.Count("Could not find Binding for property: _Stakes"), 2u);

  // Besides its bound widgets, the same menu can take rows copied from its row template.
  UiItem* row = menu->AddWidget("Asha");
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->_UiAnim.Get(), nullptr);
  EXPECT_EQ(row->_UiAnim->gameObject(), row->gameObject());  // the copy's own animation component
  Step();
  row->OnClicked();
  // Two frames bring the click animation under way, which shows as a scale below 1.
  Step();
  Step();
  EXPECT_LT(ScaleOf(row), 1.0f);
  // The row's reference animation took the library's track in place of its own.
  EXPECT_EQ(row->_UiAnim->GetAnim("OnClick")->_ScaleData, UiAnimLibrary::GetAnim("OnClick")->_ScaleData);
  // The rest of the animation, after which the row must be back at exactly its full size.
  RunFor(0.3, 0.1);
  EXPECT_FLOAT_EQ(ScaleOf(row), 1.0f);

  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("UIKIT_LIST_SCREENSHOT")) renderer.SavePng(keep);
  ExpectColour(renderer, 105, 345, {0.3f, 0.2f, 0.5f, 1}, "bound title");
  ExpectColour(renderer, 395, 345, {0.85f, 0.55f, 0.15f, 1}, "bound count");
  ExpectColour(renderer, 395, 280, {0.16f, 0.62f, 0.32f, 1}, "row");
}

}  // namespace

namespace {

TEST_F(ToolkitTemplates, ThePagedMenuSampleDrawsTheCurrentPagesMarkerLarger) {
  GameObject* root = Make("PfUiSamplePagedMenu");
  ASSERT_NE(root, nullptr);
  auto* menu = root->GetComponent<UiPagedMenu>();
  ASSERT_NE(menu, nullptr);
  RunFor(0.2, 0.1);  // the first frame shows the menu and joins the page buttons
  // Called once the first frame has joined the buttons, so that the markers and the state of the
  // arrows are worked out for a complete menu.
  menu->Init();
  // Four items fit on a page, so ten fill two pages and leave two items for the third.
  ASSERT_EQ(menu->TotalPages(), 3) << "ten items, two rows and two columns a page";
  ASSERT_EQ(menu->PageMarkers().size(), 3u);
  // On the first page there is nothing to the left, so only the right button may be used.
  EXPECT_FALSE(menu->_LeftBtn->IsInteractive());
  EXPECT_TRUE(menu->_RightBtn->IsInteractive());
  // Raised on the engine's button, so the press goes through the item's own click handling and its
  // delay.
  menu->_RightBtn->_Button->onClick.Raise();
  RunFor(1.0, 0.1);  // the click after its delay, then the slide and the markers' animations
  // Pages count from 0, so this is the second of three.
  EXPECT_EQ(menu->pCurrentPage(), 1);
  // Brings the layout up to date, as the markers' corners are read below to find where to probe.
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer renderer;
  renderer.Render();
  if (const char* keep = std::getenv("UIKIT_PAGED_MENU_SCREENSHOT")) renderer.SavePng(keep);
  // Just past a small marker's edge: the current page's marker covers the point, the others not.
  const Color panel{0.1f, 0.13f, 0.2f, 1};
  for (size_t page = 0; page < 3; ++page) {
    // Corners 0 and 2 lie opposite each other, so their midpoint is the marker's centre at
    // whatever scale it is drawn.
    const auto c = engine::RectTransform::Of(menu->PageMarkers()[page]->gameObject())->GetWorldCorners();
    const int x = int((c[0].x + c[2].x) / 2) + 11, y = int((c[0].y + c[2].y) / 2);
    // Only page 1 is current, so markers 0 and 2 must leave the panel's colour at this point.
    ExpectColour(renderer, x, y, page == 1 ? kPanelWhite : panel, "marker " + std::to_string(page));
  }
}

}  // namespace
