#pragma once
#include <map>
#include <string>
#include <string_view>

#include "framework/ioc/VGModel.h"

namespace PelorinGames::Networking {

// Wire id ("p111") to readable message name, for log lines only; filled once by the game manager.
struct ObfuscationModel : VantrelGames::VGModel {
  std::map<std::string, std::string> obfuscatedPair;

  std::string ParseObfuscatedToReadable(std::string_view text, std::string_view id) const;
};

}  // namespace PelorinGames::Networking
