#pragma once
// One key press handed to a control as if it had been typed (the on-screen keyboards build them).
// `FromDescription` reads a key description: one character ("a", "7", "@": the character itself,
// with the key of that character), or a key's name ("backspace", "delete", "return", "enter",
// "tab", "space", "escape", "left", "right", "up", "down", "home", "end"), optionally after the
// modifier marks "&" (Alt), "^" (Control), "%" (Command) and "#" (Shift). A description that is
// none of these gives an event of type None, which types nothing.
#include <string>
#include <string_view>

#include "engine/ui/Input.h"

namespace engine {

struct KeyEvent {
  enum class Type { None = 0, KeyDown = 1 };

  Type type = Type::None;
  KeyCode keyCode = KeyCode::None;
  char32_t character = 0;  // 0: the key types nothing by itself
  bool functionKey = false;
  bool shift = false, control = false, alt = false, command = false;

  static KeyEvent FromDescription(std::string_view description);
  // What the event says, for log lines ("KeyDown backspace (8) fn").
  std::string ToString() const;
};

}  // namespace engine
