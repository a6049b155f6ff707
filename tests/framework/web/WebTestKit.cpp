#include "framework/web/WebTestKit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "framework/services/ProductSettings.h"

namespace webtest {

WebFixture::WebFixture() {
  namespace fs = std::filesystem;
  const fs::path content = mDir.Path() / "content";
  fs::create_directories(content);
  for (const char* folder : {"settings", "text"})
    fs::copy(fs::path(RUMMY_CONTENT_DIR) / folder, content / folder, fs::copy_options::recursive);
}

std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string CliMd5(const std::string& text) {
  std::random_device rd;
  const auto path = std::filesystem::temp_directory_path() / ("rummy-md5-" + std::to_string(rd()));
  std::ofstream(path, std::ios::binary) << text;
  std::string out = Run("openssl dgst -md5 -r '" + path.string() + "'");
  std::filesystem::remove(path);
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

}  // namespace webtest
