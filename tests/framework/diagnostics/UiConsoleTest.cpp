// The developer console: its lock (a salted slow digest from the product settings), the command
// registry and dispatch, the history, the bounded text and the opening gesture.
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/core/Application.h"
#include "framework/core/BuildFlavour.h"
#include "framework/crypto/SlowDigest.h"
#include "framework/diagnostics/UiConsole.h"
#include "framework/services/RemoteSettings.h"

namespace {

using VantrelGames::IConsole;
using VantrelGames::SlowDigest;
using VantrelGames::UiConsole;

// Matched exactly as typed: further down, a trailing space, capitals or one extra letter each fail
// to unlock the console.
constexpr const char* kPhrase = "let the devs in";
// Written in hex, these bytes read 0102…0f10, the salt spelled out by hand in the table of
// unusable digests. Change both together, or those entries stop being one-fault copies of a good
// digest.
constexpr uint8_t kSalt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Records what the console hands it; answers as told.
struct Recorder : IConsole {
  // Returned by OnExecute. False makes the console call OnHelp after the command has run.
  bool answer = true;
  int helps = 0;
  // Holds only the words after the command word; the entry at the same index in bases holds the
  // command word of that call.
  std::vector<std::vector<std::string>> calls;
  std::vector<std::string> bases;
  void OnHelp() override { ++helps; }
  bool OnExecute(const std::vector<std::string>& args, const std::string& baseCommand) override {
    calls.push_back(args);
    bases.push_back(baseCommand);
    return answer;
  }
};

// The command registry and pEnableConsole are static and outlive a single test, so they are reset
// both before and after each one. A test that needs other settings calls WriteSettings again
// before MakeConsole.
class ConsoleTest : public uitest::UiFixture {
protected:
  ConsoleTest() {
    UiConsole::ResetRegistry();
    UiConsole::pEnableConsole = false;
    WriteSettings(SlowDigest::Make(kPhrase, kSalt, SlowDigest::kMinIterations), "");
  }
  ~ConsoleTest() override {
    UiConsole::ResetRegistry();
    UiConsole::pEnableConsole = false;
  }

  // The product settings with the given unlock digest, and the remote settings with the given
  // gesture (none when empty).
  void WriteSettings(const std::string& digest, const std::string& pattern) {
    // Both values are pasted into the JSON unescaped, so they must not contain quotes or
    // backslashes.
    const auto folder = mDir.Path() / "content" / "settings";
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before Refresh runs. Opening it also truncates, which lets a second call replace the
    // first settings.
    std::ofstream(folder / "ProductSettings.json") << R"({"_AppName": "rummy", "_ConsoleUnlockDigest": ")" << digest
                                                     << R"("})";
    std::ofstream(folder / "RemoteSettings.json")
        << (pattern.empty() ? std::string("{}") : R"({"ConsoleEnablePattern": ")" + pattern + R"("})");
    VantrelGames::RemoteSettings::Refresh();
  }

  // Builds the screen by hand. The canvas object is inactive while the component is added and its
  // fields are assigned, and is switched on last, so activation finds all three fields filled.
  UiConsole* MakeConsole() {
    engine::Canvas* canvas = RootCanvas("Console");
    engine::RectTransform* panel = Node("Panel", RectOf(canvas), {400, 300});
    auto* input = Node("Input", panel, {400, 40})->gameObject()->AddComponent<engine::InputField>();
    auto* text = Node("Text", panel, {400, 260})->gameObject()->AddComponent<engine::Text>();
    // The screen's fields are set before the component is created, as a template sets them.
    canvas->gameObject()->SetActive(false);
    auto* console = canvas->gameObject()->AddComponent<UiConsole>();
    console->_InputField = input;
    console->_TextField = text;
    console->_Panel = panel;
    canvas->gameObject()->SetActive(true);
    return console;
  }
  // Unlocks through the phrase itself, so the text already ends with the unlock message while the
  // history is still empty. EXPECT is used because ASSERT cannot appear in a function that returns
  // a value.
  UiConsole* Unlocked() {
    UiConsole* console = MakeConsole();
    console->OnCheatEntered(kPhrase);
    EXPECT_TRUE(console->IsUnlocked());
    return console;
  }
  // Console lines are written with a leading newline, so the last line starts after the last one.
  // With no newline, rfind gives npos, and npos + 1 wraps to 0, which returns the whole text.
  static std::string LastLine(const UiConsole* console) {
    const std::string& text = console->Text();
    return text.substr(text.rfind('\n') + 1);
  }
};

TEST_F(ConsoleTest, StaysLockedUntilThePhraseMatchesTheStoredDigest) {
  UiConsole* console = MakeConsole();
  auto recorder = std::make_shared<Recorder>();
  UiConsole::Register("dbg", recorder);
  // A registered command, two near misses of the phrase and the built-in cls: while locked, all
  // get the same answer and none is dispatched.
  for (const char* line : {"dbg level 3", "let the devs in ", "LET THE DEVS IN", "cls"}) {
    console->OnCheatEntered(line);
    EXPECT_EQ(LastLine(console), "Console is locked") << line;
  }
  EXPECT_TRUE(recorder->calls.empty());
  EXPECT_FALSE(console->IsUnlocked());
  // A refused line stays in the input field to be corrected; the phrase does not stay on screen.
  console->_InputField->SetTextWithoutNotify("dbg level 3");
  // The line arrives as an argument, so the input field is filled separately to show what each
  // outcome does to it.
  console->OnCheatEntered("dbg level 3");
  EXPECT_EQ(console->_InputField->text(), "dbg level 3");
  console->_InputField->SetTextWithoutNotify(kPhrase);
  console->OnCheatEntered(kPhrase);
  EXPECT_EQ(LastLine(console), "Console Unlocked!");
  EXPECT_EQ(console->_InputField->text(), "");
  EXPECT_EQ(console->Text().find(kPhrase), std::string::npos);
  console->OnCheatEntered("dbg level 3");
  // Exactly one call: the same line, refused twice earlier, was not kept and run after unlocking.
  ASSERT_EQ(recorder->calls.size(), 1u);
}

TEST_F(ConsoleTest, TheEditorSkipsThePhraseOnlyWhenTheBuildSaysSo) {
  engine::Application::Facts facts;
  // Both paths are carried over, so Configure receives the folders already in use and not default
  // ones.
  facts.persistentDataPath = engine::Application::PersistentDataPath();
  facts.contentPath = engine::Application::ContentPath();
  facts.isEditor = true;
  engine::Application::Configure(facts);
  UiConsole* console = MakeConsole();
  auto recorder = std::make_shared<Recorder>();
  UiConsole::Register("dbg", recorder);
  console->OnCheatEntered("dbg level 3");
  // No phrase was entered, so the command reaches the recorder only if the build allows the
  // bypass.
  EXPECT_EQ(recorder->calls.size(), VantrelGames::BuildFlavour::kConsoleEditorBypass ? 1u : 0u);
  if constexpr (!VantrelGames::BuildFlavour::kDevelopment) {
    EXPECT_FALSE(VantrelGames::BuildFlavour::kConsoleEditorBypass);
  }
  // Application facts are shared state. The checks above are all EXPECT, so this reset is reached
  // even when one of them fails.
  facts.isEditor = false;
  engine::Application::Configure(facts);
}

TEST_F(ConsoleTest, AnUnusableDigestKeepsTheConsoleLocked) {
  // Each of these is refused as a stored digest, so that no phrase opens the console.
  const std::string good = SlowDigest::Make(kPhrase, kSalt, SlowDigest::kMinIterations);
  // The part after the last colon. Reusing the real digest leaves most entries below wrong in just
  // the one respect their note names.
  const std::string digest = good.substr(good.rfind(':') + 1);
  const struct {
    std::string stored;
    const char* why;
  } cases[] = {
      {"", "none configured"},
      {"0F1E2D3C4B5A69788796A5B4C3D2E1F0", "a plain MD5 text"},
      {"pbkdf2-sha256:1000:0102030405060708090a0b0c0d0e0f10:" + digest, "too few iterations"},
      {"pbkdf2-sha256:99999999:0102030405060708090a0b0c0d0e0f10:" + digest, "too many iterations"},
      {"pbkdf2-sha256:10000:01020304:" + digest, "salt too short"},
      {"pbkdf2-sha256:10000:0102030405060708090a0b0c0d0e0f10:" + digest.substr(2), "digest too short"},
      {"pbkdf2-sha256:10000:0102030405060708090a0b0c0d0e0f1g:" + digest, "salt not hex"},
      {"pbkdf2-sha1:10000:0102030405060708090a0b0c0d0e0f10:" + digest, "another scheme"},
      {good + ":00", "a trailing part"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(SlowDigest::Matches(kPhrase, c.stored)) << c.why;
    // Matches alone would prove little: with an altered iteration count the digest would differ
    // anyway. Parse shows that the text itself is refused.
    EXPECT_FALSE(SlowDigest::Parse(c.stored)) << c.why;
  }
  // The control: the same phrase with the intact text succeeds, so the failures above come from
  // the stored texts.
  EXPECT_TRUE(SlowDigest::Matches(kPhrase, good));
  EXPECT_FALSE(SlowDigest::Matches("let the devs inn", good));

  // Picked by position, so reordering the table changes which digest is tested through the
  // settings file.
  WriteSettings(cases[1].stored, "");
  UiConsole* console = MakeConsole();
  console->OnCheatEntered(kPhrase);
  EXPECT_FALSE(console->IsUnlocked());
  EXPECT_EQ(LastLine(console), "Console is locked");
  EXPECT_TRUE(mLogs.Contains("_ConsoleUnlockDigest is not a usable PBKDF2 digest"));
}

TEST_F(ConsoleTest, TheDigestIsTheStandardPbkdf2OfThePhrase) {
  // The value the OpenSSL command line gives for the same phrase, salt and count:
  //   openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt pass:password
  //               -kdfopt salt:saltsaltsaltsalt -kdfopt iter:10000 PBKDF2
  const std::string salt = "saltsaltsaltsalt";
  const std::string made =
      SlowDigest::Make("password", {reinterpret_cast<const uint8_t*>(salt.data()), salt.size()}, 10000);
  // The layout is scheme, iterations, salt in hex, digest in hex. "salt" is 73616c74, here four
  // times, and 64 hex digits make the 32 bytes. A fixed text also catches a mistake that Make and
  // Matches would share.
  EXPECT_EQ(made,
            "pbkdf2-sha256:10000:73616c7473616c7473616c7473616c74:"
            "fc706db7b67fee9d02cd1bd237507e297aca36c92f46db35516c3ad73293154a");
  EXPECT_TRUE(SlowDigest::Matches("password", made));
}

TEST_F(ConsoleTest, RegistrationLowerCasesWordsAndRefusesEmptyAndTakenOnes) {
  UiConsole* console = Unlocked();
  auto recorder = std::make_shared<Recorder>();
  UiConsole::Register("CACHE", recorder);
  // The refused recorder does not replace the first: the command entered below still reaches the
  // original one.
  UiConsole::Register("cache", std::make_shared<Recorder>());
  EXPECT_EQ(LastLine(console), "Error! cache already exists.");
  UiConsole::Register("", recorder);
  EXPECT_EQ(LastLine(console), "Error! command cannot be empty.");
  // cls counts as taken although nothing here registered it.
  UiConsole::Register("cls", recorder);
  EXPECT_EQ(LastLine(console), "Error! cls already exists.");

  // Runs of spaces and tabs separate words, and outer blanks are dropped. The history and the echo
  // hold the words rejoined with single spaces.
  console->OnCheatEntered("  cache   clear\tall ");
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_EQ(recorder->calls[0], (std::vector<std::string>{"clear", "all"}));
  EXPECT_EQ(recorder->bases[0], "cache");
  EXPECT_EQ(console->History(), (std::vector<std::string>{"cache clear all"}));
  EXPECT_NE(console->Text().find("\ncache clear all"), std::string::npos);

  // Only registration lower-cases. The typed word is looked up as it stands, so CACHE is unknown,
  // and the message repeats it unchanged.
  console->OnCheatEntered("CACHE clear");
  EXPECT_EQ(LastLine(console), "Invalid command : CACHE clear");
  console->OnCheatEntered("nosuch thing");
  EXPECT_EQ(LastLine(console), "Invalid command : nosuch thing");
  EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(ConsoleTest, AWordAloneShowsHelpAndARefusedCommandToo) {
  UiConsole* console = Unlocked();
  auto recorder = std::make_shared<Recorder>();
  UiConsole::Register("dbg", recorder);
  console->OnCheatEntered("dbg");
  EXPECT_EQ(recorder->helps, 1);
  // A word alone only asks for help and is not recorded, whereas the refused command below is.
  EXPECT_TRUE(console->History().empty());
  recorder->answer = false;
  console->OnCheatEntered("dbg nonsense");
  EXPECT_EQ(recorder->helps, 2);
  EXPECT_EQ(console->History().size(), 1u);
  recorder->answer = true;
  console->OnCheatEntered("dbg mask 3");
  EXPECT_EQ(recorder->helps, 2);
}

TEST_F(ConsoleTest, ClsEmptiesTheTextAndStaysOutOfTheHistory) {
  UiConsole* console = Unlocked();
  UiConsole::WriteLine("something");
  for (const char* line : {"cls", "CLS"}) {
    // Gives each round text to clear, so the empty result after cls means something.
    UiConsole::WriteLine("again");
    console->OnCheatEntered(line);
    // "CLS" is not a registered word as typed.
    if (std::string(line) == "cls") {
      EXPECT_EQ(console->Text(), "") << line;
      EXPECT_EQ(console->_TextField->text(), "");
    } else {
      EXPECT_EQ(LastLine(console), "Invalid command : CLS");
    }
  }
  EXPECT_TRUE(console->History().empty());
}

TEST_F(ConsoleTest, HistoryStepsBackAndForthAndKeepsTheLastCommands) {
  UiConsole* console = Unlocked();
  UiConsole::Register("dbg", std::make_shared<Recorder>());
  engine::InputField* input = console->_InputField.Get();
  console->PreviousCommand(true);  // nothing yet
  EXPECT_EQ(input->text(), "");
  for (const char* line : {"dbg a", "dbg b", "dbg c"}) console->OnCheatEntered(line);
  // The index rests on the newest entry, so the first step back shows "dbg b", not "dbg c".
  EXPECT_EQ(console->CommandIndex(), 2);
  console->PreviousCommand(true);
  EXPECT_EQ(input->text(), "dbg b");
  console->PreviousCommand(true);
  console->PreviousCommand(true);  // held at the first entry
  EXPECT_EQ(input->text(), "dbg a");
  EXPECT_EQ(console->CommandIndex(), 0);
  console->PreviousCommand(false);
  console->PreviousCommand(false);
  EXPECT_EQ(input->text(), "dbg c");
  console->PreviousCommand(false);  // past the end: the field is left as it is
  console->PreviousCommand(false);
  // The index may stand one past the last entry, here 3 with three entries, and goes no further.
  EXPECT_EQ(console->CommandIndex(), 3);
  EXPECT_EQ(input->text(), "dbg c");

  // The expected names rely on a limit of 100: this enters n0 to n104 after three older lines, and
  // the oldest eight fall out, leaving n5 to n104.
  for (size_t i = 0; i < UiConsole::kMaxHistory + 5; ++i) console->OnCheatEntered("dbg n" + std::to_string(i));
  ASSERT_EQ(console->History().size(), UiConsole::kMaxHistory);
  EXPECT_EQ(console->History().front(), "dbg n5");
  EXPECT_EQ(console->History().back(), "dbg n104");
  EXPECT_EQ(console->CommandIndex(), int(UiConsole::kMaxHistory) - 1);
}

TEST_F(ConsoleTest, TheTextStartsAfreshOnceOverItsLimit) {
  UiConsole* console = MakeConsole();
  console->_MaxLength = 5000;
  UiConsole::WriteLine(std::string(4999, 'a'));  // "\n" + 4999: 5000 characters, not over
  // The limit is checked before appending. The text holds exactly 5000, which is not over, so
  // "\nb" brings it to 5002; the next write finds it over and starts afresh.
  UiConsole::WriteLine("b");
  EXPECT_EQ(console->Text().size(), 5002u);
  UiConsole::WriteLine("fresh");
  EXPECT_EQ(console->Text(), "\nfresh");
  // One line is cut to the limit.
  UiConsole::WriteLine(std::string(20000, 'c'));
  // The cut counts the line without its newline: 6 characters of "\nfresh", 1 newline and 5000
  // letters make 5007.
  EXPECT_EQ(console->Text().size(), std::string("\nfresh\n").size() + 5000);
  EXPECT_EQ(console->_TextField->text(), console->Text());
}

TEST_F(ConsoleTest, LogHandlerWritesAtMostThreeLines) {
  UiConsole* console = MakeConsole();
  const struct {
    const char* log;
    const char* shown;
  } cases[] = {{"one", "\none"}, {"one\ntwo", "\none\ntwo"}, {"1\n2\n3", "\n1\n2\n3"}, {"1\n2\n3\n4\n5", "\n1\n2\n3"}};
  for (const auto& c : cases) {
    console->OnCheatEntered("x");  // locked: writes a line; cleared below
    UiConsole::LogHandler(c.log, "", engine::LogKind::Log);
    const std::string& text = console->Text();
    // 17 is the length of "Console is locked", so the rest is exactly what LogHandler added.
    EXPECT_EQ(text.substr(text.rfind("Console is locked") + 17), c.shown) << c.log;
  }
  const size_t before = console->Text().size();
  UiConsole::LogHandler("", "stack", engine::LogKind::Error);
  // An empty message adds nothing, not even a newline, although a stack is given.
  EXPECT_EQ(console->Text().size(), before);
}

TEST_F(ConsoleTest, OneConsoleForTheRunAndItsCanvasFollowsShowAndHide) {
  UiConsole* console = MakeConsole();
  engine::Canvas* canvas = console->GetComponent<engine::Canvas>();
  EXPECT_FALSE(console->IsVisible());
  EXPECT_FALSE(canvas->enabled());
  console->Toggle();
  EXPECT_TRUE(console->IsVisible());
  EXPECT_TRUE(canvas->enabled());
  EXPECT_TRUE(console->_InputField->isFocused());
  console->ShowUI(false);
  EXPECT_FALSE(canvas->enabled());

  UiConsole* second = MakeConsole();
  // The handle is taken before the step, because the second console's object is gone afterwards
  // and the raw pointer must not be used.
  engine::Handle<engine::GameObject> secondObject = second->gameObject();
  Step();
  EXPECT_EQ(UiConsole::Instance(), console);
  EXPECT_FALSE(secondObject);
}

TEST_F(ConsoleTest, TheFingerGestureOpensTheConsoleWithinItsTime) {
  // Sets n fingers with distinct ids 0 to n - 1; touches(0) lifts them all.
  auto touches = [](int n) {
    std::vector<engine::Touch> list(n);
    for (int i = 0; i < n; ++i) list[i].fingerId = i;
    engine::Input::SetTouches(list);
  };
  WriteSettings(SlowDigest::Make(kPhrase, kSalt, SlowDigest::kMinIterations), "2, 4,1");
  UiConsole* console = MakeConsole();
  EXPECT_EQ(console->_UnlockPattern, (std::vector<int32_t>{2, 4, 1}));
  UiConsole::pEnableConsole = true;

  // Completed in time.
  for (int n : {2, 3, 4, 0, 1}) {
    touches(n);
    Step(0.1);
  }
  EXPECT_TRUE(console->IsVisible());

  // Too slow: the first step is forgotten once the time runs out.
  console->ShowUI(false);
  touches(2);
  Step(0.1);
  touches(0);
  RunFor(5.5, 0.1);
  // These would complete the pattern if the earlier 2 still counted.
  for (int n : {4, 1}) {
    touches(n);
    Step(0.1);
  }
  EXPECT_FALSE(console->IsVisible());

  // Off: nothing is watched.
  UiConsole::pEnableConsole = false;
  for (int n : {2, 4, 1}) {
    touches(n);
    Step(0.1);
  }
  EXPECT_FALSE(console->IsVisible());
}

TEST_F(ConsoleTest, AnUnreadableRemoteGestureKeepsTheBuiltInOne) {
  WriteSettings(SlowDigest::Make(kPhrase, kSalt, SlowDigest::kMinIterations), "2,two,1");
  UiConsole* console = MakeConsole();
  // One unreadable entry discards the whole list; the readable 2 and 1 are not used.
  EXPECT_EQ(console->_UnlockPattern,
            std::vector<int32_t>(std::begin(UiConsole::kDefaultPattern), std::end(UiConsole::kDefaultPattern)));
  EXPECT_TRUE(mLogs.Contains("is not a list of finger counts"));
}

}  // namespace
