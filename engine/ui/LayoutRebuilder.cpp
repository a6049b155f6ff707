#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool gDirty = true;
unsigned long gRebuilds = 0;
// The tree's change count when the groups' children were last found as they were laid out: while
// the tree is as it was then, they still are, and they are not looked at again.
uint64_t gChildrenSeenAt = ~uint64_t(0);
// Nodes whose sizes changed since the last rebuild (while the whole layout was not dirty): kept
// between frames, so that a frame allocates nothing for them.
std::vector<Handle<GameObject>> gDirtyElements;

bool Usable(const Component& c) { return c.IsAlive() && c.enabled(); }

// The node's own elements work out their sizes (from its children's, for a group).
void CalculateOwnInput(GameObject& node, int axis) {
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

// CalculateOwnInput after only what the node's children `changed` ask of it changed: a group reads
// those children's sizes again and keeps the others'. `taken[i]`: whether what a group took of
// `changed[i]` may have changed.
std::vector<bool> gGroupTook;
void CalculateOwnInputAfter(GameObject& node, const std::vector<const RectTransform*>& changed, int axis,
                            std::vector<bool>& taken) {
  taken.assign(changed.size(), false);
  for (const auto& c : node.Components()) {
    if (!Usable(*c)) continue;
    if (auto* group = ComponentCast<LayoutGroup>(c)) {
      group->ChildSizesChanged(changed, axis, gGroupTook);
      for (size_t i = 0; i < taken.size() && i < gGroupTook.size(); ++i) taken[i] = taken[i] || gGroupTook[i];
    } else if (auto* e = ComponentCast<ILayoutElement>(c)) {
      if (axis == 0)
        e->CalculateLayoutInputHorizontal();
      else
        e->CalculateLayoutInputVertical();
    }
  }
}

bool HasController(const GameObject& node) {
  for (const auto& c : node.Components())
    if (Usable(*c) && ComponentCast<ILayoutController>(c)) return true;
  return false;
}

void CalculateInput(GameObject& node, int axis) {
  if (!node.activeInHierarchy()) return;
  for (size_t i = 0; i < node.ChildCount(); ++i) CalculateInput(*node.GetChild(i), axis);
  CalculateOwnInput(node, axis);
}

// What SetOwnLayout ran: any controller, and one of the node's own size.
struct Ran {
  bool any = false;
  bool ownSize = false;
};

// The node's own controllers place and size it and its children (own-size controllers first).
Ran SetOwnLayout(GameObject& node, int axis) {
  const auto run = [axis](ILayoutController& controller) {
    if (axis == 0)
      controller.SetLayoutHorizontal();
    else
      controller.SetLayoutVertical();
  };
  // Most nodes have no controller, or only one kind: the others are looked for only when there are.
  Ran ran;
  bool others = false;
  for (const auto& c : node.Components()) {
    if (!Usable(*c)) continue;
    if (auto* controller = ComponentCast<ILayoutController>(c)) {
      ran.any = true;
      if (controller->ControlsOwnSize()) {
        ran.ownSize = true;
        run(*controller);
      } else {
        others = true;
      }
    }
  }
  if (!others) return ran;
  for (const auto& c : node.Components()) {
    if (!Usable(*c)) continue;
    if (auto* controller = ComponentCast<ILayoutController>(c); controller && !controller->ControlsOwnSize())
      run(*controller);
  }
  return ran;
}

void SetLayout(GameObject& node, int axis) {
  if (!node.activeInHierarchy()) return;
  SetOwnLayout(node, axis);
  for (size_t i = 0; i < node.ChildCount(); ++i) SetLayout(*node.GetChild(i), axis);
}

void Rebuild(GameObject& root) {
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInput(root, axis);
    SetLayout(root, axis);
  }
}

// The rectangles' sizes of a node's children, kept while its controllers run (a stack shared by the
// levels of the walk, kept between frames), and the nodes from a changed group up to where its
// layout runs from.
std::vector<Vector2> gChildSizes;
std::vector<GameObject*> gPath;
// The nodes in the changed group's subtree whose rectangles' sizes the widths' layout changed, and of
// those, the ones with children: heights may follow from the new widths, and below a resized node
// with children the heights are laid out whole. Kept between frames.
std::vector<GameObject*> gResized;
std::vector<bool> gResizedPlain;  // per resized node: known to have no layout controller
std::vector<GameObject*> gWhole;
// The children whose sizes a group reads again, and whether what it took of each changed.
std::vector<const RectTransform*> gReread;
std::vector<GameObject*> gRereadNodes;
std::vector<bool> gRereadWhenTaken;  // laid out again only if what the group took of it changed
std::vector<bool> gTaken;

Vector2 SizeOf(const GameObject& node) {
  const RectTransform* rect = RectTransform::Of(&node);
  return rect ? rect->rect().size() : Vector2{};
}

// SizeOf(child) for a child of a node `parentSize` large, worked out from that size instead of
// going up the tree again (a canvas's node is sized by its canvas, and asked).
Vector2 SizeIn(const GameObject& child, Vector2 parentSize) {
  const RectTransform* rect = RectTransform::Of(&child);
  if (!rect) return {};
  if (rect->OwnCanvas()) return rect->rect().size();
  return Vector2::Scale(parentSize, rect->anchorMax() - rect->anchorMin()) + rect->sizeDelta();
}

bool OnPath(const GameObject& node) { return std::find(gPath.begin(), gPath.end(), &node) != gPath.end(); }

// Which children of a group were found with no layout controller of their own, while the tree's
// change count was `at` (a component added, removed, enabled or disabled changes it): while it
// stands they are not looked at again for controllers to run. Kept between frames.
struct PlainChildren {
  const GameObject* group = nullptr;
  uint64_t at = ~uint64_t(0);
  std::vector<char> known;  // per child: 0 not known, 1 no controller, 2 some
};
PlainChildren gPlain;

bool KnownPlain(const GameObject& group, size_t child) {
  return gPlain.group == &group && gPlain.at == SceneChanges::Tree() && child < gPlain.known.size() &&
         gPlain.known[child] == 1;
}

void RememberPlain(const GameObject& group, size_t child, bool plain) {
  const uint64_t tree = SceneChanges::Tree();
  if (gPlain.group != &group || gPlain.at != tree || gPlain.known.size() != group.ChildCount()) {
    gPlain.group = &group;
    gPlain.at = tree;
    gPlain.known.assign(group.ChildCount(), 0);
  }
  if (child < gPlain.known.size()) gPlain.known[child] = plain ? 1 : 2;
}

void NoteResized(GameObject& node, bool plain = false) {
  gResized.push_back(&node);
  gResizedPlain.push_back(plain);
  if (node.ChildCount() > 0) gWhole.push_back(&node);
}

// The node's row or column when it is the node's only layout controller and places each child along
// `axis` from that child's sizes alone, or null.
HorizontalOrVerticalLayoutGroup* OnlyGroupPlacingApart(GameObject& node, int axis) {
  HorizontalOrVerticalLayoutGroup* found = nullptr;
  for (const auto& c : node.Components()) {
    if (!Usable(*c) || !ComponentCast<ILayoutController>(c)) continue;
    auto* group = ComponentCast<HorizontalOrVerticalLayoutGroup>(c);
    if (!group || found || !group->PlacesChildrenApart(axis)) return nullptr;
    found = group;
  }
  return found;
}

// SetLayout, going down only where it can change something: into the nodes on the path to the
// changed nodes, and into children whose rectangles' sizes the controllers changed (below a node
// whose size is as before, with inputs as before, the layout would set what is already set).
// `inside`: the node lies in the changed group's subtree; `resized`: its size changed in this
// layout; `size`: its size now, as the walk worked it out from its parent's (not looked up the tree
// again). On the first axis, the nodes below the changed group that it resizes are noted. Returns
// whether a size changed outside the changed group.
bool SetLayoutAlongPath(GameObject& node, int axis, const GameObject* part, bool inside, bool resized, Vector2 size) {
  if (!node.activeInHierarchy()) return false;
  if (axis == 1 && std::find(gWhole.begin(), gWhole.end(), &node) != gWhole.end()) {
    SetLayout(node, axis);
    return false;
  }
  // Across a row or column as large as before, only the children on the path can move: the others
  // are not looked at.
  if (HorizontalOrVerticalLayoutGroup* group = resized ? nullptr : OnlyGroupPlacingApart(node, axis)) {
    bool outside = false;
    const Vector2 own = size;
    for (size_t i = 0; i < gPath.size(); ++i) {
      GameObject* child = gPath[i];
      if (child->GetParent() != &node) continue;
      const Vector2 before = SizeIn(*child, own);
      if (RectTransform* rect = RectTransform::Of(child)) group->SetChildAcross(*rect, axis);
      const Vector2 after = SizeIn(*child, own);
      const bool changed = !(after == before);
      if (changed && inside && axis == 0) NoteResized(*child);
      outside = SetLayoutAlongPath(*child, axis, part, inside || child == part, changed, after) || outside;
    }
    return outside;
  }
  // The changed group's children with no children of their own are laid out again and taken as
  // resized on the first axis, whatever their sizes: that runs only their own controllers, which
  // costs less than telling whether their sizes changed.
  const auto anyway = [&](const GameObject& child) {
    return axis == 0 && &node == part && child.ChildCount() == 0 && !OnPath(child);
  };
  const size_t base = gChildSizes.size();
  const Vector2 ownBefore = size;
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const GameObject& child = *node.GetChild(i);
    gChildSizes.push_back(anyway(child) ? Vector2{} : SizeIn(child, ownBefore));
  }
  // Only the node's own-size controllers change its size.
  const Vector2 own = SetOwnLayout(node, axis).ownSize ? SizeOf(node) : ownBefore;
  bool outside = false;
  for (size_t i = 0; i < node.ChildCount() && base + i < gChildSizes.size(); ++i) {
    GameObject& child = *node.GetChild(i);
    if (anyway(child)) {
      if (!child.activeInHierarchy()) continue;
      bool plain = KnownPlain(node, i);
      if (!plain) {
        plain = !SetOwnLayout(child, axis).any;
        RememberPlain(node, i, plain);
      }
      NoteResized(child, plain);
      continue;
    }
    const Vector2 now = SizeIn(child, own);
    const bool changed = !(now == gChildSizes[base + i]);
    if (changed && inside && axis == 0) NoteResized(child);
    if (OnPath(child)) {
      outside = SetLayoutAlongPath(child, axis, part, inside || &child == part, changed, now) || outside;
    } else if (changed) {
      SetLayout(child, axis);
      outside = outside || !inside;
    }
  }
  gChildSizes.resize(base);
  return outside;
}

bool HasUsableGroup(const GameObject& node) {
  for (const auto& c : node.Components())
    if (const auto* group = ComponentCast<const LayoutGroup>(c); group && group->enabled()) return true;
  return false;
}

// Whether the node's sizes are read by a group: its parent has a rectangle and a usable group.
bool ReadByGroupAbove(const GameObject& node) {
  const GameObject* up = node.GetParent();
  return up && HasUsableGroup(*up) && RectTransform::Of(up);
}

// Whether every layout element of the node says its vertical sizes, as last read, hold at `width`.
bool HeightsHold(const GameObject& node, float width) {
  for (const auto& c : node.Components()) {
    if (!Usable(*c)) continue;
    if (const auto* e = ComponentCast<const ILayoutElement>(c); e && !e->HeightsHoldAtWidth(width)) return false;
  }
  return true;
}

// Lays out again only what a change to one group's children can reach: the group's subtree, and
// above it each group that takes something else of the one below in turn, going down from the highest
// one only where sizes changed. Outside what is laid out, the inputs, and so the sizes given, are as
// they were: the layout is the one a whole rebuild would make. False when that cannot be told
// (changed nodes outside a group or in more than one group, widths changed outside the group): a
// whole rebuild then lays out everything.
bool RebuildParts() {
  GameObject* part = nullptr;
  for (const Handle<GameObject>& h : gDirtyElements) {
    const GameObject* node = h.Get();
    if (!node || !node->activeInHierarchy()) continue;  // not laid out while inactive
    GameObject* group = node->GetParent();
    if (!group || !HasUsableGroup(*group) || !RectTransform::Of(group) || (part && part != group)) return false;
    part = group;
  }
  if (!part) return true;
  gResized.clear();
  gResizedPlain.clear();
  gWhole.clear();
  for (int axis = 0; axis < 2; ++axis) {
    GameObject* top = part;
    Vector2 partSize;
    gReread.clear();
    gRereadNodes.clear();
    if (axis == 0) {
      // Widths are worked out first: only the changed nodes' can have changed, and the group reads
      // theirs alone.
      for (const Handle<GameObject>& h : gDirtyElements) {
        GameObject* node = h.Get();
        if (!node || !node->activeInHierarchy()) continue;
        CalculateInput(*node, axis);
        if (const RectTransform* rect = RectTransform::Of(node)) gReread.push_back(rect);
      }
      CalculateOwnInputAfter(*part, gReread, axis, gTaken);
    } else {
      // Heights may follow from widths: those of the changed nodes and of the nodes the widths'
      // layout resized are worked out again (a resized node's subtree whole); the other children
      // of the group are as wide as before and ask the same. A child with no children and no
      // controller of its own is laid out again only when what the group took of it changed, and
      // when a resized one says its heights hold at its new width (fixed sizes, a picture, a label
      // breaking the same lines), the group keeps what it read of it and it is not looked at again.
      gPath.clear();
      partSize = SizeOf(*part);
      const auto reread = [&](GameObject& node, bool plain, bool resized) {
        if (std::find(gRereadNodes.begin(), gRereadNodes.end(), &node) != gRereadNodes.end()) return;
        const bool leaf = node.ChildCount() == 0 && (plain || !HasController(node));
        if (resized && leaf && node.GetParent() == part && HeightsHold(node, SizeIn(node, partSize).x)) return;
        if (node.GetParent() != part || !leaf) gPath.push_back(&node);
        // Below a resized or changed child, whose subtree is worked out.
        if (node.GetParent() != part) return;
        CalculateInput(node, axis);
        if (const RectTransform* rect = RectTransform::Of(&node)) {
          gReread.push_back(rect);
          gRereadNodes.push_back(&node);
          gRereadWhenTaken.push_back(leaf);
        }
      };
      gRereadWhenTaken.clear();
      for (const Handle<GameObject>& h : gDirtyElements)
        if (GameObject* node = h.Get(); node && node->activeInHierarchy()) reread(*node, false, false);
      for (size_t r = 0; r < gResized.size(); ++r) reread(*gResized[r], gResizedPlain[r], true);
      CalculateOwnInputAfter(*part, gReread, axis, gTaken);
      for (size_t i = 0; i < gRereadNodes.size(); ++i)
        if (gRereadWhenTaken[i] && i < gTaken.size() && gTaken[i] && !OnPath(*gRereadNodes[i]))
          gPath.push_back(gRereadNodes[i]);
    }
    // The group above reads again what the node asks of it; while what it takes of the node
    // changed, its own sizes may have changed, and the group above it reads them in turn.
    while (ReadByGroupAbove(*top)) {
      GameObject* up = top->GetParent();
      gReread.assign(1, RectTransform::Of(top));
      CalculateOwnInputAfter(*up, gReread, axis, gTaken);
      if (gTaken.empty() || !gTaken[0]) break;
      top = up;
    }
    if (axis == 0) {
      gPath.clear();
      for (const Handle<GameObject>& h : gDirtyElements)
        if (GameObject* node = h.Get(); node && !OnPath(*node)) gPath.push_back(node);
    }
    for (GameObject* n = part; n && n != top; n = n->GetParent()) gPath.push_back(n);
    // Widths changed outside the group: what heights follow from them is for a whole rebuild to tell.
    const Vector2 topSize = axis == 1 && top == part ? partSize : SizeOf(*top);
    if (SetLayoutAlongPath(*top, axis, part, top == part, false, topSize) && axis == 0) return false;
  }
  return true;
}
}  // namespace

void LayoutRebuilder::MarkDirty() { gDirty = true; }

void LayoutRebuilder::MarkElementDirty(const GameObject* node) {
  // Once the whole layout is dirty, it is all laid out anyway.
  if (gDirty) return;
  if (!node) {
    gDirty = true;
    return;
  }
  gDirtyElements.emplace_back(const_cast<GameObject*>(node));
}

bool LayoutRebuilder::IsDirty() { return gDirty || !gDirtyElements.empty(); }
unsigned long LayoutRebuilder::RebuildCount() { return gRebuilds; }

void LayoutRebuilder::RebuildAll() {
  const uint64_t tree = SceneChanges::Tree();
  if (!gDirty && tree != gChildrenSeenAt) {
    for (const LayoutGroup* group : LayoutGroup::All()) {
      if (group->IsAlive() && group->IsActiveAndEnabled() && group->ChildrenChanged()) {
        gDirty = true;
        break;
      }
    }
    if (!gDirty) gChildrenSeenAt = tree;
  }
  if (!gDirty && gDirtyElements.empty()) return;
  if (!gDirty) {
    const bool done = RebuildParts();
    gDirtyElements.clear();
    gDirty = false;  // what the layout itself set is not a change to lay out again
    if (done) {
      ++gRebuilds;
      return;
    }
  }
  gDirtyElements.clear();
  for (Canvas* canvas : Canvas::SortedLayers())
    if (canvas->isRootCanvas() && canvas->gameObject()) Rebuild(*canvas->gameObject());
  for (LayoutGroup* group : LayoutGroup::All()) group->RememberChildren();
  gChildrenSeenAt = tree == SceneChanges::Tree() ? tree : ~uint64_t(0);
  ++gRebuilds;
  // What the layout itself set is not a change to lay out again.
  gDirty = false;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  if (root.gameObject()) Rebuild(*root.gameObject());
}

}  // namespace engine
