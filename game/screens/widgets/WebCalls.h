#pragma once
// The game's web calls, each a pooled RummyWebServices request started at once and returned so the
// caller may kill it:
// - WSIPLGame::Get: a GET of the live score list (EndPoints::IPLScore), with empty parameters; the
//   callback receives the body as it came.
// - WSGame::GetVersionListHash: a POST of the platform, app type and build number to the version-list
//   service (EndPoints::VersionListHash), its answer read as WSVersionListHashResponse.
// An address that is not set or not allowed (EndPoints::IsAllowedAddress) is logged and no request
// is made (null), as when the web layer is not initialised. Main thread only.
#include <any>
#include <cstdint>
#include <string>

#include "framework/data/JsonRecord.h"
#include "framework/web/WebRecords.h"
#include "framework/web/WebServiceEvents.h"
#include "game/screens/widgets/RummyWebServices.h"

namespace PelorinGames::Rummy {

namespace Json = VantrelGames::Json;

class WSIPLGame {
public:
  static RummyWebServices* Get(VantrelGames::WebServiceEventHandler callback, std::any userData = {},
                               bool useCompression = false);
};

class WSGame {
public:
  struct WSVersionListHashRequest : VantrelGames::WebServices::WSParams {
    int32_t platformType = 0;
    int32_t appType = 0;
    std::string buildNumber;
    static constexpr auto Fields() {
      using R = WSVersionListHashRequest;
      return Json::Fields(Json::Field("platformType", "platformType", &R::platformType),
                          Json::Field("appType", "appType", &R::appType),
                          Json::Field("buildNumber", "buildNumber", &R::buildNumber));
    }
  };
  struct WSVersionListHashResponse : VantrelGames::WebServices::WSResponse {
    std::string hash;
    std::string error;
    static constexpr auto Fields() {
      using R = WSVersionListHashResponse;
      return Json::Fields(Json::Field("hash", "hash", &R::hash), Json::Field("error", "error", &R::error));
    }
  };

  static RummyWebServices* GetVersionListHash(VantrelGames::WebServiceEventHandler callback, std::any userData = {},
                                              bool useCompression = false);
};

}  // namespace PelorinGames::Rummy
