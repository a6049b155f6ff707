/*
 * Turns label text with simple tags into Pango markup, or strips the tags. Both jobs share Walk,
 * which cuts the text into plain runs and tags, keeps the stack of open tags and asks a callback
 * whether each tag applies. ParseTag recognises the tag's form, while ColorAttributes and
 * SizeAttributes judge its value, an empty result meaning refusal. ToMarkup and StripTags refuse
 * by the same value checks, so a tag shown as text by one is kept as text by the other.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Utf8.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <vector>

namespace engine::RichText {
namespace {

enum class Tag { None, Bold, Italic, Underline, Strike, Color, Size };

// `value` points into the text being parsed, so a Parsed must not outlive that text. `length` is
// how far Walk moves on when the tag applies.
struct Parsed {
  Tag tag = Tag::None;
  bool closing = false;
  std::string_view value;
  size_t length = 0;  // of the whole tag, brackets included
};

Tag TagByName(std::string_view name) {
  if (name == "b") return Tag::Bold;
  if (name == "i") return Tag::Italic;
  if (name == "u") return Tag::Underline;
  if (name == "s") return Tag::Strike;
  if (name == "color") return Tag::Color;
  if (name == "size") return Tag::Size;
  return Tag::None;
}

// A tag at the start of `text` (which begins with '<'), or Tag::None.
Parsed ParseTag(std::string_view text) {
  Parsed p;
  const size_t end = text.find('>');
  if (end == std::string_view::npos) return p;
  std::string_view body = text.substr(1, end - 1);
  if (!body.empty() && body.front() == '/') {
    p.closing = true;
    body.remove_prefix(1);
  }
  // Without '=' this is npos, and the name below is then the whole body.
  const size_t eq = body.find('=');
  const std::string_view name = body.substr(0, eq);
  if (eq != std::string_view::npos) {
    p.value = body.substr(eq + 1);
    // At least two characters, so that a lone quote is not taken as both the opening and the
    // closing one.
    if (p.value.size() >= 2 && (p.value.front() == '"' || p.value.front() == '\'') && p.value.back() == p.value.front())
      p.value = p.value.substr(1, p.value.size() - 2);
  }
  p.tag = TagByName(name);
  const bool needsValue = p.tag == Tag::Color || p.tag == Tag::Size;
  // A closing tag may carry no value; an opening one must have a value exactly when it is a colour
  // or a size. So "</color=red>", "<b=1>" and "<size>" all stay text.
  if (p.closing ? eq != std::string_view::npos : needsValue != (eq != std::string_view::npos)) p.tag = Tag::None;
  p.length = end + 1;
  return p;
}

// True for an empty string too; the caller's length check rules that out.
bool IsHex(std::string_view s) {
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Span attributes for a colour value; empty when the value is not a colour.
std::string ColorAttributes(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    if (!IsHex(hex) || (hex.size() != 6 && hex.size() != 8)) return {};
    std::string out = "foreground=\"#" + std::string(hex.substr(0, 6)) + "\"";
    if (hex.size() == 8) {
      unsigned alpha = 0;
      // Scales 0..255 to 1..65535: "80" is 128, giving 128 * 65535 / 255 = 32896. The lower bound
      // of 1 keeps alpha "00" from writing a zero.
      std::from_chars(hex.data() + 6, hex.data() + 8, alpha, 16);
      out += " fgalpha=\"" + std::to_string(std::max(1u, alpha * 65535u / 255u)) + "\"";
    }
    return out;
  }
  // Letters only, so a colour name can bring no quote or bracket into the attribute, which is
  // written without escaping.
  for (char c : value)
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
  return value.empty() ? std::string() : "foreground=\"" + std::string(value) + "\"";
}

// Span attribute for a size in pixels or in percent of `baseSize`; empty when the value is
// refused. "50%" with a base of 24 gives 12 pixels, written as 12288.
std::string SizeAttributes(std::string_view value, float baseSize) {
  bool percent = false;
  if (!value.empty() && value.back() == '%') {
    percent = true;
    value.remove_suffix(1);
  }
  float number = 0;
  const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The number must take up the whole value, so "12px" is refused. The limit of 1000 applies to
  // the number as written, before a percentage is resolved.
  if (ec != std::errc() || ptr != value.data() + value.size() || number <= 0 || number > 1000) return {};
  const float pixels = percent ? baseSize * number / 100.0f : number;
  // Sizes are in 1024ths of a point, and the drawing resolution makes a point one pixel.
  return "size=\"" + std::to_string(int(pixels * 1024.0f + 0.5f)) + "\"";
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
}

const char* OpenElement(Tag tag) {
  switch (tag) {
    case Tag::Bold: return "<b>";
    case Tag::Italic: return "<i>";
    case Tag::Underline: return "<u>";
    case Tag::Strike: return "<s>";
    default: return "";
  }
}
// Colour and size both open as a span, so the default closes one. OpenElement has no such case,
// because ToMarkup writes those opening elements itself with their attributes.
const char* CloseElement(Tag tag) {
  switch (tag) {
    case Tag::Bold: return "</b>";
    case Tag::Italic: return "</i>";
    case Tag::Underline: return "</u>";
    case Tag::Strike: return "</s>";
    default: return "</span>";
  }
}

// Walks the text: `onText` for plain runs, `onTag` for tags that apply (it may refuse one, which
// then counts as text).
template <class OnText, class OnTag>
void Walk(std::string_view text, OnText onText, OnTag onTag) {
  // Tags applied and not yet closed, innermost last. Only tags that onTag accepted go in, so a
  // refused opening tag leaves its closing tag without a partner, and that stays text as well.
  std::vector<Tag> open;
  size_t i = 0;
  while (i < text.size()) {
    const size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      onText(text.substr(i));
      break;
    }
    if (lt > i) onText(text.substr(i, lt - i));
    const Parsed p = ParseTag(text.substr(lt));
    bool applied = false;
    if (p.tag != Tag::None) {
      if (p.closing) {
        if (!open.empty() && open.back() == p.tag) {
          applied = onTag(p);
          if (applied) open.pop_back();
        }
      } else {
        applied = onTag(p);
        if (applied) open.push_back(p.tag);
      }
    }
    if (applied) {
      i = lt + p.length;
    } else {
      // Only the '<' becomes text and the search goes on right after it, so a real tag inside the
      // failed one is still found: "<<b>x" gives a '<' and then a bold x.
      onText(text.substr(lt, 1));
      i = lt + 1;
    }
  }
  // Closes what the text left open, innermost first, so the markup stays properly nested.
  // "<b>x<i>y</b>" keeps "</b>" as text, since italic is innermost, and then ends with the closing
  // elements for italic and bold.
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    Parsed close;
    close.tag = *it;
    close.closing = true;
    onTag(close);
  }
}

}  // namespace

std::string ToMarkup(std::string_view text, bool richText, float baseSize) {
  std::string out;
  out.reserve(text.size() + 16);
  if (!richText) {
    AppendEscaped(out, text);
    return out;
  }
  Walk(
      text, [&](std::string_view run) { AppendEscaped(out, run); },
      [&](const Parsed& p) {
        if (p.closing) {
          out += CloseElement(p.tag);
          return true;
        }
        if (p.tag == Tag::Color || p.tag == Tag::Size) {
          const std::string attributes = p.tag == Tag::Color ? ColorAttributes(p.value) : SizeAttributes(p.value, baseSize);
          if (attributes.empty()) return false;
          out += "<span " + attributes + ">";
          return true;
        }
        out += OpenElement(p.tag);
        return true;
      });
  return out;
}

std::string StripTags(std::string_view text) {
  std::string out;
  Walk(
      text, [&](std::string_view run) { out += run; },
      [&](const Parsed& p) {
        if (p.closing) return true;
        if (p.tag == Tag::Color) return !ColorAttributes(p.value).empty();
        // Only whether the result is empty matters here, so any base size would do.
        if (p.tag == Tag::Size) return !SizeAttributes(p.value, 1).empty();
        return true;
      });
  return out;
}

size_t CodePointCount(std::string_view text) { return Utf8::Decode(text).size(); }

}  // namespace engine::RichText
