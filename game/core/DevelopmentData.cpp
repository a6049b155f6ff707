/*
 * Reads one local JSON file into whichever record type the caller asks for. The three public
 * loaders share one template, which gets the text from ReadSmallFile and then parses it; each call
 * reads the file again. A failure is logged and ends in a default-constructed record, so callers
 * see empty lists and not an error.
 */
#include "game/core/DevelopmentData.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"

namespace PelorinGames::Rummy {

using VantrelGames::ExtensionMethods;
using VantrelGames::VDebug;

namespace {

// A development data file is a few accounts and addresses; anything far larger is not one.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // A missing file is an ordinary case, so it gets a plain log line and not an error.
  if (ec) {
    VDebug::Log("DevelopmentData: no development data at " + file.string());
    return std::nullopt;
  }
  // The limit itself is allowed: 1,048,576 bytes pass, 1,048,577 are refused before the file is
  // opened.
  if (size > kMaxFileBytes) {
    VDebug::LogError("DevelopmentData: " + file.string() + " is " + std::to_string(size) + " bytes, over the limit");
    return std::nullopt;
  }
  using std::filesystem::perms;
  const perms mode = std::filesystem::status(file, ec).permissions();
  // This only warns; reading goes on. If the status query fails, the check is skipped.
  if (!ec && (mode & (perms::group_read | perms::others_read)) != perms::none)
    VDebug::LogWarning("DevelopmentData: " + file.string() + " holds tokens and others than its owner can read it",
                       VantrelGames::Mask::None, VantrelGames::Priority::High);
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A failed open shows up here, while an empty file passes and is left to the parser.
  if (!in) {
    VDebug::LogError("DevelopmentData: could not read " + file.string());
    return std::nullopt;
  }
  VDebug::Log("DevelopmentData: read " + file.string() + " (" + std::to_string(size) + " bytes)", VantrelGames::Mask::None,
              VantrelGames::Priority::High);
  return text.str();
}

template <class T>
T Load(const std::filesystem::path& file) {
  T out;
  const auto text = ReadSmallFile(file);
  if (text && !ExtensionMethods::TryFromJson(*text, out)) {
    VDebug::LogError("DevelopmentData: " + file.string() + " (" + std::to_string(text->size()) +
                     " bytes) is not readable development data");
    // A failed parse may have filled some fields already, so the record is reset to keep partial
    // data from the caller.
    out = T{};
  }
  return out;
}

}  // namespace

std::filesystem::path DevelopmentData::DefaultPath() {
  // The null test comes first, so an unset variable is never dereferenced.
  if (const char* path = std::getenv("RUMMY_DEV_DATA"); path && *path) return path;
  return "dev-data.local.json";
}

UserDataScriptableObject DevelopmentData::LoadUserData(const std::filesystem::path& file) {
  return Load<UserDataScriptableObject>(file);
}

ServerDataScriptableObject DevelopmentData::LoadServerData(const std::filesystem::path& file) {
  return Load<ServerDataScriptableObject>(file);
}

LobbyClientData DevelopmentData::LoadLobbyClientData(const std::filesystem::path& file) {
  return Load<LobbyClientData>(file);
}

}  // namespace PelorinGames::Rummy
