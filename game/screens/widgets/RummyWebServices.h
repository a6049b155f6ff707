#pragma once
// The game's own web requests: pooled framework requests whose body is the parameters' JSON alone
// (not the framework's signed envelope) and which carry no signing headers, since the services they
// reach are outside the game's platform and know no key of ours. Init, run once at start-up, makes
// the shared metadata, loads the web-request settings and creates the request pool of this type.
// Main thread only.
#include <string>

#include "framework/web/WebRequestV2.h"

namespace PelorinGames::Rummy {

class RummyWebServices : public VantrelGames::WebServices::WebRequestV2 {
public:
  static void Init();

  std::string GetRequestData() override;

protected:
  void AddHeaders(engine::HttpRequest& request) override;
  bool SignsRequest() const override { return false; }
};

}  // namespace PelorinGames::Rummy
