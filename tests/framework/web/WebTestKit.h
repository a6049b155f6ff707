#pragma once
// Helpers of the web tests: an independent reference for ciphers and digests (the openssl
// command-line program), and the product settings' secrets that no log line may carry.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/EngineFixture.h"

namespace webtest {

// A running engine whose content folder holds the shipped settings and texts, with the WebService
// log lines on (so that every body and reply goes through the log path).
class WebFixture : public testsupport::EngineFixture {
protected:
  WebFixture();
  ~WebFixture() override;
};

// Output of `command` (run through the shell); empty when it could not run.
std::string Run(const std::string& command);
std::string Hex(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> Bytes(const std::string& text);
// MD5 of `text` as lower-case hex, computed by `openssl dgst -md5` over a file holding it.
std::string CliMd5(const std::string& text);

// Every secret the shipped product settings hold (signing keys, content key and IV, mail token).
std::vector<std::string> ShippedSecrets();

// The shipped settings file's secrets that nothing may log or send, by settings name: the signing
// keys, content key and IV, the mail token, the log collectors' credentials, and the token inside
// the first collector's address. Read from the file itself, not from the loaded settings.
std::vector<std::pair<std::string, std::string>> ShippedSecretValues();
// The name of the first of those secrets, or of `extra`, that `text` holds; empty when none does.
std::string FindSecret(const std::string& text, const std::vector<std::string>& extra = {});

}  // namespace webtest
