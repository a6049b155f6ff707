#pragma once
// Names of stored settings that several parts of the program share.
namespace VantrelGames {

struct GameConfig {
  static constexpr const char* Mask = "DebugMask";
  static constexpr const char* LogPriority = "LogPriority";
  static constexpr const char* Guestkey = "UNIQUE_ID";
  static constexpr const char* FBLinked = "FB_Linked";
  static constexpr const char* LocalTimeKey = "UseLocalTime";
  static constexpr const char* Language = "UserLanguage";
};

}  // namespace VantrelGames
