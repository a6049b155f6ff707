#pragma once
// A regular expression over UTF-8 text (PCRE2, with Unicode character properties, so that \w and
// \p{Lu} cover every script). Matching gives up after a fixed amount of work, so that no text can
// stall the frame; a match that gives up is logged and counts as no match. Malformed UTF-8 in the
// text never matches a character.
#include <memory>
#include <string_view>

namespace VantrelGames {

class Regex {
public:
  // Throws std::invalid_argument, with the compiler's message, for a malformed pattern.
  explicit Regex(std::string_view pattern);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  bool IsMatch(std::string_view text) const;

private:
  struct Compiled;
  std::unique_ptr<Compiled> mCompiled;
};

}  // namespace VantrelGames
