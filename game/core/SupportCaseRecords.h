#pragma once
// The records of a support case as the support form builds and the support-case service answers
// them. Keys are the member names; null members are left out when written.
#include <optional>
#include <string>

#include "framework/data/JsonRecord.h"

namespace PelorinGames::Rummy {

namespace Json = VantrelGames::Json;

struct ContactUsReqData {
  std::optional<std::string> UserEmail;         // the player's e-mail address
  std::optional<std::string> Subject;           // the chosen issue category
  std::optional<std::string> IssueCategory;     // the chosen issue category
  std::optional<std::string> IssueSubCategory;  // the chosen sub-issue
  std::optional<std::string> Description;       // the player's text
  std::optional<std::string> name;              // the player's name
  std::optional<std::string> TableId;           // decimal table id
  std::optional<std::string> GameId;            // the current game id
  std::optional<std::string> UserId;            // decimal player id
  std::optional<std::string> IssueType;         // "GameTable"
  std::optional<std::string> PlatformInfo;      // "psapp"

  static constexpr auto Fields() {
    using S = ContactUsReqData;
    return Json::Fields(Json::Field<Json::Secret>("UserEmail", "UserEmail", &S::UserEmail),
                        Json::Field("Subject", "Subject", &S::Subject),
                        Json::Field("IssueCategory", "IssueCategory", &S::IssueCategory),
                        Json::Field("IssueSubCategory", "IssueSubCategory", &S::IssueSubCategory),
                        Json::Field("Description", "Description", &S::Description),
                        Json::Field("name", "name", &S::name), Json::Field("TableId", "TableId", &S::TableId),
                        Json::Field("GameId", "GameId", &S::GameId), Json::Field("UserId", "UserId", &S::UserId),
                        Json::Field("IssueType", "IssueType", &S::IssueType),
                        Json::Field("PlatformInfo", "PlatformInfo", &S::PlatformInfo));
  }
};

struct ContactUsRespData {
  bool success = false;
  std::optional<std::string> caseid;  // the created case's id
  std::optional<std::string> message;

  static constexpr auto Fields() {
    using S = ContactUsRespData;
    return Json::Fields(Json::Field("success", "success", &S::success), Json::Field("caseid", "caseid", &S::caseid),
                        Json::Field("message", "message", &S::message));
  }
};

struct ContactUsUploadData {
  std::optional<std::string> DeviceData;  // the JSON device report
  std::optional<std::string> Logs;        // the log text

  static constexpr auto Fields() {
    using S = ContactUsUploadData;
    return Json::Fields(Json::Field("DeviceData", "DeviceData", &S::DeviceData), Json::Field("Logs", "Logs", &S::Logs));
  }
};

struct ContactUsUploadRespData {
  bool success = false;
  std::optional<std::string> parentid;
  std::optional<std::string> fileid;

  static constexpr auto Fields() {
    using S = ContactUsUploadRespData;
    return Json::Fields(Json::Field("success", "success", &S::success),
                        Json::Field("parentid", "parentid", &S::parentid), Json::Field("fileid", "fileid", &S::fileid));
  }
};

}  // namespace PelorinGames::Rummy
