#pragma once
// The device log through the signed web-request layer (WebRequestV2), to the developers' device-log
// endpoint: the product setting "_DevDeviceLogAddress" followed by "/UploadDeviceLogs". The log is
// read with LogConsole::GetLogs (which empties it) into the parameters' `data`; the reply is the
// caller's to read ({"success", "error"}, Response) and is not processed by the layer. The address
// must be https (http only to 127.0.0.1 in a development build). Main thread only.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/JsonRecord.h"
#include "framework/web/WebRecords.h"
#include "framework/web/WebServiceEvents.h"

namespace VantrelGames::WebServices {

class WebRequestV2;

class WSUploadDeviceLogs {
public:
  static constexpr const char* kPath = "/UploadDeviceLogs";

  enum class Game : int32_t { Rummy = 1 };

  struct Response {
    bool success = false;
    std::string error;
    static constexpr auto Fields() {
      return Json::Fields(Json::Field("success", "success", &Response::success),
                          Json::Field("error", "error", &Response::error));
    }
  };

  struct WSDeviceLogsParams : WSParams {
    Game game = Game::Rummy;
    int64_t userId = 0;
    int64_t gameId = 0;
    int64_t tableId = 0;
    std::vector<uint8_t> data;

    static constexpr auto Fields() {
      using S = WSDeviceLogsParams;
      return Json::Extend<WSParams>(Json::Field("game", "game", &S::game), Json::Field("userId", "userId", &S::userId),
                                    Json::Field("gameId", "gameId", &S::gameId),
                                    Json::Field("tableId", "tableId", &S::tableId), Json::Field("data", "data", &S::data));
    }
  };

  // The started request; null (logged) without an address, with a refused one, or before the
  // web-request layer is initialised.
  static WebRequestV2* Upload(WebServiceEventHandler callback, WSDeviceLogsParams parameters, std::any userData = {},
                              bool useCompression = false);
};

}  // namespace VantrelGames::WebServices
