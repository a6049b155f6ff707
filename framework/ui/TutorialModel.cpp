/*
 * Reads the finished names from the settings store once, in the constructor, and answers from
 * memory after that. Marking and unmarking change the list first and then rewrite the whole of it
 * through Store. Clearing deletes the key instead, so the next construction takes the early return
 * and starts empty.
 */
#include "framework/ui/TutorialModel.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"

namespace VantrelGames::Tutorials {

TutorialModel::TutorialModel() {
  if (!engine::Prefs::HasKey(mKey)) return;
  const std::string stored = engine::Prefs::GetString(mKey);
  if (!ExtensionMethods::TryFromJson(stored, mTutorials)) {
    // The text itself stays out of the log: only its size says what was there.
    VDebug::LogError("Stored tutorial status (" + std::to_string(stored.size()) +
                         " characters) is not readable; starting with none complete",
                     Mask::Tutorials, Priority::High);
    // Empties whatever the failed parse may have left in the list; deleting the key keeps the same
    // text from failing again at the next start.
    mTutorials.clear();
    engine::Prefs::DeleteKey(mKey);
    engine::Prefs::Save();
    return;
  }
  VDebug::Log("Total tutorials complete so far : " + std::to_string(mTutorials.size()), Mask::Tutorials);
}

bool TutorialModel::IsTutorialComplete(const std::string& name) const {
  // `_Skip` only overrides the answer. The list stays as it was, so switching it off brings the
  // real answers back.
  const bool complete = _Skip || std::find(mTutorials.begin(), mTutorials.end(), name) != mTutorials.end();
  if (VDebug::CanLog(Mask::Tutorials, Priority::Low))
    VDebug::Log("IsTutorialComplete : " + name + " : " + (complete ? "True" : "False"), Mask::Tutorials);
  return complete;
}

void TutorialModel::MarkTutorialComplete(const std::string& name) {
  // A name already listed causes no write and keeps its place in the order.
  if (std::find(mTutorials.begin(), mTutorials.end(), name) != mTutorials.end()) return;
  VDebug::Log("Marking " + name + " as completed.", Mask::Tutorials);
  mTutorials.push_back(name);
  Store();
}

void TutorialModel::UnMarkTutorialComplete(const std::string& name) {
  auto listed = std::find(mTutorials.begin(), mTutorials.end(), name);
  if (listed == mTutorials.end()) return;
  VDebug::Log("UnMarking " + name + " as completed.", Mask::Tutorials);
  mTutorials.erase(listed);
  Store();
}

void TutorialModel::ClearAll() {
  VDebug::Log("Clearing tutorial status. " + std::to_string(mTutorials.size()) + " completed so far.", Mask::Tutorials);
  mTutorials.clear();
  engine::Prefs::DeleteKey(mKey);
  engine::Prefs::Save();
}

// Unmarking the last name stores an empty list here; the key itself stays.
void TutorialModel::Store() {
  engine::Prefs::SetString(mKey, ExtensionMethods::ToJson(mTutorials));
  engine::Prefs::Save();
  VDebug::Log("Tutorials status saved, complete so far : " + std::to_string(mTutorials.size()), Mask::Tutorials);
}

}  // namespace VantrelGames::Tutorials
