#pragma once
// The names of the rendering quality levels the application offers, lowest first. The host build
// sets them; until then the three default levels are listed. Main thread only.
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
  static const std::vector<std::string>& names();
  static void SetNames(std::vector<std::string> names);
};

}  // namespace engine
