/*
 * Scrolls a wide label by moving it and one copy together, placing each behind the other as it
 * leaves the frame. Compute measures the label, prepares the copy and schedules the start, and
 * runs again when the label's text changes. The component's enabled flag is the scrolling switch:
 * Compute turns it off and StartScrolling turns it on.
 */
#include "framework/ui/UiTextScroller.h"

#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/RectTransformExtensions.h"

namespace VantrelGames {

namespace {
using TextChanged = engine::Event<engine::Text*>::Handler;
}

void UiTextScroller::OnCreate() {
  RegisterOperation("StartScrolling", [this] { StartScrolling(); });
  if (!_TextItem && gameObject()->ChildCount() > 0) _TextItem = engine::RectTransform::Of(gameObject()->GetChild(0));
  if (!_Parent)
    if (engine::GameObject* parent = gameObject()->GetParent()) _Parent = engine::RectTransform::Of(parent);
}

void UiTextScroller::OnStart() {
  SetEnabled(false);
  Compute();
}

// The label is watched while the marquee's node is active, scrolling or not.
void UiTextScroller::OnEnable() { Listen(true); }
void UiTextScroller::OnDisable() {
  // Compute disables the component to halt the scroll, so being disabled must not by itself end
  // the listening, or a later text change would go unseen.
  if (!gameObject()->activeInHierarchy()) Listen(false);
}
void UiTextScroller::OnDestroy() { Listen(false); }

void UiTextScroller::Listen(bool on) {
  // Keeps Add and Remove in pairs, since OnDisable and OnDestroy may both ask to stop.
  if (on == mListening) return;
  mListening = on;
  if (on)
    engine::Text::TextChanged().Add(TextChanged(this, &UiTextScroller::OnTextChanged));
  else
    engine::Text::TextChanged().Remove(TextChanged(this, &UiTextScroller::OnTextChanged));
}

void UiTextScroller::OnTextChanged(engine::Text* text) {
  const engine::RectTransform* label = _TextItem.Get();
  // The comparison also keeps the copy's own text change, made in Compute, from leading back into
  // Compute.
  if (!text || !label || text->gameObject() != label->gameObject()) return;
  Compute();
}

void UiTextScroller::Compute() {
  SetEnabled(false);
  engine::RectTransform* label = _TextItem.Get();
  const engine::RectTransform* frame = _Parent.Get();
  if (!label || !frame) return;
  const engine::Text* text = label->gameObject()->GetComponent<engine::Text>();
  // A label without a Text counts as 0 wide, so with a frame width of zero or more it leaves at
  // the test below, before text is read.
  mWidth = text ? text->preferredWidth() : 0;
  mParentRect = RectTransformExtensions::WorldRect(frame);
  engine::RectTransform* copy = _TextItemCloned.Get();
  if (!(mWidth > mParentRect.width)) {
    if (copy) copy->gameObject()->SetActive(false);
    return;
  }
  if (!copy) {
    engine::GameObject* made = engine::CopyObject(*label->gameObject(), gameObject());
    copy = made ? engine::RectTransform::Of(made) : nullptr;
    if (!copy) return;
    _TextItemCloned = copy;
  } else if (auto* copied = copy->gameObject()->GetComponent<engine::Text>()) {
    copied->SetText(text->text());
  }
  copy->gameObject()->SetActive(true);
  copy->gameObject()->SetName(label->gameObject()->GetName() + "-Clone");
  const engine::Vector3 at = label->localPosition();
  // A label at x 0 that is 600 wide, with an offset of 200, puts the copy at 800.
  copy->SetLocalPosition({at.x + mWidth + _Offset, at.y, at.z});
  // A newer wide text replaces the pending start, so the delay counts from the latest one.
  CancelInvoke("StartScrolling");
  Invoke("StartScrolling", _StartDelay);
}

void UiTextScroller::StartScrolling() { SetEnabled(true); }

void UiTextScroller::Wrap(engine::RectTransform& copy, const engine::RectTransform& other, float direction) const {
  const engine::Vector3 o = other.localPosition();
  copy.SetLocalPosition({o.x + direction * (mWidth + _Offset), 0, o.z});
}

void UiTextScroller::OnUpdate() {
  engine::RectTransform* label = _TextItem.Get();
  engine::RectTransform* copy = _TextItemCloned.Get();
  if (!label || !copy) return;
  const float step = _Speed * engine::Time::deltaTime();
  for (engine::RectTransform* item : {label, copy}) {
    const engine::Vector3 p = item->localPosition();
    item->SetLocalPosition({p.x - step, p.y, p.z});
  }
  // Both have moved by now, so a wrapped item lands at the full spacing: with width 600, offset
  // 200 and the other at -100, it goes to 700.
  for (auto [item, other] : {std::pair{label, copy}, std::pair{copy, label}}) {
    const engine::Rect r = RectTransformExtensions::WorldRect(item);
    if (mParentRect.x > r.x + r.width)
      Wrap(*item, *other, 1);
    else if (r.x > mParentRect.x + mParentRect.width)
      Wrap(*item, *other, -1);
  }
}

}  // namespace VantrelGames
