/*
 * Builds notification records; both delay constructors turn the delay into a delivery time and
 * pass it to the first constructor.
 */
#include "framework/services/LocalNotifications.h"

#include <chrono>
#include <utility>

namespace VantrelGames::Notifications::Local {

NotificationData::NotificationData(std::string titile, std::string body, DateTime deliveryTime, std::string channel)
    : Title(std::move(titile)), Body(std::move(body)), Channel(std::move(channel)), DeliveryTime(deliveryTime) {}

// The integer type alone picks the unit: a plain 90 means 90 minutes here, while int64_t{90}
// selects the overload below and means 90 seconds.
NotificationData::NotificationData(std::string titile, std::string body, int32_t delayInMins, std::string channel)
    : NotificationData(std::move(titile), std::move(body),
                       DateTime::Now() + std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(delayInMins)),
                       std::move(channel)) {}

// The delay counts from the construction of the record, not from the moment it is scheduled.
NotificationData::NotificationData(std::string titile, std::string body, int64_t delayInSeconds, std::string channel)
    : NotificationData(std::move(titile), std::move(body),
                       DateTime::Now() + std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(delayInSeconds)),
                       std::move(channel)) {}

}  // namespace VantrelGames::Notifications::Local
