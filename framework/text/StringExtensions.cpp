/*
 * Implements the shared text helpers, mostly by decoding UTF-8 to code points, working on those
 * and encoding back. Number lists go through one splitter that takes the parser as an argument.
 * The fuzzy comparisons first try a plain match, then turn an edit distance into a score. Packing
 * and unpacking stream through a fixed block into a growing buffer. Apart from the e-mail pattern,
 * which is compiled once and kept, no state outlives a call.
 */
#include "framework/text/StringExtensions.h"

#include <zlib.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "framework/text/LevenshteinDistanceExtensions.h"
#include "framework/text/Regex.h"
#include "framework/text/Unicode.h"

namespace VantrelGames {
namespace {

constexpr size_t kBlock = 4096;

// Compiled on the first call and reused. The pattern ends in \z rather than $, since $ would also
// accept a final line feed.
const Regex& EmailPattern() {
  static const Regex pattern(
      R"(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))\z)");
  return pattern;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Each piece goes to the parser, empty ones too: "1,2," yields "1", "2" and "". An exception from
// the parser leaves the function, so no partial list is returned.
template <class T, class Parse>
std::optional<std::vector<T>> SplitNumbers(std::string_view str, char separator, Parse parse) {
  if (str.empty()) return std::nullopt;
  std::vector<T> out;
  size_t start = 0;
  while (true) {
    const size_t at = str.find(separator, start);
    out.push_back(parse(str.substr(start, at == std::string_view::npos ? str.npos : at - start)));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// The exact branch compares bytes, and substr shortens itself when the text is shorter than the
// prefix, which then compares unequal. The other branch compares code points in upper case. An
// empty prefix matches in both.
bool StartsWith(std::string_view text, std::string_view prefix, bool caseSensitive) {
  if (caseSensitive) return text.substr(0, prefix.size()) == prefix;
  const std::u32string a = Unicode::ToCodePoints(text);
  const std::u32string b = Unicode::ToCodePoints(prefix);
  if (b.size() > a.size()) return false;
  for (size_t i = 0; i < b.size(); ++i)
    if (Unicode::ToUpper(a[i]) != Unicode::ToUpper(b[i])) return false;
  return true;
}

// With coefficient 0.2 and a required score of 0.75, distance 1 gives 1 / 1.2 = 0.83 and passes,
// while 2 gives 1 / 2.2 = 0.45 and fails. The -1 for a blank text gives 1 / -0.8 = -1.25, which
// fails as well.
bool ScoreMatches(int distance, double required, float coefficient) {
  const float denominator = float(distance) + coefficient;
  return 1.0 / double(denominator) > required;
}

}  // namespace

bool StringExtensions::IsEmail(std::string_view str) { return EmailPattern().IsMatch(str); }

bool StringExtensions::IsNumber(std::string_view str) {
  if (!str.empty() && str.back() == '\n') str.remove_suffix(1);
  return std::all_of(str.begin(), str.end(), IsDigit);
}

// A sign is not part of the run: "-12" gives 12, and "a12b34" gives 12. Parse failures are caught
// here, so a run too long for 32 bits ends as 0.
int32_t StringExtensions::ExtractNumber(std::string_view str) {
  const auto first = std::find_if(str.begin(), str.end(), IsDigit);
  if (first == str.end()) {
    VDebug::LogException("Failed to extract number from string : " + std::string(str), Priority::High);
    return 0;
  }
  const auto last = std::find_if_not(first, str.end(), IsDigit);
  try {
    return NumberFormat::ParseInt32(std::string_view(&*first, size_t(last - first)));
  } catch (const std::exception& e) {
    VDebug::LogException(e.what(), Priority::High);
    return 0;
  }
}

bool StringExtensions::IsIn(std::string_view str, const std::vector<std::string>& valuesToCompare) {
  return std::find(valuesToCompare.begin(), valuesToCompare.end(), str) != valuesToCompare.end();
}

std::string StringExtensions::StripDecimalPoints(std::string_view str) {
  // Without this test a whole number would lose its zeros, 100 becoming 1. With a point present,
  // the point stops the zero loop: 10.0 goes to "10." and then to "10".
  if (str.find('.') == std::string_view::npos) return std::string(str);
  while (!str.empty() && str.back() == '0') str.remove_suffix(1);
  while (!str.empty() && str.back() == '.') str.remove_suffix(1);
  return std::string(str);
}

std::string StringExtensions::Ellipsis(std::string_view str, int maxChars) {
  // Every text is longer than a negative count.
  if (maxChars < 0) throw std::invalid_argument("maxChars cannot be negative");
  const std::u32string cps = Unicode::ToCodePoints(str);
  if (cps.size() <= size_t(maxChars)) return std::string(str);
  // The dots come on top of maxChars, so a shortened text has maxChars + 3 characters.
  return Unicode::FromCodePoints(std::u32string_view(cps).substr(0, size_t(maxChars))) + "...";
}

std::string StringExtensions::ToTitleCase(std::string_view str) {
  // A word starts at a letter and runs on through letters, digits and apostrophes; only its first
  // letter is upper case.
  std::u32string cps = Unicode::ToCodePoints(Unicode::ToLower(str));
  // Lower-casing first removes capitals inside words. A digit continues a word but does not start
  // one, so "3rd" becomes "3Rd", while "it's" becomes "It's".
  bool inWord = false;
  for (char32_t& c : cps) {
    if (!inWord) {
      if (Unicode::IsLetter(c)) {
        c = Unicode::ToUpper(c);
        inWord = true;
      }
    } else if (!(Unicode::IsLetter(c) || (c >= U'0' && c <= U'9') || c == U'\'' || c == U'\u2019')) {
      inWord = false;
    }
  }
  return Unicode::FromCodePoints(cps);
}

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("input cannot be empty");
  std::u32string cps = Unicode::ToCodePoints(input);
  cps[0] = Unicode::ToUpper(cps[0]);
  return Unicode::FromCodePoints(cps);
}

std::string StringExtensions::RemoveDuplicateCharacters(std::string_view str) {
  std::u32string out;
  for (char32_t c : Unicode::ToCodePoints(str))
    if (out.find(c) == std::u32string::npos) out += c;
  return Unicode::FromCodePoints(out);
}

bool StringExtensions::ContainsDuplicateCharacters(std::string_view str) {
  // "banana" shrinks from 6 characters to 3, so it has duplicates.
  return Unicode::Length(RemoveDuplicateCharacters(str)) < Unicode::Length(str);
}

std::string StringExtensions::Shuffle(std::string_view str) {
  std::u32string cps = Unicode::ToCodePoints(str);
  std::mt19937 generator{std::random_device{}()};
  // Fisher-Yates from the end: each round settles position n - 1. The range includes n - 1 itself,
  // so a character may stay where it is; leaving it out would make the orders unequally likely.
  for (size_t n = cps.size(); n > 1; --n) {
    const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
    std::swap(cps[k], cps[n - 1]);
  }
  return Unicode::FromCodePoints(cps);
}

std::string StringExtensions::FileNameFromURL(std::string_view str) {
  // A text without a slash is returned whole, and one ending in a slash gives the empty text.
  const size_t slash = str.rfind('/');
  return std::string(slash == std::string_view::npos ? str : str.substr(slash + 1));
}

std::optional<std::vector<int32_t>> StringExtensions::ToIntArray(std::string_view str, char separator) {
  return SplitNumbers<int32_t>(str, separator, [](std::string_view piece) { return NumberFormat::ParseInt32(piece); });
}

std::optional<std::vector<float>> StringExtensions::ToIntFloat(std::string_view str, char separator) {
  return SplitNumbers<float>(str, separator, [](std::string_view piece) { return NumberFormat::ParseFloat(piece); });
}

std::vector<uint8_t> StringExtensions::Zip(std::string_view str) {
  z_stream z{};
  // 15 window bits + 16: a GZip wrapper rather than a zlib one.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("GZip compressor could not start");
  std::vector<uint8_t> out;
  uint8_t block[kBlock];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(str.data()));
  z.avail_in = uInt(str.size());
  int rc = Z_OK;
  do {
    z.next_out = block;
    z.avail_out = kBlock;
    // All input is present from the start, so Z_FINISH is used throughout. Z_OK means the block
    // filled up and more output is waiting; Z_STREAM_END ends the loop.
    rc = deflate(&z, Z_FINISH);
    out.insert(out.end(), block, block + (kBlock - z.avail_out));
  } while (rc == Z_OK);
  // Released before the result is checked, so the throw below does not leak the compressor's
  // state.
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("GZip compression failed");
  return out;
}

// Leaves the loop with Z_STREAM_END only when the last member is complete and no input remains;
// every other exit throws. Empty input makes no progress in inflate and so throws too.
std::string StringExtensions::Unzip(const std::vector<uint8_t>& bytes) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) throw std::runtime_error("GZip decompressor could not start");
  std::string out;
  uint8_t block[kBlock];
  z.next_in = const_cast<Bytef*>(bytes.data());
  z.avail_in = uInt(bytes.size());
  int rc = Z_OK;
  while (true) {
    z.next_out = block;
    z.avail_out = kBlock;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(reinterpret_cast<const char*>(block), kBlock - z.avail_out);
    if (rc == Z_STREAM_END) {
      // Several GZip members in a row read as one text.
      if (z.avail_in == 0) break;
      // Keeps the remaining input and starts on a new header, so trailing bytes that are no GZip
      // member make the whole call fail.
      inflateReset(&z);
      continue;
    }
    if (rc != Z_OK) break;
    // A full block may mean that output is still pending even with the input used up, so only a
    // block with room left proves the stream was cut short.
    if (z.avail_in == 0 && z.avail_out != 0) {
      rc = Z_DATA_ERROR;  // the stream ended before its end marker
      break;
    }
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("The data is not a valid GZip stream.");
  return Unicode::Sanitize(out);
}

nlohmann::ordered_map<std::string, std::string> StringExtensions::SplitCookie(std::string_view cookie) {
  nlohmann::ordered_map<std::string, std::string> pairs;
  size_t start = 0;
  while (start <= cookie.size()) {
    const size_t semi = cookie.find(';', start);
    const std::string_view piece = cookie.substr(start, semi == std::string_view::npos ? cookie.npos : semi - start);
    // Without a further semicolon, start moves past the end, which stops the loop after this
    // piece.
    start = semi == std::string_view::npos ? cookie.size() + 1 : semi + 1;
    if (piece.empty()) continue;
    const std::string_view trimmed = AsciiText::Trim(piece);
    const size_t eq = trimmed.find('=');
    // Blanks are trimmed around the whole piece, not around "=". From "a=1; b=2; a=3; c=x=y" the
    // result is a=1 and b=2.
    if (eq == std::string_view::npos || trimmed.find('=', eq + 1) != std::string_view::npos) continue;
    std::string key(trimmed.substr(0, eq));
    if (pairs.find(key) == pairs.end()) pairs.emplace(std::move(key), std::string(trimmed.substr(eq + 1)));
  }
  return pairs;
}

bool StringExtensions::FuzzyEqualsLD(std::string_view strA, std::string_view strB, bool caseSensitive,
                                     double requiredProbabilityScore, float coefficient) {
  // Needed beyond speed: the distance is -1 for blank texts, so two equal blank ones are
  // recognised only here.
  if (caseSensitive ? strA == strB : Unicode::EqualsIgnoreCase(strA, strB)) return true;
  const int distance = FuzzyStrings::LevenshteinDistanceExtensions::LevenshteinDistance(strA, strB, caseSensitive);
  return ScoreMatches(distance, requiredProbabilityScore, coefficient);
}

// Cutting strB to the length of strA lets an unfinished entry match: "pla" against "player" is
// compared with "pla", giving distance 0 and a score of about 5.
bool StringExtensions::FuzzyStartsWithLD(std::string_view strA, std::string_view strB, bool caseSensitive,
                                         double requiredProbabilityScore, float coefficient) {
  if (StartsWith(strA, strB, caseSensitive)) return true;
  const std::u32string b = Unicode::ToCodePoints(strB);
  const size_t length = std::min(Unicode::Length(strA), b.size());
  const std::string prefix = Unicode::FromCodePoints(std::u32string_view(b).substr(0, length));
  const int distance = FuzzyStrings::LevenshteinDistanceExtensions::LevenshteinDistance(strA, prefix, caseSensitive);
  return ScoreMatches(distance, requiredProbabilityScore, coefficient);
}

}  // namespace VantrelGames
