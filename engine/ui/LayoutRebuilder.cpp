#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool gDirty = true;
unsigned long gRebuilds = 0;

bool Usable(const Component& c) { return c.IsAlive() && c.enabled(); }

void CalculateInput(GameObject& node, int axis) {
  if (!node.activeInHierarchy()) return;
  for (size_t i = 0; i < node.ChildCount(); ++i) CalculateInput(*node.GetChild(i), axis);
  for (const auto& c : node.Components()) {
    if (!Usable(*c)) continue;
    if (auto* e = ComponentCast<ILayoutElement>(c)) {
      if (axis == 0)
        e->CalculateLayoutInputHorizontal();
      else
        e->CalculateLayoutInputVertical();
    }
  }
}

void SetLayout(GameObject& node, int axis) {
  if (!node.activeInHierarchy()) return;
  for (int ownFirst = 1; ownFirst >= 0; --ownFirst) {
    for (const auto& c : node.Components()) {
      if (!Usable(*c)) continue;
      auto* controller = ComponentCast<ILayoutController>(c);
      if (!controller || controller->ControlsOwnSize() != bool(ownFirst)) continue;
      if (axis == 0)
        controller->SetLayoutHorizontal();
      else
        controller->SetLayoutVertical();
    }
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) SetLayout(*node.GetChild(i), axis);
}

void Rebuild(GameObject& root) {
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInput(root, axis);
    SetLayout(root, axis);
  }
}
}  // namespace

void LayoutRebuilder::MarkDirty() { gDirty = true; }
bool LayoutRebuilder::IsDirty() { return gDirty; }
unsigned long LayoutRebuilder::RebuildCount() { return gRebuilds; }

void LayoutRebuilder::RebuildAll() {
  if (!gDirty) {
    for (const LayoutGroup* group : LayoutGroup::All()) {
      if (group->IsAlive() && group->IsActiveAndEnabled() && group->ChildrenChanged()) {
        gDirty = true;
        break;
      }
    }
    if (!gDirty) return;
  }
  for (Canvas* canvas : Canvas::SortedLayers())
    if (canvas->isRootCanvas() && canvas->gameObject()) Rebuild(*canvas->gameObject());
  for (LayoutGroup* group : LayoutGroup::All()) group->RememberChildren();
  ++gRebuilds;
  // What the layout itself set is not a change to lay out again.
  gDirty = false;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  if (root.gameObject()) Rebuild(*root.gameObject());
}

}  // namespace engine
