#pragma once
// A device notification as a game may schedule one through SigShowNotification.
#include <cstdint>
#include <string>

#include "framework/core/DateTime.h"
#include "framework/ioc/Signal.h"

namespace VantrelGames::Notifications::Local {

struct NotificationData {
  static constexpr const char* DefaultChannel = "game_channel0";
  static constexpr const char* ReminderChannel = "reminder_channel1";

  std::string Title;
  std::string Body;
  std::string Channel;
  DateTime DeliveryTime;

  NotificationData() = default;
  // Delivered at the given local date and time.
  NotificationData(std::string titile, std::string body, DateTime deliveryTime, std::string channel);
  // Delivered that many minutes, or seconds, after now in local time.
  NotificationData(std::string titile, std::string body, int32_t delayInMins, std::string channel);
  NotificationData(std::string titile, std::string body, int64_t delayInSeconds, std::string channel);
};

class SigShowNotification : public IOC::Signal<NotificationData> {};

}  // namespace VantrelGames::Notifications::Local
