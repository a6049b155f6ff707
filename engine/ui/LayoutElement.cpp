#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <climits>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  LayoutRebuilder::MarkDirty();
}
void LayoutElement::SetIgnoreLayout(bool value) {
  if (mIgnoreLayout == value) return;
  mIgnoreLayout = value;
  LayoutRebuilder::MarkDirty();
}
void LayoutElement::SetMinWidth(float v) { Set(mMin[0], v); }
void LayoutElement::SetMinHeight(float v) { Set(mMin[1], v); }
void LayoutElement::SetPreferredWidth(float v) { Set(mPreferred[0], v); }
void LayoutElement::SetPreferredHeight(float v) { Set(mPreferred[1], v); }
void LayoutElement::SetFlexibleWidth(float v) { Set(mFlexible[0], v); }
void LayoutElement::SetFlexibleHeight(float v) { Set(mFlexible[1], v); }

namespace LayoutUtility {
namespace {
template <class Read>
float Combine(const RectTransform& rect, Read read) {
  const GameObject* go = rect.gameObject();
  if (!go) return 0;
  float best = 0;
  int bestPriority = INT_MIN;
  for (const auto& c : go->Components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    const auto* element = dynamic_cast<const ILayoutElement*>(c);
    if (!element) continue;
    const float value = read(*element);
    if (value < 0) continue;
    const int priority = element->layoutPriority();
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
  return best;
}
}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                   : Combine(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                    : Combine(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
  return std::max(preferred, GetMinSize(rect, axis));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                   : Combine(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }

bool IgnoresLayout(const RectTransform& rect) {
  const GameObject* go = rect.gameObject();
  if (!go) return false;
  for (const auto& c : go->Components())
    if (const auto* e = dynamic_cast<const LayoutElement*>(c); e && c->IsAlive() && e->enabled() && e->ignoreLayout())
      return true;
  return false;
}

}  // namespace LayoutUtility
}  // namespace engine
