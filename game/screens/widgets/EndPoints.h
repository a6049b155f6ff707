#pragma once
// The addresses of the game's own web services. The base addresses are deployment settings, read
// from "settings/WebServiceAddresses.json" in the content folder (members "IPLScoreBaseUrl",
// "VersionListBaseUrl" and "SupportCaseBaseUrl"); a missing file or member gives an empty address,
// which no request uses.
// Only https addresses are used; development builds also take plain http to this machine
// (127.0.0.1, localhost), for the local fakes. Main thread only.
#include <string>

namespace PelorinGames::Rummy {

class EndPoints {
public:
  static constexpr const char* kSettingsFile = "WebServiceAddresses.json";

  // Kept for the game's server address; the calls here do not read it.
  static std::string ServerBaseUrl;

  // The score service's base address followed by "/scorecard/".
  static std::string IPLScore();
  // The version-list service's base address followed by "/native-app-version".
  static std::string VersionListHash();
  // The support-case service's base address followed by "/casesupport/services/apexrest/caselog".
  static std::string SupportCase();
  // An address a request may go to (https, or plain http to this machine in development builds).
  static bool IsAllowedAddress(const std::string& url);
};

}  // namespace PelorinGames::Rummy
