/*
 * Finds the components of one node and drives them through handles, keeping those that were set
 * beforehand. A click passes from the button's event to OnClicked, which schedules a call by name
 * that ends in `_OnClick`. Enabling, disabling and setting interactivity all feed `ApplyState`,
 * which can carry the change on to other nodes and widgets. The localiser is shared by all
 * widgets.
 */
#include "framework/ui/UiItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "framework/core/VDebug.h"
#include "framework/text/Unicode.h"
#include "framework/ui/GuiManager.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiBase.h"

namespace VantrelGames {

using UI::Animations::UiAnim;
using UI::Animations::UiAnimBase;

UiItemData::UiItemData(int index, UiItem* item) : _Item(item), _Index(index) {}
UiItem* UiItemData::GetItem() const { return _Item.Get(); }

UiItem::UiItem() {
  // OnClicked passes this name to Invoke, so the two strings must stay equal. The lambda makes a
  // virtual call when it runs, so a subclass's SendClickEvent is reached although the registration
  // happens in this constructor.
  RegisterOperation("SendClickEvent", std::function<void()>([this] { SendClickEvent(); }));
}

UiAnim* UiItem::pAnimator() const { return _UiAnim.Get(); }
UiBase* UiItem::ParentUI() const { return mParentUI.Get(); }
engine::RectTransform* UiItem::rectTransform() const { return engine::RectTransform::Of(gameObject()); }

std::string UiItem::ObjectPath() const { return gameObject() ? gameObject()->Path() : std::string("null"); }

void UiItem::OnCreate() {
  BaseBehaviour::OnCreate();
  engine::GameObject* node = gameObject();
  // Image, picture and label may sit on a descendant, while the animation and the button are
  // looked for on the node itself.
  if (!_Image) _Image = node->GetComponentInChildren<engine::Image>(true);
  if (!_RawImage) _RawImage = node->GetComponentInChildren<engine::RawImage>(true);
  if (!_TextItem) _TextItem = node->GetComponentInChildren<engine::Text>(true);
  if (!_UiAnim) _UiAnim = node->GetComponent<UiAnim>();
  if (!_Button) _Button = node->GetComponent<engine::Button>();
  // The label keeps its own font when `_UpdateFont` is off, when there is no font manager, or when
  // that has no font for the language.
  if (engine::Text* label = _TextItem.Get(); label && _UpdateFont)
    if (const FontManager* fonts = FontManager::Instance())
      if (std::optional<std::string> font = fonts->GetFont(sLanguage)) label->SetFont(*font);
  if (engine::Button* button = _Button.Get())
    button->onClick.Add(engine::Event<>::Handler(this, &UiItem::OnClicked, "OnClicked"));
  mParentUI = node->GetComponentInParent<UiBase>();
  // `_Visible` overrides the active flag the node came with.
  SetVisibility(_Visible);
}

void UiItem::OnEnable() { ApplyState(TriggerStateType::OnEnable); }

void UiItem::OnDisable() {
  // The hierarchy check tells a hidden node from a component switched off on a node that still
  // shows; in the second case the pointer may still be over it, so the mark stays.
  if (UiBase::pMouseOverItem() == this && !gameObject()->activeInHierarchy()) UiBase::SetMouseOverItem(nullptr);
  ApplyState(TriggerStateType::OnDisable);
}

void UiItem::ApplyState(TriggerStateType trigger) {
  const auto bits = static_cast<int32_t>(trigger);
  for (const ObjectStateData& state : _ObjStatesArray) {
    engine::GameObject* target = state._GameObject.Get();
    // A `_TriggerState` of 6 (2 + 4) answers to OnEnable and OnDisable: 6 & 2 is 2 and 6 & 4 is 4,
    // while 6 & 8 is 0 and is skipped. A state left at 0 matches no trigger.
    if (!target || (state._TriggerState & bits) != bits) continue;
    switch (state._ObjectState) {
      case ObjectStateType::Visible: target->SetActive(true); break;
      case ObjectStateType::Invisible: target->SetActive(false); break;
      case ObjectStateType::Interactable:
      case ObjectStateType::Noninteractable:
        // SetInteractive runs the target's own `ApplyState`, so a change can travel from widget to
        // widget. The links must not lead back to a widget already changed by the same trigger, as
        // nothing here ends such a round.
        if (UiItem* item = target->GetComponent<UiItem>())
          item->SetInteractive(state._ObjectState == ObjectStateType::Interactable);
        break;
    }
  }
}

void UiItem::OnClicked() {
  if (GuiManager::pBlockClickEvents()) return;
  // Without an animation of this category the click still goes through; the block, the event and
  // the sound do not depend on it.
  if (UiAnim* anim = _UiAnim.Get())
    if (const UiAnimBase* click = anim->FirstOf(UiAnimBase::Category::OnClick)) anim->Play(click->_Name);
  if (GuiManager* manager = GuiManager::pInstance()) manager->WaitAndEnable(_InvokeDelay);
  Invoke("SendClickEvent", _InvokeDelay);
  PlaySound(_ClickSound);
}

void UiItem::SendClickEvent() { _OnClick.Raise(this); }

void UiItem::PerformClick() { SendClickEvent(); }

void UiItem::OnPointerEnter(engine::PointerEventData&) { UiBase::SetMouseOverItem(this); }

void UiItem::OnPointerExit(engine::PointerEventData&) { UiBase::SetMouseOverItem(nullptr); }

void UiItem::SetVisibility(bool isVisible) {
  _Visible = isVisible;
  gameObject()->SetActive(isVisible);
}

void UiItem::SetInteractive(bool isInteractive) {
  if (engine::Button* button = _Button.Get()) button->SetInteractable(isInteractive);
  // Applied on each call, even when the value is unchanged or there is no button, so a widget
  // without one can still switch its dependent nodes.
  ApplyState(isInteractive ? TriggerStateType::OnSetInteracive : TriggerStateType::OnSetNonInteractive);
}

bool UiItem::IsInteractive() const {
  const engine::Button* button = _Button.Get();
  return button && button->interactable();
}

// Looks at the components' enabled flags, not at the node's active state. SetVisibility switches
// the node and leaves these flags alone; SetSprite can change the image's.
bool UiItem::IsVisible() const {
  if (const engine::Image* image = _Image.Get()) return image->enabled();
  if (const engine::Text* text = _TextItem.Get()) return text->enabled();
  return false;
}

void UiItem::SetText(std::optional<int> inNum, bool showZero) {
  const bool shown = inNum.has_value() && (showZero || *inNum != 0);
  // Hides the whole node instead of emptying the label: the old text stays in it until the next
  // number that is shown.
  gameObject()->SetActive(shown);
  if (shown) SetText(std::to_string(*inNum));
}

void UiItem::SetText(const std::string& inString) {
  engine::Text* label = _TextItem.Get();
  if (!label) {
    VDebug::LogWarning("_TextItem is null on : " + ObjectPath(), Mask::UI, Priority::Mid);
    return;
  }
  // Lengths count code points, so a cut never splits a character.
  if (_IsEllipsis && _MaxCharsAllowed >= 0 && Unicode::Length(inString) > static_cast<size_t>(_MaxCharsAllowed)) {
    const std::u32string points = Unicode::ToCodePoints(inString);
    // With `_MaxCharsAllowed` at 5, "Hello" stays whole and "Hello!" becomes "Hello...": the dots
    // come on top of the limit. A negative limit turns the cut off.
    label->SetText(Unicode::FromCodePoints(std::u32string_view(points).substr(0, static_cast<size_t>(_MaxCharsAllowed))) +
                   "...");
    return;
  }
  label->SetText(inString);
}

void UiItem::SetTextIfNotNull(const std::optional<std::string>& inString) {
  engine::Text* label = _TextItem.Get();
  if (!label) return;
  if (!inString || inString->empty()) {
    // Hides the label's node, which may be a child, where the overload with `disableIfNull` hides
    // the widget's own node.
    label->gameObject()->SetActive(false);
    return;
  }
  label->gameObject()->SetActive(true);
  label->SetText(*inString);
}

void UiItem::SetText(const std::optional<std::string>& inString, bool disableIfNull) {
  if (!inString || inString->empty()) {
    // Without `disableIfNull` an empty string changes nothing: the earlier text and visibility
    // stay.
    if (disableIfNull) gameObject()->SetActive(false);
    return;
  }
  if (engine::Text* label = _TextItem.Get()) {
    gameObject()->SetActive(true);
    label->SetText(*inString);
  }
}

namespace {
UiItem::Localizer& CurrentLocalizer() {
  // Built on first use, so a localiser can be set even during another source file's static
  // initialisation.
  static UiItem::Localizer localizer;
  return localizer;
}
}  // namespace

void UiItem::SetLocalizer(Localizer localizer) { CurrentLocalizer() = std::move(localizer); }

void UiItem::SetLocaleText(const std::string& inLocaleKey) {
  const Localizer& localize = CurrentLocalizer();
  // Goes through SetText, so the ellipsis limit applies to the translated text, not to the key.
  // Setting another localiser later does not revisit texts already written.
  SetText(localize ? localize(inLocaleKey) : inLocaleKey);
}

std::string UiItem::GetText() const {
  if (const engine::Text* label = _TextItem.Get()) return label->text();
  // A missing label is logged as an error here; HasText answers false for it without logging.
  engine::Log::Error("_TextItem is null on : " + ObjectPath());
  return {};
}

bool UiItem::HasText() const {
  const engine::Text* label = _TextItem.Get();
  return label && !label->text().empty();
}

void UiItem::SetSprite(std::shared_ptr<engine::Sprite> inSprite, bool disableImageIfNull) {
  // An item whose node has not been active yet has not looked for its image: the sprite still
  // belongs on it, to be seen once the node is shown.
  if (!_Image && gameObject()) _Image = gameObject()->GetComponentInChildren<engine::Image>(true);
  engine::Image* image = _Image.Get();
  if (!image) return;
  // Noted before the move below, which leaves `inSprite` null; testing it afterwards would disable
  // the image on every call with `disableImageIfNull`.
  const bool present = inSprite != nullptr;
  image->SetSprite(std::move(inSprite));
  if (disableImageIfNull) image->SetEnabled(present);
}

std::shared_ptr<engine::Sprite> UiItem::GetSprite() const {
  const engine::Image* image = _Image.Get();
  return image ? image->sprite() : nullptr;
}

void UiItem::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
  engine::RawImage* picture = _RawImage.Get();
  if (!picture) return;
  picture->SetTexture(texture);
  // A null texture is still assigned but leaves the size alone. A 256 by 128 texture sets the size
  // delta to (256, 128) and discards any earlier anchored offset.
  if (_ResizeToFitImage && texture) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(picture->gameObject())) {
      rect->SetSizeDelta({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
      rect->SetAnchoredPosition({0, 0});
    }
  }
}

void UiItem::PlayAnim(const std::string& animName, bool playIfNoAnimIsPlaying, float delay) {
  UiAnim* anim = _UiAnim.Get();
  // With `playIfNoAnimIsPlaying` set, a request made during another animation is dropped, not
  // queued.
  if (!anim || (playIfNoAnimIsPlaying && anim->IsAnyAnimPlaying())) return;
  anim->Play(animName, delay);
}

void UiItem::PlayAnimReverse(const std::string& animName) {
  if (UiAnim* anim = _UiAnim.Get()) anim->PlayReverse(animName);
}

void UiItem::StopAnim(const std::string& animName) {
  if (UiAnim* anim = _UiAnim.Get()) {
    anim->Play(animName);
    anim->Play("Idle");
  }
}

void UiItem::DisableGameObject() { gameObject()->SetActive(false); }
void UiItem::EnableGameObject() { gameObject()->SetActive(true); }

engine::Color UiItem::GetColor() const {
  // The image wins when both exist. The one-colour SetColor writes to both, so they agree after
  // it. With neither, the result is opaque black.
  if (const engine::Image* image = _Image.Get()) return image->color();
  if (const engine::RawImage* picture = _RawImage.Get()) return picture->color();
  VDebug::LogException("Error! GetColor: _Image & _RawImage are null", Priority::High);
  return {0, 0, 0, 1};
}

void UiItem::SetColor(engine::Color inColor) {
  if (engine::Image* image = _Image.Get()) image->SetColor(inColor);
  if (engine::RawImage* picture = _RawImage.Get()) picture->SetColor(inColor);
}

void UiItem::SetColor(engine::Color imageColor, engine::Color textColor) {
  SetColor(imageColor);
  if (engine::Text* label = _TextItem.Get()) label->SetColor(textColor);
}

float UiItem::Width() const { return rectTransform() ? rectTransform()->rect().width : 0; }
float UiItem::Height() const { return rectTransform() ? rectTransform()->rect().height : 0; }

void UiItem::SetWidth(float width) {
  if (engine::RectTransform* rect = rectTransform()) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void UiItem::SetHeight(float height) {
  if (engine::RectTransform* rect = rectTransform()) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

// Reads the size delta, the value SetWidth and SetHeight write, whereas Width and Height read the
// computed rectangle.
engine::Vector2 UiItem::Size() const { return rectTransform() ? rectTransform()->sizeDelta() : engine::Vector2{}; }

engine::Rect UiItem::GetRect() const { return rectTransform() ? rectTransform()->rect() : engine::Rect{}; }

void UiItem::SetRect(const engine::Rect& rect) {
  engine::RectTransform* node = rectTransform();
  if (!node) return;
  node->SetSizeDelta({rect.width, rect.height});
  // The local depth is reset to 0 along with the move.
  node->SetLocalPosition({rect.x, rect.y, 0});
}

void UiItem::SetParent(engine::GameObject* parent) { SetParent(parent, {0, 0}, {1, 1, 1}, false); }

void UiItem::SetParent(engine::GameObject* parent, engine::Vector2 anchoredPosition, engine::Vector3 localScale,
                       bool worldPositionStays) {
  engine::Transform* node = engine::Transform::Of(gameObject());
  // Read before the parent changes, because afterwards the position would already be that under
  // the new parent.
  const engine::Vector3 world = node ? node->position() : engine::Vector3{};
  gameObject()->SetParent(parent);
  if (node && worldPositionStays) node->SetPosition(world);
  if (engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition(anchoredPosition);
  if (node) node->SetLocalScale(localScale);
}

}  // namespace VantrelGames
