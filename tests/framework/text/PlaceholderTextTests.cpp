// "{0}" texts from the host and the server filled without trusting them, and values escaped for the
// rich-text labels they are shown in.
#include "framework/text/PlaceholderText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace VantrelGames {
namespace {

TEST(PlaceholderTextTest, FillsGoodPlaceholdersAndKeepsEverythingElse) {
  const std::vector<std::string> two{"Asha", "5"};
  struct Case {
    const char* format;
    std::vector<std::string> values;
    const char* expected;
  };
  const Case cases[] = {
      {"{0} won {1} chips", two, "Asha won 5 chips"},
      {"{1}{0}{1}", two, "5Asha5"},
      {"{2} out of range", two, "{2} out of range"},
      {"{0}", {}, "{0}"},
      {"{x} {} {-1} {0:N2} {0 }", two, "{x} {} {-1} {0:N2} {0 }"},
      {"open { and close } alone", two, "open { and close } alone"},
      {"trailing {", two, "trailing {"},
      {"{{0}} is literal", two, "{0} is literal"},
      {"{{{0}}}", two, "{Asha}"},
      {"{99999999999999999999}", two, "{99999999999999999999}"},
      {"{000001}", two, "5"},
      {"", two, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceholderText::Format(c.format, c.values), c.expected) << c.format;
}

TEST(PlaceholderTextTest, AValueIsInsertedAsItIsAndNotFilledAgain) {
  EXPECT_EQ(PlaceholderText::Format("{0} joined", {"{1}{{", "x"}), "{1}{{ joined");
}

TEST(PlaceholderTextTest, AnEscapedNameShowsItsTagsAsTyped) {
  const std::string name = "<b>Raj</b> <color=red>x</color>";
  const std::string escaped = PlaceholderText::EscapeRichText(name);
  // Read as markup, nothing of the name becomes a tag: every character stays, and removing the
  // invisible joiners gives the name back.
  std::string seen = engine::RichText::StripTags(escaped);
  for (size_t at; (at = seen.find("\xE2\x81\xA0")) != std::string::npos;) seen.erase(at, 3);
  EXPECT_EQ(seen, name);
  EXPECT_EQ(engine::RichText::ToMarkup(escaped, true, 20).find("<b>"), std::string::npos);
  // Unescaped, the same text is markup.
  EXPECT_EQ(engine::RichText::StripTags(name), "Raj x");
  EXPECT_EQ(PlaceholderText::EscapeRichText("no tags"), "no tags");
}

TEST(PlaceholderTextTest, AValueThatLooksLikeAFormatAndOddBracesStayAsWritten) {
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
  for (const Case& c : cases) EXPECT_EQ(PlaceholderText::Format(c.format, values), c.expected) << c.format;
  EXPECT_EQ(PlaceholderText::Format("{0} and {1}", {}), "{0} and {1}");
}


}  // namespace
}  // namespace VantrelGames
