#pragma once
// Requests to save a file somewhere the player can find it outside the app. The framework binds no
// command to them; a game that wants the behaviour binds its own handler.
#include <string>

#include "framework/ioc/Signal.h"

namespace VantrelGames {

// The file's address and a flag; the zoomable picture view passes true.
class SigSaveFileToGallery : public IOC::Signal<std::string, bool> {};

}  // namespace VantrelGames
