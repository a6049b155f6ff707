/*
 * Splits an identifier into words by looking at both input neighbours of each capital, so a
 * closing run of capitals stays whole: PlayerID gives "Player ID".
 */
#include "framework/text/EnumExtensions.h"

#include "framework/text/Unicode.h"

namespace VantrelGames {

std::string EnumExtensions::Wodify(std::string_view name) {
  const std::u32string cps = Unicode::ToCodePoints(name);
  std::u32string out;
  for (size_t i = 0; i < cps.size(); ++i) {
    const bool wordStart = i > 0 && Unicode::IsUpper(cps[i]) &&
                           (Unicode::IsLower(cps[i - 1]) || (i + 1 < cps.size() && Unicode::IsLower(cps[i + 1])));
    if (wordStart) out += U' ';
    out += cps[i];
  }
  return Unicode::FromCodePoints(out);
}

}  // namespace VantrelGames
