#pragma once
// The per-language font table, a settings asset of the built-in resources named "FontManager",
// loaded once on first use through the asset source the content layer provides. Fonts are font
// family names. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/localisation/Language.h"

namespace VantrelGames {

struct FontAsset {
  std::string _Name;
  Language _Language = Language::None;
  std::string _Font;
};

class FontManager {
public:
  std::vector<FontAsset> _Fonts;

  // Gives the asset, or null when it is missing.
  using AssetSource = std::function<std::shared_ptr<FontManager>()>;
  static void SetAssetSource(AssetSource source);
  // Forgets the loaded asset (a fresh start).
  static void Reset();

  // Null (logged) when the asset is missing.
  static FontManager* Instance();
  // The font of the language; none (logged) when the table has no entry for it.
  std::optional<std::string> GetFont(Language language) const;
};

}  // namespace VantrelGames
