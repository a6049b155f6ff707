/*
 * Runs an on-screen console. While it is enabled and hidden, each frame compares the finger count
 * with a pattern that shows it; submitted lines are then tested as the unlock phrase and, once
 * that has matched or the editor bypass applies, dispatched by their first word to the registered
 * listeners. Output from the static entry points goes to the one live instance and is dropped
 * while there is none. The registry is a function-local static, so listeners can be registered
 * before a console exists.
 */
#include "framework/diagnostics/UiConsole.h"

#include <charconv>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/AsciiText.h"
#include "framework/core/BuildFlavour.h"
#include "framework/core/VDebug.h"
#include "framework/crypto/SlowDigest.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/RemoteSettings.h"

namespace VantrelGames {
namespace {

constexpr const char* kPatternKey = "ConsoleEnablePattern";

// The line trimmed, with every run of white space made one blank, split at the blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (AsciiText::IsBlank(c)) {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is emptied explicitly before the next
      // word.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

}  // namespace

std::map<std::string, std::shared_ptr<IConsole>>& UiConsole::Consoles() {
  static std::map<std::string, std::shared_ptr<IConsole>> consoles;
  return consoles;
}

void UiConsole::Register(const std::string& baseCommand, std::shared_ptr<IConsole> listener) {
  if (baseCommand.empty()) {
    WriteLine("Error! command cannot be empty.");
    return;
  }
  const std::string word = AsciiText::ToLower(baseCommand);
  if (Consoles().contains(word)) {
    WriteLine("Error! " + word + " already exists.");
    return;
  }
  Consoles().emplace(word, std::move(listener));
}

void UiConsole::ResetRegistry() { Consoles().clear(); }

void UiConsole::WriteLine(const std::string& line) {
  if (UiConsole* console = mInstance.Get()) console->Write(line);
}

void UiConsole::LogHandler(const std::string& logString, const std::string& /*stackTrace*/, engine::LogKind /*type*/) {
  if (!mInstance || logString.empty()) return;
  // Up to the third line end.
  size_t end = std::string::npos;
  // Each pass moves `end` to the next line end. For "a\nb\nc\nd" it finishes at index 5, so
  // "a\nb\nc" is written; with fewer than three line ends it finishes at npos and the whole text
  // is written.
  for (size_t from = 0, lines = 0; lines < 3; ++lines, from = end + 1)
    if ((end = logString.find('\n', from)) == std::string::npos) break;
  WriteLine(end == std::string::npos ? logString : logString.substr(0, end));
}

void UiConsole::Write(const std::string& line) {
  // A zero or negative `_MaxLength` gives the limit 0, and a line then adds nothing but its line
  // end.
  const size_t limit = _MaxLength > 0 ? static_cast<size_t>(_MaxLength) : 0;
  // The size is tested before the line is added, so the text can pass the limit: with 5000, a text
  // of exactly 5000 characters is kept and one long line brings it to 10001.
  if (mText.size() > limit) mText.clear();
  mText += '\n';
  // One line never makes the text more than a line's limit longer.
  mText.append(line, 0, std::min(line.size(), limit));
  if (engine::Text* field = _TextField.Get()) field->SetText(mText);
}

void UiConsole::ClearText() {
  mText.clear();
  if (engine::Text* field = _TextField.Get()) field->SetText(mText);
}

void UiConsole::OnCreate() {
  // A second console returns before it subscribes, so `mListening` stays false and its OnDestroy
  // has nothing to remove.
  if (mInstance && mInstance.Get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  mCanvas = GetComponent<engine::Canvas>();
  mInstance = this;
  Register("cls", nullptr);
  ShowUI(false);
  gameObject()->DontDestroyOnLoad();
  if (engine::InputField* input = _InputField.Get()) {
    input->onEndEdit.Add({this, &UiConsole::OnInputEnded, "OnCheatEntered"});
    mListening = true;
  }
  ReadRemotePattern();
}

void UiConsole::OnDestroy() {
  if (!mListening) return;
  if (engine::InputField* input = _InputField.Get())
    input->onEndEdit.Remove({this, &UiConsole::OnInputEnded, "OnCheatEntered"});
  mListening = false;
}

// Takes over a comma-separated list such as "2, 4, 2" as a whole or not at all: a bad piece
// returns before `_UnlockPattern` is assigned.
void UiConsole::ReadRemotePattern() {
  if (!RemoteSettings::HasKey(kPatternKey)) return;
  const std::string text = RemoteSettings::GetString(kPatternKey);
  std::vector<int32_t> pattern;
  std::stringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, ',');) {
    const std::string_view trimmed = AsciiText::Trim(piece);
    int32_t count = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), count);
    // from_chars stops at the first character it cannot use, so "3x" yields 3 without an error;
    // only the comparison of `end` with the end of the piece refuses it. The empty piece in "3,,1"
    // is refused too.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size() || count < 0) {
      VDebug::LogError("UiConsole: the remote " + std::string(kPatternKey) + " \"" + text +
                           "\" is not a list of finger counts; the built-in gesture is kept",
                       Mask::None, Priority::High);
      return;
    }
    pattern.push_back(count);
  }
  // An empty remote text has no pieces. An empty pattern would turn the gesture off, so the
  // present one stays.
  if (pattern.empty()) return;
  _UnlockPattern = std::move(pattern);
}

void UiConsole::ShowUI(bool show) {
  mIsVisible = show;
  if (engine::Canvas* canvas = mCanvas.Get()) canvas->SetEnabled(show);
  engine::InputField* input = _InputField.Get();
  if (!show || !input) return;
  // The input line takes the keyboard at once.
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(input->gameObject());
  input->ActivateInputField();
}

void UiConsole::OnUpdate() {
  if (pEnableConsole && !mIsVisible) StepGesture();
}

// With {3, 1, 3} and a `_Time` of 5, a frame with three fingers sets `mIndex` to 1 and the timer
// to 5. Three fingers still held now count as a mismatch and run the timer down; one finger moves
// `mIndex` to 2, and three fingers again show the console.
void UiConsole::StepGesture() {
  if (_UnlockPattern.empty()) return;
  // `_UnlockPattern` is public and can be replaced by a shorter one between frames; this keeps the
  // index inside it.
  if (mIndex >= _UnlockPattern.size()) mIndex = 0;
  const int32_t fingers = engine::Input::touchCount();
  if (fingers != _UnlockPattern[mIndex]) {
    // Time is charged only on frames that do not match. At index 0 the timer may sink below zero
    // without effect, because the first match sets it anew.
    mTimer -= engine::Time::deltaTime();
    if (mTimer <= 0) mIndex = 0;
    return;
  }
  if (mIndex == 0) mTimer = _Time;
  ++mIndex;
  VDebug::Log(std::to_string(mIndex) + " TC : " + std::to_string(fingers), Mask::None, Priority::Low);
  if (mIndex >= _UnlockPattern.size()) {
    mIndex = 0;
    if (mTimer >= 0) {
      VDebug::Log("Showing console...", Mask::None, Priority::Low);
      ShowUI(true);
    }
    return;
  }
  VDebug::Log("Waiting for : " + std::to_string(_UnlockPattern[mIndex]), Mask::None, Priority::Low);
}

bool UiConsole::CheckUnlockPhrase(const std::string& line) const {
  const std::string stored = ProductSettings::Key(&ProductSettings::_ConsoleUnlockDigest, "_ConsoleUnlockDigest",
                                                  "the developer console cannot be unlocked");
  if (stored.empty()) return false;
  // Parsed ahead of the comparison so that an unusable setting gets its own log line and does not
  // look like a wrong phrase.
  if (!SlowDigest::Parse(stored)) {
    VDebug::LogError("UiConsole: _ConsoleUnlockDigest is not a usable PBKDF2 digest; the console stays locked",
                     Mask::None, Priority::High);
    return false;
  }
  return SlowDigest::Matches(line, stored);
}

// The line that unlocks the console is used up by that: it is not run, echoed or put in the
// history. Later lines are looked up by their first word.
void UiConsole::OnCheatEntered(const std::string& line) {
  if (line.empty()) return;
  const bool editorBypass = BuildFlavour::kConsoleEditorBypass && engine::Application::IsEditor();
  if (!mIsUnlocked && !editorBypass) {
    if (CheckUnlockPhrase(line)) {
      mIsUnlocked = true;
      // The phrase is a secret: it does not stay on the screen once it has opened the console.
      if (engine::InputField* input = _InputField.Get()) input->SetTextWithoutNotify("");
      Write("Console Unlocked!");
    } else {
      Write("Console is locked");
    }
    return;
  }
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return;
  const auto found = Consoles().find(words.front());
  if (found == Consoles().end()) {
    Write("Invalid command : " + line);
    return;
  }
  IConsole* handler = found->second.get();
  // A base word alone asks for help, or clears the text for "cls"; it is neither echoed nor kept
  // in the history.
  if (words.size() == 1) {
    if (AsciiText::EqualsIgnoreCase(words.front(), "cls"))
      ClearText();
    else if (handler)
      handler->OnHelp();
    return;
  }
  // Echo and history get the tidied form: "  add   7 " becomes "add 7".
  const std::string cleaned = Joined(words);
  Write(cleaned);
  if (handler) {
    const std::vector<std::string> args(words.begin() + 1, words.end());
    if (!handler->OnExecute(args, words.front())) handler->OnHelp();
  }
  mHistory.push_back(cleaned);
  // Each call adds one entry, so removing the oldest one is enough to hold the limit.
  if (mHistory.size() > kMaxHistory) mHistory.erase(mHistory.begin());
  mCommandIndex = static_cast<int32_t>(mHistory.size()) - 1;
  if (engine::InputField* input = _InputField.Get()) input->SetTextWithoutNotify("");
}

void UiConsole::PreviousCommand(bool showPrev) {
  if (mHistory.empty()) return;
  const int32_t count = static_cast<int32_t>(mHistory.size());
  // The position may be `count`, one past the newest entry. Nothing is stored there, so the input
  // line is then left as it is.
  mCommandIndex = std::clamp(mCommandIndex + (showPrev ? -1 : 1), 0, count);
  if (mCommandIndex < count)
    if (engine::InputField* input = _InputField.Get()) input->SetTextWithoutNotify(mHistory[mCommandIndex]);
}

void UiConsole::OnSelect(const engine::PointerEventData& /*event*/) { mClickTime = engine::Time::realtimeSinceStartup(); }

void UiConsole::OnDrag(engine::PointerEventData& event) {
  // Pressing down sets `mClickTime`, so the panel follows the pointer only once the press has
  // lasted longer than `_DragHoldTime`; a quick swipe does not move it.
  if (engine::Time::realtimeSinceStartup() - mClickTime <= _DragHoldTime) return;
  if (engine::RectTransform* panel = _Panel.Get()) panel->SetPosition({event.position.x, event.position.y, 0});
}

}  // namespace VantrelGames
