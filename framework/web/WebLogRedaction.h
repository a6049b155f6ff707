#pragma once
// The form in which web bodies, replies and payloads may reach a log line: the values of members
// named like secrets (token, key, secret, secure, signature, password, auth, cookie, session, mail)
// become "***" at any depth, JSON texts held in string members included; e-mail addresses anywhere
// become "***@***"; in text that is not JSON, "name=value" and "name: value" pairs with such names
// lose their values, and so do cookie headers. Text nested past the JSON depth limit is given by
// its length only.
#include <string>
#include <string_view>

namespace VantrelGames::WebServices {

class WebLogRedaction {
public:
  static std::string Redact(std::string_view text);
  // Whether a member or field of this name holds a secret (case-insensitive).
  static bool IsSecretName(std::string_view name);
};

}  // namespace VantrelGames::WebServices
