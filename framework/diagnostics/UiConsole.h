#pragma once
// The hidden developer console: an overlay with an input line and a scrolling text, opened by a
// finger-count gesture (while `pEnableConsole` is on) or by the debug display. Commands are plug-ins
// (`IConsole`) registered under a base word; the console hands each a line that starts with its
// word. Before it accepts a command the console must be unlocked with the unlock phrase, which is
// checked against the salted slow digest "_ConsoleUnlockDigest" of the product settings
// (SlowDigest.h; compared in constant time). Without a usable digest the console stays locked.
// Inside the editor a development build configured with RUMMY_CONSOLE_EDITOR_BYPASS skips the
// phrase; product builds never do.
//
// Bounds: the console text is emptied before the next line once it is longer than `_MaxLength`
// characters, and one line written is cut to `_MaxLength` characters; the history keeps the last
// `kMaxHistory` commands. Commands that change or delete stored data are registered only in
// development builds (inside `#if RUMMY_DEVELOPMENT_BUILD`, BuildFlavour.h).
//
// A run-wide component: the first one created is the instance and lives across scene loads; a later
// one removes its own object. The registry of commands is static and outlives it. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/EventData.h"

namespace engine {
class Canvas;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace VantrelGames {

class IConsole {
public:
  virtual ~IConsole() = default;
  // Writes the command's help text.
  virtual void OnHelp() = 0;
  // True when the arguments were understood.
  virtual bool OnExecute(const std::vector<std::string>& args, const std::string& baseCommand) = 0;
};

class UiConsole : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
  static constexpr size_t kMaxHistory = 100;
  // The opening gesture's finger counts when the remote settings give none.
  static constexpr int32_t kDefaultPattern[] = {3, 1, 3};

  int32_t _MaxLength = 5000;
  engine::Handle<engine::InputField> _InputField;
  engine::Handle<engine::RectTransform> _Panel;
  engine::Handle<engine::Text> _TextField;
  std::vector<int32_t> _UnlockPattern{std::begin(kDefaultPattern), std::end(kDefaultPattern)};
  float _Time = 5;
  float _DragHoldTime = 1;

  // Watch for the opening gesture; off unless the game turns it on.
  static inline bool pEnableConsole = false;

  static UiConsole* Instance() { return mInstance.Get(); }

  // An empty word, or one already taken, is refused with a line in the console text. The word is
  // stored lower-cased. A null listener (as "cls" has) answers nothing but its built-in meaning.
  static void Register(const std::string& baseCommand, std::shared_ptr<IConsole> listener);
  // Forgets every registered command (the registry outlives consoles; a new run starts empty).
  static void ResetRegistry();
  // Appends "\n" and the line to the live console's text (emptied first when over `_MaxLength`).
  static void WriteLine(const std::string& line);
  // The engine log's subscriber form: the first three lines of a non-empty text.
  static void LogHandler(const std::string& logString, const std::string& stackTrace, engine::LogKind type);

  void ShowUI(bool show);
  void Toggle() { ShowUI(!mIsVisible); }
  // A line submitted in the input field.
  void OnCheatEntered(const std::string& line);
  // Steps through the history into the input field.
  void PreviousCommand(bool showPrev);
  void OnSelect(const engine::PointerEventData& event);
  void OnDrag(engine::PointerEventData& event) override;
  void OnPointerDown(engine::PointerEventData& event) override { OnSelect(event); }

  bool IsUnlocked() const { return mIsUnlocked; }
  bool IsVisible() const { return mIsVisible; }
  const std::vector<std::string>& History() const { return mHistory; }
  int32_t CommandIndex() const { return mCommandIndex; }
  const std::string& Text() const { return mText; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

private:
  void Write(const std::string& line);
  void ClearText();
  bool CheckUnlockPhrase(const std::string& line) const;
  void ReadRemotePattern();
  void StepGesture();
  void OnInputEnded(const std::string& line) { OnCheatEntered(line); }

  std::vector<std::string> mHistory;
  bool mIsUnlocked = false;
  bool mIsVisible = false;
  int32_t mCommandIndex = 0;
  engine::Handle<engine::Canvas> mCanvas;
  double mClickTime = 0;
  size_t mIndex = 0;
  float mTimer = 0;
  bool mListening = false;
  // The console text; the text field shows it.
  std::string mText;

  static std::map<std::string, std::shared_ptr<IConsole>>& Consoles();
  static inline engine::Handle<UiConsole> mInstance;
};

}  // namespace VantrelGames
