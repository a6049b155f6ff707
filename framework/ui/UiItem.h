#pragma once
// Base of every widget: wraps the node's label, image, raw picture, button and keyframe animation
// behind one interface: texts (ellipsis and lengths counted in code points), pictures, colours,
// visibility and interactivity with dependent node states, and the click path.
//
// The click path, in this order: ignored while the global click block is set; the widget's OnClick
// animation starts; the block is set now and cleared after `_InvokeDelay` seconds of real time;
// the click event is raised after `_InvokeDelay` seconds of game time; the click sound plays.
// Missing components are logged and the operation is skipped. Main thread only.
#include <any>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventData.h"
#include "framework/services/Utilities.h"  // MimeTypeId
#include "framework/ioc/ComponentBases.h"
#include "framework/ui/AudioVars.h"
#include "framework/ui/FontManager.h"

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class Texture2D;
}  // namespace engine

namespace VantrelGames {

namespace UI::Animations {
class UiAnim;
}
class UiBase;
class UiItem;

enum class ObjectStateType : int32_t { Visible = 0, Invisible = 1, Interactable = 2, Noninteractable = 3 };
enum class TriggerStateType : int32_t { OnEnable = 2, OnDisable = 4, OnSetInteracive = 8, OnSetNonInteractive = 16 };

struct ObjectStateData {
  ObjectStateType _ObjectState = ObjectStateType::Visible;
  engine::Handle<engine::GameObject> _GameObject;
  int32_t _TriggerState = 0;  // TriggerStateType bits
};

// List-row data a widget holds (list screens).
class UiItemData {
public:
  UiItemData() = default;
  explicit UiItemData(int index) : _Index(index) {}
  UiItemData(int index, UiItem* item);
  virtual ~UiItemData() = default;
  UiItem* GetItem() const;
  virtual void Destroy() {}

  engine::Handle<UiItem> _Item;
  int _Index = -1;
};

// The widget's click event; carries the widget.
using CGClickEvent = engine::Event<UiItem*>;

class UiItem : public BaseBehaviour,
               public engine::IPointerEnterHandler,
               public engine::IPointerExitHandler,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler {
public:
  UiItem();

  std::vector<ObjectStateData> _ObjStatesArray;
  bool _Visible = true;
  bool _UpdateFont = true;
  bool _UnloadTexture = true;
  engine::Handle<engine::Text> _TextItem;
  engine::Handle<engine::Image> _Image;
  engine::Handle<engine::RawImage> _RawImage;
  bool _IsTextureEncrypted = false;
  bool _ResizeToFitImage = false;
  float _InvokeDelay = 0.5f;
  Audio::AudioVars _ClickSound;
  engine::Handle<UI::Animations::UiAnim> _UiAnim;
  engine::Handle<engine::Button> _Button;
  CGClickEvent _OnClick;
  std::any _UserData;
  std::string _ID;
  bool _IsEllipsis = false;
  int32_t _MaxCharsAllowed = 32767;
  std::string mRawUrl;
  MimeTypeId mMimeTypeId = MimeTypeId::None;

  const std::any& ExposeData() const { return _UserData; }
  UI::Animations::UiAnim* pAnimator() const;
  UiBase* ParentUI() const;
  engine::RectTransform* rectTransform() const;

  virtual void OnClicked();
  virtual void PlaySound(Audio::AudioVars& audioVars) { audioVars.Play(); }
  virtual void SendClickEvent();
  // Raises the click event at once: no block, no delay, no sound.
  void PerformClick();

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerUp(engine::PointerEventData&) override {}

  virtual void SetVisibility(bool isVisible);
  virtual void SetInteractive(bool isInteractive);
  virtual bool IsInteractive() const;
  // The image's enabled flag; without an image the label's; with neither, false.
  virtual bool IsVisible() const;

  // Shown when the number has a value and (showZero or it is not 0).
  virtual void SetText(std::optional<int> inNum, bool showZero);
  virtual void SetText(const std::string& inString);
  virtual void SetTextIfNotNull(const std::optional<std::string>& inString);
  virtual void SetText(const std::optional<std::string>& inString, bool disableIfNull);
  // The text of the key in the current language (the key itself until a localiser is set, as when
  // no table is loaded).
  virtual void SetLocaleText(const std::string& inLocaleKey);
  using Localizer = std::function<std::string(const std::string& key)>;
  static void SetLocalizer(Localizer localizer);
  // The current language, whose font widgets take when created (`_UpdateFont`).
  static inline Language sLanguage = Language::English;
  virtual std::string GetText() const;
  bool HasText() const;

  virtual void SetSprite(std::shared_ptr<engine::Sprite> inSprite, bool disableImageIfNull);
  std::shared_ptr<engine::Sprite> GetSprite() const;
  virtual void SetTexture(std::shared_ptr<engine::Texture2D> texture);

  virtual void PlayAnim(const std::string& animName, bool playIfNoAnimIsPlaying = false, float delay = 0);
  virtual void PlayAnimReverse(const std::string& animName);
  virtual void StopAnim(const std::string& animName);
  virtual void OnAnimDone(const std::string&) {}
  virtual void DisableGameObject();
  virtual void EnableGameObject();
  virtual engine::Color GetColor() const;
  virtual void SetColor(engine::Color inColor);
  virtual void SetColor(engine::Color imageColor, engine::Color textColor);

  // The rectangle's width and height; writing sets the size delta's x or y.
  float Width() const;
  float Height() const;
  void SetWidth(float width);
  void SetHeight(float height);
  engine::Vector2 Size() const;
  // The rectangle; writing sets the size delta to its size and the local position to its place.
  engine::Rect GetRect() const;
  void SetRect(const engine::Rect& rect);

  void SetUserData(std::shared_ptr<UiItemData> userData) { mUserData = std::move(userData); }
  const std::shared_ptr<UiItemData>& GetUserData() const { return mUserData; }
  void SetParent(engine::GameObject* parent);
  void SetParent(engine::GameObject* parent, engine::Vector2 anchoredPosition, engine::Vector3 localScale,
                 bool worldPositionStays);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

protected:
  void ApplyState(TriggerStateType trigger);

private:
  std::string ObjectPath() const;

  engine::Handle<UiBase> mParentUI;
  std::shared_ptr<UiItemData> mUserData;
};

}  // namespace VantrelGames
