#pragma once
// The records every game-server text starts with: its packet type, and for received texts the
// success flag, sequence id, error and server metadata.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/JsonRecord.h"

namespace VantrelGames::Socket {

struct BaseCommandType {
  // The packet type of ping and pong.
  static constexpr int32_t REQ_PING_PONG = 1;
};

struct PacketBase {
  int32_t type = 0;

  static constexpr auto Fields() { return Json::Fields(Json::Field("type", "type", &PacketBase::type)); }
};

struct MetaData {
  int64_t ts = 0;  // server time, Unix seconds

  static constexpr auto Fields() { return Json::Fields(Json::Field("ts", "ts", &MetaData::ts)); }
};

struct PacketError {
  std::string code;
  std::string msg;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("code", "code", &PacketError::code), Json::Field("msg", "msg", &PacketError::msg));
  }
};

struct SM_PacketBase : PacketBase {
  bool success = false;
  int32_t sequenceId = 0;
  std::optional<PacketError> error;
  std::optional<MetaData> meta;

  // An error is present and its code is not empty.
  bool HasError() const { return error.has_value() && !error->code.empty(); }

  static constexpr auto Fields() {
    using S = SM_PacketBase;
    return Json::Extend<PacketBase>(Json::Field("success", "success", &S::success),
                                    Json::Field("seqid", "sequenceId", &S::sequenceId),
                                    Json::Field("error", "error", &S::error), Json::Field("meta", "meta", &S::meta));
  }
};

}  // namespace VantrelGames::Socket
