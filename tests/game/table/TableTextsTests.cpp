// The texts the table asks for by key are in every shipped language table: the table screens'
// banners and pop-ups, the countdown, the top bar's leave dialog and the table-closed dialogs. A key
// missing from a table reaches the player as the raw key. Each case also names how many
// placeholders the code fills: the texts must carry exactly those, since a countdown text that
// shows its seconds in a separate count label would otherwise print a raw "{0}".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "TestPaths.h"

namespace {

struct TextCase {
  const char* key;
  int placeholders;  // {0} ... {placeholders - 1} filled by the code
};

constexpr TextCase kTableTexts[] = {
    // table screens
    {"msg_tossinprogress", 0}, {"msg_fordroppedplayer", 0}, {"table_switch_searching", 0},
    {"table_waitting_newgame_start", 0}, {"waiting_for_others_dealrummy", 1}, {"header_61pool", 0},
    {"msg_61pool", 0}, {"header_KnockOut", 0}, {"msg_KnockOut", 0}, {"txt_dontshow", 0},
    // countdown: single-line texts get the seconds, rich ones sit beside the count label
    {"next_game_starts_points", 1}, {"next_game_starts_deal_sng", 1}, {"next_game_starts_deal_sng_masking", 1},
    {"rich_next_game_starts_points", 0}, {"rich_next_game_starts_pool_deal", 0}, {"rich_cash_gamestart", 0},
    {"msg_masking", 0}, {"rich_msg_masking", 0}, {"rich_getready", 0}, {"next_game_starts_tournaments", 0},
    {"next_deal_starts_msg", 2}, {"tie_breaker_deal_starts", 2}, {"rich_next_deal_starts_msg", 1},
    {"rich_tie_breaker_deal_starts", 1},
    // top bar: the leave dialog
    {"heading_leavetable", 0}, {"msg_leavetable_confirmation", 0}, {"sng_drop_leave_msg", 0},
    {"cashknockout_drop_leave_msg", 1}, {"psknockout_drop_leave_msg", 1}, {"cash_drop_leave_msg", 2},
    {"drop_leave_msg", 0}, {"msg_dropleave_sure", 0}, {"NO", 0}, {"bttn_leave", 0}, {"bttn_dropleave", 0},
    // the table's dialogs
    {"table_closed_header", 0}, {"table_closed_message", 0}, {"table_closed_turn_miss_message", 0},
    {"removetable_header", 0}, {"multi_login_header", 0}, {"multi_login_message", 0}, {"table_full_header", 0},
    {"table_full_message", 0}, {"msg_add_cash", 0}, {"no_network_title", 0},
};

std::map<std::string, std::string> Shipped(const std::string& language) {
  std::ifstream in(std::filesystem::path(RUMMY_CONTENT_DIR) / "files" / ("localization_" + language + ".json"));
  return nlohmann::json::parse(in).get<std::map<std::string, std::string>>();
}

bool Has(const std::string& text, int placeholder) {
  return text.find("{" + std::to_string(placeholder) + "}") != std::string::npos;
}

TEST(TableTextsTest, EveryLanguageCarriesTheTableTextsWithTheirPlaceholders) {
  for (const std::string language : {"English", "Hindi", "Kannada", "Telugu"}) {
    const auto table = Shipped(language);
    for (const TextCase& text : kTableTexts) {
      const auto found = table.find(text.key);
      ASSERT_NE(found, table.end()) << language << " lacks " << text.key;
      EXPECT_FALSE(found->second.empty()) << language << " " << text.key;
      for (int i = 0; i < text.placeholders; ++i) EXPECT_TRUE(Has(found->second, i)) << language << " " << text.key << " {" << i << "}";
      EXPECT_FALSE(Has(found->second, text.placeholders)) << language << " " << text.key << " has an unfilled placeholder";
    }
  }
}

}  // namespace
