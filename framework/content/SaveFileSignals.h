#pragma once
// A request to save a file of some kind to the device's downloads folder. The framework binds no
// command to it; a game that wants the behaviour binds its own handler.
#include <string>

#include "framework/content/ResourceManager.h"
#include "framework/ioc/Signal.h"

namespace VantrelGames {

// The file's address, its kind and a flag.
class SigSaveFileToDownloads : public IOC::Signal<std::string, AssetLoading::ResourceManager::ResourceType, bool> {};

}  // namespace VantrelGames
