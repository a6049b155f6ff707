#pragma once
// The plain records of the web-request layer, written and read through the framework's JSON
// mapping (members without value left out).
#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/JsonRecord.h"

namespace VantrelGames::WebServices {

// One request's envelope. api, ticks and secure travel as the address and the headers "ticks" and
// "secure"; only data and meta (each the JSON text of a record, held as a string) are written.
struct WebRequestData {
  std::string api;
  std::string ticks;
  std::string secure;
  std::optional<std::string> data;
  std::optional<std::string> meta;

  static constexpr auto Fields() {
    using S = WebRequestData;
    return Json::Fields(Json::Field("data", "data", &S::data), Json::Field("meta", "meta", &S::meta));
  }
};

// The metadata every request carries.
struct WSMeta {
  std::optional<int32_t> user_id;
  int64_t fb_profile_user_id = 0;     // not written
  int64_t guest_profile_user_id = 0;  // not written
  std::string device;
  std::string platform;
  std::string device_version;
  std::string device_os;
  std::string build_number;
  int32_t app_version_major = 0;
  int32_t app_version_minor = 0;
  std::string app_version;
  std::string env;
  std::string app;
  std::string uuid;
  std::optional<std::string> one_signal_push_user_id;
  std::optional<std::string> one_signal_push_token;
  int32_t product_id = 0;
  double time = 0.0;

  static constexpr auto Fields() {
    using S = WSMeta;
    return Json::Fields(
        Json::Field("user_id", "user_id", &S::user_id), Json::Field("device", "device", &S::device),
        Json::Field("platform", "platform", &S::platform), Json::Field("device_version", "device_version", &S::device_version),
        Json::Field("device_os", "device_os", &S::device_os), Json::Field("build_number", "build_number", &S::build_number),
        Json::Field("app_version_major", "app_version_major", &S::app_version_major),
        Json::Field("app_version_minor", "app_version_minor", &S::app_version_minor),
        Json::Field("app_version", "app_version", &S::app_version), Json::Field("env", "env", &S::env),
        Json::Field("app", "app", &S::app), Json::Field("uuid", "uuid", &S::uuid),
        Json::Field<Json::Secret>("one_signal_push_user_id", "one_signal_push_user_id", &S::one_signal_push_user_id),
        Json::Field<Json::Secret>("one_signal_push_token", "one_signal_push_token", &S::one_signal_push_token),
        Json::Field("product_id", "product_id", &S::product_id), Json::Field("time", "time", &S::time));
  }
};

// Base of request parameter records: a caller derives one with its own members (Json::Extend).
struct WSParams {
  static constexpr auto Fields() { return Json::Fields(); }
};

// Base of reply records.
struct WSResponse {
  static constexpr auto Fields() { return Json::Fields(); }
};

struct WSError {
  std::string error;
  int32_t code = 200;

  static constexpr auto Fields() {
    using S = WSError;
    return Json::Fields(Json::Field("error", "error", &S::error), Json::Field("code", "code", &S::code));
  }
};

}  // namespace VantrelGames::WebServices
