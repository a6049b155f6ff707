#include "framework/web/WebLogRedaction.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using VantrelGames::WebServices::WebLogRedaction;

TEST(WebLogRedactionTest, SecretsAndAddressesAreReplacedAtAnyDepth) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> kept;
    std::vector<std::string> gone;
  };
  const std::string deep = std::string(80, '[') + "\"a@b.co\"" + std::string(80, ']');
  const std::vector<Case> cases = {
      {"token member", R"({"token":"tk-123","id":5})", {"\"id\":5", "\"token\":\"***\""}, {"tk-123"}},
      {"nested JSON text in a string member",
       R"({"data":"{\"authToken\":\"tk-9\",\"email\":\"p@q.com\",\"n\":1}","meta":"{}"})",
       {"n", "meta"},
       {"tk-9", "p@q.com"}},
      {"address in a free text member", R"({"message":"write to jane.doe@mail.example.org now"})", {"write to", "now"},
       {"jane.doe@mail.example.org"}},
      {"secure and signing values", R"([{"secure":"0123abcd","Signature":"sig"}])", {}, {"0123abcd", "sig"}},
      {"plain text pairs", "token=abc123&user=7; Cookie: sid=s3cr3t", {"user=7"}, {"abc123", "s3cr3t"}},
      {"authorization header text", "Authorization: Bearer tok.en.value", {"Bearer"}, {"tok.en.value"}},
      {"text that does not parse", "{\"token\":\"half", {}, {"half"}},
      {"nested past the depth limit", deep, {"characters"}, {"a@b.co"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = WebLogRedaction::Redact(c.text);
    for (const std::string& k : c.kept) EXPECT_NE(out.find(k), std::string::npos) << out;
    for (const std::string& g : c.gone) EXPECT_EQ(out.find(g), std::string::npos) << out;
  }
  EXPECT_EQ(WebLogRedaction::Redact(R"({"a":1,"b":[true,null]})"), R"({"a":1,"b":[true,null]})");
}

}  // namespace
