#pragma once
// Records of the host bridge about the host app's games: which game to start and when one is ready.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "framework/data/JsonRecord.h"

namespace PelorinGames {

namespace Json = VantrelGames::Json;

// The host app's game kinds; 2 to 4 stand for the host's other games.
enum class Game : int32_t { None = 0, Rummy = 1, End = 5 };
constexpr auto JsonEnumNames(Game) {
  return std::array{std::pair{Game::None, std::string_view("None")}, std::pair{Game::Rummy, std::string_view("Rummy")},
                    std::pair{Game::End, std::string_view("End")}};
}

// Start a game, with or without preloading.
struct InitMinigame {
  Game game = Game::None;
  bool preload = false;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("game", "game", &InitMinigame::game),
                        Json::Field("preload", "preload", &InitMinigame::preload));
  }
};

// A game is ready in a scene.
struct MinigameReady {
  Game game = Game::None;
  std::string scene;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("game", "game", &MinigameReady::game),
                        Json::Field("scene", "scene", &MinigameReady::scene));
  }
};

// A host screen with its parameters.
struct FlutterUIMeta {
  std::string name;
  std::map<std::string, std::string> meta;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("name", "name", &FlutterUIMeta::name),
                        Json::Field("meta", "meta", &FlutterUIMeta::meta));
  }
};

}  // namespace PelorinGames
