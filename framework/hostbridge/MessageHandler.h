#pragma once
// Records offered to the game for request/reply style host messages. The bridge itself does not use
// them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VantrelGames::FlutterWidget {

class MessageHandler {
public:
  int32_t id = 0;
  std::string seq;
  std::string name;
  nlohmann::ordered_json data;

  MessageHandler(int32_t handlerId, std::string handlerSeq, std::string handlerName, nlohmann::ordered_json payload)
      : id(handlerId), seq(std::move(handlerSeq)), name(std::move(handlerName)), data(std::move(payload)) {}

  // Reads {"id", "seq", "name", "data"}; "data" is kept as it stands. Throws JsonException (after
  // logging) for text that is not such an object.
  static MessageHandler Deserialize(std::string_view text);

  // Builds the reply {"id", "seq": "end", "name", "data"} and returns it; nothing is sent.
  nlohmann::ordered_json send(const nlohmann::ordered_json& replyData) const;
};

struct HostMessage {
  std::string name;
  nlohmann::ordered_json data;
  std::function<void(const nlohmann::ordered_json&)> callBack;

  HostMessage(std::string messageName, nlohmann::ordered_json payload,
              std::function<void(const nlohmann::ordered_json&)> callback)
      : name(std::move(messageName)), data(std::move(payload)), callBack(std::move(callback)) {}
};

}  // namespace VantrelGames::FlutterWidget
