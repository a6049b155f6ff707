/*
 * Pins down the behaviour of FileUtilities: file and folder operations confined to the data
 * folder, digests and encodings, time-stamped names, and records written to and read from XML. The
 * fixture puts the data folder inside a temporary folder, so that a test can plant files beside it
 * and see whether an operation reached them. Refused names share one pattern, a log line plus the
 * result a missing file would give. The XML part builds on the same fixture and adds a settings
 * store and a cache hook, because a failed read under a key also removes that key.
 */
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "framework/files/FileUtilities.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using VantrelGames::FileUtilities;

using Bytes = std::vector<uint8_t>;

// Copies the bytes as they are, with no terminator added, so sizes and comparisons count only the
// characters given.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A data folder inside a temporary folder, so that escapes from it can be seen.
class FileUtilitiesTest : public ::testing::Test {
protected:
  FileUtilitiesTest() {
    fs::create_directories(Data());
    engine::Application::Facts facts;
    // FileUtilities resolves names against this path, so it must be configured before a test makes
    // its first call.
    facts.persistentDataPath = Data();
    facts.contentPath = mDir.Path() / "content";
    engine::Application::Configure(facts);
  }
  // The facts are global; clearing them keeps a later test from working in this one's temporary
  // folder.
  ~FileUtilitiesTest() override { engine::Application::Configure({}); }

  fs::path Data() const { return mDir.Path() / "data"; }
  void Put(const fs::path& path, std::string_view content) {
    // Writes with the standard library and not with FileUtilities, so a test can also place files
    // outside the data folder. The stream is a temporary that closes at the end of its statement,
    // so the content is on disk when Put returns.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  testsupport::TempDir mDir;
  testsupport::LogCapture mLogs;
};

TEST_F(FileUtilitiesTest, WritesReadsAndDeletesUnderTheDataFolder) {
  // The zero byte in the middle would cut the content short if it were handled as a C string
  // anywhere on the way.
  const Bytes picture{0x89, 'P', 'N', 'G', 0, 1};
  // The folder "cache" does not exist yet; the byte write creates it.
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
  // Covers all the steps so far, so deleting a missing file must not even leave a log line.
  EXPECT_EQ(mLogs.Entries().size(), 0u);

  // Harmless spellings of a name inside the folder.
  FileUtilities::WriteToFile("./a//b.txt", BytesOf("x"));
  EXPECT_TRUE(fs::is_regular_file(Data() / "a" / "b.txt"));
  EXPECT_TRUE(FileUtilities::FileExists("a/b.txt"));
}

TEST_F(FileUtilitiesTest, HostileNamesAreLoggedAndRefused) {
  Put(mDir.Path() / "x", "outside");
  Put(Data() / "inside.txt", "keep");
  // The list mixes steps to the parent, absolute paths, empty names and names that come down to
  // the folder itself, such as "a/..". "a/b/../c" would end up inside, yet it is refused too,
  // since a ".." step is not accepted at all. The name with a NUL is built with its length of 3,
  // because a plain literal would end after "a".
  const std::string hostile[] = {"../x", "/etc/passwd", "a/../../x", "", "..", "a/..", "./../x", ".", "a/b/../c",
                                 std::string("a\0b", 3), "//", mDir.Path().string() + "/x"};
  for (const std::string& name : hostile) {
    // Emptied for each name, so the refusal found at the end of the round belongs to this name and
    // not to an earlier one.
    mLogs.Clear();
    EXPECT_FALSE(FileUtilities::FileExists(name)) << name;
    EXPECT_EQ(FileUtilities::ReadBytes(name), std::nullopt) << name;
    FileUtilities::WriteToFile(name, BytesOf("overwritten"));
    // Here the hostile text is the folder and the file name is harmless; the checks for "y" after
    // the loop look for what this call might have left.
    FileUtilities::WriteToFile("y", BytesOf("overwritten"), name);
    FileUtilities::Delete(name);
    FileUtilities::DeleteDirectory(name);
    EXPECT_EQ(FileUtilities::GetMD5OfFile(name), "NA") << name;
    // A refused name acts as one that is not there: the file system's own errors, or 0 for CleanDirectory.
    EXPECT_THROW(FileUtilities::ReadFromFile(name), fs::filesystem_error) << name;
    // The two overloads differ: the text write throws on a refused name, while the byte write
    // above only logs it.
    EXPECT_THROW(FileUtilities::WriteToFile(name, std::string_view("text")), fs::filesystem_error) << name;
    EXPECT_THROW(FileUtilities::CreateDirectoryRecursively(name), fs::filesystem_error) << name;
    EXPECT_EQ(FileUtilities::CleanDirectory(name), 0) << name;
    EXPECT_THROW(FileUtilities::GetFileSize(name), fs::filesystem_error) << name;
    EXPECT_THROW(FileUtilities::HasBOM(name), fs::filesystem_error) << name;
    EXPECT_THROW(FileUtilities::IsDirectory(name), fs::filesystem_error) << name;
    EXPECT_TRUE(mLogs.Contains("Refused file name outside the data folder", engine::LogKind::Error)) << name;
  }
  // Nothing outside the data folder was touched, and nothing inside was lost.
  std::ifstream outside(mDir.Path() / "x");
  // The file one level above the data folder still has its first content, although several of the
  // names point at it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "outside");
  EXPECT_TRUE(fs::is_regular_file(Data() / "inside.txt"));
  EXPECT_FALSE(fs::exists(mDir.Path() / "y"));
  EXPECT_FALSE(fs::exists("/etc/passwd/y"));
}

// The operations on full paths take an absolute path inside the data folder like a name in it.
TEST_F(FileUtilitiesTest, FullPathsInsideTheDataFolderAreTaken) {
  const std::string dir = (Data() / "logs" / "old").string();
  FileUtilities::CreateDirectoryRecursively(dir);
  EXPECT_TRUE(FileUtilities::IsDirectory(dir));
  // The first three bytes are the UTF-8 byte order mark, given as part of the text; the write
  // leaves them in place, as HasBOM confirms below.
  FileUtilities::WriteToFile(dir + "/a.txt", std::string_view("\xEF\xBB\xBFhi"));
  FileUtilities::WriteToFile("b.txt", BytesOf("bee"), dir);
  EXPECT_TRUE(FileUtilities::HasBOM(dir + "/a.txt"));
  // Three bytes for "bee", which also shows that the folder argument may be a full path.
  EXPECT_EQ(FileUtilities::GetFileSize(dir + "/b.txt"), 3u);
  // The mark is dropped when the file is decoded, so the digest equals that of "hi" alone.
  EXPECT_EQ(FileUtilities::GetMD5OfFile(dir + "/a.txt"), FileUtilities::GetMD5OfText("hi"));
  // Counts a.txt and b.txt, both one level down in "old": the cleaning goes into subfolders, and a
  // trailing slash on the path does no harm.
  EXPECT_EQ(FileUtilities::CleanDirectory((Data() / "logs").string() + "/", "*.txt"), 2);
  // A "." step is accepted within a full path, unlike a ".." step.
  FileUtilities::DeleteDirectory(Data().string() + "/./logs");
  EXPECT_FALSE(fs::exists(Data() / "logs"));
  EXPECT_FALSE(mLogs.Contains("Refused file name"));

  // Outside it (the data folder itself included): a log line and the result of a missing path.
  Put(mDir.Path() / "outside" / "keep.txt", "keep");
  // Three cases: a neighbouring folder, the data folder itself, and the neighbour reached through
  // "..". Cleaning the second would empty all stored data, so it has to be refused as well.
  for (const fs::path& folder : {mDir.Path() / "outside", Data(), Data() / ".." / "outside"}) {
    mLogs.Clear();
    EXPECT_EQ(FileUtilities::CleanDirectory(folder.string()), 0) << folder;
    EXPECT_THROW(FileUtilities::IsDirectory(folder.string()), fs::filesystem_error) << folder;
    EXPECT_TRUE(mLogs.Contains("Refused file name outside the data folder", engine::LogKind::Error)) << folder;
  }
  EXPECT_TRUE(fs::exists(Data()));
  // The data folder is left out of this list because these calls need a file below the folder, and
  // a file there would be accepted.
  for (const fs::path& outside : {mDir.Path() / "outside", Data() / ".." / "outside"}) {
    mLogs.Clear();
    EXPECT_THROW(FileUtilities::GetFileSize((outside / "keep.txt").string()), fs::filesystem_error) << outside;
    EXPECT_THROW(FileUtilities::WriteToFile((outside / "keep.txt").string(), std::string_view("x")),
                 fs::filesystem_error)
        << outside;
    EXPECT_EQ(FileUtilities::GetMD5OfFile((outside / "keep.txt").string()), "NA") << outside;
    EXPECT_TRUE(mLogs.Contains("Refused file name outside the data folder", engine::LogKind::Error)) << outside;
  }
  std::ifstream kept(mDir.Path() / "outside" / "keep.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

// Links the data folder holds are followed only while they stay inside it.
TEST_F(FileUtilitiesTest, LinksOutOfTheDataFolderAreNotFollowed) {
  const fs::path outside = mDir.Path() / "outside";
  Put(outside / "secret.txt", "outside");
  fs::create_directory_symlink(outside, Data() / "outdir");
  fs::create_symlink(outside / "secret.txt", Data() / "outfile");
  // The target does not exist. A write that followed this link would create new.txt outside, which
  // the count of entries further down would show.
  fs::create_symlink(outside / "new.txt", Data() / "dangling");
  // A relative target is resolved from the folder that holds the link, so "../outside" leads out
  // of the data folder just as the absolute links do.
  fs::create_directory_symlink("../outside", Data() / "up");
  // Points at itself, so resolving it cannot end; it has to be refused with an error and not
  // followed for ever.
  fs::create_symlink("loop", Data() / "loop");
  Put(Data() / "box" / "own.txt", "own");
  fs::create_directory_symlink(outside, Data() / "box" / "dirlink");
  fs::create_symlink(outside / "secret.txt", Data() / "box" / "filelink.txt");

  for (const char* name : {"outfile", "outdir/secret.txt", "dangling", "up/secret.txt", "up/../up/new.txt"}) {
    mLogs.Clear();
    FileUtilities::WriteToFile(name, BytesOf("overwritten"));
    // Tries the same link as a folder followed by "..", which must not become a way to secret.txt
    // either.
    FileUtilities::WriteToFile("secret.txt", BytesOf("overwritten"), std::string(name) + "/..");
    EXPECT_THROW(FileUtilities::WriteToFile(name, std::string_view("overwritten")), fs::filesystem_error) << name;
    EXPECT_THROW(FileUtilities::ReadFromFile(name), fs::filesystem_error) << name;
    EXPECT_EQ(FileUtilities::ReadBytes(name), std::nullopt) << name;
    EXPECT_FALSE(FileUtilities::FileExists(name)) << name;
    EXPECT_EQ(FileUtilities::GetMD5OfFile(name), "NA") << name;
    FileUtilities::Delete(name);
    EXPECT_TRUE(mLogs.Contains("Refused file name outside the data folder", engine::LogKind::Error)) << name;
  }
  for (const char* folder : {"outdir", "up", "outdir/made", "loop"}) {
    EXPECT_EQ(FileUtilities::CleanDirectory(folder), 0) << folder;
    // Asks for a folder below each link; following "outdir" or "up" would have made one in the
    // outside folder.
    EXPECT_THROW(FileUtilities::CreateDirectoryRecursively(std::string(folder) + "/made"), fs::filesystem_error)
        << folder;
    FileUtilities::DeleteDirectory(folder);
  }
  // Cleaning a folder inside removes its own files and its links as entries, never what they lead to.
  EXPECT_EQ(FileUtilities::CleanDirectory("box"), 2);
  // symlink_status looks at the link itself. exists() on the path alone would follow it and report
  // on the target, which is still there.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Data() / "box" / "filelink.txt")));
  // The two entries removed were own.txt and filelink.txt; a link to a folder is neither entered
  // nor counted.
  EXPECT_TRUE(fs::is_symlink(Data() / "box" / "dirlink"));

  std::ifstream secret(outside / "secret.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "outside");
  // One entry, secret.txt: no new.txt, no "made" folder and no other stray file has appeared.
  EXPECT_EQ(std::vector<fs::directory_entry>(fs::directory_iterator(outside), {}).size(), 1u);

  // A link that stays inside the folder is followed.
  fs::create_directories(Data() / "real");
  fs::create_directory_symlink("real", Data() / "alias");
  FileUtilities::WriteToFile("alias/f.txt", BytesOf("in"));
  EXPECT_EQ(FileUtilities::ReadBytes("real/f.txt"), BytesOf("in"));
  // The folder operation takes a full path through the link as well, since it resolves to a place
  // inside the data folder.
  EXPECT_TRUE(FileUtilities::IsDirectory((Data() / "alias").string()));
}

TEST_F(FileUtilitiesTest, WithoutADataFolderEveryNameIsRefused) {
  // Replaces the fixture's facts with empty ones, leaving no base folder against which a name
  // could be checked.
  engine::Application::Configure({});
  EXPECT_FALSE(FileUtilities::FileExists("a.txt"));
  EXPECT_TRUE(mLogs.Contains("The persistent data folder is not set", engine::LogKind::Error));
}

TEST_F(FileUtilitiesTest, MissingFiles) {
  EXPECT_EQ(FileUtilities::ReadBytes("nope.bin"), std::nullopt);
  // Only the byte read reports a missing file by a log line and an empty result; the calls below
  // throw, apart from the digest, which gives "NA".
  EXPECT_TRUE(mLogs.Contains("File does not exist: nope.bin", engine::LogKind::Error));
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
  // "logs" lies beside the data folder, not in it. ReadBytesAtPath takes such a path without the
  // check on names, so it is meant for paths the program builds itself.
  const fs::path log = mDir.Path() / "logs" / "DeviceLog.txt";
  Put(log, "line 1\n");
  EXPECT_EQ(FileUtilities::ReadBytesAtPath(log), BytesOf("line 1\n"));
  EXPECT_EQ(FileUtilities::ReadBytesAtPath(mDir.Path() / "missing.txt"), std::nullopt);
  EXPECT_TRUE(mLogs.Contains("File does not exist: " + (mDir.Path() / "missing.txt").string()));
  // The name-taking read never falls back to a full path.
  EXPECT_EQ(FileUtilities::ReadBytes(log.string()), std::nullopt);
}

TEST_F(FileUtilitiesTest, TextsAndByteOrderMarks) {
  // The two bytes C3 A9 are one character in UTF-8, so the read must hand back the same bytes
  // without converting them.
  FileUtilities::WriteToFile("notes/a.txt", std::string_view("h\xC3\xA9llo"));
  EXPECT_EQ(FileUtilities::ReadFromFile("notes/a.txt"), "h\xC3\xA9llo");
  EXPECT_FALSE(FileUtilities::HasBOM("notes/a.txt"));  // written without a mark

  Put(Data() / "bom.txt", "\xEF\xBB\xBFhi");
  // The length 6 is given because the text holds zero bytes: two for the mark, then two for each
  // of "h" and "i".
  Put(Data() / "utf16le.txt", std::string("\xFF\xFEh\0i\0", 6));
  Put(Data() / "utf16be.txt", std::string("\xFE\xFF\0h\0i", 6));
  Put(Data() / "empty.txt", "");
  // Two of the three bytes of a UTF-8 mark: too short to be one, and a check that reads three
  // bytes must cope with the short file.
  Put(Data() / "two.txt", "\xEF\xBB");
  EXPECT_TRUE(FileUtilities::HasBOM("bom.txt"));
  EXPECT_FALSE(FileUtilities::HasBOM("empty.txt"));
  EXPECT_FALSE(FileUtilities::HasBOM("two.txt"));
  // The mark selects the decoding, and the result is UTF-8 without it, so all three files read as
  // the same "hi".
  for (const char* name : {"bom.txt", "utf16le.txt", "utf16be.txt"}) EXPECT_EQ(FileUtilities::ReadFromFile(name), "hi") << name;

  // The digest of a file is that of its decoded text.
  EXPECT_EQ(FileUtilities::GetMD5OfFile("bom.txt"), FileUtilities::GetMD5OfText("hi"));
  EXPECT_EQ(FileUtilities::GetMD5OfFile("utf16le.txt"), FileUtilities::GetMD5OfText("hi"));
}

TEST_F(FileUtilitiesTest, WriteToFolderLogsBothNames) {
  FileUtilities::WriteToFile("a.bin", BytesOf("1"), "sub/dir");
  // The message shows the folder argument as it was passed, not the joined path.
  EXPECT_TRUE(mLogs.Contains("fileName:a.bin, fullPath:sub/dir"));
  EXPECT_EQ(FileUtilities::ReadBytes("sub/dir/a.bin"), BytesOf("1"));
}

TEST_F(FileUtilitiesTest, FailedByteWritesAreLoggedNotThrown) {
  fs::create_directories(Data() / "taken");
  FileUtilities::WriteToFile("taken", BytesOf("x"));  // a folder is in the way
  // The byte write catches the file system's error and logs it, so its caller learns of the
  // failure only from the log.
  EXPECT_TRUE(mLogs.Contains("Exception: ", engine::LogKind::Exception));
  EXPECT_TRUE(fs::is_directory(Data() / "taken"));
  // The text write under the same name throws, so its callers must be ready for the exception.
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
  // one.txt and two.txt, the second a level deeper: the pattern is applied to file names in the
  // whole tree.
  EXPECT_EQ(FileUtilities::CleanDirectory("a", "*.txt"), 2);
  EXPECT_FALSE(fs::exists(Data() / "a" / "one.txt"));
  EXPECT_TRUE(fs::exists(Data() / "a" / "b" / "c" / "three.log"));
  EXPECT_EQ(FileUtilities::CleanDirectory("a", "thr??.*"), 1);
  // README is the last file left, and it goes although its name has no dot to match the one in the
  // pattern.
  EXPECT_EQ(FileUtilities::CleanDirectory("a"), 1);  // "*.*": every file, with or without a dot
  EXPECT_TRUE(fs::is_directory(Data() / "a" / "b" / "c"));  // the folders stay

  FileUtilities::DeleteDirectory("a");
  EXPECT_FALSE(fs::exists(Data() / "a"));
  FileUtilities::DeleteDirectory("a");  // missing: nothing
  // Deleting a missing folder must not fall back to its parent, the data folder.
  EXPECT_TRUE(fs::is_directory(Data()));
}

TEST(FileUtilities, NamesAndDigests) {
  const std::pair<const char*, const char*> extensions[] = {
      {"archive.tar.gz", "gz"}, {"noext", ""}, {"a.txt", "txt"}, {"dir.v2/file", ""}, {"name.", ""},
  };
  // Only what follows the last dot of the last path part counts: "archive.tar.gz" gives "gz",
  // while the dot in "dir.v2/file" belongs to a folder and gives nothing.
  for (const auto& [name, ext] : extensions) EXPECT_EQ(FileUtilities::GetExtension(name), ext) << name;

  EXPECT_EQ(FileUtilities::GetMD5OfText(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(FileUtilities::GetMD5OfBytes(BytesOf("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // SHA-256 comes back in upper-case hex while the MD5 functions use lower case, so a comparison
  // with a digest from elsewhere has to allow for the case.
  EXPECT_EQ(FileUtilities::GenerateSHA256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  // The text is reduced to ASCII before hashing, and a character outside it becomes a single "?".
  // Texts that differ only in such characters therefore share one digest.
  EXPECT_EQ(FileUtilities::GenerateSHA256("\xC3\xA9"), FileUtilities::GenerateSHA256("?"));

  for (const std::string& text : {std::string("any ASCII text ~!@#"), std::string(""), std::string("\xE2\x9C\x93")}) {
    // The same call both ways: applying it twice gives the text back, also for an empty one and
    // for bytes outside ASCII.
    EXPECT_EQ(FileUtilities::EncryptOrDecrypt(FileUtilities::EncryptOrDecrypt(text)), text);
    EXPECT_EQ(FileUtilities::DecryptAndDecode(FileUtilities::EncryptAndEncode(text)), text);
  }
  EXPECT_EQ(FileUtilities::Encode("hi"), "aGk=");
  EXPECT_EQ(FileUtilities::Decode("aGk="), "hi");
  // Four characters are a valid Base64 length, so it is the characters, not the length, that make
  // this throw.
  EXPECT_THROW(FileUtilities::Decode("%%%%"), std::invalid_argument);
}

// Time stamps come from the engine's clock, read in the local time zone (UTC here).
class FileTimeStamp : public testsupport::EngineFixture {
protected:
  FileTimeStamp() {
    // Copied into a string before setenv runs, because the pointer from getenv may no longer be
    // valid once the environment changes.
    if (const char* tz = std::getenv("TZ")) mZone = tz;
    setenv("TZ", "UTC", 1);
    // Makes the C library read TZ again, so that the new zone takes effect for local time.
    tzset();
  }
  ~FileTimeStamp() override {
    // An optional separates a TZ that was set to an empty text from one that was not set; the
    // first is restored and the second removed.
    if (mZone) setenv("TZ", mZone->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> mZone;
};

TEST_F(FileTimeStamp, NamesCarryDayMonthYearHourAndMinute) {
  using namespace std::chrono;
  Clock().SetWall(sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{30});
  // Numbers are not padded, so 5 March at 14:07:30 gives "5-3-2024(14-7)", and the seconds are
  // dropped.
  EXPECT_EQ(FileUtilities::GetTimeStamp("DeviceLog.txt"), "DeviceLog-5-3-2024(14-7).txt");
  // The folder is cut off and the stamp goes before the last extension, so "run.log" stays whole.
  EXPECT_EQ(FileUtilities::GetTimeStamp("logs/run.log.txt"), "run.log-5-3-2024(14-7).txt");
  EXPECT_EQ(FileUtilities::GetTimeStamp("noext"), "noext-5-3-2024(14-7)");
  // Midnight on the last day of a year: the hour and minute must appear as 0, and the date must
  // not slip into the next year.
  Clock().SetWall(sys_days{year{2023} / December / 31} + hours{0} + minutes{0});
  EXPECT_EQ(FileUtilities::GetTimeStamp("a.b"), "a-31-12-2023(0-0).b");
}

// ---------------------------------------------------------------------------------------------
// Records as XML

enum class Speed : int32_t { Slow = 0, Fast = 1, Turbo = 7 };
// Names only two of the three values. Turbo has none, so it is written as the number 7 and read
// back from it.
constexpr auto JsonEnumNames(Speed) {
  return std::array{std::pair{Speed::Slow, std::string_view("Slow")}, std::pair{Speed::Fast, std::string_view("Fast")}};
}
// Declares no names, so its values appear in the text as numbers, such as 3 for West, and a name
// like "North" is refused on reading.
enum class Seat : uint8_t { North, East, South, West };

struct TableSettings {
  Speed speed = Speed::Slow;
  Seat seat = Seat::North;
  bool operator==(const TableSettings&) const = default;
  // Each entry gives a short key, a member name and the member itself. The XML uses the second of
  // them, so the elements are <speed> and <seat>.
  static constexpr auto Fields() {
    using S = TableSettings;
    return VantrelGames::Json::Fields(VantrelGames::Json::Field("s", "speed", &S::speed),
                                      VantrelGames::Json::Field("t", "seat", &S::seat));
  }
};

// Holds one member of each kind the XML code has to handle: integers of several widths, floating
// point, optionals, lists, enumerations and nested records. A new kind of member needs a line in
// Fields() too, or it is neither written nor read.
struct PlayerSave {
  int32_t level = 0;
  int64_t chips = 0;
  uint8_t avatar = 0;
  bool music = false;
  float ratio = 0;
  double coins = 0;
  std::string name;
  std::optional<std::string> nick;
  std::optional<int32_t> bonus;
  std::vector<std::string> tags;
  std::vector<int32_t> scores;
  std::vector<Speed> speeds;
  std::vector<TableSettings> history;
  TableSettings table;
  std::optional<TableSettings> lastTable;
  std::string token;
  bool operator==(const PlayerSave&) const = default;
  // The token is marked as secret. It is still written in full to the XML; the mark only makes the
  // logging of a text that was read hide its value.
  static constexpr auto Fields() {
    namespace J = VantrelGames::Json;
    using S = PlayerSave;
    return J::Fields(J::Field("l", "level", &S::level), J::Field("c", "chips", &S::chips),
                     J::Field("a", "avatar", &S::avatar), J::Field("m", "music", &S::music),
                     J::Field("r", "ratio", &S::ratio), J::Field("co", "coins", &S::coins),
                     J::Field("n", "name", &S::name), J::Field("ni", "nick", &S::nick),
                     J::Field("b", "bonus", &S::bonus), J::Field("tg", "tags", &S::tags),
                     J::Field("sc", "scores", &S::scores), J::Field("sp", "speeds", &S::speeds),
                     J::Field("h", "history", &S::history), J::Field("t", "table", &S::table),
                     J::Field("lt", "lastTable", &S::lastTable),
                     J::Field<J::Secret>("at", "token", &S::token));
  }
};

// A record that holds itself, so that nesting in the text is not bounded by the type.
struct Branch {
  // A vector of the type being defined is allowed since C++17, as long as the type is complete
  // before the vector's members are used.
  std::vector<Branch> branches;
  static constexpr auto Fields() { return VantrelGames::Json::Fields(VantrelGames::Json::Field("b", "branches", &Branch::branches)); }
};

PlayerSave FullSave() {
  PlayerSave save;
  save.level = -3;
  // The largest 64-bit value: a detour through double would round it, since a double holds
  // integers exactly only up to 2^53.
  save.chips = std::numeric_limits<int64_t>::max();
  save.avatar = 255;
  save.music = true;
  save.ratio = 0.1f;
  // The sum is not the double nearest to 0.3; it takes 17 digits, 0.30000000000000004, to read
  // back the same value.
  save.coins = 0.1 + 0.2;
  save.name = "Ann & <Bob> \"quoted\"";
  // Set but empty, which differs from not set: it has to be written as an empty element and come
  // back as an empty text. The bonus of 0 tests the same for a number.
  save.nick = "";
  save.bonus = 0;
  save.tags = {"new", "", "vip"};
  save.scores = {1, -2};
  save.speeds = {Speed::Fast, Speed::Turbo};
  save.history = {{Speed::Fast, Seat::West}, {}};
  save.table = {Speed::Turbo, Seat::South};
  save.lastTable = TableSettings{Speed::Fast, Seat::East};
  save.token = "tok-123";
  return save;
}

using VantrelGames::Priority;
using VantrelGames::VDebug;
namespace Xml = VantrelGames::Xml;

class FileUtilitiesXml : public FileUtilitiesTest {
protected:
  // The base fixture is constructed first, so mDir already exists when the store's path is formed
  // from it.
  FileUtilitiesXml() : mStore(mDir.Path() / "settings.db") {
    engine::Prefs::Attach(&mStore);
    // The hook is static and captures this fixture, so the destructor has to clear it before the
    // fixture goes away.
    FileUtilities::RemoveFromCacheHook = [this](const std::string& key) { mUncached.push_back(key); };
  }
  ~FileUtilitiesXml() override {
    FileUtilities::RemoveFromCacheHook = nullptr;
    // The destructor body runs before the members are destroyed, so the store is detached while it
    // still exists.
    engine::Prefs::Attach(nullptr);
    // One test lowers the priority; setting it back here keeps the extra log lines out of later
    // tests.
    VDebug::SetLogPriority(Priority::High);
  }

  std::string LastLog() const {
    const auto entries = mLogs.Entries();
    // An empty log gives an empty text, so a search in it simply fails instead of reading past the
    // entries.
    return entries.empty() ? std::string() : entries.back().text;
  }

  engine::SettingsStore mStore;
  std::vector<std::string> mUncached;
};

TEST_F(FileUtilitiesXml, RecordsMakeTheRoundTrip) {
  const PlayerSave save = FullSave();
  const std::string xml = FileUtilities::Serialize(save);
  EXPECT_EQ(FileUtilities::Deserialize<PlayerSave>(xml), save);
  // The same record through the writer that declares UTF-8; both forms must read back alike.
  EXPECT_EQ(FileUtilities::Deserialize<PlayerSave>(FileUtilities::SerializeToXMLWithUTF8(save)), save);

  // Root named after the type, members by their names, list items by their type.
  for (const char* part : {"\n<PlayerSave>\n", "<level>-3</level>", "<chips>9223372036854775807</chips>",
                           "<music>true</music>", "<ratio>0.1</ratio>", "<coins>0.30000000000000004</coins>",
                           "<name>Ann &amp; &lt;Bob&gt; \"quoted\"</name>", "<nick />", "<bonus>0</bonus>",
                           "<tags>\n    <string>new</string>\n    <string />\n", "<scores>\n    <int>1</int>",
                           "<speeds>\n    <Speed>Fast</Speed>\n    <Speed>7</Speed>\n  </speeds>",
                           "<history>\n    <TableSettings>\n      <speed>Fast</speed>\n      <seat>3</seat>",
                           "<lastTable>", "<token>tok-123</token>"})
    EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;

  // Empty optionals leave no element and read back empty.
  PlayerSave sparse;
  sparse.tags = {"only"};
  const std::string sparseXml = FileUtilities::Serialize(sparse);
  // Searching for the opening without its ">" finds <nick> as well as <nick />, so an empty
  // element would be noticed too.
  for (const char* absent : {"<nick", "<bonus", "<lastTable"}) EXPECT_EQ(sparseXml.find(absent), std::string::npos) << absent;
  EXPECT_EQ(FileUtilities::Deserialize<PlayerSave>(sparseXml), sparse);
  EXPECT_EQ(mLogs.Count("Deserialize error"), 0u);
}

TEST_F(FileUtilitiesXml, TextsAndNumbersSurviveExactly) {
  // Each text loses something in a careless writer: blanks may be trimmed, a parser turns carriage
  // returns into line feeds, "]]>" ends a CDATA section, and \x01 may not stand in XML 1.0 as it
  // is.
  const std::string texts[] = {"   ", " padded\t", "line\r\nbreaks\rand\n", "]]> <![CDATA[", "\x01 control",
                               "caf\xC3\xA9 \xF0\x9F\x82\xA1"};
  for (const std::string& text : texts) {
    PlayerSave save;
    save.name = text;
    save.tags = {text};
    const auto back = FileUtilities::Deserialize<PlayerSave>(FileUtilities::Serialize(save));
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->name, text);
    EXPECT_EQ(back->tags, std::vector<std::string>{text});
  }
  PlayerSave bad;
  bad.name = "a\xFF";  // invalid UTF-8 is written as U+FFFD
  EXPECT_EQ(FileUtilities::Deserialize<PlayerSave>(FileUtilities::Serialize(bad))->name, "a\xEF\xBF\xBD");
  // Built with its length so that the NUL is inside the text. The write throws, because leaving
  // the character out would change the record silently.
  bad.name = std::string("a\0b", 3);  // XML cannot hold a NUL character
  EXPECT_THROW(FileUtilities::Serialize(bad), Xml::XmlException);

  // The smallest and the largest double, negative zero and both infinities, next to ordinary
  // values.
  const double doubles[] = {5e-324, 1.7976931348623157e308, -0.0, 1e21, 123456.789, std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
  for (const double d : doubles) {
    PlayerSave save;
    save.coins = d;
    save.ratio = float(d);
    const auto back = FileUtilities::Deserialize<PlayerSave>(FileUtilities::Serialize(save));
    ASSERT_TRUE(back) << d;
    EXPECT_EQ(back->coins, d);
    // -0.0 compares equal to 0.0, so the comparison above would miss a lost sign.
    EXPECT_EQ(std::signbit(back->coins), std::signbit(d));
    EXPECT_EQ(back->ratio, float(d));
  }
  PlayerSave nan;
  nan.coins = std::numeric_limits<double>::quiet_NaN();
  // NaN is unequal even to itself, so comparing values or whole records could not show that it
  // came back.
  EXPECT_TRUE(std::isnan(FileUtilities::Deserialize<PlayerSave>(FileUtilities::Serialize(nan))->coins));
}

// Texts read are UTF-8: what is not, and references to no character, fail the read (and give none)
// instead of reaching a record's text or cutting it.
TEST_F(FileUtilitiesXml, TextsAreReadAsUtf8AndReferencesAreChecked) {
  // Places the text inside <name> exactly as given, so each case controls the raw bytes the reader
  // sees. The part in front of it is 18 characters long, which fixes the columns in the messages.
  const auto nameOf = [](const std::string& inner) {
    return FileUtilities::Deserialize<PlayerSave>("<PlayerSave><name>" + inner + "</name></PlayerSave>");
  };
  const struct {
    std::string inner;
    std::string name;
  } readable[] = {
      {"caf&#233; &#xE9;&#x1F0A1;", "caf\xC3\xA9 \xC3\xA9\xF0\x9F\x82\xA1"},
      {"&lt;&gt;&amp;&apos;&quot;", "<>&'\""},
      {"&unknown; a & b;", "&unknown; a & b;"},  // no other entity is expanded
      {"&#1;&#13;", "\x01\r"},                    // control characters as the writer writes them
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},             // a replacement character of its own is text
  };
  for (const auto& c : readable) {
    const auto read = nameOf(c.inner);
    // The log line is added to the failure message because the read reports its reason there and
    // returns only an empty optional.
    ASSERT_TRUE(read) << c.inner << " " << LastLog();
    EXPECT_EQ(read->name, c.name) << c.inner;
  }
  // The first text is split in two because "\xFFb" would be taken as one longer hex escape. Its
  // stray byte is reported at column 20: 18 characters of tags, then "a", then the byte.
  const struct {
    std::string inner;
    const char* why;
  } refused[] = {
      {"a\xFF" "b", "not valid UTF-8 at line 1, column 20"},  // a stray byte
      {"\xC0\xAF", "not valid UTF-8"},                    // an overlong "/"
      {"\xE2\x82", "not valid UTF-8"},                    // a truncated sequence
      {"\xED\xA0\x80", "not valid UTF-8"},                // an encoded surrogate
      {"\xF4\x90\x80\x80", "not valid UTF-8"},            // past U+10FFFF
      {std::string("a\0b", 3), "holds a NUL character"},
      {"a&#0;b", "/PlayerSave/name holds a character reference to no character"},
      {"&#x0;", "holds a character reference to no character"},
      {"&#xD800;", "holds a character reference to no character"},
      {"&#x110000;", "holds a character reference to no character"},
      {"&#99999999999;", "holds a malformed character reference"},
      {"&#;", "holds a malformed character reference"},
      {"&#x;", "holds a malformed character reference"},
      {"&#12a;", "holds a malformed character reference"},
  };
  // The first bad byte or reference refuses the whole record; no record with a shortened name is
  // returned.
  for (const auto& c : refused) {
    mLogs.Clear();
    EXPECT_EQ(nameOf(c.inner), std::nullopt) << c.inner;
    EXPECT_NE(LastLog().find(c.why), std::string::npos) << c.inner << " " << LastLog();
  }
}

TEST_F(FileUtilitiesXml, DeclarationsNameTheirEncoding) {
  const PlayerSave save = FullSave();
  const std::string utf16 = FileUtilities::Serialize(save);
  const std::string utf8 = FileUtilities::SerializeToXMLWithUTF8(save);
  const std::string declaration16 = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
  const std::string declaration8 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  ASSERT_EQ(utf16.rfind(declaration16, 0), 0u) << utf16;
  ASSERT_EQ(utf8.rfind(declaration8, 0), 0u) << utf8;
  // Apart from the declaration the two texts are the same bytes. The form that declares utf-16 is
  // also held in a string of 8-bit characters, so whoever stores it as a file should note which
  // encoding it claims.
  EXPECT_EQ(utf16.substr(declaration16.size()), utf8.substr(declaration8.size()));
}

TEST_F(FileUtilitiesXml, ReadingIsLenientAboutFormStrictAboutValues) {
  // Missing members keep their starting values, unknown elements and items are skipped, names of
  // enumerations are read in any case and numbers stand for them too.
  const auto read = FileUtilities::Deserialize<PlayerSave>(
      "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<PlayerSave><unknown><x/></unknown><music> 1 </music>"
      "<level>+12</level><speeds><Speed>fast</Speed><int>5</int><Speed>7</Speed></speeds>"
      "<table><speed>FAST</speed></table><name><![CDATA[<raw>]]></name></PlayerSave>");
  ASSERT_TRUE(read) << LastLog();
  // Blanks around a value are ignored, and 1 is accepted for true although the writer puts "true".
  EXPECT_TRUE(read->music);
  EXPECT_EQ(read->level, 12);
  // Of three items two remain: "fast" matches a name in another case, <int> is skipped because it
  // is not named after the item type, and 7 is Turbo.
  EXPECT_EQ(read->speeds, (std::vector<Speed>{Speed::Fast, Speed::Turbo}));
  EXPECT_EQ(read->table.speed, Speed::Fast);
  EXPECT_EQ(read->name, "<raw>");
  EXPECT_EQ(read->chips, 0);
  EXPECT_FALSE(read->nick);

  // Numbers are checked against the member's own type: 256 is one too many for 8 bits, and 1e39
  // would fit a double but not the float ratio. "inf" is refused, although infinities make the
  // round trip in the writer's own spelling.
  const struct {
    const char* text;
    const char* why;
  } failures[] = {
      {"<PlayerSave><level>3</PlayerSave>", "malformed at line 1"},
      {"", "No document element found"},
      {"<TableSettings />", "root element <TableSettings> is not the element <PlayerSave>"},
      {"<PlayerSave /><PlayerSave />", "more than one root element"},
      {"<PlayerSave><level>three</level></PlayerSave>", "/PlayerSave/level is not a 32-bit integer"},
      {"<PlayerSave><avatar>256</avatar></PlayerSave>", "/PlayerSave/avatar is not an unsigned 8-bit integer"},
      {"<PlayerSave><avatar>-1</avatar></PlayerSave>", "/PlayerSave/avatar is not an unsigned 8-bit integer"},
      {"<PlayerSave><level>1.5</level></PlayerSave>", "/PlayerSave/level is not"},
      {"<PlayerSave><music>yes</music></PlayerSave>", "/PlayerSave/music is not a boolean"},
      {"<PlayerSave><coins>inf</coins></PlayerSave>", "/PlayerSave/coins is not"},
      {"<PlayerSave><ratio>1e39</ratio></PlayerSave>", "/PlayerSave/ratio is not"},
      {"<PlayerSave><table><speed>Warp</speed></table></PlayerSave>", "/PlayerSave/table/speed is not a value of"},
      {"<PlayerSave><table><seat>North</seat></table></PlayerSave>", "/PlayerSave/table/seat is not a value of"},
      {"<PlayerSave><name>a<b/></name></PlayerSave>", "/PlayerSave/name holds an element"},
  };
  for (const auto& failure : failures) {
    mLogs.Clear();
    EXPECT_EQ(FileUtilities::Deserialize<PlayerSave>(failure.text), std::nullopt) << failure.text;
    // One line per failure, so the error is not logged again on its way out to the caller.
    ASSERT_EQ(mLogs.Count("Deserialize error = "), 1u) << failure.text;
    const std::string line = mLogs.Entries().back().text;
    EXPECT_EQ(mLogs.Entries().back().kind, engine::LogKind::Error);
    EXPECT_NE(line.find("XmlException: "), std::string::npos) << line;
    EXPECT_NE(line.find(failure.why), std::string::npos) << line;
    // The text that failed follows the reason after " \n ", so the log alone is enough to look
    // into a broken save.
    EXPECT_NE(line.find(std::string(" \n ") + failure.text), std::string::npos) << line;
  }
  EXPECT_EQ(mLogs.Count("Deserialize to String : "), 0u);  // a Low line, below the threshold
}

TEST_F(FileUtilitiesXml, DeserializeLogsTheTextWithoutSecrets) {
  // The text that is read is logged at Low, below the usual threshold, so the level has to be
  // lowered before there is anything to check.
  VDebug::SetLogPriority(Priority::Low);
  const std::string xml = FileUtilities::Serialize(FullSave());
  ASSERT_TRUE(FileUtilities::Deserialize<PlayerSave>(xml));
  EXPECT_EQ(mLogs.Count("Deserialize to String : <?xml"), 1u);
  EXPECT_TRUE(mLogs.Contains("<token>***</token>"));
  EXPECT_TRUE(mLogs.Contains("<name>Ann &amp;"));

  // Also when the text does not parse, and when the tag has attributes.
  for (const char* text : {"<PlayerSave><token>tok-123</token><level>", "<PlayerSave><token a='1'>tok-123",
                           "<PlayerSave><token", "<PlayerSave><tokens>x</tokens><token/><token>tok-123</token>"}) {
    mLogs.Clear();
    FileUtilities::Deserialize<PlayerSave>(text);
    // The second way in, with an empty key so that no store entry is involved; both log the
    // failing text and both have to mask it.
    FileUtilities::DeserializeFromXml<PlayerSave>(std::string_view(text), "");
    EXPECT_EQ(mLogs.Count("Deserialize error = "), 2u) << text;
    // Masking cannot rely on a parsed document, since these texts break off inside or after the
    // token, or hold an empty token element before the real one.
    EXPECT_EQ(mLogs.Count("tok-123"), 0u) << text;
  }
  EXPECT_TRUE(mLogs.Contains("<tokens>x</tokens>"));  // only the secret member is hidden
}

TEST_F(FileUtilitiesXml, DeserializeFromXmlFailures) {
  const std::string malformed = "<PlayerSave><level>1</lev>";

  // No text.
  EXPECT_EQ(FileUtilities::DeserializeFromXml<PlayerSave>(std::nullopt, "save"), std::nullopt);
  EXPECT_EQ(mLogs.Count("Deserialize error inData is null!"), 1u);
  // A key was given, but with no text there is nothing broken to clean up, so the cache is left
  // alone.
  EXPECT_TRUE(mUncached.empty());

  // Empty key: logged once, none; thrown on only when asked.
  mLogs.Clear();
  EXPECT_EQ(FileUtilities::DeserializeFromXml<PlayerSave>(malformed, ""), std::nullopt);
  EXPECT_EQ(mLogs.Count("Deserialize error = "), 1u);
  EXPECT_TRUE(mLogs.Contains(" \n " + malformed, engine::LogKind::Error));
  EXPECT_THROW(FileUtilities::DeserializeFromXml<PlayerSave>(malformed, "", true), Xml::XmlException);
  // The count has risen from 1 to 2: the error is logged before it is thrown on, so a caller that
  // catches it need not log it again.
  EXPECT_EQ(mLogs.Count("Deserialize error = "), 2u);
  EXPECT_TRUE(mUncached.empty());

  // A key the store held: deleted, and thrown on whatever `rethrow` says.
  for (const bool rethrow : {false, true}) {
    // Stored again in each round because the failed read deletes the key.
    engine::Prefs::SetString("save", malformed);
    engine::Prefs::SetString("other", "kept");
    mUncached.clear();
    EXPECT_THROW(FileUtilities::DeserializeFromXml<PlayerSave>(malformed, "save", rethrow), Xml::XmlException);
    EXPECT_FALSE(engine::Prefs::HasKey("save"));
    // Only the key that was passed is removed; its neighbour in the store has to survive.
    EXPECT_EQ(engine::Prefs::GetString("other"), "kept");
    EXPECT_EQ(mUncached, std::vector<std::string>{"save"});
  }

  // A key the store did not hold: no throw, whatever `rethrow` says; still dropped from the cache.
  for (const bool rethrow : {false, true}) {
    mUncached.clear();
    mLogs.Clear();
    EXPECT_EQ(FileUtilities::DeserializeFromXml<PlayerSave>(malformed, "never-stored", rethrow), std::nullopt);
    // For a key the store does not hold, the log line and the empty result are the only signs of
    // failure, even when a throw was asked for.
    EXPECT_EQ(mLogs.Count("Deserialize error = "), 1u);
    EXPECT_EQ(mUncached, std::vector<std::string>{"never-stored"});
  }

  // Without a content manager there is no cache record to clean; the store is still cleaned.
  FileUtilities::RemoveFromCacheHook = nullptr;
  engine::Prefs::SetString("save", malformed);
  // With the hook empty the read must skip the call to it and still delete the key and throw.
  EXPECT_THROW(FileUtilities::DeserializeFromXml<PlayerSave>(malformed, "save"), Xml::XmlException);
  EXPECT_FALSE(engine::Prefs::HasKey("save"));

  // A good text reads, and its key stays.
  engine::Prefs::SetString("good", "x");
  const std::string xml = FileUtilities::Serialize(FullSave());
  // The store holds "x" under this key, not the XML: the text comes from the first argument, and
  // the key only says what to clean up if the read fails.
  EXPECT_EQ(FileUtilities::DeserializeFromXml<PlayerSave>(xml, "good", true), FullSave());
  EXPECT_TRUE(engine::Prefs::HasKey("good"));
}

TEST_F(FileUtilitiesXml, UntrustedTextsAreParsedSafely) {
  Put(mDir.Path() / "private.txt", "private-content");
  // Declares an external entity that points at a file and an internal one with a plain text. If
  // either were expanded, the name would hold "private-content" or "expanded".
  const std::string entity = "<!DOCTYPE PlayerSave [<!ENTITY x SYSTEM \"file://" + (mDir.Path() / "private.txt").string() +
                             "\"><!ENTITY y \"expanded\">]><PlayerSave><name>&x;&y;</name></PlayerSave>";
  // The declarations are skipped; the references stay as they are.
  const auto read = FileUtilities::Deserialize<PlayerSave>(entity);
  ASSERT_TRUE(read) << LastLog();
  EXPECT_EQ(read->name, "&x;&y;");

  // A self-holding record nested beyond the bound fails the read instead of the stack.
  std::string deep = "<Branch>";
  // Opens 100,000 levels and closes every one of them below, so the text is well formed and only
  // its depth can be the reason for the failure.
  for (int i = 0; i < 100000; ++i) deep += "<branches><Branch>";
  for (int i = 0; i < 100000; ++i) deep += "</Branch></branches>";
  deep += "</Branch>";
  EXPECT_EQ(FileUtilities::Deserialize<Branch>(deep), std::nullopt);
  EXPECT_TRUE(mLogs.Contains("nests deeper than")) << LastLog();
  // Each level takes two elements, the list <branches> and its item <Branch>. The root holds one
  // branch, which holds another.
  std::string shallow = "<Branch><branches><Branch><branches><Branch /></branches></Branch></branches></Branch>";
  const auto tree = FileUtilities::Deserialize<Branch>(shallow);
  ASSERT_TRUE(tree);
  ASSERT_EQ(tree->branches.size(), 1u);
  EXPECT_EQ(tree->branches[0].branches.size(), 1u);
}

TEST_F(FileUtilitiesXml, WriteToXMLFileWritesInsideTheDataFolder) {
  // Made beforehand because this write does not create missing folders, as the byte write does.
  fs::create_directories(Data() / "saves");
  FileUtilities::WriteToXMLFile(FullSave(), "saves/player.xml");
  ASSERT_TRUE(fs::is_regular_file(Data() / "saves" / "player.xml"));
  const std::string text = FileUtilities::ReadFromFile("saves/player.xml");
  EXPECT_EQ(text, FileUtilities::SerializeToXMLWithUTF8(FullSave()));  // the file holds UTF-8 and says so
  EXPECT_FALSE(FileUtilities::HasBOM("saves/player.xml"));
  EXPECT_EQ(FileUtilities::Deserialize<PlayerSave>(text), FullSave());

  // A default record gives a much shorter text, so remains of the longer one would show if the
  // file were not cut to its new length.
  FileUtilities::WriteToXMLFile(PlayerSave{}, "saves/player.xml");  // replaces
  EXPECT_EQ(FileUtilities::Deserialize<PlayerSave>(FileUtilities::ReadFromFile("saves/player.xml")), PlayerSave{});

  // The folder must exist; names outside the data folder are refused.
  EXPECT_THROW(FileUtilities::WriteToXMLFile(FullSave(), "missing/player.xml"), fs::filesystem_error);
  // The failed write must not leave a new folder behind.
  EXPECT_FALSE(fs::exists(Data() / "missing"));
  EXPECT_THROW(FileUtilities::WriteToXMLFile(FullSave(), "../player.xml"), fs::filesystem_error);
  EXPECT_FALSE(fs::exists(mDir.Path() / "player.xml"));
}

}  // namespace
