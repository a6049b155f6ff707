#pragma once
// One message of the host bridge, in both directions: {"type": ..., "data": ...}. What a type means
// and what its data holds belongs to the game; the bridge neither reads nor checks them.
#include <optional>
#include <string>

#include "framework/data/JsonRecord.h"

namespace VantrelGames::FlutterWidget {

struct FlutterMessage {
  std::optional<std::string> type;
  // By convention itself a JSON text or a plain word, depending on `type`.
  std::optional<std::string> data;

  FlutterMessage() = default;
  FlutterMessage(std::string messageType, std::optional<std::string> messageData)
      : type(std::move(messageType)), data(std::move(messageData)) {}

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("type", "type", &FlutterMessage::type),
                        Json::Field("data", "data", &FlutterMessage::data));
  }
};

}  // namespace VantrelGames::FlutterWidget
