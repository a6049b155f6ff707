/*
 * Pins the exact results of a set of static helpers: digests, scrambling, number texts, parsing,
 * weighted draws, file types, keys and stored facts. The plain tests call the helpers directly,
 * and those that depend on product settings first point the application at the shipped content.
 * The later tests run on an engine fixture, because they read and write stored settings, set the
 * clock, restart the engine or inspect its log. Many cases are tables of input and expected text,
 * so a change in rounding, letter case or error handling shows up as one named row.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TestPaths.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/UrlOpener.h"
#include "framework/core/NumberFormat.h"
#include "framework/services/Utilities.h"
#include "framework/core/VDebug.h"
#include "framework/services/RemoteSettings.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using VantrelGames::MimeTypeId;
using VantrelGames::NumberFormatException;
using VantrelGames::SleepTimeout;
using VantrelGames::Utilities;

// The scrambling keys and the salt come from the shipped product settings.
void UseShippedContent() {
  // Digests and scrambling read their salt and keys through the content path, so this has to run
  // before them.
  engine::Application::Facts facts;
  facts.contentPath = RUMMY_CONTENT_DIR;
  engine::Application::Configure(facts);
}

TEST(Utilities, Digests) {
  UseShippedContent();
  // The two names differ in letter case here: MD5Hash gives upper-case hex and GetMd5Hash
  // lower-case.
  EXPECT_EQ(Utilities::MD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(Utilities::GetMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utilities::GetMd5Hash("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // The single-byte form: each character above 127 reads as "?" (a two-byte and a four-byte one).
  EXPECT_EQ(Utilities::MD5Hash("h\xC3\xA9llo \xF0\x9F\x98\x80"), Utilities::MD5Hash("h?llo ?"));
  // The lower-case form does not turn the accented letter into a question mark, so for text beyond
  // ASCII the two forms disagree in more than letter case.
  EXPECT_NE(Utilities::GetMd5Hash("h\xC3\xA9llo"), Utilities::GetMd5Hash("h?llo"));
  const std::vector<uint8_t> bytes{'a', 'b', 'c'};
  EXPECT_EQ(Utilities::MD5Hash(bytes), "900150983CD24FB0D6963F7D28E17F72");

  const std::string salted = Utilities::HashText("abc");
  // A SHA-1 digest has 20 bytes, and Base64 writes 4 characters for each started group of 3: 7
  // groups, 28 characters.
  EXPECT_EQ(salted.size(), 28u);
  EXPECT_EQ(salted, Utilities::HashText("abc"));
  EXPECT_NE(salted, "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");  // the plain SHA-1 of "abc": the salt counts
}

TEST(Utilities, Base64AndScrambling) {
  UseShippedContent();
  EXPECT_EQ(Utilities::Encode("hello"), "aGVsbG8=");
  EXPECT_EQ(Utilities::Encode(""), "");
  EXPECT_EQ(Utilities::Decode("aGVsbG8="), "hello");
  // Blanks and line breaks inside the text are skipped, but a foreign character, missing padding
  // or padding in the middle throws.
  EXPECT_EQ(Utilities::Decode("aGV sbG8=\n"), "hello");
  for (const char* bad : {"not base64!", "aGVsbG8", "aGVs=G8="}) EXPECT_THROW(Utilities::Decode(bad), std::invalid_argument) << bad;

  for (const std::string& text : {std::string(""), std::string("{\"user\":42}"), std::string("h\xC3\xA9llo \xF0\x9F\x98\x80")}) {
    // The same call scrambles and restores, so applying it twice must give the input back,
    // including empty and multi-byte text.
    EXPECT_EQ(Utilities::EncryptOrDecrypt(Utilities::EncryptOrDecrypt(text)), text);
    const std::string packed = Utilities::EncryptAndEncode(text);
    EXPECT_EQ(Utilities::DecryptAndDecode(packed), text);
    // A packed value may arrive still wrapped in the double quotes of a JSON string; they are
    // ignored.
    EXPECT_EQ(Utilities::DecryptAndDecode("\"" + packed + "\""), text);
  }
  // Without this check a function that returned its input unchanged would pass the round trips
  // above.
  EXPECT_NE(Utilities::EncryptOrDecrypt("plain"), "plain");
}

TEST(Utilities, NumberTexts) {
  // Units step by 1000 and are chosen by magnitude, before rounding to one decimal: 999999 is
  // 999.999 KB, which rounds to "1000 KB" and does not move on to MB. A trailing ".0" is dropped,
  // and amounts beyond a thousand GB stay in GB.
  const std::pair<int64_t, const char*> bytes[] = {
      {0, "0 bytes"},          {512, "512 bytes"},     {999, "999 bytes"},       {1000, "1 KB"},
      {1500, "1.5 KB"},        {2000, "2 KB"},         {999999, "1000 KB"},      {1200000, "1.2 MB"},
      {3000000000, "3 GB"},    {-2500, "-2.5 KB"},     {-512, "-512 bytes"},     {1234567890123, "1234.6 GB"},
  };
  for (const auto& [n, text] : bytes) EXPECT_EQ(Utilities::FormatBytes(n), text) << n;

  // Below a million the digits are grouped, and from there on the value is divided by a million
  // without rounding, so 1234567 keeps all six decimals. The sign does not appear in the text.
  const std::pair<int64_t, const char*> numbers[] = {
      {1234, "1,234"}, {-5000, "5,000"}, {999999, "999,999"}, {2500000, "2.5M"}, {3000000, "3M"}, {-1234567, "1.234567M"},
  };
  for (const auto& [n, text] : numbers) EXPECT_EQ(Utilities::FormatNumber(n), text) << n;

  // Shortening starts at 10,000, so 9999 is still grouped. A negative number stays written out
  // with its sign whatever its size, as -12345 shows.
  const std::pair<int32_t, const char*> us[] = {
      {2000000, "2 M"}, {2500000, "2.5 M"}, {15000, "15 K"}, {15500, "15.5 K"},
      {10000, "10 K"},  {9999, "9,999"},    {-12345, "-12,345"}, {0, "0"},
  };
  for (const auto& [n, text] : us) EXPECT_EQ(Utilities::GetNumInUSFormat(n), text) << n;

  // Digits are cut, not rounded: 2.999 at two places gives 2.99. With no count given two places
  // are kept, zeros at the end are dropped, and a negative count leaves the number whole.
  EXPECT_EQ(Utilities::Truncate(3.14159f), "3.14");
  EXPECT_EQ(Utilities::Truncate(2.999f, 2), "2.99");
  EXPECT_EQ(Utilities::Truncate(3.7f, 0), "3");
  EXPECT_EQ(Utilities::Truncate(5.0f, 2), "5");
  EXPECT_EQ(Utilities::Truncate(3.14159f, -1), "3.14159");
}

TEST(Utilities, SmallReaders) {
  EXPECT_EQ(Utilities::GetFirstName(""), "");
  EXPECT_EQ(Utilities::GetFirstName("John Smith"), "John");
  // The name ends at the first space, so a leading space gives an empty name.
  EXPECT_EQ(Utilities::GetFirstName(" John"), "");
  EXPECT_EQ(Utilities::GetFirstName("Cher"), "Cher");

  // A space becomes %20 and not a plus sign, and a character beyond ASCII is escaped byte by byte,
  // so the two-byte letter below gives two escapes.
  EXPECT_EQ(Utilities::GetEscapeURL("a b+c&d=e/f?"), "a%20b%2Bc%26d%3De%2Ff%3F");
  EXPECT_EQ(Utilities::GetEscapeURL("\xC3\xBC\n"), "%C3%BC%0A");
  EXPECT_EQ(Utilities::GetEscapeURL("AZaz09-_.~"), "AZaz09-_.~");

  const auto data = nlohmann::json::parse(R"({"s":"x","n":5,"f":1.5,"b":true,"z":null,"o":{"k":1}})");
  // Null and a missing key both read as empty text, so a caller cannot tell them apart. Booleans
  // are capitalised, and a nested object comes back as compact JSON.
  const std::pair<const char*, const char*> values[] = {
      {"s", "x"}, {"n", "5"}, {"f", "1.5"}, {"b", "True"}, {"z", ""}, {"missing", ""}, {"o", R"({"k":1})"},
  };
  for (const auto& [key, text] : values) EXPECT_EQ(Utilities::TryReadValue(data, key), text) << key;
  // A value that is no object has no keys to look up and also reads as empty.
  EXPECT_EQ(Utilities::TryReadValue(nlohmann::json::array(), "s"), "");

  EXPECT_EQ(Utilities::ConvertStringToIntArray("1,2"), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Utilities::ConvertStringToIntArray("3|4", '|'), (std::vector<int32_t>{3, 4}));
  // Empty text is an error and not an empty array, so callers with optional lists must test for it
  // first.
  EXPECT_THROW(Utilities::ConvertStringToIntArray(""), NumberFormatException);
  EXPECT_THROW(Utilities::ConvertStringToIntArray("1,x"), NumberFormatException);
  EXPECT_EQ(Utilities::ConvertStringToFloatArray("0.5,2"), (std::vector<float>{0.5f, 2.0f}));
  EXPECT_THROW(Utilities::ConvertStringToFloatArray(""), NumberFormatException);

  // An id that reads as a number, with or without a fraction, belongs to a known user; other text,
  // the empty one included, counts as a guest.
  const std::pair<const char*, bool> guests[] = {{"12345", false}, {"12.5", false}, {"guest_1", true}, {"", true}};
  for (const auto& [id, guest] : guests) EXPECT_EQ(Utilities::IsGuestUser(id), guest) << id;

  EXPECT_TRUE(Utilities::Equals("Hello", "hELLO"));
  // Letter case is ignored beyond ASCII too: the accented capitals match their small forms.
  EXPECT_TRUE(Utilities::Equals("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"));
  EXPECT_FALSE(Utilities::Equals("a", "b"));
  EXPECT_FALSE(Utilities::Equals("ab", "a"));

  EXPECT_EQ(Utilities::GetSleepTimeoutValue(SleepTimeout::NeverSleep), -1);
  EXPECT_EQ(Utilities::GetSleepTimeoutValue(SleepTimeout::SystemSetting), -2);
  // A value outside the named ones falls back to the system setting.
  EXPECT_EQ(Utilities::GetSleepTimeoutValue(SleepTimeout(7)), -2);
}

TEST(Utilities, GetRandomIndexFollowsTheWeights) {
  // A fixed seed makes the draws repeatable, so the shares below cannot fail by chance from run to
  // run.
  engine::Random::InitState(17);
  struct Case {
    std::vector<int32_t> weights;
    std::vector<double> shares;
  };
  // For {3, 1} the draw is 0 to 3 and the first running sum, 3, reaches all four values, so index
  // 1 is never picked. For {2, -4, 2} the sum is 4: draws 0 to 2 give index 0, and 3 gives index
  // 2.
  const Case cases[] = {
      // The draw r in [0, sum) picks the first index whose running sum reaches r; 0 picks index 0.
      {{0, 0, 5}, {0.2, 0, 0.8}},  // r = 0 gives 0, r = 1..4 give 2
      {{1, 1, 1}, {2 / 3.0, 1 / 3.0, 0}},
      {{3, 1}, {1, 0}},
      {{2, -4, 2}, {0.75, 0, 0.25}},  // a negative weight counts as 0
  };
  // At this many draws the standard deviation of a share is at most about 0.0065, well inside the
  // tolerance of 0.03.
  constexpr int kDraws = 6000;
  for (const auto& c : cases) {
    std::vector<int> counts(c.weights.size(), 0);
    for (int i = 0; i < kDraws; ++i) {
      const int index = Utilities::GetRandomIndex(c.weights);
      // Stops the test before a bad index is used to write into counts.
      ASSERT_TRUE(index >= 0 && size_t(index) < c.weights.size()) << index;
      ++counts[size_t(index)];
    }
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_NEAR(counts[i] / double(kDraws), c.shares[i], 0.03) << i;
  }
  // With no weights, or none above zero, the answer is still 0, so a caller with an empty list
  // must not use it as an index.
  EXPECT_EQ(Utilities::GetRandomIndex({}), 0);
  EXPECT_EQ(Utilities::GetRandomIndex({0, 0}), 0);
}

TEST(Utilities, MimeTypes) {
  testsupport::LogCapture logs;
  struct Case {
    const char* file;
    std::optional<std::string> type;
    MimeTypeId id;
  };
  // Extensions are matched by exact case, so "photo.PNG" has no type, while a name without an
  // extension passes as an image. An id of None does not mean the type is unknown: JSON has a type
  // but no id.
  const Case cases[] = {
      {"photo.jpeg", "image/*", MimeTypeId::Images},     {"cache/a.png", "image/*", MimeTypeId::Images},
      {"noextension", "image/*", MimeTypeId::Images},    {"doc.pdf", "application/pdf", MimeTypeId::Pdf},
      {"clip.mp4", "video/mp4", MimeTypeId::Video},      {"data.json", "application/json", MimeTypeId::None},
      {"sound.ogg", "audio/ogg", MimeTypeId::Audio},     {"photo.PNG", std::nullopt, MimeTypeId::None},
      {"notes.txt", std::nullopt, MimeTypeId::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utilities::GetMimeType(c.file), c.type) << c.file;
    EXPECT_EQ(Utilities::GetMimeTypeId(c.file), c.id) << c.file;
  }
  // An unknown extension is logged as an exception and gives an empty optional; nothing is thrown
  // to the caller.
  EXPECT_TRUE(logs.Contains("Failed to get MimeType for photo.PNG", engine::LogKind::Exception));
  EXPECT_FALSE(logs.Contains("Failed to get MimeType for photo.jpeg"));
}

TEST(Utilities, AudioTypesByExtension) {
  // Letter case does not matter here, unlike for the MIME types. A dot in a folder name is not
  // taken for an extension.
  const std::pair<const char*, engine::AudioType> cases[] = {
      {"click.wav", engine::AudioType::WAV},   {"theme.MP3", engine::AudioType::MPEG},
      {"deal.Ogg", engine::AudioType::OGGVORBIS}, {"music.flac", engine::AudioType::Unknown},
      {"noextension", engine::AudioType::Unknown}, {"folder.wav/clip", engine::AudioType::Unknown},
  };
  for (const auto& [file, type] : cases) EXPECT_EQ(Utilities::GetAudioType(file), type) << file;
}

TEST(Utilities, LerpExtrapolatesOutsideTheUnitRange) {
  const engine::Vector3 from{1, 2, 3}, to{3, 6, -1};
  EXPECT_EQ(Utilities::Lerp(from, to, 0.5f), (engine::Vector3{2, 4, 1}));
  EXPECT_EQ(Utilities::Lerp(from, to, 0.0f), from);
  // The factor is not clamped: x is 1 + (3 - 1) * 2 = 5, beyond the end point.
  EXPECT_EQ(Utilities::Lerp(from, to, 2.0f), (engine::Vector3{5, 10, -5}));
  EXPECT_EQ(Utilities::Lerp(from, to, -1.0f), (engine::Vector3{-1, -2, 7}));
}

TEST(Utilities, UniqueKeys) {
  // The key may already have been made earlier in this process, so the test compares it with
  // itself and expects no particular value.
  const std::string cached = Utilities::GetUniqueKey();
  EXPECT_EQ(Utilities::GetUniqueKey(true), cached);
  std::set<std::string> fresh;
  for (int i = 0; i < 50; ++i) {
    const std::string key = Utilities::GetUniqueKey(false);
    EXPECT_EQ(key.size(), 7u);
    EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz1234567890"), std::string::npos) << key;
    fresh.insert(key);
  }
  // Seven characters out of 36 give about 78 billion keys, so repeats among 50 draws are very
  // unlikely; the bound still leaves room for a few.
  EXPECT_GT(fresh.size(), 45u);
  EXPECT_EQ(Utilities::GetUniqueKey(), cached);  // the fresh draws leave the cached key alone
}

// Adds nothing to the fixture, but gives these tests a suite of their own: GoogleTest does not let
// TEST and TEST_F share a suite name.
class UtilitiesStoredFacts : public testsupport::EngineFixture {};

TEST_F(UtilitiesStoredFacts, GetUniqueIDStoresTheFirstIdentifierAndReportsTheCurrentOne) {
  const std::string device = engine::DeviceInfo::deviceUniqueIdentifier();
  EXPECT_FALSE(engine::Prefs::HasKey("UNIQUE_ID"));
  EXPECT_EQ(Utilities::GetUniqueID(), device);
  EXPECT_EQ(engine::Prefs::GetString("UNIQUE_ID"), device);

  // A different stored value separates the two roles: the result follows the device, while the
  // stored text stays as first written.
  engine::Prefs::SetString("UNIQUE_ID", "older-id");
  EXPECT_EQ(Utilities::GetUniqueID(), device);
  EXPECT_EQ(engine::Prefs::GetString("UNIQUE_ID"), "older-id");  // written once only
}

TEST_F(UtilitiesStoredFacts, FirstLaunchDateRoundTrips) {
  std::chrono::system_clock::time_point read;
  EXPECT_FALSE(Utilities::GetFirstLaunchDate(read));

  using namespace std::chrono;
  // Whole seconds, because the stored text has no fraction and the time read back must be equal.
  const auto when = sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9};
  Clock().SetWall(when);
  Utilities::SetFirstLaunchDate();
  EXPECT_EQ(engine::Prefs::GetString("FIRST_LAUNCH_DATE"), "2024-03-05T14:07:09Z");
  ASSERT_TRUE(Utilities::GetFirstLaunchDate(read));
  EXPECT_EQ(read, when);

  // A stored text that is no date is reported, not thrown.
  for (const char* bad : {"yesterday", "2024-13-05T14:07:09Z", "2024-03-05T14:07:09Zjunk", ""}) {
    // Cleared for each text, so that the error found below belongs to this one and not to an
    // earlier pass.
    mLogs.Clear();
    engine::Prefs::SetString("FIRST_LAUNCH_DATE", bad);
    EXPECT_FALSE(Utilities::GetFirstLaunchDate(read)) << bad;
    EXPECT_TRUE(mLogs.Contains("Stored FIRST_LAUNCH_DATE is not a date and time", engine::LogKind::Error)) << bad;
  }
  // Failed reads leave the caller's variable as it was, here still the date read before the loop.
  EXPECT_EQ(read, when);
}

TEST_F(UtilitiesStoredFacts, HasChangedComparesDigests) {
  // The "CanSave" line is checked below and needs the low priority. The level is static, so the
  // old one is put back for later tests.
  const auto was = VantrelGames::VDebug::LogPriority();
  VantrelGames::VDebug::SetLogPriority(VantrelGames::Priority::Low);
  // With no record yet the data counts as changed. The question also stores the new digest, so
  // asking again with the same data gives false.
  EXPECT_TRUE(Utilities::HasChanged("profile", "data-1"));
  EXPECT_EQ(engine::Prefs::GetString("profile"), Utilities::MD5Hash("data-1"));
  EXPECT_FALSE(Utilities::HasChanged("profile", "data-1"));
  const std::string digest = Utilities::MD5Hash("data-1");
  EXPECT_TRUE(mLogs.Contains("CanSave : " + digest + ", " + digest + ", Updated?? False"));
  EXPECT_TRUE(Utilities::HasChanged("profile", "data-2"));
  EXPECT_TRUE(mLogs.Contains(", Updated?? True"));
  EXPECT_EQ(engine::Prefs::GetString("profile"), Utilities::MD5Hash("data-2"));
  VantrelGames::VDebug::SetLogPriority(was);

  // A new engine has to find the digest again, which shows that the record is not kept in the
  // helper's memory.
  Restart();  // the record lives in the settings store
  EXPECT_FALSE(Utilities::HasChanged("profile", "data-2"));
}

TEST_F(UtilitiesStoredFacts, GetLanguageIsAlwaysEnglish) {
  EXPECT_EQ(Utilities::GetLanguage(), "en");
  EXPECT_TRUE(mLogs.Contains("Sys Lang : English,  Locale :  en"));
}

TEST_F(UtilitiesStoredFacts, SendEmailOpensAPrefilledMailToSupport) {
  const auto content = engine::Application::ContentPath();
  // Opening an output stream does not create folders, so the folder must exist first.
  std::filesystem::create_directories(content / "settings");
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // SendEmail looks for the build and version.
  std::ofstream(content / "settings" / "ProductSettings.json")
      << R"({"_BuildNumber": "42", "Products": [{"Platform": "Android", "Version": "2.15"}]})";
  std::ofstream(content / VantrelGames::RemoteSettings::kFileName) << R"({"SupportMailID": "help@example.org"})";
  // Makes the settings service take up the file just written; the address is expected from there.
  VantrelGames::RemoteSettings::Refresh();
  engine::UrlOpener::ClearOpenedUrls();

  Utilities::SendEmail("App not loading & more");
  // The user's text goes above the marker line and the device facts below it. The expected link
  // escapes this whole body, line breaks included.
  const std::string body = "\n\n<-------Please type above this line------->\n\n-------------------------------------"
                           "\nDevice : " + engine::DeviceInfo::deviceModel() +
                           "\nOS : " + engine::DeviceInfo::operatingSystem() +
                           "\nVersion : 2.15\nBuild : 42\nGuest UUID : " + engine::DeviceInfo::deviceUniqueIdentifier();
  ASSERT_EQ(engine::UrlOpener::OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::UrlOpener::OpenedUrls()[0],
            "mailto:help@example.org?subject=App%20not%20loading%20%26%20more&body=" + Utilities::GetEscapeURL(body));

  // Without the remote setting the built-in address is used.
  std::filesystem::remove(content / VantrelGames::RemoteSettings::kFileName);
  VantrelGames::RemoteSettings::Refresh();
  Utilities::SendEmail("x");
  // A search from the end limited to position 0 is a prefix test; the body was checked in full
  // above.
  EXPECT_EQ(engine::UrlOpener::OpenedUrls().back().rfind("mailto:support@example.com?subject=x&body=", 0), 0u);
  engine::UrlOpener::ClearOpenedUrls();
}

}  // namespace
