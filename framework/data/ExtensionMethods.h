#pragma once
// The JSON helpers every part of the program writes and reads JSON with. One set of rules for all
// (JsonRecord.h describes them): null members left out on writing; absent keys and JSON null leave a
// member at its starting value; unknown keys are skipped; every failure is logged once, as
// "JSON Deserialize Exception : ...", and then thrown to the caller as JsonException.
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/JsonConverters.h"
#include "framework/data/JsonRecord.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace VantrelGames {

class ExtensionMethods {
public:
  // JSON text of a record, list, dictionary or value, compact, in declaration order. Values cannot
  // make writing fail: invalid UTF-8 in a text becomes U+FFFD, and a non-finite number is written as
  // null. A declaration mistake can (a date format the formatter cannot use, a creation-converter
  // member holding a type its converter does not list): logged, then thrown as JsonException.
  template <class T>
  static std::string ToJson(const T& obj) {
    return Json::Write(obj, Json::WriteMode::Wire);
  }

  // The text form for log lines: as ToJson, with members marked Json::Secret written as "***".
  template <class T>
  static std::string ToLogString(const T& obj) {
    return Json::Write(obj, Json::WriteMode::Log);
  }

  // A new T read from the text. Blank text or "null" gives T's starting value. Throws JsonException
  // (after logging) for malformed text, too deep nesting or a value of the wrong type.
  template <class T>
  static T FromJson(std::string_view obj) {
    return Json::Read<T>(obj);
  }

  // As FromJson, from a node already parsed with Json::Parse (one parse per received text).
  template <class T>
  static T FromJsonNode(const nlohmann::json& node) {
    return Json::ReadNode<T>(node);
  }

  // For callers that must survive bad input: false (the failure already logged) and `out` unchanged.
  template <class T>
  static bool TryFromJson(std::string_view obj, T& out) {
    try {
      out = Json::Read<T>(obj);
      return true;
    } catch (const JsonException&) {
      return false;
    }
  }

  // The member nodeName of the JSON object in str, written back to JSON text (an object or array as
  // its text in the original member order, a string quoted). None, logged, when str holds no object
  // or the object has no such member. Malformed text throws JsonException (after logging).
  static std::optional<std::string> GetJsonNode(std::string_view str, std::string_view nodeName);

  // Shows or hides the component's scene object; returns value. A missing component is ignored.
  static bool SetActive(engine::Component* obj, bool value);
  // Switches animation controllers on or off: the object's own controller, or with `recursive`
  // every controller in the object and its children (hidden children too with `includeInactive`).
  static void EnableAnimator(engine::GameObject* obj, bool enable, bool recursive, bool includeInactive);
};

}  // namespace VantrelGames
