#pragma once
// The debug mail service's one piece of set-up: the Java class name of the main activity, through
// which a mail would be handed to the device. Init keeps a non-empty name and otherwise the one it
// had; it does nothing else. Main thread.
#include <string>

namespace VantrelGames {

class DebugEmail {
public:
  static void Init(const std::string& mainActivity);
  static const std::string& MainActivity();
  // Tests: back to no name.
  static void Reset();
};

}  // namespace VantrelGames
