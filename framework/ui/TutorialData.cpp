/*
 * Turns a tutorial asset's JSON text into a TutorialData and stamps it with the caller's name,
 * which the JSON fields do not include; unreadable text gives null.
 */
#include "framework/ui/TutorialData.h"

#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"

namespace VantrelGames::Tutorials {

std::shared_ptr<TutorialData> TutorialData::Read(const std::string& name, const std::string& text) {
  auto data = std::make_shared<TutorialData>();
  if (!ExtensionMethods::TryFromJson(text, *data)) {
    VDebug::LogError("Tutorial " + name + " is not readable", Mask::Tutorials, Priority::High);
    return nullptr;
  }
  data->name = name;
  return data;
}

}  // namespace VantrelGames::Tutorials
