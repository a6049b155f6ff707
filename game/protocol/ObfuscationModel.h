#pragma once
#include <map>
#include <string>
#include <string_view>

namespace PelorinGames::Networking {

struct ObfuscationModel {
  std::map<std::string, std::string> obfuscatedPair;

  std::string ParseObfuscatedToReadable(std::string_view text, std::string_view id) const;
};

}  // namespace PelorinGames::Networking
