#pragma once
// The common text operations of every subsystem: emptiness and shape tests, number extraction and
// number lists, shortening and capitalising for display, GZip packing, cookie splitting, parsing of
// enumeration names and fuzzy comparison. Texts are UTF-8; lengths and positions count characters
// (code points), so that no operation cuts a character in two.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/AsciiText.h"
#include "framework/core/TypeTraits.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

class StringExtensions {
public:
  // True when the text is missing or has no characters; a text of blanks is not empty.
  static bool IsNullOrEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }
  static bool IsNullOrEmpty(const std::string& str) { return str.empty(); }
  static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
  static bool IsNullOrEmpty(const char* str) { return str == nullptr || *str == '\0'; }

  // A whole e-mail address: dot-separated runs of word characters and mail punctuation, "@", then
  // labels ending in a top-level label of 2 to 4 ASCII letters, or four dotted groups of 1 to 3
  // digits.
  static bool IsEmail(std::string_view str);
  // Nothing but the digits 0 to 9 (the empty text included); one final line feed is allowed.
  static bool IsNumber(std::string_view str);
  // The first run of digits as a 32-bit integer; 0, logged as an exception, when there is none or
  // it does not fit.
  static int32_t ExtractNumber(std::string_view str);
  // True when some entry equals the text exactly.
  static bool IsIn(std::string_view str, const std::vector<std::string>& valuesToCompare);

  // With a ".": trailing "0"s removed, then trailing "."s (1.50 gives 1.5, 2.0 gives 2).
  static std::string StripDecimalPoints(std::string_view str);
  // The first maxChars characters followed by "..." when the text is longer; else the text.
  // Throws std::invalid_argument for a negative maxChars on a longer text.
  static std::string Ellipsis(std::string_view str, int maxChars);
  // "jOHN sMITH" gives "John Smith".
  static std::string ToTitleCase(std::string_view str);
  // Throws std::invalid_argument "input cannot be empty" for the empty text.
  static std::string FirstCharToUpper(std::string_view input);
  // The distinct characters in the order they first appear ("banana" gives "ban").
  static std::string RemoveDuplicateCharacters(std::string_view str);
  static bool ContainsDuplicateCharacters(std::string_view str);
  // The same characters in a random order (a fresh generator for every call).
  static std::string Shuffle(std::string_view str);
  // The last piece of the text split at "/" (a query stays attached).
  static std::string FileNameFromURL(std::string_view str);

  // The pieces between separators as numbers (blanks around and a sign allowed). Missing for the
  // empty text. An empty or malformed piece throws NumberFormatException; an integer beyond 32
  // bits throws std::out_of_range.
  static std::optional<std::vector<int32_t>> ToIntArray(std::string_view str, char separator = ',');
  static std::optional<std::vector<float>> ToIntFloat(std::string_view str, char separator = ',');

  // The UTF-8 bytes in a GZip stream, and back. Unzip throws std::runtime_error for bytes that are
  // no GZip stream.
  static std::vector<uint8_t> Zip(std::string_view str);
  static std::string Unzip(const std::vector<uint8_t>& bytes);

  // The "name=value" pairs of a cookie header, in order; the first of equal names wins, pieces
  // without exactly one "=" are dropped.
  static nlohmann::ordered_map<std::string, std::string> SplitCookie(std::string_view cookie);

  // The member of T named by the text (case-sensitive; names come from JsonEnumNames), a decimal
  // number, or a comma-separated list of names (combined). Anything else logs "Failed to parse {0} to type {1}" and gives T's zero.
  template <class T>
    requires std::is_enum_v<T>
  static T ToEnum(std::string_view str) {
    using U = std::underlying_type_t<T>;
    std::optional<U> value = ParseEnumText<T>(str);
    if (value) return static_cast<T>(*value);
    if (VDebug::CanLog(Mask::None, Priority::High))
      VDebug::LogError(fmt::format("Failed to parse {0} to type {1}", str, Json::TypeName<T>()), Mask::None,
                       Priority::High);
    return T{};
  }

  // Fuzzy comparisons through the edit distance (LevenshteinDistanceExtensions): equal texts match;
  // otherwise the score 1 / (distance + coefficient) must be above requiredProbabilityScore. With
  // the defaults a distance of 0 or 1 matches and 2 or more does not.
  static bool FuzzyEqualsLD(std::string_view strA, std::string_view strB, bool caseSensitive = false,
                            double requiredProbabilityScore = 0.75, float coefficient = 0.2f);
  // strA begins with strB, or is near enough to strB's first length(strA) characters.
  static bool FuzzyStartsWithLD(std::string_view strA, std::string_view strB, bool caseSensitive = false,
                                double requiredProbabilityScore = 0.75, float coefficient = 0.2f);

private:

  template <class T>
  static std::optional<std::underlying_type_t<T>> ParseEnumText(std::string_view str) {
    using U = std::underlying_type_t<T>;
    std::string_view text = AsciiText::Trim(str);
    if (text.empty()) return std::nullopt;
    if ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '+') {
      int32_t number = 0;
      if (!NumberFormat::TryParseInt32(text, number)) return std::nullopt;
      return static_cast<U>(number);
    }
    if constexpr (!EnumWithNames<T>) {
      return std::nullopt;
    } else {
      U combined = 0;
      size_t start = 0;
      while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view piece =
            AsciiText::Trim(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        bool found = false;
        for (const auto& [v, name] : JsonEnumNames(T{})) {
          if (name == piece) {
            combined = static_cast<U>(combined | static_cast<U>(v));
            found = true;
            break;
          }
        }
        if (!found) return std::nullopt;
        if (comma == std::string_view::npos) return combined;
        start = comma + 1;
      }
    }
  }
};

}  // namespace VantrelGames
