#pragma once
// The reply record of the older web request: a result code and its message.
#include <cstdint>
#include <string>

#include "framework/data/JsonRecord.h"

namespace VantrelGames {

struct CGWebResponse {
  int32_t code = -1;
  std::string message;

  static constexpr auto Fields() {
    using S = CGWebResponse;
    return Json::Fields(Json::Field("code", "code", &S::code), Json::Field("message", "message", &S::message));
  }

  // "Code : <code>, Message : <message>".
  std::string ToString() const;
  // The text of a result code; "Unknown Error" for one not in the table.
  static std::string GetErorMessage(int32_t errorCode);
};

}  // namespace VantrelGames
