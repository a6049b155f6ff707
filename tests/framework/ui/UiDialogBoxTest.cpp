// The message box built in code as its template builds it: the buttons of each type, answers by
// click and by the back button, headers, button texts and sprites, and a missing template.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/GuiManager.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiItem.h"

namespace {

using VantrelGames::DialogBoxHeaderType;
using VantrelGames::DialogBoxType;
using VantrelGames::UiBase;
using VantrelGames::UiDialogBox;
using VantrelGames::UiItem;

// Builds a dialog in code, drives it through ShowDB, clicks and the static back-button flag, and
// reads the outcome from two fixture members: answers, which logs callbacks in the order they run,
// and buttons, which maps a name to its latest widget. The names here are the keys of that map and
// also the texts the button callbacks push. Shown walks them in this order, so an expected list
// has to follow it too: Yes before No, Ok before Cancel.
const char* const kButtons[] = {"Yes", "No", "Ok", "Cancel", "Close", "Okay"};

class Dialogs : public uitest::UiFixture {
protected:
  // UiBase keeps the exclusive item in shared state, so it is reset on both sides of a test; a
  // dialog left open by one test would otherwise still count in the next.
  Dialogs() { UiBase::ResetShared(); }
  ~Dialogs() override {
    UiBase::ResetShared();
    // These two are static as well. The tests that install a localizer leave its removal to this
    // destructor, so dropping the reset would put angle brackets into later tests' texts.
    UiBase::BackButtonPressed = false;
    UiItem::SetLocalizer({});
  }

  // The Text goes on the node before the UiItem, so the item finds its label already there when it
  // is created.
  static UiItem* Label(const std::string& name, engine::RectTransform* parent) {
    engine::RectTransform* node = Node(name, parent);
    node->gameObject()->AddComponent<engine::Text>();
    return node->gameObject()->AddComponent<UiItem>();
  }
  // Nothing here assigns _Image, _Button or _TextItem, yet the tests read them from the finished
  // item. The parts and the label child therefore have to be in place before the UiItem is added.
  // A second dialog overwrites the map entries of the first.
  UiItem* Button(const std::string& name, engine::RectTransform* parent) {
    engine::RectTransform* node = Node(name, parent);
    node->gameObject()->AddComponent<engine::Image>();
    node->gameObject()->AddComponent<engine::Button>();
    Label("Label", node);
    auto* item = node->gameObject()->AddComponent<UiItem>();
    buttons[name] = item;
    return item;
  }

  // The dialog with its fields in place before it is created, as a template copy has them.
  UiDialogBox* Make(bool withHeader = true) {
    engine::Canvas* canvas = RootCanvas("PfUiDialogBox", 10);
    engine::GameObject* root = canvas->gameObject();
    root->SetActive(false);
    engine::RectTransform* panel = Node("Panel", root);
    auto* dialog = root->AddComponent<UiDialogBox>();
    dialog->mBtnYes = Button("Yes", panel);
    dialog->mBtnNo = Button("No", panel);
    dialog->mBtnOk = Button("Ok", panel);
    dialog->mBtnCancel = Button("Cancel", panel);
    dialog->mBtnClose = Button("Close", panel);
    dialog->mBtnOkay = Button("Okay", panel);
    dialog->mTxtMessage = Label("Message", panel);
    if (withHeader) dialog->mTxtHeader = Label("Header", panel);
    dialog->OnYes = [this] { answers.push_back("Yes"); };
    dialog->OnNo = [this] { answers.push_back("No"); };
    dialog->OnOk = [this] { answers.push_back("Ok"); };
    dialog->OnCancel = [this] { answers.push_back("Cancel"); };
    dialog->OnClose = [this] { answers.push_back("Close"); };
    dialog->OnOkay = [this] { answers.push_back("Okay"); };
    // Hiding writes to the same log as the answers, which lets a test check the order of the two:
    // {"Yes", "hidden"} means the action ran first.
    dialog->OnHidden = [this](UiBase*) { answers.push_back("hidden"); };
    // Activation comes last, after the widgets and callbacks are assigned. A field set below this
    // line would reach a dialog that is already running.
    root->SetActive(true);
    return dialog;
  }
  // Reads each node's own active flag, so the result does not depend on whether the dialog itself
  // is visible. The look-up with at throws for a name that is not in the map, so Make has to run
  // first.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const char* name : kButtons)
      if (buttons.at(name)->gameObject()->activeSelf()) shown.emplace_back(name);
    return shown;
  }
  // Any name other than "header" reads the message. The label is used without a null check, so a
  // dialog from Make(false) must not be asked for its header.
  std::string Text(UiDialogBox* dialog, const char* which) const {
    UiItem* label = std::string(which) == "header" ? dialog->mTxtHeader.Get() : dialog->mTxtMessage.Get();
    return label->GetText();
  }

  std::map<std::string, UiItem*> buttons;
  std::vector<std::string> answers;
};

TEST_F(Dialogs, EachTypeShowsItsButtons) {
  struct Case {
    DialogBoxType type;
    std::vector<std::string> shown;
  };
  // The cases run in turn on one dialog, so each also checks that the buttons of the case before
  // are switched off: after YES_NO, OK_CANCEL has to lose Yes and No as well as gain its own pair.
  const Case cases[] = {
      {DialogBoxType::YES_NO, {"Yes", "No"}},
      {DialogBoxType::OK_CANCEL, {"Ok", "Cancel"}},
      {DialogBoxType::CLOSE, {"Close"}},
      {DialogBoxType::OKAY, {"Okay"}},
      {DialogBoxType::NONE, {}},
  };
  UiDialogBox* dialog = Make();
  for (const Case& c : cases) {
    dialog->ApplyType(c.type);
    EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.type);
  }
  // A value outside the types changes nothing.
  dialog->ApplyType(DialogBoxType::CLOSE);
  // CLOSE was applied just before because the loop ended on NONE with no button shown; from there,
  // "nothing changed" and "everything switched off" would look the same.
  dialog->ApplyType(static_cast<DialogBoxType>(7));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Close"});

  // The delayed form applies the type after its wait, in game time.
  dialog->StartTask(dialog->SetDBType(DialogBoxType::YES_NO, 1));
  // The wait is 1 second. At 0.9 s Close is still shown, and at 1.1 s the new pair is; staying 0.1
  // s off the mark keeps the test from depending on the exact frame in which the wait ends.
  RunFor(0.9, 0.1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Close"});
  RunFor(0.2, 0.1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Yes", "No"}));
}

TEST_F(Dialogs, AClickCallsItsButtonsActionAndHides) {
  const std::pair<DialogBoxType, const char*> cases[] = {
      {DialogBoxType::YES_NO, "Yes"},    {DialogBoxType::YES_NO, "No"},  {DialogBoxType::OK_CANCEL, "Ok"},
      {DialogBoxType::OK_CANCEL, "Cancel"}, {DialogBoxType::CLOSE, "Close"}, {DialogBoxType::OKAY, "Okay"},
  };
  for (const auto& [type, button] : cases) {
    SCOPED_TRACE(button);
    answers.clear();
    buttons.clear();
    // Every pass gets a fresh dialog, and the log is emptied first, so the comparison below sees
    // this pass's entries alone.
    UiDialogBox* dialog = Make();
    dialog->ShowDB("Leave the table?", "Table", type);
    EXPECT_EQ(UiBase::pExclusiveItem(), dialog);
    EXPECT_EQ(Text(dialog, "message"), "Leave the table?");
    EXPECT_EQ(Text(dialog, "header"), "Table");
    Step(0.1);
    EXPECT_TRUE(dialog->IsVisible());

    // Raising the engine button's own event sends the click through the wiring between Button and
    // UiItem; calling the dialog's handler directly would leave that untested.
    buttons.at(button)->_Button->onClick.Raise();
    RunFor(0.4, 0.1);
    EXPECT_TRUE(answers.empty());  // the click arrives after the click delay
    // Brings the time since the click to 0.6 s, past the half-second delay. The answer and the
    // hiding are both in the log by then, the answer first.
    RunFor(0.2, 0.1);
    EXPECT_EQ(answers, (std::vector<std::string>{button, "hidden"}));
    // The choice outlives the hiding, so a caller can still read which button was pressed after
    // the dialog has closed.
    EXPECT_EQ(dialog->mSelectedItem.Get(), buttons.at(button));
    EXPECT_EQ(UiBase::pExclusiveItem(), nullptr);
    EXPECT_FALSE(dialog->IsVisible());
  }
}

TEST_F(Dialogs, TheBackButtonAnswersAsItsButton) {
  UiDialogBox* dialog = Make();
  dialog->_DestroyOnHide = true;
  // The back press is answered by whichever button is set here, so No is expected although the
  // dialog has a Cancel and a Close button too.
  dialog->_BackBtn = dialog->mBtnNo;
  // A handle turns false once its object is destroyed. The raw pointer cannot tell, so the final
  // check goes through the handle and leaves dialog alone.
  const engine::Handle<UiDialogBox> alive(dialog);
  dialog->ShowDB("Discard the changes?", "Settings", DialogBoxType::YES_NO);
  Step(0.1);
  // The flag is held for one frame, which makes it a single press. The 0.6 s that follow cover the
  // click delay, as with a real click.
  UiBase::BackButtonPressed = true;
  Step(0.1);
  UiBase::BackButtonPressed = false;
  RunFor(0.6, 0.1);
  EXPECT_EQ(answers, (std::vector<std::string>{"No", "hidden"}));
  EXPECT_EQ(UiBase::pExclusiveItem(), nullptr);
  // Hiding and destruction are checked apart: the dialog has already given up its exclusive place,
  // and one more frame passes before the object is expected to be gone.
  Step(0.1);
  EXPECT_FALSE(alive);
}

TEST_F(Dialogs, WithoutAutoHideTheDialogStaysOnTop) {
  UiDialogBox* dialog = Make();
  dialog->_AutoHide = false;
  dialog->_BackBtn = dialog->mBtnClose;
  dialog->ShowDB("Reconnecting", "", DialogBoxType::CLOSE);
  Step(0.1);
  // The back press takes the dialog off the stack; the click puts it back.
  UiBase::BackButtonPressed = true;
  Step(0.1);
  UiBase::BackButtonPressed = false;
  EXPECT_EQ(UiBase::pExclusiveItem(), nullptr);
  RunFor(0.6, 0.1);
  // There is no "hidden" entry after the answer: with _AutoHide off the button's action runs but
  // the dialog stays open.
  EXPECT_EQ(answers, std::vector<std::string>{"Close"});
  EXPECT_EQ(UiBase::pExclusiveItem(), dialog);
  EXPECT_TRUE(dialog->IsVisible());
  // A widget that is none of the buttons answers nothing.
  dialog->OnItemClicked(dialog->mTxtMessage.Get());
  EXPECT_EQ(answers, std::vector<std::string>{"Close"});
}

TEST_F(Dialogs, HeaderTypesWriteTheirHeaders) {
  const std::pair<DialogBoxHeaderType, const char*> cases[] = {
      {DialogBoxHeaderType::INFO, "Info!"},
      {DialogBoxHeaderType::WARNING, "Warning!"},
      {DialogBoxHeaderType::ERROR, "Error!"},
  };
  UiDialogBox* dialog = Make();
  for (const auto& [header, text] : cases) {
    // This overload picks the header text from the type and returns whether it knew it. One dialog
    // serves all cases, so each call also has to replace the texts of the call before.
    EXPECT_TRUE(dialog->ShowDB("No network", header, DialogBoxType::OKAY));
    EXPECT_EQ(Text(dialog, "header"), text);
    EXPECT_EQ(Text(dialog, "message"), "No network");
  }
  // A header type outside them sets neither text nor type.
  UiBase::ResetShared();
  // YES_NO differs from the OKAY the loop left behind. If the refused call below still set its
  // type, the Okay button would show up and give it away.
  dialog->ApplyType(DialogBoxType::YES_NO);
  EXPECT_FALSE(dialog->ShowDB("Other", static_cast<DialogBoxHeaderType>(5), DialogBoxType::OKAY));
  EXPECT_EQ(Text(dialog, "header"), "Error!");
  EXPECT_EQ(Text(dialog, "message"), "No network");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(UiBase::pExclusiveItem(), nullptr);

  // The keyed form shows the localised texts; a dialog without a header label takes only the message.
  UiItem::SetLocalizer([](const std::string& key) { return "<" + key + ">"; });
  dialog->ShowDBKey("msg_NoNetwork", "hdr_Oops", DialogBoxType::CLOSE);
  EXPECT_EQ(Text(dialog, "header"), "<hdr_Oops>");
  EXPECT_EQ(Text(dialog, "message"), "<msg_NoNetwork>");
  buttons.clear();
  // Make fills the cleared map again, so from here Shown reports on the dialog without a header
  // and no longer on the first one.
  UiDialogBox* plain = Make(false);
  plain->ShowDB("Saved", "ignored", DialogBoxType::OKAY);
  EXPECT_EQ(Text(plain, "message"), "Saved");
  EXPECT_EQ(Shown(), std::vector<std::string>{"Okay"});
}

TEST_F(Dialogs, ButtonTextsAndSprites) {
  UiDialogBox* dialog = Make();
  UiItem::SetLocalizer([](const std::string& key) { return "<" + key + ">"; });
  // Each button gets its own name as text, so a button that a later call should leave alone can be
  // recognised by it.
  for (const char* name : kButtons) buttons.at(name)->SetText(name);
  dialog->SetButtonText("", "", "", "btn_Got_It");
  for (const char* name : kButtons)
    EXPECT_EQ(buttons.at(name)->GetText(), std::string(name) == "Okay" ? "<btn_Got_It>" : name);
  // The parameters stand for No, Yes, Close and Okay in that order, with No ahead of Yes. Okay
  // keeps the text of the previous call.
  dialog->SetButtonText("btn_Later", "btn_Now", "btn_Shut", "");
  EXPECT_EQ(buttons.at("No")->GetText(), "<btn_Later>");
  EXPECT_EQ(buttons.at("Yes")->GetText(), "<btn_Now>");
  EXPECT_EQ(buttons.at("Close")->GetText(), "<btn_Shut>");
  EXPECT_EQ(buttons.at("Okay")->GetText(), "<btn_Got_It>");

  dialog->SetButtonTextColor(dialog->pBtnYes(), {0, 1, 0, 1});
  EXPECT_EQ(dialog->pBtnYes()->_TextItem->color(), (engine::Color{0, 1, 0, 1}));
  dialog->SetButtonTextColor(nullptr, {0, 1, 0, 1});  // no button: nothing

  // Without sprites on the template both images are switched off.
  dialog->SetSelected(true, false);
  EXPECT_FALSE(dialog->pBtnNo()->_Image->enabled());
  EXPECT_FALSE(dialog->pBtnYes()->_Image->enabled());
  dialog->_SelectedSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>());
  dialog->_UnselectedSprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>());
  dialog->SetSelected(true, false);
  EXPECT_EQ(dialog->pBtnNo()->GetSprite(), dialog->_SelectedSprite);
  EXPECT_EQ(dialog->pBtnYes()->GetSprite(), dialog->_UnselectedSprite);
  // The images were switched off by the call without sprites, so giving them a sprite has to
  // switch them on again as well.
  EXPECT_TRUE(dialog->pBtnNo()->_Image->enabled());
  EXPECT_TRUE(dialog->pBtnYes()->_Image->enabled());
}

TEST_F(Dialogs, WithoutItsTemplateNoDialogIsMade) {
  EXPECT_EQ(UiDialogBox::Show("m", "h", DialogBoxType::OKAY), nullptr);
  EXPECT_EQ(UiDialogBox::ShowKey("m", "h", DialogBoxType::OKAY), nullptr);
  EXPECT_EQ(UiDialogBox::Show("m", DialogBoxHeaderType::INFO, DialogBoxType::OKAY), nullptr);
  // One line for each of the three calls: a failed look-up is reported every time and not just the
  // first.
  EXPECT_EQ(mLogs.Count("Could not find : PfUiDialogBox under resources."), 3u);
}

}  // namespace
