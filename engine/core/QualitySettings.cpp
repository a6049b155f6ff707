/*
 * Keeps one process-wide list of names, which the getter returns by reference and the setter
 * replaces as a whole.
 */
#include "engine/core/QualitySettings.h"

#include <utility>

namespace engine {

namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Low", "Medium", "High"};
  return names;
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() { return Names(); }
void QualitySettings::SetNames(std::vector<std::string> names) { Names() = std::move(names); }

}  // namespace engine
