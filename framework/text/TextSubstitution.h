#pragma once
// The one way a "{0}"-style text from outside (the host's texts, the server's messages, the string
// tables) is filled: "{n}" with n a decimal index below the number of values is replaced by value n;
// "{{" and "}}" stand for "{" and "}". Anything else, a placeholder out of range, one with a format
// part ("{0:N0}"), a lone brace, is left as written. Nothing is thrown and nothing is logged, so a
// text that carries broken placeholders still shows, and a value is never read as a format.
#include <string>
#include <string_view>
#include <vector>

namespace VantrelGames {

class TextSubstitution {
public:
  static std::string Substitute(std::string_view format, const std::vector<std::string>& values);
};

}  // namespace VantrelGames
