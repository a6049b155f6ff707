// "{0}" texts from outside filled without ever failing: what is replaced and what stays as written.
#include "framework/text/TextSubstitution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VantrelGames {
namespace {

TEST(TextSubstitution, FillsGoodPlaceholdersAndLeavesEveryOtherBraceAsWritten) {
  const std::vector<std::string> values{"Asha", "{1}", "7"};
  struct Case {
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {"{0} won {2} chips", "Asha won 7 chips"},
      {"{2}{2}{0}", "77Asha"},
      // A value is not read as a format, even when it looks like one.
      {"{1} then {0}", "{1} then Asha"},
      {"{3} out of range", "{3} out of range"},
      {"{99999999999999999999}", "{99999999999999999999}"},
      {"{-1} {x} {} {0:N0} {0", "{-1} {x} {} {0:N0} {0"},
      {"lone } and { braces", "lone } and { braces"},
      {"{{0}} escaped", "{0} escaped"},
      {"", ""},
      {"{0}", "Asha"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextSubstitution::Substitute(c.format, values), c.expected) << c.format;
  EXPECT_EQ(TextSubstitution::Substitute("{0} and {1}", {}), "{0} and {1}");
}

}  // namespace
}  // namespace VantrelGames
