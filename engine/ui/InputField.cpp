/*
 * Edits a UTF-8 string by decoding it to code points, changing the copy and encoding it back. Each
 * frame `OnUpdateSelected` turns pressed editing keys into events for `ProcessEvent` and passes
 * typed text to `Insert`. Edits end in `Commit`, which stores the text, refreshes the label and
 * placeholder, and then notifies. `mAnchor` and `mFocus` are code point positions in either order,
 * equal when nothing is selected, and `mFocus` is the caret. `ActivateInputField` and `EndEdit`
 * bracket an edit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
}  // namespace

namespace {
// The list is built on first use, so it exists before the first field registers. It holds plain
// pointers and owns nothing; the destructor takes each field out again.
std::vector<InputField*>& Fields() {
  static std::vector<InputField*> all;
  return all;
}
}  // namespace

InputField::InputField() { Fields().push_back(this); }
InputField::~InputField() { std::erase(Fields(), this); }
const std::vector<InputField*>& InputField::All() { return Fields(); }

int InputField::ShownByteOffset(int codePoint) const {
  const std::u32string t = Utf8::Decode(mText);
  const size_t n = std::min(size_t(std::max(codePoint, 0)), t.size());
  // Masked fields show one single-byte asterisk per code point, so the count is the offset.
  // Otherwise the encoded prefix is measured: position 2 in "aéb" is byte 3.
  if (contentType == ContentType::Password || contentType == ContentType::Pin) return int(n);
  return int(Utf8::Encode(t.substr(0, n)).size());
}

void InputField::SetTextComponent(Text* t) {
  mTextComponent = t;
  Show();
}
void InputField::SetPlaceholder(Graphic* g) {
  mPlaceholder = g;
  Show();
}

void InputField::SetText(std::string text) {
  std::u32string t = Utf8::Decode(text);
  // The limit is applied to decoded code points, so the cut cannot split a UTF-8 sequence.
  if (characterLimit > 0 && t.size() > size_t(characterLimit)) t.resize(size_t(characterLimit));
  Commit(t, true);
  mAnchor = mFocus = int(t.size());
}

void InputField::SetTextWithoutNotify(std::string text) {
  std::u32string t = Utf8::Decode(text);
  if (characterLimit > 0 && t.size() > size_t(characterLimit)) t.resize(size_t(characterLimit));
  Commit(t, false);
  mAnchor = mFocus = int(t.size());
}

void InputField::SetCaretPosition(int p) { SetSelection(p, p); }

// Positions outside the text are clamped, and the anchor may lie after the focus. Restarting the
// blink clock shows the caret at once at its new place.
void InputField::SetSelection(int anchor, int focus) {
  const int n = int(Utf8::Decode(mText).size());
  mAnchor = std::clamp(anchor, 0, n);
  mFocus = std::clamp(focus, 0, n);
  mCaretSince = Time::unscaledTime();
}

void InputField::MoveTextStart(bool shift) { SetSelection(shift ? mAnchor : 0, 0); }
void InputField::MoveTextEnd(bool shift) {
  const int n = int(Utf8::Decode(mText).size());
  SetSelection(shift ? mAnchor : n, n);
}

bool InputField::caretVisible() const {
  if (!mFocused || mCaretHidden) return false;
  if (caretBlinkRate <= 0) return true;
  const double period = 1.0 / caretBlinkRate;
  // The caret is on for the first half of each period: at a rate of 0.85 the period is about 1.18
  // seconds, with the caret on for about 0.59.
  return std::fmod(Time::unscaledTime() - mCaretSince, period) < period / 2;
}

std::string InputField::SelectedText() const {
  const std::u32string t = Utf8::Decode(mText);
  const int lo = std::min(mAnchor, mFocus), hi = std::max(mAnchor, mFocus);
  return Utf8::Encode(t.substr(size_t(lo), size_t(hi - lo)));
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  mCaretHidden = false;
  // Selection and click can both arrive here. A second call must not replace `mTextAtStart`, or
  // Escape would restore a half-edited text, nor disturb the current selection.
  if (mFocused) return;
  mFocused = true;
  mCaretSince = Time::unscaledTime();
  mTextAtStart = mText;
  mFocus = int(Utf8::Decode(mText).size());
  mAnchor = onFocusSelectAll ? 0 : mFocus;
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  EndEdit(false);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::EndEdit(bool restore) {
  if (!mFocused) return;
  // Cleared before anything is raised or deselected: `OnDeselect` also calls `EndEdit`, and the
  // check above then stops a second `onEndEdit`.
  mFocused = false;
  if (restore) Commit(Utf8::Decode(mTextAtStart), true);
  onEndEdit.Raise(mText);
  // An `onEndEdit` handler may have selected another object; the selection is dropped only if it
  // is still this one.
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
    es->SetSelectedGameObject(nullptr);
}

bool InputField::Accepts(char32_t c, const std::u32string& current, int at) const {
  if (c == U'\n' || c == U'\r') return false;
  if (c < 0x20) return false;
  switch (contentType) {
    case ContentType::IntegerNumber:
      // The minus is accepted only at the very start and only once: typed at position 0 of "12" it
      // gives "-12", at position 1 it is refused.
      return IsDigit(c) || (c == U'-' && at == 0 && current.find(U'-') == std::u32string::npos);
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == U'-' && at == 0 && current.find(U'-') == std::u32string::npos) ||
             (c == U'.' && current.find(U'.') == std::u32string::npos);
    case ContentType::Pin:
      return IsDigit(c);
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
      // Everything above ASCII passes, which lets accented and non-Latin letters through without a
      // table of letters.
      return c > 0x7F || IsAsciiLetter(c) || c == U' ' || c == U'\'';
    case ContentType::EmailAddress:
      return IsDigit(c) || IsAsciiLetter(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
    default:
      return true;
  }
}

// Changes the caller's decoded copy, not `mText`. The positions already refer to the shortened
// copy, so a `Commit` of it has to follow.
void InputField::DeleteSelection(std::u32string& text) {
  const int lo = std::min(mAnchor, mFocus), hi = std::max(mAnchor, mFocus);
  text.erase(size_t(lo), size_t(hi - lo));
  mAnchor = mFocus = lo;
}

void InputField::Insert(const std::u32string& typed) {
  std::u32string text = Utf8::Decode(mText);
  bool changed = false;
  for (char32_t c : typed) {
    // Tested ahead of `Accepts`, which refuses line breaks for every content type.
    if (c == U'\n' && lineType == LineType::MultiLineNewline) {
      // Accepted as it is: a new line.
    } else if (!Accepts(c, text, std::min(mAnchor, mFocus))) {
      continue;
    }
    // The selection goes only once a character has been accepted, so refused input leaves it
    // intact. Afterwards both ends are equal and the remaining characters are plainly inserted.
    if (mAnchor != mFocus) {
      DeleteSelection(text);
      changed = true;
    }
    // Checked after the deletion, so a full field can still be overwritten: with limit 4, "abcd"
    // and "bc" selected, typing "xyz" gives "axyd" and drops the "z".
    if (characterLimit > 0 && text.size() >= size_t(characterLimit)) break;
    text.insert(text.begin() + mFocus, c);
    mAnchor = ++mFocus;
    changed = true;
  }
  // A whole typed string raises at most one `onValueChanged`.
  if (changed) Commit(text, true);
}

void InputField::Commit(const std::u32string& text, bool notify) {
  std::string encoded = Utf8::Encode(text);
  const bool changed = encoded != mText;
  mText = std::move(encoded);
  // The text is stored and shown before the event, so handlers find the field and its label up to
  // date.
  Show();
  if (changed && notify) onValueChanged.Raise(mText);
}

void InputField::Show() {
  if (Text* t = mTextComponent.Get()) {
    t->SetRichText(richText);
    t->SetText(contentType == ContentType::Password || contentType == ContentType::Pin
                   ? std::string(Utf8::Decode(mText).size(), '*')
                   : mText);
  }
  if (Graphic* p = mPlaceholder.Get()) p->SetEnabled(mText.empty());
}

bool InputField::ProcessEvent(const KeyEvent& e) {
  // Returning true means the edit goes on; on a read-only field even Escape and Return leave it
  // running.
  if (e.type == KeyEvent::Type::None || readOnly) return true;
  const int anchorBefore = mAnchor, focusBefore = mFocus;
  const std::string textBefore = mText;
  const int n = int(Utf8::Decode(mText).size());
  // Without Shift the anchor follows and the selection collapses. In "abcd" with the caret at 2,
  // Shift+Left puts the focus at 1, keeps the anchor at 2 and so selects "b".
  auto move = [&](int to) {
    mFocus = std::clamp(to, 0, n);
    if (!e.shift) mAnchor = mFocus;
  };
  switch (e.keyCode) {
    case KeyCode::Escape:
      EndEdit(restoreOriginalTextOnEscape);
      return false;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      if (lineType != LineType::MultiLineNewline) {
        EndEdit(false);
        return false;
      }
      Insert(U"\n");
      break;
    case KeyCode::Backspace:
    case KeyCode::Delete: {
      std::u32string text = Utf8::Decode(mText);
      if (mAnchor != mFocus) {
        DeleteSelection(text);
      } else if (e.keyCode == KeyCode::Backspace && mFocus > 0) {
        // The caret steps back first, then the code point now at its position goes: from caret 3,
        // index 2 is removed.
        text.erase(size_t(--mFocus), 1);
        mAnchor = mFocus;
      } else if (e.keyCode == KeyCode::Delete && mFocus < int(text.size())) {
        text.erase(size_t(mFocus), 1);
      }
      // At either end of the text nothing was erased; `Commit` sees the same text and raises
      // nothing.
      Commit(text, true);
      break;
    }
    case KeyCode::LeftArrow: move(mFocus - 1); break;
    case KeyCode::RightArrow: move(mFocus + 1); break;
    case KeyCode::Home: move(0); break;
    case KeyCode::End: move(n); break;
    default:
      if (e.character != 0) Insert(std::u32string(1, e.character));
      break;
  }
  // Keys without effect do not restart the blinking or bring back a hidden caret.
  if (mAnchor != anchorBefore || mFocus != focusBefore || mText != textBefore) {
    mCaretSince = Time::unscaledTime();
    mCaretHidden = false;
  }
  return true;
}

void InputField::OnUpdateSelected() {
  if (!mFocused || readOnly) return;
  KeyEvent key;
  key.type = KeyEvent::Type::KeyDown;
  key.functionKey = true;
  key.shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  for (KeyCode code : {KeyCode::Escape, KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Backspace, KeyCode::Delete,
                       KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Home, KeyCode::End}) {
    if (!Input::GetKeyDown(code)) continue;
    key.keyCode = code;
    key.character = code == KeyCode::Return || code == KeyCode::KeypadEnter ? U'\n' : 0;
    // Keys pressed in the same frame are handled in the order listed. Once one ends the edit, the
    // later keys and the typed text are skipped.
    if (!ProcessEvent(key)) return;
  }
  // Typed text comes after the editing keys, so Backspace and a letter in one frame delete first
  // and then insert.
  if (!Input::inputString().empty()) {
    Insert(Utf8::Decode(Input::inputString()));
    mCaretSince = Time::unscaledTime();
  }
}

}  // namespace engine
