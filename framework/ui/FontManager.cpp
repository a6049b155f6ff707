/*
 * Keeps one lazily loaded font table in a function-local state and searches it by language. The
 * first `Instance` call runs the source and later ones return the stored result. Setting a source
 * or resetting clears that result, so the next `Instance` loads again.
 */
#include "framework/ui/FontManager.h"

#include "framework/core/VDebug.h"

namespace VantrelGames {

namespace {
struct State {
  FontManager::AssetSource source;
  std::shared_ptr<FontManager> asset;
  bool loaded = false;
};
State& Shared() {
  static State state;
  return state;
}
const char* LanguageName(Language language) {
  switch (language) {
    case Language::None: return "None";
    case Language::English: return "English";
    case Language::Hindi: return "Hindi";
    case Language::Kannada: return "Kannada";
    case Language::Telugu: return "Telugu";
    case Language::End: return "End";
  }
  return "None";
}
}  // namespace

void FontManager::SetAssetSource(AssetSource source) {
  Shared().source = std::move(source);
  Reset();
}

void FontManager::Reset() {
  // Drops only this reference: a pointer from `Instance` dangles if it was the last.
  Shared().asset.reset();
  Shared().loaded = false;
}

FontManager* FontManager::Instance() {
  State& state = Shared();
  if (!state.loaded) {
    // Marked before the outcome is known, so a failed load is logged once and not retried.
    state.loaded = true;
    state.asset = state.source ? state.source() : nullptr;
    if (!state.asset) VDebug::LogException("Could not find FontManager asset under Resources folder", Priority::High);
  }
  return state.asset.get();
}

std::optional<std::string> FontManager::GetFont(Language language) const {
  // With two entries for one language, the first wins.
  for (const FontAsset& font : _Fonts)
    if (font._Language == language) return font._Font;
  VDebug::LogException(std::string("Could not find ") + LanguageName(language) + " in FontManager asset",
                       Priority::High);
  return std::nullopt;
}

}  // namespace VantrelGames
