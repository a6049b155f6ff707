/*
 * Stores layout sizes set by hand and works out what a node asks for from all its layout elements.
 * The setters mark the layout dirty when a value really changes. The size queries visit the node's
 * live, enabled elements and feed their answers to `Best`, one for each kind of size, so a node's
 * minimum and preferred size may come from different components.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <climits>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Set(float& field, float value) {
  // Writing the same value again costs no new layout pass.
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
// Of the values with an opinion (not negative), the one of highest priority, and among equals the
// largest.
struct Best {
  float value = 0;
  // The lowest possible priority lets the first real offer win whatever its own priority is;
  // without an offer the value stays 0.
  int priority = INT_MIN;
  // Offers of 50 at priority 0, then 30 and 40 at priority 1, end at 40: the higher priority
  // replaces the 50, and the tie takes the larger.
  void Offer(float v, int p) {
    if (v < 0) return;
    if (p > priority) {
      value = v;
      priority = p;
    } else if (p == priority) {
      value = std::max(value, v);
    }
  }
};

// Calls `visit` for each live, enabled layout element on the node.
template <class Visit>
void EachElement(const RectTransform& rect, Visit visit) {
  const GameObject* go = rect.gameObject();
  // A rect without a node visits nothing, so its sizes all come out as 0.
  if (!go) return;
  for (const auto& c : go->Components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    if (const auto* element = ComponentCast<const ILayoutElement>(c)) visit(*element);
  }
}

template <class Read>
float Combine(const RectTransform& rect, Read read) {
  Best best;
  EachElement(rect, [&](const ILayoutElement& e) {
    const float value = read(e);
    if (value >= 0) best.Offer(value, e.layoutPriority());
  });
  return best.value;
}
}  // namespace

Sizes GetSizes(const RectTransform& rect, int axis) {
  Best min, preferred, flexible;
  EachElement(rect, [&](const ILayoutElement& e) {
    const float m = axis == 0 ? e.minWidth() : e.minHeight();
    const float p = axis == 0 ? e.preferredWidth() : e.preferredHeight();
    const float f = axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    // An element silent on this axis is not asked for its priority.
    if (m < 0 && p < 0 && f < 0) return;
    const int priority = e.layoutPriority();
    min.Offer(m, priority);
    preferred.Offer(p, priority);
    flexible.Offer(f, priority);
  });
  // A minimum of 80 with a preferred size of 50 gives a preferred size of 80; the flexible size is
  // left as it is.
  return {min.value, std::max(preferred.value, min.value), flexible.value};
}

float GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                   : Combine(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                    : Combine(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
  // Applies the same floor as `GetSizes`, so both ways of asking agree.
  return std::max(preferred, GetMinSize(rect, axis));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Combine(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                   : Combine(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }

// Only `LayoutElement` components can opt out, and one that is alive and enabled is enough,
// whatever its priority. A rect without a node is not ignored.
bool IgnoresLayout(const RectTransform& rect) {
  const GameObject* go = rect.gameObject();
  if (!go) return false;
  for (const auto& c : go->Components())
    if (const auto* e = ComponentCast<const LayoutElement>(c); e && c->IsAlive() && e->enabled() && e->ignoreLayout())
      return true;
  return false;
}

}  // namespace LayoutUtility
}  // namespace engine
