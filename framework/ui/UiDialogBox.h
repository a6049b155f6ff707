#pragma once
// The message box: a screen with an optional header, a message and up to six buttons, of which the
// dialog's type shows a fixed set. A click on a button calls that button's action and, with
// `_AutoHide`, hides the dialog. Clicks come through the widgets' click path (after the click delay,
// subject to the global click block); the back button, when the screen sets one, is a click on that
// widget like any other.
//
// Callers make it from the screen template "PfUiDialogBox" with the static `Show` forms, or make one
// in code and call `ShowDB` (with its fields set before it is created, as a template copy has them,
// so that it listens to its buttons). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "framework/ui/UiBase.h"

namespace engine {
class Sprite;
}

namespace VantrelGames {

class UiItem;

enum class DialogBoxType : int32_t { NONE = 0, YES_NO = 1, OK_CANCEL = 2, CLOSE = 3, OKAY = 4 };
enum class DialogBoxHeaderType : int32_t { ERROR = 0, WARNING = 1, INFO = 2 };

class UiDialogBox : public UiBase {
public:
  static constexpr const char* kTemplateName = "PfUiDialogBox";

  engine::Handle<UiItem> mBtnClose;
  engine::Handle<UiItem> mBtnYes;
  engine::Handle<UiItem> mBtnNo;
  std::shared_ptr<engine::Sprite> _SelectedSprite;
  std::shared_ptr<engine::Sprite> _UnselectedSprite;
  bool _AutoHide = true;
  engine::Handle<UiItem> mBtnOk;
  engine::Handle<UiItem> mBtnOkay;
  engine::Handle<UiItem> mBtnCancel;
  engine::Handle<UiItem> mTxtMessage;
  engine::Handle<UiItem> mTxtHeader;
  engine::Handle<UiItem> mSelectedItem;
  std::string _WarningMessage = "Warning!";
  std::string _ErrorMessage = "Error!";
  std::string _InfoMessage = "Info!";
  std::function<void()> OnYes;
  std::function<void()> OnNo;
  std::function<void()> OnClose;
  std::function<void()> OnOk;
  std::function<void()> OnOkay;
  std::function<void()> OnCancel;

  // A copy of the template at the scene root; none (logged) when the template is missing.
  static UiDialogBox* Create();
  static UiDialogBox* Show(const std::string& inMessage, const std::string& inHeader, DialogBoxType inType);
  static UiDialogBox* ShowKey(const std::string& messageKey, const std::string& headerKey, DialogBoxType inType);
  static UiDialogBox* Show(const std::string& inMessage, DialogBoxHeaderType inHeaderType, DialogBoxType inType);

  // Texts, type, the exclusive stack and the In animation; the screen shows on its first frame.
  void ShowDB(const std::string& inMessage, const std::string& inHeader, DialogBoxType inType);
  // The same with the localised texts of the keys.
  void ShowDBKey(const std::string& messageKey, const std::string& headerKey, DialogBoxType inType);
  // The same with the header text of the header type; false (nothing done) for a value outside it.
  bool ShowDB(const std::string& inMessage, DialogBoxHeaderType inHeaderType, DialogBoxType inType);

  virtual void SetButtonSprite(UiItem* button, std::shared_ptr<engine::Sprite> sprite);
  virtual void SetButtonTextColor(UiItem* button, engine::Color textColor);
  virtual void SetSelected(bool noBtnKey, bool yesBtnKey);

  // Each non-empty key goes, localised, to the No, Yes, Close and Okay buttons.
  void SetButtonText(const std::string& noBtnKey, const std::string& yesBtnKey, const std::string& closeBtnKey,
                     const std::string& okayBtnKey);
  // Shows the buttons of the type; a value outside the types changes nothing.
  void ApplyType(DialogBoxType inType);
  // A task for the caller to start: applies the type after `waitTime` seconds of game time.
  engine::Task SetDBType(DialogBoxType inType, float waitTime);
  // The handler of every button's click.
  void OnItemClicked(UiItem* inItem);

  UiItem* pBtnClose() const { return mBtnClose.Get(); }
  UiItem* pBtnYes() const { return mBtnYes.Get(); }
  UiItem* pBtnNo() const { return mBtnNo.Get(); }
  UiItem* pBtnOkay() const { return mBtnOkay.Get(); }

  // The screen's hide; the dialog also leaves the exclusive stack, which it joins whatever
  // `_CanSetExclusive` says, so that a hidden dialog never keeps the back button from others.
  void Hide() override;

  // Listens to the click of each button it has (once, whatever the template wired already).
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace VantrelGames
