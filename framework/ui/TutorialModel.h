#pragma once
// Which tutorials the player has finished, kept in the settings store under "pg-tuts" as a compact
// JSON array of names in the order they were finished. Every change is stored and saved at once.
// A stored text that cannot be read (a damaged store) is logged by its length, deleted, and the
// model starts with nothing finished: start-up goes on. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "framework/ioc/VGModel.h"

namespace VantrelGames::Tutorials {

class TutorialData;

class TutorialModel : public VGModel {
public:
  static constexpr const char* mKey = "pg-tuts";

  TutorialModel();

  // True for every name while `_Skip` is set; otherwise whether the name is listed (exact match).
  bool IsTutorialComplete(const std::string& name) const;
  // Appends the name (once) and stores the list.
  void MarkTutorialComplete(const std::string& name);
  // Removes the name, when listed, and stores the list.
  void UnMarkTutorialComplete(const std::string& name);
  // Forgets every finished tutorial and deletes the stored key.
  void ClearAll();

  bool IsTutorialPlaying() const { return _CurrentTutorialData != nullptr; }
  const std::vector<std::string>& Tutorials() const { return mTutorials; }

  // A development switch: every tutorial counts as finished and none is played.
  bool _Skip = false;
  // The tutorial being played; set and cleared by the player.
  std::shared_ptr<TutorialData> _CurrentTutorialData;

private:
  void Store();

  std::vector<std::string> mTutorials;
};

}  // namespace VantrelGames::Tutorials
