/*
 * Supplies the web tests with reference digests from the openssl program, and searches text for
 * the secrets of the shipped settings. One secret list comes from the loaded settings object, the
 * other is parsed from the JSON file on every call, so it needs no running engine. FindSecret and
 * the scan at the end of the run both use the file's list. That scan is registered during static
 * initialisation, gathers log lines while the tests run, and searches them once in its tear-down.
 */
#include "framework/web/WebTestKit.h"
#include "TestPaths.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

#include "framework/core/VDebug.h"
#include "framework/services/ProductSettings.h"

namespace webtest {

WebFixture::WebFixture() {
  namespace fs = std::filesystem;
  const fs::path content = mDir.Path() / "content";
  fs::create_directories(content);
  for (const char* folder : {"settings", "text"})
    fs::copy(fs::path(RUMMY_CONTENT_DIR) / folder, content / folder, fs::copy_options::recursive);
  // The mask is process-wide state, so the destructor takes it off again and later tests don't
  // inherit it.
  VantrelGames::VDebug::AddMask(VantrelGames::Mask::WebService);
}

WebFixture::~WebFixture() { VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::WebService); }

std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  // Appending by count rather than as a C string keeps zero bytes in the output.
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    // High nibble first: 0xAF gives index 10, 'a', then 15, 'f'.
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string CliMd5(const std::string& text) {
  std::random_device rd;
  const auto path = std::filesystem::temp_directory_path() / ("rummy-md5-" + std::to_string(rd()));
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before openssl reads it.
  std::ofstream(path, std::ios::binary) << text;
  std::string out = Run("openssl dgst -md5 -r '" + path.string() + "'");
  std::filesystem::remove(path);
  // With -r the digest comes first, then a space and the file name. Without a space the whole
  // output is returned, so a failed run gives an empty string.
  return out.substr(0, out.find(' '));
}

std::vector<std::string> ShippedSecrets() {
  using VantrelGames::ProductSettings;
  std::vector<std::string> out;
  const ProductSettings* s = ProductSettings::pInstance();
  if (s == nullptr) return out;
  for (const std::string* v : {&s->_SigningKeyLive, &s->_SigningKeyQA, &s->_SigningKeyStaging, &s->_ContentAesKey,
                               &s->_ContentAesIV, &s->_MailServiceToken})
    if (!v->empty()) out.push_back(*v);
  return out;
}

std::vector<std::pair<std::string, std::string>> ShippedSecretValues() {
  std::ifstream in(std::filesystem::path(RUMMY_CONTENT_DIR) / "settings" / "ProductSettings.json");
  // With exceptions off, a missing or malformed file gives a discarded value, which is not an
  // object, and the list comes back empty.
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::pair<std::string, std::string>> out;
  if (!settings.is_object()) return out;
  for (const char* name : {"_SigningKeyLive", "_SigningKeyQA", "_SigningKeyStaging", "_ContentAesKey", "_ContentAesIV",
                           "_MailServiceToken", "_LogDNAUsername", "_LogDNAPassword"})
    out.emplace_back(name, settings.value(name, std::string()));
  // The collector's token is the path part after "/inputs/".
  const std::string loggly = settings.value("_LogglyURL", std::string());
  const size_t from = loggly.find("/inputs/");
  // "/inputs/" is 8 characters long. For "x/inputs/abc/tag", from is 1 and the next slash is at
  // 12, so the length is 12 - 1 - 8 = 3: "abc". With no later slash the length is huge and substr
  // stops at the end of the string.
  const std::string token = from == std::string::npos ? std::string() : loggly.substr(from + 8, loggly.find('/', from + 8) - from - 8);
  out.emplace_back("_LogglyURL", token);
  return out;
}

// The file's secrets are tried before the extra ones. A hit among the extras returns the value
// itself, as those have no name. Empty secrets are skipped because an empty string is found in any
// text.
std::string FindSecret(const std::string& text, const std::vector<std::string>& extra) {
  for (const auto& [name, secret] : ShippedSecretValues())
    if (!secret.empty() && text.find(secret) != std::string::npos) return name;
  for (const std::string& secret : extra)
    if (!secret.empty() && text.find(secret) != std::string::npos) return secret;
  return {};
}

}  // namespace webtest

namespace webtest {
namespace {

// Every log line written during the whole test run is checked, at its end, for the secrets of the
// shipped product settings: none may appear (the web tests send signed requests, mails and uploads
// with the WebService log lines on; the diagnostics tests ship log lines to collectors).
class SecretScan : public ::testing::Environment {
public:
  void SetUp() override {
    mId = engine::Log::AddThreadedListener([this](const std::string& text, const std::string& trace, engine::LogKind) {
      // Guards mLines against log calls from several threads.
      std::lock_guard lock(mMutex);
      mLines.push_back(text + "\n" + trace);
    });
  }
  void TearDown() override {
    // The listener captures this, so it must be gone before googletest deletes the environment.
    engine::Log::RemoveListener(mId);
    std::lock_guard lock(mMutex);
    for (const auto& [name, secret] : ShippedSecretValues()) {
      // An empty value would match every line, so the first one ends the scan with a failure
      // giving its name.
      ASSERT_FALSE(secret.empty()) << name;
      for (const std::string& line : mLines)
        if (line.find(secret) != std::string::npos) ADD_FAILURE() << name << " reached a log line: " << line.substr(0, 200);
    }
  }

private:
  uint64_t mId = 0;
  std::mutex mMutex;
  std::vector<std::string> mLines;
};

// googletest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const kSecretScan = ::testing::AddGlobalTestEnvironment(new SecretScan);

}  // namespace
}  // namespace webtest
