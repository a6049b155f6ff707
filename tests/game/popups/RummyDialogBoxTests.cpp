// The game dialog box on the manual clock: the countdown's readings and its end, the styles and
// button themes, the button backdrop by type, the check box and the transparent mode.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/popups/PopUpsFixture.h"

namespace popupstest {
namespace {

using Box = engine::Handle<UiRummyDialogBox>;

// Opens boxes through the static Show and ShowKey calls, then reads their children directly:
// texts, active flags, image colours and enabled flags. Time moves when a test calls Step or
// RunFor, so the countdown texts can be compared exactly. A box that may vanish while time runs is
// held in a Handle, which tests false once the box is gone; boxes examined straight away use plain
// pointers. The fixture adds nothing of its own, so each test makes the boxes it needs.
class RummyDialogBoxTest : public PopUpsFixture {};

TEST_F(RummyDialogBoxTest, ATenSecondTimerReadsTenThenNineDownToZeroThenAnswersBeforeItHides) {
  Box box = UiRummyDialogBox::Show("Are you there?", "", RummyDialogBoxType::OKAY, DialogBoxStyle::Default);
  ASSERT_TRUE(box);
  std::vector<std::string> events;
  // The callback notes whether the box was already hiding when it ran, so a list holding just "up"
  // proves both the order and that it fired once.
  box->OnTimerUp = [&events, box] { events.push_back(box->IsHiding() ? "up after hide" : "up"); };
  box->SetProgreessBarLeftText("Time left");
  box->StartTimer("{0}", 10, true);
  EXPECT_EQ(TextOf(box->mUiProgressBar.Get()), "10");
  EXPECT_EQ(TextOf(box->mUiProgressBarLeftText.Get()), "Time left");
  EXPECT_TRUE(box->mUiProgressBarLeftText->gameObject()->activeInHierarchy());
  // Seeded with the first reading because back() needs a non-empty vector. After that a text is
  // added only when it changes, so the many frames that show the same second give one entry.
  std::vector<std::string> readings{"10"};
  // At most 200 steps of 0.05 s, which is the full ten seconds. The condition is tested after the
  // body, so the text of the frame that fires the callback is still recorded.
  for (int frame = 0; frame < 10 * 20 && events.empty(); ++frame) {
    Step(0.05);
    const std::string now = TextOf(box->mUiProgressBar.Get());
    if (now != readings.back()) readings.push_back(now);
  }
  EXPECT_EQ(readings, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
  // The extra 0.2 s leaves room for a wrongly repeated callback to show up in the list.
  RunFor(0.2, 0.05);
  EXPECT_EQ(events, std::vector<std::string>{"up"});
  // The box may be gone already or still be on its way out; both are accepted here, and the
  // following Step must finish the removal.
  EXPECT_TRUE(!box || box->IsHiding());
  if (box) box->Hide();  // a second hide changes nothing
  Step();
  EXPECT_FALSE(box);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(RummyDialogBoxTest, ATimerWithoutTextStillAnswersAndAFractionalOneShowsItsDuration) {
  Box silent = UiRummyDialogBox::Show("m", "", RummyDialogBoxType::OKAY, DialogBoxStyle::Default);
  bool up = false;
  silent->OnTimerUp = [&up] { up = true; };
  silent->StartTimer("{0}", 1.5f, false);
  engine::Text* label = silent->mUiProgressBar->gameObject()->GetComponentInChildren<engine::Text>(true);
  EXPECT_FALSE(label->enabled()) << "no text when not asked";
  EXPECT_FALSE(silent->mProgressBarParent->_Image->enabled());
  // 1.6 s lies just past the 1.5 s duration, so the callback must have run even though no text was
  // ever shown.
  RunFor(1.6, 0.05);
  EXPECT_TRUE(up);

  Box fractional = UiRummyDialogBox::Show("m", "", RummyDialogBoxType::OKAY, DialogBoxStyle::Default);
  fractional->StartTimer("{0} s", 2.5f, true);
  // The opening text is the duration as given, 2.5. After one step 2.45 s remain and the text
  // drops to the whole second, 2, while GetRemainingTimeOfPopUp keeps the fraction.
  EXPECT_EQ(TextOf(fractional->mUiProgressBar.Get()), "2.5 s");
  Step(0.05);
  EXPECT_EQ(TextOf(fractional->mUiProgressBar.Get()), "2 s");
  EXPECT_NEAR(fractional->GetRemainingTimeOfPopUp(), 2.45f, 0.01f);
}

TEST_F(RummyDialogBoxTest, StylesThemesAndTheButtonBackdropByType) {
  // The backdrop follows the type: off for NONE and CLOSE, on for the other three rows. The header
  // follows the style: off for Layered only. Style 7 has no name in these rows and must act like
  // Default.
  struct Case {
    RummyDialogBoxType type;
    DialogBoxStyle style;
    bool backdrop, header;
  };
  const Case cases[] = {{RummyDialogBoxType::NONE, DialogBoxStyle::Default, false, true},
                        {RummyDialogBoxType::CLOSE, DialogBoxStyle::Layered, false, false},
                        {RummyDialogBoxType::YES_NO, DialogBoxStyle::Default, true, true},
                        {RummyDialogBoxType::OKAY, DialogBoxStyle::Layered, true, false},
                        {RummyDialogBoxType::CONFIRM_CANCEL, DialogBoxStyle(7), true, true}};
  for (const Case& c : cases) {
    UiRummyDialogBox* box = UiRummyDialogBox::Show("m", "h", c.type, c.style);
    // The colour is changed after Show has already styled the box, so SetStyle has to run again
    // before the background can pick it up.
    box->mDefaultStyleBGColor = {0.1f, 0.2f, 0.3f, 1};
    box->SetStyle(c.style);
    EXPECT_EQ(box->mBtnParentBg->activeSelf(), c.backdrop) << int(c.type);
    EXPECT_EQ(box->mHeaderParent->gameObject()->activeSelf(), c.header) << int(c.style);
    if (c.header) {
      EXPECT_EQ(box->mBGContainer->_Image->color(), (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    }
  }
  // Layered leaves the back button as it was; Default shows it.
  UiRummyDialogBox* box = UiRummyDialogBox::Show("m", "h", RummyDialogBoxType::OKAY, DialogBoxStyle::Default);
  // Switched off first, so that Layered leaving it alone (still off) can be told apart from
  // Default turning it on.
  box->SetBackButton(false);
  box->SetStyle(DialogBoxStyle::Layered);
  EXPECT_FALSE(box->_BackBtn->gameObject()->activeSelf());
  box->SetStyle(DialogBoxStyle::Default);
  EXPECT_TRUE(box->_BackBtn->gameObject()->activeSelf());

  // Confirm: the OK button grey with its own caption.
  UiRummyDialogBox* confirm = UiRummyDialogBox::Show("m", "h", RummyDialogBoxType::CONFIRM_CANCEL, DialogBoxStyle::Default);
  EXPECT_EQ(confirm->mBtnOk->_Image->color(), confirm->mGreyThemeBttn[0]);
  EXPECT_EQ(TextOf(confirm->mBtnOk.Get()), "confirm_bttn");
  confirm->SetCustomButtonStyle(RummyDialogBoxButtonType::YES, RummyDialogBoxButtonTheme(9), "");
  EXPECT_EQ(confirm->mBtnYes->_Image->color(), confirm->mGreenThemeBttn[0]) << "an unknown theme is green";
  // A type outside the known values, such as 42, falls back to the Yes button, while CONFIRM
  // shares the OK button.
  EXPECT_EQ(confirm->GetButtonFromButtonType(RummyDialogBoxButtonType(42)), confirm->pBtnYes());
  EXPECT_EQ(confirm->GetButtonFromButtonType(RummyDialogBoxButtonType::CONFIRM), confirm->mBtnOk.Get());
}

TEST_F(RummyDialogBoxTest, CheckBoxCallbackAndTransparentMode) {
  UiRummyDialogBox* box = UiRummyDialogBox::Show("m", "h", RummyDialogBoxType::OKAY, DialogBoxStyle::Default);
  std::vector<bool> changes;
  box->mToggleCallback = [&changes](bool on) { changes.push_back(on); };
  // Ticked before the box is shown, so the unticked state afterwards proves a reset. Neither this
  // tick nor the reset reaches the callback: the list later holds only the two changes made after
  // ShowCheckBox.
  box->mCheckBoxToggle->SetIsOn(true);
  box->ShowCheckBox("Do not ask again");
  EXPECT_TRUE(box->mCheckBoxParent->gameObject()->activeSelf());
  EXPECT_FALSE(box->mCheckBoxToggle->isOn()) << "shown unticked";
  EXPECT_EQ(TextOf(box->mCheckBoxParent.Get()), "Do not ask again");
  box->mCheckBoxToggle->SetIsOn(true);
  box->mCheckBoxToggle->SetIsOn(false);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  EXPECT_TRUE(box->mUiPanel->raycastTarget());
  box->SetRayCastTargetFalse();
  EXPECT_FALSE(box->mUiPanel->raycastTarget()) << "touches reach the table";
  // Two images are switched off here, the button backdrop and the background; the background's
  // colour is also set to white, replacing any tint from the style.
  box->SetAsTransParentDialogBox();
  EXPECT_FALSE(box->mBtnParentBg->GetComponent<engine::Image>()->enabled());
  EXPECT_FALSE(box->mBGContainer->_Image->enabled()) << "no transparent sprite: the background is off";
  EXPECT_EQ(box->mBGContainer->_Image->color(), engine::Color::White());
}

TEST_F(RummyDialogBoxTest, AMissingKeyShowsTheKeyItself) {
  // ShowKey takes lookup keys instead of finished texts. A key with no entry is shown as it
  // stands, so a gap in the texts stays visible instead of giving an empty box.
  UiRummyDialogBox* box = UiRummyDialogBox::ShowKey("no_such_message", "no_such_title", RummyDialogBoxType::OKAY,
                                                    DialogBoxStyle::Default);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box->mTxtMessage.Get()), "no_such_message");
  EXPECT_EQ(TextOf(box->mTxtHeader.Get()), "no_such_title");
}

}  // namespace
}  // namespace popupstest
