#pragma once
// The one routine that fills "{0}", "{1}" ... in texts that come from outside the code: the host's
// localisation texts and the server's messages. Such a text may be malformed or ask for more values
// than the caller has, so nothing here throws:
//   "{n}" with n a decimal index below the number of values  -> the value, inserted as it is (a value
//                                                              holding "{0}" is not filled again);
//   "{{" and "}}"                                             -> "{" and "}";
//   anything else ("{5}" out of range, "{x}", "{0:N2}", "{", "}")-> kept as written.
// And the escape for a value put into a rich-text label (a player's name), so that what the player
// typed is shown as typed and never read as markup.
#include <string>
#include <string_view>
#include <vector>

namespace VantrelGames {

class PlaceholderText {
public:
  static std::string Format(std::string_view format, const std::vector<std::string>& values);
  // The text with every '<' followed by an invisible word joiner (U+2060): no tag of the label
  // markup can begin there, and a reader sees the same characters.
  static std::string EscapeRichText(std::string_view text);
};

}  // namespace VantrelGames
