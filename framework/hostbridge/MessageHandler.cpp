/*
 * Turns the JSON text of a request into a record and builds the reply object from it, with id and
 * name carried over so that the reply matches its request.
 */
#include "framework/hostbridge/MessageHandler.h"

#include "framework/data/JsonRecord.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::FlutterWidget {

MessageHandler MessageHandler::Deserialize(std::string_view text) {
  nlohmann::ordered_json node = Json::ParseOrdered(text, "MessageHandler");
  // Needed because contains() is false for everything but objects: without this check, [1] would
  // pass as a record with id 0 and empty names.
  if (!node.is_object()) {
    VDebug::LogException("JSON Deserialize Exception : Message : not an object\n Source : MessageHandler\n Path : \n "
                         "Member : \n OriginalObject : MessageHandler");
    throw JsonException("MessageHandler: not an object");
  }
  try {
    // A missing or null id becomes 0, but a string such as "7" makes get throw, which the catch
    // below logs and rethrows as JsonException.
    int32_t id = node.contains("id") && !node["id"].is_null() ? node["id"].get<int32_t>() : 0;
    // Unlike id, a seq or name of the wrong type becomes empty without an error.
    std::string seq = node.contains("seq") && node["seq"].is_string() ? node["seq"].get<std::string>() : "";
    std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
    nlohmann::ordered_json data = node.contains("data") ? node["data"] : nlohmann::ordered_json();
    return MessageHandler(id, std::move(seq), std::move(name), std::move(data));
  } catch (const nlohmann::json::exception& e) {
    VDebug::LogException(std::string("JSON Deserialize Exception : Message : ") + e.what() +
                         "\n Source : MessageHandler\n Path : id\n Member : id\n OriginalObject : MessageHandler");
    throw JsonException(e.what());
  }
}

nlohmann::ordered_json MessageHandler::send(const nlohmann::ordered_json& replyData) const {
  nlohmann::ordered_json reply;
  reply["id"] = id;
  reply["seq"] = "end";
  reply["name"] = name;
  reply["data"] = replyData;
  return reply;
}

}  // namespace VantrelGames::FlutterWidget
