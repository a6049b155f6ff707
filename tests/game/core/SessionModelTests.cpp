// The session models' look-ups and the stored on/off settings of the game, in a running engine with
// a real settings store.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "game/core/GameUtilities.h"
#include "game/core/SessionModels.h"
#include "support/EngineFixture.h"

namespace PelorinGames::Rummy {
namespace {

// Exercises the models as plain local objects filled by hand, and the stored switches through the
// engine's settings store. The fixture supplies that store, a restart that keeps it, and the log
// in which failed look-ups leave their message. A look-up that finds nothing answers with an empty
// value, null or zero.
class SessionModelTest : public testsupport::EngineFixture {};

TEST_F(SessionModelTest, StoredSwitchesWriteTheirDefaultOnFirstReadAndSurviveARestart) {
  struct Case {
    const char* key;
    bool (*read)();
    void (*write)(bool);
    bool defaultOn;
  };
  const Case cases[] = {
      {"AUTO_SORT_CARDS", &GameUtilities::SortCards, &GameUtilities::SetSortCards, true},
      {"IN_GAME_TIPS_ON", &GameUtilities::InGameTipsOn, &GameUtilities::SetInGameTipsOn, true},
      {"BestGroup", &GameUtilities::BestGroup, &GameUtilities::SetBestGroup, true},
      {"Is61PoolPopUpShow", &GameUtilities::Is61PoolPopUpShow, &GameUtilities::SetIs61PoolPopUpShow, false},
      {"IsKnockOutPopUpShow", &GameUtilities::IsKnockOutPopUpShow, &GameUtilities::SetIsKnockOutPopUpShow, false},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(engine::Prefs::HasKey(c.key));
    EXPECT_EQ(c.read(), c.defaultOn) << c.key;
    // The fallback of -1 tells a key that was never written from a stored 0, so this proves that
    // the read itself saved the default.
    EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), c.defaultOn ? 1 : 0) << c.key;
    // Storing the opposite of the default means that the value read after the restart can only
    // come from the store.
    c.write(!c.defaultOn);
  }
  Restart();
  for (const Case& c : cases) {
    EXPECT_EQ(c.read(), !c.defaultOn) << c.key;
    // Only a stored 1 reads as on; 2 is off although it is not zero.
    engine::Prefs::SetInt(c.key, 2);
    EXPECT_FALSE(c.read()) << c.key << " holding 2";
  }
}

TEST_F(SessionModelTest, AvatarPathsAreFoundByExactFileName) {
  AvatarDataModel avatars;
  EXPECT_FALSE(avatars.IsReady());
  EXPECT_FALSE(avatars.GetAvatarPath(7));
  EXPECT_TRUE(mLogs.Contains("GetAvatarPath(int): AvatarDataModel is not ready yet. Failed to find avatar id : 7"));

  // A base address without any file names is still not ready.
  avatars.avatarData = AvatarData{std::vector<std::string>{}, "https://cdn.example.test/av/"};
  EXPECT_FALSE(avatars.IsReady());
  // "17.png" stands first on purpose: a search for names ending in "7.png" would stop there and
  // return the wrong picture.
  avatars.avatarData->avatars = {"17.png", "7.png"};
  EXPECT_EQ(avatars.GetAvatarPath(7), "https://cdn.example.test/av/7.png");
  EXPECT_EQ(avatars.GetAvatarPath(std::string("7.png")), "https://cdn.example.test/av/7.png");
  // The text overload wants the whole file name and adds no extension, unlike the one taking a
  // number.
  EXPECT_FALSE(avatars.GetAvatarPath(std::string("7")));
  EXPECT_TRUE(mLogs.Contains("GetAvatarPath(string): Could not find avatar id : 7. Available avatar ids: 17.png\n7.png\n"));
  avatars.avatarData->avatars = {"17.png"};
  EXPECT_FALSE(avatars.GetAvatarPath(7));
}

TEST_F(SessionModelTest, PlayersAreKeptPerTableAndUser) {
  PlayerModel players;
  SM_UPDATE_PLAYER asha;
  asha.tableID = 101;
  asha.userId = 5;
  asha.name = "Asha";
  asha.tournamentChips = 1200;
  players.AddPlayer(asha);
  asha.name = "Asha R";
  // The same table and user again, so the new record replaces the first.
  players.AddPlayer(asha);
  EXPECT_EQ(players.GetPlayerName(101, 5), "Asha R");
  EXPECT_EQ(players.GetPlayerName(202, 5), "");
  // Which player is local is known only from initData, so there is none until it is set.
  EXPECT_EQ(players.GetLocalPlayerData(101), nullptr);
  players.initData = InitData{};
  players.initData->playerId = 5;
  EXPECT_EQ(players.GetLocalPlayerChips(101), 1200);
  EXPECT_EQ(players.GetLocalPlayerChips(202), 0);

  GameDataModel game;
  EXPECT_FALSE(game.IsReady());
  GameStartData start;
  start.serverURL = "wss://gs.example.test/";
  start.gameIP = "10.1.2.3:9000";
  game.gameStartData[101] = start;
  // The two parts are joined with nothing between them, so the slash has to come from serverURL.
  EXPECT_EQ(game.GetCombinedUrl(101), "wss://gs.example.test/10.1.2.3:9000");
  EXPECT_TRUE(game.IsReady());

  ThemeDataModel themes;
  themes.themeItems = {{1, "Green", "", "themes/green"}, {2, "Blue", "", "themes/blue"}};
  ASSERT_NE(themes.GetThemeById(2), nullptr);
  EXPECT_EQ(themes.GetThemeById(2)->name, "Blue");
  EXPECT_EQ(themes.GetThemeById(3), nullptr);
  EXPECT_TRUE(mLogs.Contains("Faied to get theme by id 3"));
}

TEST_F(SessionModelTest, DeviceReportNamesItsMemoryInMegabytes) {
  // The report is JSON text, and parse throws on malformed text, which fails the test here.
  const auto report = nlohmann::json::parse(GameUtilities::GetDeviceData());
  for (const char* key : {"EngineVersion", "Platform", "OSVersion", "ProductVersion", "DeviceName", "DeviceModel",
                          "SystemMemory", "GraphicsMemory", "BuildVersion", "ServerType", "BuildType"})
    EXPECT_TRUE(report.contains(key)) << key;
  EXPECT_TRUE(report["SystemMemory"].get<std::string>().ends_with(" MB"));
  EXPECT_EQ(report["GraphicsMemory"], "0 MB");
  EXPECT_EQ(report["BuildType"], "Local");
}

}  // namespace
}  // namespace PelorinGames::Rummy
