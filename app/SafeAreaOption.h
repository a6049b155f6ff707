#pragma once
// The --safe-area option of rummy-client: the part of the screen not covered by a cut-out, and
// optionally the screen's orientation, for trying screens as a phone with a notch shows them. Its
// text is "X,Y,W,H" or "X,Y,W,H,ORIENTATION": the safe area's bottom-left corner and size in screen
// pixels (whole numbers), and one of Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight.
// The screen then reports a cut-out on each edge the safe area leaves (engine/ui/Screen.h).
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/Screen.h"

namespace app {

struct SafeAreaOption {
  engine::Rect area;
  std::optional<engine::ScreenOrientation> orientation;
};

// None for a text of another form (a piece missing or extra, a number that is not a whole number,
// a negative position, a size of 0 or less, an unknown orientation).
std::optional<SafeAreaOption> ParseSafeArea(std::string_view text);

// Sets the screen's safe area and orientation. False, with the reason, when the area does not lie
// inside the screen; the screen is then left as it was.
bool ApplySafeArea(const SafeAreaOption& option, std::string& why);

// "X,Y WxH, orientation NAME" for the program's log line.
std::string Describe(const SafeAreaOption& option);

}  // namespace app
