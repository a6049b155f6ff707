#pragma once
// The UI screens the frame and drawing benchmarks run on, on an engine of their own at 1280 x 720:
//   - a list screen of 1,000 (or more) UI objects: a column of rows, each a background, a button and
//     8 cells (an image and a label in turn);
//   - a seated table built from plain UI nodes: six seat panels (a background, a name, a turn-timer
//     bar and its seconds), a hand of 13 card pictures in four groups, the closed and open decks, and a card being dragged.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "BenchEngine.h"

namespace benchsupport {

struct UiListScreen {
  explicit UiListScreen(int rows);
  void Step() { bench.engine->Step(1.0 / 30); }

  BenchEngine bench{"rummy-bench-ui"};
  engine::Text* firstLabel = nullptr;
  std::vector<engine::RectTransform*> buttons;
};

struct TableScreen {
  TableScreen();
  void Step() { bench.engine->Step(1.0 / 30); }

  struct Seat {
    engine::Image* bar = nullptr;
    engine::Text* seconds = nullptr;
  };
  BenchEngine bench{"rummy-bench-table"};
  std::vector<Seat> seats;
  std::vector<engine::RectTransform*> cards;
  engine::RectTransform* dragged = nullptr;
};

}  // namespace benchsupport
