#pragma once
// One shown banner: picks its layout by the record's type, places itself at one of nine anchor
// positions (or a custom offset, or where the template put it), and hides after its time (Timer),
// on its owner's call (Callback) or on a click of its button (ButtonClick). Hiding tells the owner
// at once through the done callback, with the record's identifier. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "framework/ui/Notification.h"
#include "framework/ui/UiBase.h"

namespace engine {
class RectTransform;
}

namespace VantrelGames {

class UiItem;

// One layout of a banner: its root with the label, and optional button, image and loader.
struct NotificationUI {
  engine::Handle<UiItem> mNotificationtypeContainer;
  engine::Handle<UiItem> mButton;
  engine::Handle<UiItem> mImage;
  engine::Handle<UiItem> mLoader;
};

class UiNotification : public UiBase {
public:
  static constexpr const char* kDefaultButtonKey = "btn_Name_OK";
  using DoneCallback = std::function<void(const std::string& id)>;

  float mHoldTime = 3;
  std::vector<NotificationUI> mNotificationUI;
  engine::Handle<UiItem> BlockPanel;
  std::vector<engine::Color> mColorPallete;

  void ShowUI(const Notification& notification, DoneCallback callback);
  // A Timer banner hides on its next frame; any other at once.
  void HideImmediately();
  const std::optional<Notification>& Shown() const { return mNotification; }
  engine::RectTransform* CurrentRect() const { return mCurrentRectTransform.Get(); }

  // The anchor and offset of a position for a layout of the given size; false for Default (and
  // values outside the positions), which leave the layout where the template put it.
  static bool PlacementOf(NotificationPosition position, engine::Vector2 size, engine::Vector2 custom, int& anchor,
                          int& offsetX, int& offsetY);

  void OnEnable() override;
  void OnUpdate() override;

private:
  void ApplyPosition();
  void HideBanner();
  void OnButtonClicked(UiItem* button);

  engine::Handle<engine::RectTransform> mCurrentRectTransform;
  float mElapsedTime = 0;
  DoneCallback mDoneCallback;
  std::optional<Notification> mNotification;
  engine::Handle<UiItem> mSubscribedButton;
};

}  // namespace VantrelGames
