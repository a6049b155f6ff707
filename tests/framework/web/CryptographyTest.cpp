#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/crypto/AesCryptography.h"
#include "framework/services/ProductSettings.h"
#include "framework/web/Crypto.h"
#include "framework/web/CryptoUtilities.h"
#include "framework/web/VGCrypto.h"
#include "framework/web/WebTestKit.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using VantrelGames::PlatformUtilities;
using VantrelGames::ProductSettings;
using VantrelGames::Cryptography::AesCryptography;
using VantrelGames::Cryptography::Crypto;
using VantrelGames::Cryptography::CryptoUtilities;
using VantrelGames::Cryptography::VGCrypto;
using webtest::Bytes;
using webtest::Hex;

class CryptographyTest : public webtest::WebFixture {
protected:
  // `openssl enc` of the input zero-padded by hand (the command-line program knows no zero
  // padding), as hex.
  std::string CliEncrypt(std::vector<uint8_t> plain, const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv) {
    while (plain.size() % 16 != 0 || plain.empty()) plain.push_back(0);
    const fs::path in = mDir.Path() / "plain.bin";
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(plain.data()), std::streamsize(plain.size()));
    const std::string cipher = key.size() == 16 ? "aes-128-cbc" : "aes-256-cbc";
    const std::string out = webtest::Run("openssl enc -" + cipher + " -nopad -K " + Hex(key) + " -iv " + Hex(iv) +
                                         " -in '" + in.string() + "' | od -An -v -tx1 | tr -d ' \\n'");
    return out;
  }
};

TEST_F(CryptographyTest, AesMatchesTheOpensslProgramWithZeroPaddingForBothKeySizes) {
  const std::vector<uint8_t> iv = Bytes("0123456789abcdef");
  struct Case {
    const char* name;
    std::vector<uint8_t> key;
    std::string plain;
    size_t cipherSize;
  };
  const std::vector<Case> cases = {
      {"128-bit key, 5 bytes", Bytes("k128-key-16bytes"), "hello", 16},
      {"128-bit key, a whole block", Bytes("k128-key-16bytes"), "exactly16bytes!!", 16},
      {"256-bit key, 5 bytes", Bytes("k256-key-that-is-32-bytes-long!!"), "hello", 16},
      {"256-bit key, 32 bytes", Bytes("k256-key-that-is-32-bytes-long!!"), std::string(32, 'x'), 32},
      {"256-bit key, 33 bytes", Bytes("k256-key-that-is-32-bytes-long!!"), std::string(33, 'y'), 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> encrypted = AesCryptography::Encrypt(Bytes(c.plain), c.key, iv);
    ASSERT_EQ(encrypted.size(), c.cipherSize);
    EXPECT_EQ(Hex(encrypted), CliEncrypt(Bytes(c.plain), c.key, iv));
    // Decryption keeps the zero bytes of the padding.
    std::vector<uint8_t> padded = Bytes(c.plain);
    padded.resize(c.cipherSize, 0);
    EXPECT_EQ(AesCryptography::Decrypt(encrypted, c.key, iv), padded);
  }
}

TEST_F(CryptographyTest, AesErrorsReachTheCaller) {
  const std::vector<uint8_t> key = Bytes("k128-key-16bytes");
  const std::vector<uint8_t> iv = Bytes("0123456789abcdef");
  EXPECT_THROW(AesCryptography::Encrypt(Bytes("x"), Bytes("short"), iv), std::invalid_argument);
  EXPECT_THROW(AesCryptography::Encrypt(Bytes("x"), key, Bytes("short-iv")), std::invalid_argument);
  EXPECT_THROW(AesCryptography::Decrypt(Bytes("seventeen bytes!!"), key, iv), std::invalid_argument);
}

TEST_F(CryptographyTest, ContentCipherUsesTheSettingsKeyAndIvOrTheIvFunction) {
  const ProductSettings* settings = ProductSettings::pInstance();
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(settings->_ContentAesKey.size(), 32u);
  ASSERT_EQ(settings->_ContentAesIV.size(), 16u);
  const std::vector<uint8_t> picture = Bytes("not really a picture, 40 bytes long....");
  const std::vector<uint8_t> encrypted = Crypto::Encrypt(picture);
  EXPECT_EQ(Hex(encrypted), CliEncrypt(picture, Bytes(settings->_ContentAesKey), Bytes(settings->_ContentAesIV)));
  std::vector<uint8_t> back = Crypto::Decrypt(encrypted);
  back.resize(picture.size());
  EXPECT_EQ(back, picture);

  Crypto::IVFunc = [] { return std::string("fedcba9876543210"); };
  EXPECT_EQ(Crypto::GetIV(), Bytes("fedcba9876543210"));
  EXPECT_NE(Crypto::Encrypt(picture), encrypted);
  Crypto::IVFunc = nullptr;
  EXPECT_EQ(Crypto::Encrypt(picture), encrypted);
}

TEST_F(CryptographyTest, RequestDigestIsTheMd5OfIdKeyTicksAndData) {
  const ProductSettings* settings = ProductSettings::pInstance();
  ASSERT_NE(settings, nullptr);
  const std::string uuid = "device-42";
  const std::string ticks = "1700000000.25";
  const std::string data = R"({"platformType":"Android","buildNumber":"b-17"})";
  struct Case {
    PlatformUtilities::Environment env;
    const std::string* key;
  };
  using E = PlatformUtilities::Environment;
  const std::vector<Case> cases = {
      {E::dev, &settings->_SigningKeyLive},    {E::live, &settings->_SigningKeyLive},
      {E::beta, &settings->_SigningKeyLive},   {E::demo, &settings->_SigningKeyLive},
      {E::None, &settings->_SigningKeyLive},   {E::qa, &settings->_SigningKeyQA},
      {E::stage, &settings->_SigningKeyStaging},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.env));
    const std::string digest = VGCrypto::GetMd5Hash(CryptoUtilities::CryptoEnvOf(c.env), data, uuid, ticks);
    EXPECT_EQ(digest, webtest::CliMd5(uuid + *c.key + ticks + data));
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
  }
  EXPECT_NE(settings->_SigningKeyQA, settings->_SigningKeyStaging);
  // The build's own environment signs through CryptoUtilities.
  EXPECT_EQ(CryptoUtilities::GetMd5Hash(uuid, ticks, data),
            VGCrypto::GetMd5Hash(CryptoUtilities::GetCryptoEnv(), data, uuid, ticks));
  EXPECT_EQ(VGCrypto::GetSecretKey(static_cast<VGCrypto::Environment>(9)), "");
  EXPECT_EQ(CryptoUtilities::EncryptOrDecrypt("{\"a\":1}"), "{\"a\":1}");
}

}  // namespace
