#pragma once
// The error reply of the game's web services: {"message": ..., "code": ...}.
#include <cstdint>
#include <string>

#include "framework/data/JsonRecord.h"

namespace PelorinGames::Ambrisk {

struct WSError {
  std::string message;
  int32_t code = 0;

  static constexpr auto Fields() {
    namespace Json = VantrelGames::Json;
    return Json::Fields(Json::Field("message", "message", &WSError::message), Json::Field("code", "code", &WSError::code));
  }
};

}  // namespace PelorinGames::Ambrisk
