/*
 * Builds key press events from short descriptions and prints them for logs. `FromDescription`
 * strips modifier marks, then tries the rest as a single character and only then as a name from
 * the table.
 */
#include "engine/ui/KeyEvent.h"

#include <array>
#include <utility>

#include "engine/core/AsciiText.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct NamedKey {
  std::string_view name;
  KeyCode code;
  char32_t character;
};

// A character of 0 marks keys that act without typing. A match sets `functionKey`, for "space" and
// "tab" too.
constexpr std::array kNamedKeys{
    NamedKey{"backspace", KeyCode::Backspace, 0}, NamedKey{"delete", KeyCode::Delete, 0},
    NamedKey{"return", KeyCode::Return, U'\n'},   NamedKey{"enter", KeyCode::KeypadEnter, U'\n'},
    NamedKey{"tab", KeyCode::Tab, U'\t'},         NamedKey{"space", KeyCode::Space, U' '},
    NamedKey{"escape", KeyCode::Escape, 0},       NamedKey{"left", KeyCode::LeftArrow, 0},
    NamedKey{"right", KeyCode::RightArrow, 0},    NamedKey{"up", KeyCode::UpArrow, 0},
    NamedKey{"down", KeyCode::DownArrow, 0},      NamedKey{"home", KeyCode::Home, 0},
    NamedKey{"end", KeyCode::End, 0},
};

// The key a character is typed with: letters by their lower case, other ASCII by its code.
KeyCode KeyOf(char32_t c) {
  // `KeyCode` numbers letters by their lower case, so "A" and "a" both give 97.
  if (c >= U'A' && c <= U'Z') return KeyCode(int(c - U'A' + U'a'));
  if (c < 0x80) return KeyCode(int(c));
  return KeyCode::None;
}

}  // namespace

KeyEvent KeyEvent::FromDescription(std::string_view description) {
  KeyEvent e;
  // The last character is never taken as a mark: "^" alone is the character itself, and "^^" is
  // Control with "^".
  while (description.size() > 1 && std::string_view("&^%#").find(description.front()) != std::string_view::npos) {
    switch (description.front()) {
      case '&': e.alt = true; break;
      case '^': e.control = true; break;
      case '%': e.command = true; break;
      default: e.shift = true; break;
    }
    description.remove_prefix(1);
  }
  const std::u32string points = Utf8::Decode(std::string(description));
  if (points.size() == 1) {
    e.type = Type::KeyDown;
    e.character = points[0];
    e.keyCode = KeyOf(points[0]);
    return e;
  }
  // Lowering the case lets "Enter" match "enter".
  const std::string name = AsciiText::ToLower(description);
  for (const NamedKey& key : kNamedKeys)
    if (key.name == name) {
      e.type = Type::KeyDown;
      e.keyCode = key.code;
      e.character = key.character;
      e.functionKey = true;
      return e;
    }
  // A fresh event, so modifiers read before an unknown name are dropped.
  return KeyEvent{};
}

std::string KeyEvent::ToString() const {
  if (type == Type::None) return "None";
  std::string out = "KeyDown ";
  // Control characters are left out, so a line break cannot split the log line; "a" gives "KeyDown
  // a (97)".
  out += character >= 0x20 ? Utf8::Encode(std::u32string(1, character)) : std::string();
  out += " (" + std::to_string(int(keyCode)) + ")";
  if (functionKey) out += " fn";
  if (shift) out += " shift";
  return out;
}

}  // namespace engine
