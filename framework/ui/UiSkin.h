#pragma once
// Button skins: the skin table (a settings asset of the built-in resources named "UiSkinData",
// loaded once through the asset source the content layer provides) and the component that puts a
// named skin on its node's image, button and first label. A missing skin is logged with its name
// and nothing changes. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
class Sprite;
}

namespace VantrelGames {

struct Skin {
  std::string _Name = "Default";
  std::shared_ptr<engine::Sprite> _ButtonSprite;
  engine::SpriteState _SpriteState;
  engine::Color _ImageColor{1, 1, 1, 1};
  engine::ColorBlock _ColorBlock;
  engine::Color _TextColor{0, 0, 0, 1};
  std::string _Font;  // empty: the skin has no font
  engine::FontStyle _FontStyle = engine::FontStyle::Normal;
  int _FontSize = 14;
};

class UiSkinData {
public:
  std::vector<Skin> _Skins;

  using AssetSource = std::function<std::shared_ptr<UiSkinData>()>;
  static void SetAssetSource(AssetSource source);
  static UiSkinData* pInstance();
  // The first skin of exactly that name, or null.
  static const Skin* GetSkin(const std::string& skinName);
};

class UiSkinHandler : public engine::Component {
public:
  std::string _SkinName = "Default";
  bool _OverrideFont = false;
  bool _OverrideFontColor = false;
  bool _OverrideFontSize = false;
  bool _OverrideFontStyle = false;

  void SetSkin() { ApplySkin(); }
  void ApplySkin();

  void OnCreate() override { ApplySkin(); }
};

}  // namespace VantrelGames
