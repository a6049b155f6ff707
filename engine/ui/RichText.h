#pragma once
// The label markup: <b>, <i>, <u>, <s>, <color=#RRGGBB[AA]> or <color=name>, <size=N> (pixels) or
// <size=N%>, each closed by its </tag>. A tag that is not one of these, or a closing tag that does
// not close the innermost open one, stays in the text as it is written. Counts are in code points
// (the texts are Hindi, Kannada and Telugu as well as English).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::RichText {

// The text as drawing markup (Pango's), every character escaped, tags turned into spans.
// `baseSize` resolves percentages of <size>.
std::string ToMarkup(std::string_view text, bool richText, float baseSize);
// The text without its tags: what a reader sees.
std::string StripTags(std::string_view text);
// Number of code points of UTF-8 text (a broken byte counts as one).
size_t CodePointCount(std::string_view text);

}  // namespace engine::RichText
