#pragma once
// A label localised by key: the text label on the same object shows Localization::Get(key). With no
// key set, the label's designed text is the key. The label refreshes on its first frame, whenever
// it is enabled again afterwards (so a label that was hidden during a language switch catches up),
// and on the refresh notice "OnLocalize" that Localization sends when a table has loaded; never
// per frame. Main thread only.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace VantrelGames::Locale {

class UILocalize : public engine::Component {
public:
  UILocalize();

  // The localisation key (set in the scene).
  std::string key;

  void OnLocalize();
  // Shows the text on the label; an empty text is ignored.
  void value(const std::string& text);
  bool started() const { return mStarted; }

  void OnEnable() override;
  void OnStart() override;

private:
  engine::Text* Label() const;
  bool mStarted = false;
};

// Makes the label component known to content ("UILocalize", field "key"). Idempotent.
void RegisterLocalisationComponents();

}  // namespace VantrelGames::Locale
