#pragma once
// A banner request: what it says, where it goes, how long it stays and what hides it. Each new record
// takes the next identifier of a process-wide counter ("1", "2", ...).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace VantrelGames {

enum class NotificationPosition : int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
  Custom = 9,
  Default = 10,
};
enum class NotificationHideAction : int32_t { Timer = 0, Callback = 1, ButtonClick = 2 };

struct Notification {
  Notification() : ID(NextID()) {}

  std::string ID;
  float ShowTime = 3;
  int32_t Type = 0;
  NotificationPosition Position = NotificationPosition::UpperLeft;
  NotificationHideAction ActionType = NotificationHideAction::Timer;
  engine::Vector2 CustomPosition{0, 0};
  std::string Message;
  int32_t Priority = 0;
  bool CanClearOtherNotifications = false;
  bool ShowImmediately = false;
  bool ShowLoader = false;
  std::function<void()> ButtonCallback;
  bool IsLinkButton = false;
  bool ShowBlockPanel = false;
  std::optional<std::string> ButtonText;
  engine::Handle<engine::GameObject> Parent;
  bool CanChangeSortOrder = false;
  int32_t SortOrder = 0;
  bool CanvasEnabled = true;
  int32_t ButtonTextColorIndex = -1;

private:
  static std::string NextID() {
    static uint64_t counter = 0;
    return std::to_string(++counter);
  }
};

}  // namespace VantrelGames
