// Variant names in the current language, the app type, and the rows of the network-strength indicator.
#include <gtest/gtest.h>

#include "framework/content/ContentFixture.h"
#include "framework/localisation/Localization.h"
#include "framework/services/ProductSettings.h"
#include "game/core/GameUtilities.h"
#include "game/core/StrengthRange.h"

namespace PelorinGames::Rummy {
namespace {

using VantrelGames::Locale::Localization;

// The shipped English table, loaded as at start-up.
class GameUtilitiesTest : public contenttest::ContentFixture {
protected:
  void SetUp() override {
    // The localisation state is static, so a table left by another test has to go before this one
    // is loaded.
    Localization::ResetState();
    StartReady();
    bool reported = false;
    // The callback notes only that loading has ended and ignores the result it is given. It writes
    // to a local variable, which is valid because RunUntil waits below for the report before SetUp
    // returns.
    Localization::Init(Localization::ReadyCallback::Bind(receiver, [&](bool) { reported = true; }));
    ASSERT_TRUE(RunUntil([&] { return reported; }));
  }
  ~GameUtilitiesTest() override { Localization::ResetState(); }
};

TEST_F(GameUtilitiesTest, VariantNamesComeFromTheTableWithTheEnumerationNameAsFallback) {
  struct Case {
    GameVariant variant;
    const char* name;
  };
  // The last row is a value without an enumerator, which comes out as its number in text.
  const Case cases[] = {
      {GameVariant::Points, "Points Rummy"}, {GameVariant::Pool, "Pool Rummy"}, {GameVariant::Deal, "Deals Rummy"},
      {GameVariant::Deal_SnG, "Deals Sit & Go"}, {GameVariant::KNOCK_OUT, "Knock Out"}, {GameVariant::None, "None"},
      {GameVariant(9), "9"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameUtilities::GetVariantName(c.variant), c.name) << int(c.variant);

  // Set replaces the loaded table instead of merging into it, so the names missing here fall back
  // to the enumerators' spelling, underscore included.
  Localization::Set(R"({"points_variant_name": "Points"})");  // a pushed table without the others
  EXPECT_EQ(GameUtilities::GetVariantName(GameVariant::KNOCK_OUT), "KNOCK_OUT");
  EXPECT_EQ(GameUtilities::GetVariantName(GameVariant::Deal_SnG), "Deal_SnG");
}

TEST_F(GameUtilitiesTest, TheAppTypeIsTheProductSettingWithFreeForAnythingButCash) {
  VantrelGames::ProductSettings* settings = VantrelGames::ProductSettings::pInstance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(GameUtilities::GetAppType(), AppType::Free);  // as shipped
  struct Case {
    const char* setting;
    AppType type;
  };
  // The match is exact and sensitive to case: "cash" gives Free just as an unknown word does.
  const Case cases[] = {{"Cash", AppType::Cash}, {"Free", AppType::Free}, {"", AppType::Free},
                        {"cash", AppType::Free}, {"Gold", AppType::Free}};
  for (const Case& c : cases) {
    settings->_AppType = c.setting;
    EXPECT_EQ(GameUtilities::GetAppType(), c.type) << c.setting;
  }
  // The settings object is shared, so the shipped value is put back for whatever runs next.
  settings->_AppType = "Free";
}

TEST(StrengthRangeTest, BothBoundsAreInside) {
  // The range is closed: 0 and 100 belong to it, while -1 and 101 do not.
  StrengthRange row{{0, 100}, nullptr};
  EXPECT_TRUE(row.Contains(0));
  EXPECT_TRUE(row.Contains(100));
  EXPECT_FALSE(row.Contains(101));
  EXPECT_FALSE(row.Contains(-1));
}

}  // namespace
}  // namespace PelorinGames::Rummy
