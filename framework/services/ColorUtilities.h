#pragma once
// Colouring a UI graphic from an HTML-style hex text: "#" and 3, 4, 6 or 8 hex digits (RGB, RGBA,
// RRGGBB, RRGGBBAA; without alpha the colour is opaque). No colour names. Main thread only.
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace VantrelGames {

class ColorUtilities {
public:
  // Sets the colour and gives true, or gives false and leaves it when the text is no colour.
  static bool Color(engine::Graphic* graphic, std::string_view hexRGBA);
  // As above, with the parsed alpha replaced by `alpha`.
  static bool Color(engine::Graphic* graphic, std::string_view hexRGB, float alpha);
  // The colour a hex text stands for; none when it is no such text.
  static std::optional<engine::Color> ParseHex(std::string_view text);
};

}  // namespace VantrelGames
