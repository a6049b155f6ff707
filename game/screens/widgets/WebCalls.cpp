/*
 * Both calls reduce to one path: the public method builds its JSON parameters and picks the
 * address, the HTTP method and whether the answer is processed, and Start checks the address,
 * takes a request from the pool and sends it. Null comes back when nothing was started.
 */
#include "game/screens/widgets/WebCalls.h"

#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/services/ProductSettings.h"
#include "game/core/GameUtilities.h"
#include "game/screens/widgets/EndPoints.h"

namespace PelorinGames::Rummy {

using VantrelGames::WebServices::WebRequestType;
using VantrelGames::WebServices::WebRequestV2;

namespace {

RummyWebServices* Start(const std::string& address, std::string params, VantrelGames::WebServiceEventHandler callback,
                        std::any userData, bool useCompression, bool skipResponseProcessing, WebRequestType type) {
  if (address.empty()) return nullptr;
  if (!EndPoints::IsAllowedAddress(address)) {
    VantrelGames::VDebug::LogError("A web call to " + address + " was refused: only https addresses are used",
                                   VantrelGames::Mask::WebService, VantrelGames::Priority::High);
    return nullptr;
  }
  WebRequestV2* made = WebRequestV2::Create(address, std::optional<std::string>(std::move(params)), std::move(callback),
                                            std::move(userData), useCompression, skipResponseProcessing);
  // A cast of null gives null, so a failed Create and a request of the plain type both end in the
  // branch below. The cast comes before Start, so a request of the wrong type goes back unsent.
  auto* request = dynamic_cast<RummyWebServices*>(made);
  if (request == nullptr) {
    // The pool holds the framework's plain requests: the game's web services were not started.
    if (made != nullptr) made->Dispose();
    VantrelGames::VDebug::LogError("The game's web services are not started: no request to " + address,
                                   VantrelGames::Mask::WebService, VantrelGames::Priority::High);
    return nullptr;
  }
  request->Start(type);
  return request;
}

}  // namespace

RummyWebServices* WSIPLGame::Get(VantrelGames::WebServiceEventHandler callback, std::any userData, bool useCompression) {
  // The true skips response processing, which is why the callback gets the raw body.
  return Start(EndPoints::IPLScore(), VantrelGames::ExtensionMethods::ToJson(VantrelGames::WebServices::WSParams{}),
               std::move(callback), std::move(userData), useCompression, true, WebRequestType::GET);
}

RummyWebServices* WSGame::GetVersionListHash(VantrelGames::WebServiceEventHandler callback, std::any userData,
                                             bool useCompression) {
  WSVersionListHashRequest params;
  params.platformType = GameUtilities::GetPlatformType();
  params.appType = int32_t(GameUtilities::GetAppType());
  const VantrelGames::ProductSettings* settings = VantrelGames::ProductSettings::pInstance();
  // The brackets keep the null test apart from the "b-" prefix. Build number "42" gives "b-42",
  // and without settings the text is "b-1".
  params.buildNumber = "b-" + (settings != nullptr ? settings->_BuildNumber : std::string("1"));
  return Start(EndPoints::VersionListHash(), VantrelGames::ExtensionMethods::ToJson(params), std::move(callback),
               std::move(userData), useCompression, false, WebRequestType::POST);
}

}  // namespace PelorinGames::Rummy
