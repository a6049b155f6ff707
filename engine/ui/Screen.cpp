/*
 * Keeps the display's properties in one shared state and answers queries from it. A new resolution
 * or a reset counts as a placement change and marks the layout, while a new orientation raises an
 * event. The safe area follows the resolution until one is set, and the cut-outs are derived from
 * it on each call.
 */
#include "engine/ui/Screen.h"

#include <optional>

#include "engine/core/SceneChanges.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

const char* ToString(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::Unknown: break;
  }
  return "Unknown";
}

// Compares with ToString's names, so the two stay in step. "Unknown" is not among the candidates
// and gives none.
std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view name) {
  for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                              ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight})
    if (name == ToString(o)) return o;
  return std::nullopt;
}

namespace {
struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 160.0f;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  // Empty means the whole screen at its current size. Once set, the area is kept as given when the
  // resolution changes.
  std::optional<Rect> safeArea;
};
ScreenState& State() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
ScreenOrientation Screen::orientation() { return State().orientation; }
Rect Screen::safeArea() {
  const ScreenState& s = State();
  return s.safeArea ? *s.safeArea : Rect{0, 0, float(s.width), float(s.height)};
}

// A left margin of 40 on a 1280 x 720 screen gives the one strip {0, 0, 40, 720}. Each strip spans
// its whole edge, so strips on two adjoining edges overlap in the corner.
std::vector<Rect> Screen::cutouts() {
  const Rect safe = safeArea();
  const float w = float(width()), h = float(height());
  std::vector<Rect> out;
  if (safe.yMax() < h) out.push_back({0, safe.yMax(), w, h - safe.yMax()});
  if (safe.yMin() > 0) out.push_back({0, 0, w, safe.yMin()});
  if (safe.xMin() > 0) out.push_back({0, 0, safe.xMin(), h});
  if (safe.xMax() < w) out.push_back({safe.xMax(), 0, w - safe.xMax(), h});
  return out;
}

void Screen::SetResolution(int w, int h) {
  // Zero and negative sizes become 1, so neither side is ever zero.
  State().width = w > 0 ? w : 1;
  State().height = h > 0 ? h : 1;
  SceneChanges::NotePlacement();
  // Screen-space canvases take the screen's size: what is laid out in them changes with it.
  LayoutRebuilder::MarkDirty();
}
void Screen::SetDpi(float value) { State().dpi = value; }
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

void Screen::SetOrientation(ScreenOrientation value) {
  if (State().orientation == value) return;
  // Stored before the event is raised, so listeners that call orientation() get the new value.
  State().orientation = value;
  orientationChanged().Raise(value);
}

// Writes the state directly, so a changed orientation raises no event here. The listeners are
// dropped as well and must be added again.
void Screen::Reset() {
  State() = ScreenState{};
  SceneChanges::NotePlacement();
  LayoutRebuilder::MarkDirty();
  orientationChanged().Clear();
}

Event<ScreenOrientation>& Screen::orientationChanged() {
  static Event<ScreenOrientation> event;
  return event;
}

}  // namespace engine
