#pragma once
// General helpers on texts, numbers, digests and stored device facts.
//
// Digest spellings: MD5Hash gives upper-case hex of the text's single-byte form (every character
// above 127 read as "?"); GetMd5Hash gives lower-case hex of its UTF-8 form. A stored or compared
// digest keeps the spelling of the operation that made it.
//
// Stored settings (engine settings store): "UNIQUE_ID" (the device identifier, written once),
// "FIRST_LAUNCH_DATE", and the keys that callers pass to HasChanged (an upper-case MD5 digest).
// Remote setting read: "SupportMailID".
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioType.h"
#include "engine/math/Vector3.h"

namespace VantrelGames {

enum class MimeTypeId : int32_t { None = 0, Images = 1, Jpeg = 2, Jpg = 3, Png = 4, Pdf = 5, Video = 6, Audio = 7 };

// NeverSleep: the screen never dims while the app runs; SystemSetting: the device's own setting.
enum class SleepTimeout : int32_t { NeverSleep = 0, SystemSetting = 1 };

class Utilities {
public:
  // Menu-path prefix of the framework's editing tools.
  static constexpr std::string_view MenuName = "VantrelGames/";

  // Base64 of the SHA-1 of the UTF-8 text followed by the salt (28 characters).
  static std::string HashText(std::string_view text);
  // 32 lower-case hex digits of the MD5 of the UTF-8 text.
  static std::string GetMd5Hash(std::string_view input);
  // 32 upper-case hex digits of the MD5 of the text's single-byte form, or of the bytes.
  static std::string MD5Hash(std::string_view text);
  static std::string MD5Hash(std::span<const uint8_t> byteArray);

  // Base64 of the UTF-8 text, and back. Decode throws std::invalid_argument for malformed Base64.
  static std::string Encode(std::string_view plainText);
  static std::string Decode(std::string_view base64EncodedData);
  // Each 16-bit unit of the text XOR the matching unit of the scrambling key; its own inverse.
  // Obfuscation only: it protects nothing, and nothing stores scrambled text.
  static std::string EncryptOrDecrypt(std::string_view text);
  static std::string EncryptAndEncode(std::string_view text);
  // Double quotes are removed before decoding, so a quoted Base64 text reads too.
  static std::string DecryptAndDecode(std::string_view text);

  // 512 bytes, 1.5 KB, 2 KB, 1.2 MB, 3 GB (decimal units, one decimal at most).
  static std::string FormatBytes(int64_t bytes);
  // The absolute value: grouped below a million (1,234), else in millions ("2.5M").
  static std::string FormatNumber(int64_t number);
  // "2 M", "2.5 M", "15 K", "15.5 K" from 10,000 up; grouped below ("9,999").
  static std::string GetNumInUSFormat(int32_t n);
  // The default text cut (not rounded) after `precision` decimals: 3.14159 gives "3.14".
  static std::string Truncate(float value, int precision = 2);

  // The part before the first blank; empty for an empty name.
  static std::string GetFirstName(std::string_view inName);
  // Every byte but letters, digits and "-_.~" percent-encoded (a blank as "%20").
  static std::string GetEscapeURL(std::string_view url);
  // The text form of data[key]; empty when the key is missing or null (or data is no object).
  static std::string TryReadValue(const nlohmann::json& data, const std::string& key);
  // One number per piece between separators. An empty or malformed piece (the empty text
  // included) throws NumberFormatException; an integer beyond 32 bits throws std::out_of_range.
  static std::vector<int32_t> ConvertStringToIntArray(std::string_view data, char separatorCahr = ',');
  static std::vector<float> ConvertStringToFloatArray(std::string_view data, char separatorCahr = ',');
  // Registered players have numeric ids; anything that does not read as a number is a guest's.
  static bool IsGuestUser(std::string_view id);
  // Ordinal equality ignoring letter case.
  static bool Equals(std::string_view a, std::string_view b);
  // from + (to - from) * time per component, not clamped.
  static engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float time);
  // The decoder for a clip by its extension, any case: ".wav", ".mp3", ".ogg"; anything else Unknown.
  static engine::AudioType GetAudioType(std::string_view fileName);
  // A random index, each picked in proportion to its weight (0 for an empty list or a zero sum).
  static int GetRandomIndex(const std::vector<int32_t>& inArray);
  // By the extension (case kept): "image/*", "application/pdf", "video/mp4", "application/json",
  // "audio/ogg". A name without extension gives "image/*"; anything else is logged and gives none.
  static std::optional<std::string> GetMimeType(std::string_view fileName);
  static MimeTypeId GetMimeTypeId(std::string_view fileName);
  // The engine's screen-sleep value: -1 never sleep, -2 the system setting.
  static int GetSleepTimeoutValue(SleepTimeout sleepTimeout);

  // The device's unique identifier as it is now; the first one seen is kept under "UNIQUE_ID".
  static std::string GetUniqueID();
  // 7 random characters from a-z and 1-0. With useCached, the key drawn first in the run.
  static std::string GetUniqueKey(bool useCached = true);
  // Stores the current UTC time under "FIRST_LAUNCH_DATE" as "yyyy-mm-ddThh:mm:ssZ".
  static void SetFirstLaunchDate();
  // False when nothing is stored, or (logged) when the stored text is no such time.
  static bool GetFirstLaunchDate(std::chrono::system_clock::time_point& inDateTime);
  // Whether saveData's digest differs from the one last recorded under key (recording it then).
  static bool HasChanged(const std::string& key, std::string_view saveData);
  // Always "en", whatever the device's language (which is logged).
  static std::string GetLanguage();
  // Hands the device's mail app a mail to the support address (the remote setting
  // "SupportMailID", else kSupportMailFallback) whose body carries the device and build facts.
  // Subject and body are percent-encoded.
  static void SendEmail(std::string_view subject);
  static constexpr std::string_view kSupportMailFallback = "support@example.com";
};

}  // namespace VantrelGames
