#include "framework/services/Utilities.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/UrlOpener.h"
#include "framework/crypto/Base64.h"
#include "framework/crypto/Digest.h"
#include "framework/core/NumberFormat.h"
#include "framework/text/StringExtensions.h"
#include "framework/crypto/TextScramble.h"
#include "framework/text/Unicode.h"
#include "framework/core/VDebug.h"
#include "framework/services/MobileUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/RemoteSettings.h"

namespace VantrelGames {
namespace {

// The scrambling key and the hash salt are settings of the product, not part of the program.
std::string ScrambleKey() { return ProductSettings::Key(&ProductSettings::_TextScrambleKey, "_TextScrambleKey"); }
std::string HashSalt() { return ProductSettings::Key(&ProductSettings::_TextHashSalt, "_TextHashSalt"); }

constexpr const char* kUniqueIdKey = "UNIQUE_ID";
constexpr const char* kFirstLaunchKey = "FIRST_LAUNCH_DATE";
constexpr std::string_view kKeyAlphabet = "abcdefghijklmnopqrstuvwxyz1234567890";

// The key cached by GetUniqueKey.
std::string mUniqueCode;

std::string ExtensionOf(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(fileName.substr(dot));
}

}  // namespace

std::string Utilities::HashText(std::string_view text) {
  const std::string salted = std::string(text) + HashSalt();
  const auto digest = Digest::SHA1(Digest::Bytes(salted));
  return Base64::Encode(std::span<const uint8_t>(digest));
}

std::string Utilities::GetMd5Hash(std::string_view input) {
  return Digest::ToHex(Digest::MD5(Digest::Bytes(input)), false);
}

std::string Utilities::MD5Hash(std::string_view text) {
  return Digest::ToHex(Digest::MD5(Digest::Bytes(Unicode::ToAscii(text))), true);
}

std::string Utilities::MD5Hash(std::span<const uint8_t> byteArray) { return Digest::ToHex(Digest::MD5(byteArray), true); }

std::string Utilities::Encode(std::string_view plainText) { return Base64::Encode(plainText); }
std::string Utilities::Decode(std::string_view base64EncodedData) { return TextScramble::DecodeText(base64EncodedData); }
std::string Utilities::EncryptOrDecrypt(std::string_view text) { return TextScramble::Scramble(text, ScrambleKey()); }
std::string Utilities::EncryptAndEncode(std::string_view text) {
  return TextScramble::ScrambleAndEncode(text, ScrambleKey());
}
std::string Utilities::DecryptAndDecode(std::string_view text) {
  return TextScramble::DecodeAndUnscramble(text, ScrambleKey());
}

std::string Utilities::FormatBytes(int64_t bytes) {
  const double magnitude = std::fabs(double(bytes));
  if (magnitude < 1000) return NumberFormat::ToText(double(bytes)) + " bytes";
  double value = 0;
  const char* unit = nullptr;
  if (magnitude < 1e6) {
    value = magnitude / 1e3;
    unit = " KB";
  } else if (magnitude < 1e9) {
    value = magnitude / 1e6;
    unit = " MB";
  } else {
    value = magnitude / 1e9;
    unit = " GB";
  }
  if (bytes < 0) value = -value;
  return StringExtensions::StripDecimalPoints(NumberFormat::Format(value, "0.0")) + unit;
}

std::string Utilities::FormatNumber(int64_t number) {
  const uint64_t magnitude = number < 0 ? 0 - uint64_t(number) : uint64_t(number);
  if (magnitude < 1000000) return NumberFormat::Format(magnitude, "N0");
  return NumberFormat::ToText(double(magnitude) / 1000000.0) + "M";
}

std::string Utilities::GetNumInUSFormat(int32_t n) {
  if (n >= 1000000)
    return NumberFormat::Format(float(n) / 1000000.0f, n % 1000000 == 0 ? "0" : "0.0") + " M";
  if (n >= 10000) return NumberFormat::Format(float(n) / 1000.0f, n % 1000 == 0 ? "0" : "0.0") + " K";
  return NumberFormat::Format(n, "n0");
}

std::string Utilities::Truncate(float value, int precision) {
  const std::string text = NumberFormat::ToText(value);
  const size_t point = text.find('.');
  if (precision < 0 || point == std::string::npos) return text;
  if (precision == 0) return text.substr(0, point);
  return text.substr(0, std::min(text.size(), point + 1 + size_t(precision)));
}

std::string Utilities::GetFirstName(std::string_view inName) {
  return std::string(inName.substr(0, inName.find(' ')));
}

std::string Utilities::GetEscapeURL(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(url.size());
  for (char ch : url) {
    const auto b = static_cast<unsigned char>(ch);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '_' ||
        b == '.' || b == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

std::string Utilities::TryReadValue(const nlohmann::json& data, const std::string& key) {
  if (!data.is_object()) return {};
  const auto it = data.find(key);
  if (it == data.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_boolean()) return NumberFormat::ToText(it->get<bool>());
  if (it->is_number_unsigned()) return NumberFormat::ToText(it->get<uint64_t>());
  if (it->is_number_integer()) return NumberFormat::ToText(it->get<int64_t>());
  if (it->is_number_float()) return NumberFormat::ToText(it->get<double>());
  return it->dump();
}

std::vector<int32_t> Utilities::ConvertStringToIntArray(std::string_view data, char separatorCahr) {
  if (data.empty()) throw NumberFormatException("Input string was not in a correct format.");
  return *StringExtensions::ToIntArray(data, separatorCahr);
}

std::vector<float> Utilities::ConvertStringToFloatArray(std::string_view data, char separatorCahr) {
  if (data.empty()) throw NumberFormatException("Input string was not in a correct format.");
  return *StringExtensions::ToIntFloat(data, separatorCahr);
}

bool Utilities::IsGuestUser(std::string_view id) {
  double value = 0;
  return !NumberFormat::TryParseDouble(id, value);
}

bool Utilities::Equals(std::string_view a, std::string_view b) { return Unicode::EqualsIgnoreCase(a, b); }

int Utilities::GetRandomIndex(const std::vector<int32_t>& inArray) {
  // The draw r in [0, total) picks the smallest index whose running sum reaches r, and a draw of 0
  // picks index 0. Negative weights count as 0, so the walk always ends inside the list.
  int64_t total = 0;
  for (int32_t w : inArray) total += std::max(w, 0);
  if (total <= 0) return 0;
  const int32_t r = engine::Random::Range(0, int32_t(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
  if (r == 0) return 0;
  int64_t sum = 0;
  for (size_t i = 0; i < inArray.size(); ++i) {
    sum += std::max(inArray[i], 0);
    if (sum >= r) return int(i);
  }
  return int(inArray.size()) - 1;
}

engine::Vector3 Utilities::Lerp(engine::Vector3 from, engine::Vector3 to, float time) {
  return from + (to - from) * time;
}

engine::AudioType Utilities::GetAudioType(std::string_view fileName) {
  const std::string extension = Unicode::ToUpper(ExtensionOf(fileName));
  if (extension == ".WAV") return engine::AudioType::WAV;
  if (extension == ".MP3") return engine::AudioType::MPEG;
  if (extension == ".OGG") return engine::AudioType::OGGVORBIS;
  return engine::AudioType::Unknown;
}

std::optional<std::string> Utilities::GetMimeType(std::string_view fileName) {
  static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {".png,.jpg,.jpeg", "image/*"}, {".pdf", "application/pdf"}, {".mp4", "video/mp4"},
      {".json", "application/json"},  {".ogg", "audio/ogg"},
  };
  const std::string extension = ExtensionOf(fileName);
  for (const auto& [extensions, type] : kTypes)
    if (extensions.find(extension) != std::string_view::npos) return std::string(type);
  VDebug::LogException("Failed to get MimeType for " + std::string(fileName), Priority::High);
  return std::nullopt;
}

MimeTypeId Utilities::GetMimeTypeId(std::string_view fileName) {
  const auto type = GetMimeType(fileName);
  if (!type) return MimeTypeId::None;
  if (*type == "image/*") return MimeTypeId::Images;
  if (*type == "application/pdf") return MimeTypeId::Pdf;
  if (*type == "video/mp4") return MimeTypeId::Video;
  if (*type == "audio/ogg") return MimeTypeId::Audio;
  return MimeTypeId::None;
}

int Utilities::GetSleepTimeoutValue(SleepTimeout sleepTimeout) {
  return sleepTimeout == SleepTimeout::NeverSleep ? -1 : -2;
}

std::string Utilities::GetUniqueID() {
  const std::string id = engine::DeviceInfo::deviceUniqueIdentifier();
  if (!engine::Prefs::HasKey(kUniqueIdKey)) engine::Prefs::SetString(kUniqueIdKey, id);
  return id;
}

std::string Utilities::GetUniqueKey(bool useCached) {
  if (useCached && !mUniqueCode.empty()) return mUniqueCode;
  std::string key;
  while (key.size() < 7) {
    unsigned char b = 0;
    if (RAND_bytes(&b, 1) != 1) {
      // The cryptographic source failed; the engine's generator still gives a usable key.
      b = static_cast<unsigned char>(engine::Random::Range(1, 256));
    }
    if (b == 0) continue;  // each byte is drawn non-zero
    key += kKeyAlphabet[b % kKeyAlphabet.size()];
  }
  if (useCached) mUniqueCode = key;
  return key;
}

void Utilities::SetFirstLaunchDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::wallClock());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
  engine::Prefs::SetString(kFirstLaunchKey, text);
}

bool Utilities::GetFirstLaunchDate(std::chrono::system_clock::time_point& inDateTime) {
  if (!engine::Prefs::HasKey(kFirstLaunchKey)) return false;
  const std::string text = engine::Prefs::GetString(kFirstLaunchKey);
  std::tm utc{};
  char zone = 0;
  int consumed = 0;
  const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                                 &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone, &consumed);
  if (fields != 7 || zone != 'Z' || size_t(consumed) != text.size() || utc.tm_mon < 1 || utc.tm_mon > 12 ||
      utc.tm_mday < 1 || utc.tm_mday > 31 || utc.tm_hour > 23 || utc.tm_min > 59 || utc.tm_sec > 60) {
    engine::Log::Error(std::string("Stored ") + kFirstLaunchKey + " is not a date and time: " + text);
    return false;
  }
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  inDateTime = std::chrono::system_clock::from_time_t(timegm(&utc));
  return true;
}

bool Utilities::HasChanged(const std::string& key, std::string_view saveData) {
  const std::string digest = MD5Hash(saveData);
  if (!engine::Prefs::HasKey(key)) {
    engine::Prefs::SetString(key, digest);
    return true;
  }
  const std::string stored = engine::Prefs::GetString(key);
  const bool changed = stored != digest;
  if (VDebug::CanLog(Mask::None, Priority::Low))
    VDebug::Log("CanSave : " + stored + ", " + digest + ", Updated?? " + (changed ? "True" : "False"), Mask::None,
                Priority::Low);
  if (changed) engine::Prefs::SetString(key, digest);
  return changed;
}

std::string Utilities::GetLanguage() {
  engine::Log::Info("Sys Lang : " + engine::DeviceInfo::systemLanguage() + ",  Locale :  " + "en");
  return "en";
}

void Utilities::SendEmail(std::string_view subject) {
  std::string address = RemoteSettings::GetString("SupportMailID");
  if (address.empty()) address = std::string(kSupportMailFallback);
  const ProductSettings* product = ProductSettings::pInstance();
  const std::string body = std::string("\n\n<-------Please type above this line------->") +
                           "\n\n-------------------------------------" +
                           "\nDevice : " + engine::DeviceInfo::deviceModel() +
                           "\nOS : " + MobileUtilities::GetOSVersion() +
                           "\nVersion : " + ProductSettings::GetProductVersion() +
                           "\nBuild : " + (product ? product->_BuildNumber : std::string()) +
                           "\nGuest UUID : " + GetUniqueID();
  engine::UrlOpener::OpenURL("mailto:" + address + "?subject=" + GetEscapeURL(subject) + "&body=" + GetEscapeURL(body));
}

}  // namespace VantrelGames
