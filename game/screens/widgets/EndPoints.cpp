/*
 * Builds web service addresses from a settings file and decides which addresses a request may use.
 * Each address method gets its base from BaseAddress and adds a fixed path, passing an empty base
 * on as an empty address so that a bare path is never returned.
 */
#include "game/screens/widgets/EndPoints.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "framework/core/VDebug.h"

namespace PelorinGames::Rummy {

using VantrelGames::VDebug;

std::string EndPoints::ServerBaseUrl;

namespace {

// The base address of the member, without a trailing "/"; empty, logged, when not set.
std::string BaseAddress(const char* member) {
  // The file is read anew on each call; nothing is cached.
  const auto file = engine::Application::ContentPath() / "settings" / EndPoints::kSettingsFile;
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Parsing runs without exceptions. A missing file gives empty text, which parses to a discarded
  // value and fails the object test below.
  const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
  const auto found = settings.is_object() ? settings.find(member) : settings.end();
  // The tests run in this order because the iterator may be read only once the member is known to
  // exist.
  if (!settings.is_object() || found == settings.end() || !found->is_string() || found->get<std::string>().empty()) {
    VDebug::LogError(std::string("The web service address ") + member + " is not set in " + EndPoints::kSettingsFile,
                     VantrelGames::Mask::WebService, VantrelGames::Priority::High);
    return {};
  }
  // Trailing slashes go because the callers' paths begin with one: "base//" becomes "base", and
  // then "base/scorecard/".
  std::string base = found->get<std::string>();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

// Searching backwards from position 0 can match only at the very start of the text.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string EndPoints::IPLScore() {
  const std::string base = BaseAddress("IPLScoreBaseUrl");
  return base.empty() ? std::string() : base + "/scorecard/";
}

std::string EndPoints::VersionListHash() {
  const std::string base = BaseAddress("VersionListBaseUrl");
  return base.empty() ? std::string() : base + "/native-app-version";
}

std::string EndPoints::SupportCase() {
  const std::string base = BaseAddress("SupportCaseBaseUrl");
  return base.empty() ? std::string() : base + "/casesupport/services/apexrest/caselog";
}

bool EndPoints::IsAllowedAddress(const std::string& url) {
  if (StartsWith(url, "https://")) return true;
#if RUMMY_DEVELOPMENT_BUILD
  // Each prefix runs on to the ":" or "/" after the host, so a longer host name that merely begins
  // with "localhost" does not match.
  for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
    if (StartsWith(url, local)) return true;
#endif
  return false;
}

}  // namespace PelorinGames::Rummy
