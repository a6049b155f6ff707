#pragma once
// The signals of the signal-driven on-screen keyboard (PGKeyboard.h). Its keys never talk to each
// other directly: they coordinate through these. The game binds all seven in its bindings; no
// command is bound to them.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/TextAnchor.h"
#include "framework/ioc/Signal.h"

namespace VantrelGames {

class PGInputField;

// The key panel the keyboard opens with (its index among the keyboard's panels).
enum class KeyboardType : int32_t { Standard = 0, Num = 1, Alphabet = 2 };

// Open the keyboard for a field, with a panel and the alignment of its keys.
class SigShowKeyboard : public IOC::Signal<engine::Handle<PGInputField>, KeyboardType, engine::TextAnchor> {};
class SigHideKeyboard : public IOC::Signal<> {};
class SigOnShowKeyboard : public IOC::Signal<> {};          // the keyboard was shown: keys reset
class SigOnShiftKeyPress : public IOC::Signal<bool> {};     // shift or caps lock on
class SigOnNumKeyPress : public IOC::Signal<bool> {};       // number panel on
class SigOnSpecialKeyPress : public IOC::Signal<bool> {};   // special-character panel on
class SigOnKeyPress : public IOC::Signal<> {};              // a typing key was pressed (0.01 s later)

}  // namespace VantrelGames
