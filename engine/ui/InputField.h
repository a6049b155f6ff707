#pragma once
// A text input: selecting it (a press on it) starts editing, with the whole text selected; while it is selected and not
// `readOnly`, every frame takes the typed text and the editing keys:
//   typed characters   inserted at the caret (replacing the selection), if the content type
//                      accepts them and `characterLimit` (code points; 0 none) leaves room;
//   Backspace/Delete   remove the selection, or the code point before/after the caret;
//   Left/Right/Home/End move the caret, with Shift held they move the selection's end;
//   Return             ends the edit for single-line fields (a new line for MultiLineNewline);
//   Escape             ends the edit and puts back the text it started with.
// Ending the edit (also by losing the selection) raises `onEndEdit` with the text. Positions count
// code points. The label shows the text (a password as asterisks); the placeholder is shown while
// the text is empty. `ProcessEvent` edits by one key event exactly as a typed key would (the
// on-screen keyboards type through it). Main thread only.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/KeyEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler {
public:
  InputField();
  ~InputField() override;
  // Every live input field (the renderer draws the caret of the focused ones).
  static const std::vector<InputField*>& All();

  enum class ContentType {
    Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
    Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

  const std::string& text() const { return mText; }
  // Sets the text (cut to the limit), caret at its end; raises `onValueChanged` when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  int characterLimit = 0;
  bool readOnly = false;

  Text* textComponent() const { return mTextComponent.Get(); }
  void SetTextComponent(Text* t);
  Graphic* placeholder() const { return mPlaceholder.Get(); }
  void SetPlaceholder(Graphic* g);

  bool isFocused() const { return mFocused; }
  int caretPosition() const { return mFocus; }
  void SetCaretPosition(int p);
  int selectionAnchorPosition() const { return mAnchor; }
  int selectionFocusPosition() const { return mFocus; }
  void SetSelection(int anchor, int focus);
  // The selected text (empty when nothing is selected).
  std::string SelectedText() const;

  void ActivateInputField();
  void DeactivateInputField();
  // Caret to the start or end of the text; with `shift` the selection's end goes there instead.
  void MoveTextStart(bool shift);
  void MoveTextEnd(bool shift);
  // Drops the selection, the caret staying where the selection's end was.
  void ReleaseSelection() { mAnchor = mFocus; }
  // Handles one key as if typed: Escape ends the edit putting the old text back, Return (or the
  // keypad Enter) ends it or, on MultiLineNewline fields, types a new line; Backspace, Delete and
  // the caret keys (Shift in the event keeps the selection's anchor) as above; any other key types
  // its character. An event of type None does nothing. False when the key ended the edit.
  bool ProcessEvent(const KeyEvent& e);

  // The caret shows while the field is focused, blinking `caretBlinkRate` times a second (0: steady)
  // on the unscaled clock, counted from the last edit or caret move.
  float caretBlinkRate = 0.85f;
  bool caretVisible() const;
  // Hides the caret (its blinking stops) until the field is activated or edited again.
  void HideCaret() { mCaretHidden = true; }
  // Whether the label shows the text's markup, and whether the device's own keyboard stays away.
  bool richText = false;
  bool shouldHideMobileInput = false;
  // Whether starting an edit selects the whole text, and whether Escape puts back the old text.
  bool onFocusSelectAll = true;
  bool restoreOriginalTextOnEscape = true;
  Color caretColor{0.2f, 0.2f, 0.2f, 1};
  Color selectionColor{0.66f, 0.81f, 1, 0.75f};
  // Byte offsets in the label's text of the caret and the selection's ends (the label shows
  // asterisks for passwords, so these follow what is shown).
  int ShownByteOffset(int codePoint) const;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void OnPointerClick(PointerEventData& e) override;

private:
  bool Accepts(char32_t c, const std::u32string& current, int at) const;
  void Insert(const std::u32string& typed);
  void DeleteSelection(std::u32string& text);
  void Commit(const std::u32string& text, bool notify);
  void EndEdit(bool restore);
  void Show();

  std::string mText;
  std::string mTextAtStart;
  int mAnchor = 0, mFocus = 0;
  bool mFocused = false;
  bool mCaretHidden = false;
  double mCaretSince = 0;
  Handle<Text> mTextComponent;
  Handle<Graphic> mPlaceholder;
};

// The input field of the rich-text labels: the same control.
class RichTextInputField : public InputField {};

}  // namespace engine
