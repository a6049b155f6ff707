/*
 * Checks file access by name below the application's data folder, together with the text, digest
 * and time stamp helpers. The fixture builds the data folder one level inside a temporary folder
 * and registers it with the engine, so tests can place files beside it and see whether a name gets
 * out. Two styles of failure run through the helpers: some log and return a fallback, others
 * throw, and the tests fix which does which. The time stamp tests have a fixture of their own that
 * sets the clock and the time zone.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "framework/core/FileUtilities.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using VantrelGames::FileUtilities;

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A data folder inside a temporary folder, so that escapes from it can be seen.
class FileUtilitiesTest : public ::testing::Test {
protected:
  FileUtilitiesTest() {
    fs::create_directories(Data());
    engine::Application::Facts facts;
    facts.persistentDataPath = Data();
    facts.contentPath = mDir.Path() / "content";
    engine::Application::Configure(facts);
  }
  // The engine's facts are global. They are cleared while the temporary folder still exists, since
  // members are destroyed after this body, so no later test is left with a path to a deleted
  // folder.
  ~FileUtilitiesTest() override { engine::Application::Configure({}); }

  fs::path Data() const { return mDir.Path() / "data"; }
  // Writes directly, past the helpers under test, so it can also place files outside the data
  // folder. The stream is a temporary and is flushed and closed at the end of the statement.
  void Put(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  testsupport::TempDir mDir;
  testsupport::LogCapture mLogs;
};

TEST_F(FileUtilitiesTest, WritesReadsAndDeletesUnderTheDataFolder) {
  // Contains a zero byte, which would cut the content short if it were handled as a C string.
  const Bytes picture{0x89, 'P', 'N', 'G', 0, 1};
  FileUtilities::WriteToFile("cache/pic.png", picture);
  EXPECT_TRUE(fs::is_regular_file(Data() / "cache" / "pic.png"));
  EXPECT_TRUE(FileUtilities::FileExists("cache/pic.png"));
  EXPECT_EQ(FileUtilities::ReadBytes("cache/pic.png"), picture);
  EXPECT_EQ(FileUtilities::GetFileSize("cache/pic.png"), picture.size());

  FileUtilities::WriteToFile("cache/pic.png", BytesOf("new"));  // replaces
  EXPECT_EQ(FileUtilities::ReadBytes("cache/pic.png"), BytesOf("new"));

  FileUtilities::Delete("cache/pic.png");
  EXPECT_FALSE(FileUtilities::FileExists("cache/pic.png"));
  FileUtilities::Delete("cache/pic.png");  // missing: no error
  EXPECT_EQ(mLogs.Entries().size(), 0u);

  // Harmless spellings of a name inside the folder.
  FileUtilities::WriteToFile("./a//b.txt", BytesOf("x"));
  EXPECT_TRUE(fs::is_regular_file(Data() / "a" / "b.txt"));
  EXPECT_TRUE(FileUtilities::FileExists("a/b.txt"));
}

TEST_F(FileUtilitiesTest, HostileNamesAreLoggedAndRefused) {
  // This is the file that "../x", "a/../../x", "./../x" and the full path would reach if they were
  // followed.
  Put(mDir.Path() / "x", "outside");
  Put(Data() / "inside.txt", "keep");
  // Any ".." is refused, even in "a/b/../c", which would stay inside the folder. The name with a
  // zero byte needs its length of 3 given, or the literal would end after "a".
  const std::string hostile[] = {"../x", "/etc/passwd", "a/../../x", "", "..", "a/..", "./../x", ".", "a/b/../c",
                                 std::string("a\0b", 3), "//", mDir.Path().string() + "/x"};
  for (const std::string& name : hostile) {
    // Cleared for each name, so that the refusal found at the end of the loop belongs to this name
    // and not to an earlier one.
    mLogs.Clear();
    EXPECT_FALSE(FileUtilities::FileExists(name)) << name;
    EXPECT_EQ(FileUtilities::ReadBytes(name), std::nullopt) << name;
    FileUtilities::WriteToFile(name, BytesOf("overwritten"));
    // Here the file name is harmless and the folder argument is hostile, so the folder must be
    // checked too.
    FileUtilities::WriteToFile("y", BytesOf("overwritten"), name);
    FileUtilities::Delete(name);
    FileUtilities::DeleteDirectory(name);
    EXPECT_EQ(FileUtilities::GetMD5OfFile(name), "NA") << name;
    // From here on the same refusal is thrown, because these calls have no fallback value to
    // return.
    EXPECT_THROW(FileUtilities::ReadFromFile(name), std::invalid_argument) << name;
    EXPECT_THROW(FileUtilities::WriteToFile(name, std::string_view("text")), std::invalid_argument) << name;
    EXPECT_THROW(FileUtilities::CleanDirectory(name), std::invalid_argument) << name;
    EXPECT_THROW(FileUtilities::GetFileSize(name), std::invalid_argument) << name;
    EXPECT_TRUE(mLogs.Contains("Refused file name outside the data folder", engine::LogKind::Error)) << name;
  }
  // Nothing outside the data folder was touched, and nothing inside was lost.
  std::ifstream outside(mDir.Path() / "x");
  // Unchanged content shows that the file was neither overwritten nor deleted.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "outside");
  EXPECT_TRUE(fs::is_regular_file(Data() / "inside.txt"));
  EXPECT_FALSE(fs::exists(mDir.Path() / "y"));
  EXPECT_FALSE(fs::exists("/etc/passwd/y"));
}

TEST_F(FileUtilitiesTest, WithoutADataFolderEveryNameIsRefused) {
  engine::Application::Configure({});
  EXPECT_FALSE(FileUtilities::FileExists("a.txt"));
  EXPECT_TRUE(mLogs.Contains("The persistent data folder is not set", engine::LogKind::Error));
}

TEST_F(FileUtilitiesTest, MissingFiles) {
  EXPECT_EQ(FileUtilities::ReadBytes("nope.bin"), std::nullopt);
  EXPECT_TRUE(mLogs.Contains("File does not exist: nope.bin", engine::LogKind::Error));
  // A missing file gives no value when read as bytes but throws when read as text; only the digest
  // answers with "NA". IsDirectory throws as well, so it cannot be used to ask whether a folder
  // exists.
  EXPECT_THROW(FileUtilities::ReadFromFile("nope.txt"), fs::filesystem_error);
  EXPECT_THROW(FileUtilities::GetFileSize("nope.txt"), fs::filesystem_error);
  EXPECT_THROW(FileUtilities::HasBOM("nope.txt"), fs::filesystem_error);
  EXPECT_THROW(FileUtilities::IsDirectory("nope"), fs::filesystem_error);
  EXPECT_EQ(FileUtilities::GetMD5OfFile("nope.txt"), "NA");
  // A folder of that name is no file.
  fs::create_directories(Data() / "folder");
  EXPECT_EQ(FileUtilities::ReadBytes("folder"), std::nullopt);
  EXPECT_FALSE(FileUtilities::FileExists("folder"));
}

TEST_F(FileUtilitiesTest, ReadBytesAtPathReadsTheProgramsOwnFile) {
  const fs::path log = mDir.Path() / "logs" / "DeviceLog.txt";
  Put(log, "line 1\n");
  // Takes a full path and does not apply the data folder rule, so it is for paths the program
  // builds itself, not for names from elsewhere.
  EXPECT_EQ(FileUtilities::ReadBytesAtPath(log), BytesOf("line 1\n"));
  EXPECT_EQ(FileUtilities::ReadBytesAtPath(mDir.Path() / "missing.txt"), std::nullopt);
  EXPECT_TRUE(mLogs.Contains("File does not exist: " + (mDir.Path() / "missing.txt").string()));
  // The name-taking read never falls back to a full path.
  EXPECT_EQ(FileUtilities::ReadBytes(log.string()), std::nullopt);
}

TEST_F(FileUtilitiesTest, TextsAndByteOrderMarks) {
  // The string_view selects the text overload; a byte vector would select the one that logs its
  // failures.
  FileUtilities::WriteToFile("notes/a.txt", std::string_view("h\xC3\xA9llo"));
  EXPECT_EQ(FileUtilities::ReadFromFile("notes/a.txt"), "h\xC3\xA9llo");
  EXPECT_FALSE(FileUtilities::HasBOM("notes/a.txt"));  // written without a mark

  Put(Data() / "bom.txt", "\xEF\xBB\xBFhi");
  // The length is given because the text holds zero bytes: 2 for the mark and 2 for each of the
  // two characters make 6.
  Put(Data() / "utf16le.txt", std::string("\xFF\xFEh\0i\0", 6));
  Put(Data() / "utf16be.txt", std::string("\xFE\xFF\0h\0i", 6));
  Put(Data() / "empty.txt", "");
  // Two of the three bytes of the UTF-8 mark; a file shorter than the mark must count as having
  // none.
  Put(Data() / "two.txt", "\xEF\xBB");
  EXPECT_TRUE(FileUtilities::HasBOM("bom.txt"));
  EXPECT_FALSE(FileUtilities::HasBOM("empty.txt"));
  EXPECT_FALSE(FileUtilities::HasBOM("two.txt"));
  // The mark is removed and both UTF-16 orders are turned into UTF-8, so all three files read
  // alike.
  for (const char* name : {"bom.txt", "utf16le.txt", "utf16be.txt"}) EXPECT_EQ(FileUtilities::ReadFromFile(name), "hi") << name;

  // The digest of a file is that of its decoded text.
  EXPECT_EQ(FileUtilities::GetMD5OfFile("bom.txt"), FileUtilities::GetMD5OfText("hi"));
  EXPECT_EQ(FileUtilities::GetMD5OfFile("utf16le.txt"), FileUtilities::GetMD5OfText("hi"));
}

TEST_F(FileUtilitiesTest, WriteToFolderLogsBothNames) {
  FileUtilities::WriteToFile("a.bin", BytesOf("1"), "sub/dir");
  // Despite its label, the logged fullPath is the folder argument as it was passed, not the joined
  // path.
  EXPECT_TRUE(mLogs.Contains("fileName:a.bin, fullPath:sub/dir"));
  EXPECT_EQ(FileUtilities::ReadBytes("sub/dir/a.bin"), BytesOf("1"));
}

TEST_F(FileUtilitiesTest, FailedByteWritesAreLoggedNotThrown) {
  fs::create_directories(Data() / "taken");
  FileUtilities::WriteToFile("taken", BytesOf("x"));  // a folder is in the way
  EXPECT_TRUE(mLogs.Contains("Exception: ", engine::LogKind::Exception));
  EXPECT_TRUE(fs::is_directory(Data() / "taken"));
  // Same obstacle, other overload: a text write throws where a byte write only logs.
  EXPECT_THROW(FileUtilities::WriteToFile("taken", std::string_view("x")), fs::filesystem_error);
}

TEST_F(FileUtilitiesTest, Folders) {
  FileUtilities::CreateDirectoryRecursively("a/b/c");
  FileUtilities::CreateDirectoryRecursively("a/b/c");  // existing: no error
  EXPECT_TRUE(FileUtilities::IsDirectory("a/b/c"));
  Put(Data() / "a" / "one.txt", "1");
  Put(Data() / "a" / "b" / "two.txt", "2");
  Put(Data() / "a" / "b" / "c" / "three.log", "3");
  Put(Data() / "a" / "b" / "README", "r");
  EXPECT_FALSE(FileUtilities::IsDirectory("a/one.txt"));

  EXPECT_EQ(FileUtilities::CleanDirectory("missing"), 0);
  // The search goes into subfolders: one.txt lies in "a" and two.txt in "a/b", which makes 2.
  EXPECT_EQ(FileUtilities::CleanDirectory("a", "*.txt"), 2);
  EXPECT_FALSE(fs::exists(Data() / "a" / "one.txt"));
  EXPECT_TRUE(fs::exists(Data() / "a" / "b" / "c" / "three.log"));
  EXPECT_EQ(FileUtilities::CleanDirectory("a", "thr??.*"), 1);
  EXPECT_EQ(FileUtilities::CleanDirectory("a"), 1);  // "*.*": every file, with or without a dot
  EXPECT_TRUE(fs::is_directory(Data() / "a" / "b" / "c"));  // the folders stay

  FileUtilities::DeleteDirectory("a");
  EXPECT_FALSE(fs::exists(Data() / "a"));
  FileUtilities::DeleteDirectory("a");  // missing: nothing
  EXPECT_TRUE(fs::is_directory(Data()));
}

TEST(FileUtilities, NamesAndDigests) {
  // Only a dot in the last path segment counts, so "dir.v2/file" has no extension; of several dots
  // the last one decides.
  const std::pair<const char*, const char*> extensions[] = {
      {"archive.tar.gz", "gz"}, {"noext", ""}, {"a.txt", "txt"}, {"dir.v2/file", ""}, {"name.", ""},
  };
  for (const auto& [name, ext] : extensions) EXPECT_EQ(FileUtilities::GetExtension(name), ext) << name;

  EXPECT_EQ(FileUtilities::GetMD5OfText(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(FileUtilities::GetMD5OfBytes(BytesOf("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // The SHA-256 is written in upper-case hex and the MD5 in lower case, so a comparison of digests
  // has to mind the case.
  EXPECT_EQ(FileUtilities::GenerateSHA256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  // A character outside ASCII is hashed as a single "?", so texts that differ only in such
  // characters can share a digest.
  EXPECT_EQ(FileUtilities::GenerateSHA256("\xC3\xA9"), FileUtilities::GenerateSHA256("?"));

  for (const std::string& text : {std::string("any ASCII text ~!@#"), std::string(""), std::string("\xE2\x9C\x93")}) {
    // The same call encrypts and decrypts: applied twice, it gives back the text, including an
    // empty or non-ASCII one.
    EXPECT_EQ(FileUtilities::EncryptOrDecrypt(FileUtilities::EncryptOrDecrypt(text)), text);
    EXPECT_EQ(FileUtilities::DecryptAndDecode(FileUtilities::EncryptAndEncode(text)), text);
  }
  EXPECT_EQ(FileUtilities::Encode("hi"), "aGk=");
  EXPECT_EQ(FileUtilities::Decode("aGk="), "hi");
  EXPECT_THROW(FileUtilities::Decode("%%%%"), std::invalid_argument);
}

// Time stamps come from the engine's clock, read in the local time zone (UTC here).
class FileTimeStamp : public testsupport::EngineFixture {
protected:
  FileTimeStamp() {
    // An unset variable leaves mZone without a value, which lets the destructor tell "unset" from
    // "set to empty". The pointer from getenv may not survive setenv, so the text is copied first.
    if (const char* tz = std::getenv("TZ")) mZone = tz;
    setenv("TZ", "UTC", 1);
    // Makes the C library read the variable again; the destructor does the same after restoring
    // it.
    tzset();
  }
  ~FileTimeStamp() override {
    if (mZone) setenv("TZ", mZone->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> mZone;
};

TEST_F(FileTimeStamp, NamesCarryDayMonthYearHourAndMinute) {
  using namespace std::chrono;
  Clock().SetWall(sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{30});
  // The parts carry no leading zeros, so 14:07:30 on 5 March becomes 5-3-2024(14-7), and the
  // seconds are dropped. Two names made within the same minute are equal.
  EXPECT_EQ(FileUtilities::GetTimeStamp("DeviceLog.txt"), "DeviceLog-5-3-2024(14-7).txt");
  // The folder is dropped and the stamp goes before the last dot only, so "run.log" stays whole.
  EXPECT_EQ(FileUtilities::GetTimeStamp("logs/run.log.txt"), "run.log-5-3-2024(14-7).txt");
  EXPECT_EQ(FileUtilities::GetTimeStamp("noext"), "noext-5-3-2024(14-7)");
  Clock().SetWall(sys_days{year{2023} / December / 31} + hours{0} + minutes{0});
  EXPECT_EQ(FileUtilities::GetTimeStamp("a.b"), "a-31-12-2023(0-0).b");
}

}  // namespace
