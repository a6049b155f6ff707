/*
 * Keeps one skin table for the whole process and copies a named entry onto the components of a
 * node. ApplySkin asks GetSkin, which loads the table through pInstance on first use, so the asset
 * source has to be set before the first skin is applied.
 */
#include "framework/ui/UiSkin.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace VantrelGames {

namespace {
struct State {
  UiSkinData::AssetSource source;
  std::shared_ptr<UiSkinData> asset;
  // Kept apart from asset so that a load that gave null is remembered and not tried again.
  bool loaded = false;
};
State& Shared() {
  static State state;
  return state;
}
}  // namespace

// Also drops the table already loaded, so the next lookup loads from the new source. Skin pointers
// obtained earlier must not be kept across this call.
void UiSkinData::SetAssetSource(AssetSource source) {
  Shared() = State{std::move(source), nullptr, false};
}

UiSkinData* UiSkinData::pInstance() {
  State& state = Shared();
  if (!state.loaded) {
    // Set before the source runs, so a lookup made from inside the source gets null instead of
    // loading again without end.
    state.loaded = true;
    state.asset = state.source ? state.source() : nullptr;
  }
  return state.asset.get();
}

// The result points into _Skins and is valid only while that vector is not changed.
const Skin* UiSkinData::GetSkin(const std::string& skinName) {
  if (const UiSkinData* data = pInstance())
    for (const Skin& skin : data->_Skins)
      if (skin._Name == skinName) return &skin;
  return nullptr;
}

void UiSkinHandler::ApplySkin() {
  if (_SkinName.empty()) return;
  const Skin* skin = UiSkinData::GetSkin(_SkinName);
  if (!skin) {
    engine::Log::Error("Could not find skin " + _SkinName);
    return;
  }
  engine::Image* image = GetComponent<engine::Image>();
  if (image) {
    image->SetSprite(skin->_ButtonSprite);
    image->SetColor(skin->_ImageColor);
    if (image->enabled()) {  // off and on again, so that it redraws
      image->SetEnabled(false);
      image->SetEnabled(true);
    }
  }
  if (engine::Button* button = GetComponent<engine::Button>()) {
    // With a button on the node the image goes back to white, so _ImageColor stays only on nodes
    // without one.
    if (image) image->SetColor({1, 1, 1, 1});
    if (button->transition == engine::Selectable::Transition::SpriteSwap) {
      button->SetTargetGraphic(image);
      button->spriteState = skin->_SpriteState;
    } else if (button->transition == engine::Selectable::Transition::ColorTint) {
      button->colors = skin->_ColorBlock;
    }
  }
  if (engine::Text* label = gameObject()->GetComponentInChildren<engine::Text>(true)) {
    if (!_OverrideFontColor) label->SetColor(skin->_TextColor);
    // A skin without a font leaves the label's own in place, even when the override is off.
    if (!_OverrideFont && !skin->_Font.empty()) label->SetFont(skin->_Font);
    if (!_OverrideFontStyle) label->SetFontStyle(skin->_FontStyle);
    if (!_OverrideFontSize) label->SetFontSize(static_cast<float>(skin->_FontSize));
  }
}

}  // namespace VantrelGames
