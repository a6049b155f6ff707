/*
 * Shows one notification at a time in the layout its type selects, and reports back once when it
 * is hidden. ShowUI stores the notification and its callback, fills and places the layout, then
 * shows the screen. From there a timer counted in OnUpdate, a button click or a call to
 * HideImmediately leads to HideBanner, which clears the state and calls the callback with the
 * notification's ID. A set mNotification marks a banner as still showing, and the other methods
 * test it first.
 */
#include "framework/ui/UiNotification.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/VDebug.h"
#include "framework/ui/RectTransformExtensions.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

namespace {
void Visible(const engine::Handle<UiItem>& item, bool visible) {
  if (UiItem* i = item.Get()) i->SetVisibility(visible);
}
}  // namespace

// A screen enabled again must not go on with the timer, callback or notification of its last use.
void UiNotification::OnEnable() {
  UiBase::OnEnable();
  mElapsedTime = 0;
  mCurrentRectTransform.Reset();
  mDoneCallback = nullptr;
  mNotification.reset();
}

void UiNotification::ShowUI(const Notification& notification, DoneCallback callback) {
  if (auto* canvas = GetComponent<engine::Canvas>()) {
    canvas->SetEnabled(notification.CanvasEnabled);
    if (notification.CanChangeSortOrder) canvas->SetSortingOrder(notification.SortOrder);
  }
  Visible(BlockPanel, notification.ShowBlockPanel);
  mHoldTime = notification.ShowTime;
  mNotification = notification;

  // Every layout is switched off first, since the previous notification may have used a different
  // one.
  for (const NotificationUI& layout : mNotificationUI) {
    Visible(layout.mNotificationtypeContainer, false);
    Visible(layout.mButton, false);
    Visible(layout.mImage, false);
    Visible(layout.mLoader, false);
  }
  const NotificationUI* layout = nullptr;
  // The type is a position in the layout list. With three layouts, 0 to 2 are valid; -1 or 3
  // leaves the layout null, which is logged, and the notification is still timed and reported as
  // done.
  if (notification.Type >= 0 && static_cast<size_t>(notification.Type) < mNotificationUI.size())
    layout = &mNotificationUI[static_cast<size_t>(notification.Type)];
  UiItem* container = layout ? layout->mNotificationtypeContainer.Get() : nullptr;
  if (!container) {
    VDebug::LogError("UiNotification has no layout " + std::to_string(notification.Type), Mask::Game);
  } else {
    container->SetVisibility(true);
    Visible(layout->mImage, true);
    if (notification.ShowLoader) Visible(layout->mLoader, true);
    mCurrentRectTransform = container->rectTransform();
  }

  mDoneCallback = std::move(callback);
  // Has to follow the assignments of mNotification and mCurrentRectTransform, as it does nothing
  // when either is absent.
  ApplyPosition();
  mElapsedTime = 0;
  if (container) container->SetLocaleText(notification.Message);

  if (container && notification.ActionType == NotificationHideAction::ButtonClick) {
    container->SetInteractive(true);
    if (UiItem* button = layout->mButton.Get()) {
      button->SetVisibility(true);
      const CGClickEvent::Handler handler{this, &UiNotification::OnButtonClicked};
      // Removing first keeps a single subscription when the same button is shown again before it
      // was clicked.
      button->_OnClick.Remove(handler);
      button->_OnClick.Add(handler);
      mSubscribedButton = button;
      if (notification.ButtonText)
        button->SetText(*notification.ButtonText);
      else
        button->SetLocaleText(kDefaultButtonKey);
      // A link is an underlined label without a background.
      if (notification.IsLinkButton) button->SetText("<u>" + button->GetText() + "</u>");
      if (engine::Image* background = button->_Image.Get()) background->SetEnabled(!notification.IsLinkButton);
      const int index = notification.ButtonTextColorIndex;
      // An index outside the palette leaves the label's colour as it is.
      if (index >= 0 && static_cast<size_t>(index) < mColorPallete.size())
        if (engine::Text* label = button->_TextItem.Get()) label->SetColor(mColorPallete[static_cast<size_t>(index)]);
    }
  }
  Show();
  engine::Canvas::ForceUpdateCanvases();
}

// Offsets move the element inward from its anchor by half its size, in whole units. A size of 200
// by 101 at TopRight gives x -100 and y -50. On false the output arguments are left untouched.
bool UiNotification::PlacementOf(NotificationPosition position, engine::Vector2 size, engine::Vector2 custom,
                                 int& anchor, int& offsetX, int& offsetY) {
  const int w = static_cast<int>(size.x) / 2;
  const int h = static_cast<int>(size.y) / 2;
  struct Place {
    AnchorPresets anchor;
    int x, y;
  };
  // Indexed by the value of NotificationPosition, so the rows must stay in the enum's order, with
  // Custom last.
  const Place places[] = {
      {AnchorPresets::TopLeft, w, -h},     {AnchorPresets::TopCenter, 0, -h},    {AnchorPresets::TopRight, -w, -h},
      {AnchorPresets::MiddleLeft, w, 0},   {AnchorPresets::MiddleCenter, 0, 0},  {AnchorPresets::MiddleRight, -w, 0},
      {AnchorPresets::BottomLeft, w, h},   {AnchorPresets::BottomCenter, 0, h},  {AnchorPresets::BottomRight, -w, h},
      {AnchorPresets::MiddleCenter, static_cast<int>(custom.x), static_cast<int>(custom.y)},
  };
  const auto index = static_cast<int32_t>(position);
  if (index < 0 || index > static_cast<int32_t>(NotificationPosition::Custom)) return false;
  const Place& place = places[index];
  anchor = static_cast<int>(place.anchor);
  offsetX = place.x;
  offsetY = place.y;
  return true;
}

void UiNotification::ApplyPosition() {
  engine::RectTransform* rect = mCurrentRectTransform.Get();
  if (!rect || !mNotification) return;
  int anchor = 0, x = 0, y = 0;
  if (!PlacementOf(mNotification->Position, rect->sizeDelta(), mNotification->CustomPosition, anchor, x, y)) return;
  RectTransformExtensions::SetAnchor(rect, static_cast<AnchorPresets>(anchor), x, y);
}

void UiNotification::OnUpdate() {
  UiBase::OnUpdate();
  if (!mNotification || mNotification->ActionType != NotificationHideAction::Timer) return;
  mElapsedTime += engine::Time::deltaTime();
  // With a hold time of 1.2 and frames of 0.5, the sum reaches 1.5 on the third update and the
  // banner hides there.
  if (mElapsedTime >= mHoldTime) HideBanner();
}

void UiNotification::HideBanner() {
  // The ID is copied out because the reset below destroys the notification that holds it.
  const std::string id = mNotification ? mNotification->ID : std::string();
  // Hidden once: a banner that has told its owner is done.
  mNotification.reset();
  Hide();
  // The callback is moved out and the member cleared before the call, so a callback that shows
  // another notification can store a new one without it being wiped here. A second HideBanner
  // finds none to call.
  DoneCallback done = std::move(mDoneCallback);
  mDoneCallback = nullptr;
  if (done) done(id);
}

void UiNotification::HideImmediately() {
  if (!mNotification) return;
  if (mNotification->ActionType == NotificationHideAction::Timer) {
    // A timed banner is only marked as expired: with a hold time of 3 the elapsed time becomes 4,
    // and the next OnUpdate hides it.
    mElapsedTime = mHoldTime + 1;
    return;
  }
  HideBanner();
}

void UiNotification::OnButtonClicked(UiItem* button) {
  // One click is accepted per showing; ShowUI subscribes again.
  if (button) button->_OnClick.Remove({this, &UiNotification::OnButtonClicked});
  // The button's own callback runs before the banner is hidden, and so before the done callback.
  if (mNotification && mNotification->ActionType == NotificationHideAction::ButtonClick) {
    if (mNotification->ButtonCallback)
      mNotification->ButtonCallback();
    else
      VDebug::Log("ButtonCallback is NULL", Mask::Game, Priority::Low);
  }
  HideImmediately();
}

}  // namespace VantrelGames
