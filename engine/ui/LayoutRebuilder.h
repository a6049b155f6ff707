#pragma once
// Runs the automatic layout. Anything that changes a layout input (a rectangle, a group's or a
// label's settings, activation) marks the layout dirty; `RebuildAll` then lays out every canvas
// once, and does nothing (and allocates nothing) while nothing has changed. A rebuild goes axis by
// axis, horizontal first, so that heights may follow widths: the elements' sizes bottom-up, then the
// controllers top-down (a node's own-size controllers before those of its children).
//
// A change to what one node asks of its layout group (a label's text, a layout element's sizes)
// lays out only that group, and the groups above it while what each takes of the one below changes.
// Each of those groups reads again only its changed child's sizes (a row or column keeps the others'
// from the last layout, while the tree's change count says its children are the same ones). Across a
// row or column that kept its size (a column's widths, a row's heights), each child is placed from
// its own sizes alone: only the changed child is placed again, and its siblings are not looked at.
// Heights may follow from widths: the siblings the widths' layout resized have their heights read
// again (unless their elements say their heights hold at the new width: fixed sizes, a picture, a
// label breaking the same lines), and are placed again only when what the group takes of them
// changed (or when they have children or controllers of their own). Below a node whose size is as
// before nothing is laid out again. When a size changes outside the changed group on the first
// axis, and for every other change (a group's settings, a child added, removed, re-ordered or
// (de)activated, a rectangle resized), every canvas is laid out again. Either way the layout ends as
// a whole rebuild would make it. Main thread only.
namespace engine {

class GameObject;
class RectTransform;

class LayoutRebuilder {
public:
  static void MarkDirty();
  // What `node` asks of the group it sits in changed (not its place in the tree nor its activation).
  static void MarkElementDirty(const GameObject* node);
  static bool IsDirty();
  // Lays out every root canvas when something changed since the last rebuild.
  static void RebuildAll();
  // Lays out the tree under `root` now, whatever the dirty state.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Number of rebuilds that ran (a rebuild that had nothing to do does not count).
  static unsigned long RebuildCount();
};

}  // namespace engine
