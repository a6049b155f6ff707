// slot-symbols BUNDLE_DIR
//
// Draws the slot machine's reel symbols from text and writes them as the atlas
// BUNDLE_DIR/atlases/SlotSymbols.png with its description SlotSymbols.json. Each symbol is an
// ivory tile the size of a reel's symbol row (80 x 100) with its mark in the renderer's bold font:
// the digits "0" to "9" in the machine's deep red, then the spade that fills the reels beyond the
// prize's digits, "Spade", in black. The order is the reels' symbol order: a symbol's index is the
// digit it shows, the spade's is 10. Exits 1 with a message when it cannot write.
#include <iostream>
#include <string>
#include <vector>

#include "engine/content/pack/DrawnAtlas.h"
#include "engine/ui/Image.h"

namespace {

constexpr int kSymbolWidth = 80;
constexpr int kSymbolHeight = 100;

const engine::Color kTile{0.98f, 0.94f, 0.84f, 1};
const engine::Color kRim{0.85f, 0.65f, 0.20f, 1};
const engine::Color kDigit{0.55f, 0.10f, 0.12f, 1};
const engine::Color kSpade{0.08f, 0.08f, 0.10f, 1};

void Draw(engine::RectTransform* box, const std::string& mark, engine::Color ink, float w, float h) {
  // A gold rim round the tile, as the machine's frame.
  box->gameObject()->AddComponent<engine::Image>()->SetColor(kRim);
  auto* tile = contentpack::Node("Tile", box, {3, 3, w - 6, h - 6});
  tile->gameObject()->AddComponent<engine::Image>()->SetColor(kTile);
  contentpack::Label(box, mark, {0, 0, w, h}, 72, ink, engine::TextAnchor::MiddleCenter);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: slot-symbols BUNDLE_DIR\n";
    return 2;
  }
  try {
    std::vector<contentpack::DrawnSprite> sprites;
    for (int digit = 0; digit <= 9; ++digit) {
      const std::string mark = std::to_string(digit);
      sprites.push_back(
          {mark, [mark](engine::RectTransform* box, float w, float h) { Draw(box, mark, kDigit, w, h); }});
    }
    sprites.push_back(
        {"Spade", [](engine::RectTransform* box, float w, float h) { Draw(box, "\u2660", kSpade, w, h); }});
    contentpack::WriteDrawnAtlas(argv[1], "SlotSymbols", {kSymbolWidth, kSymbolHeight, 11, 2}, sprites);
  } catch (const std::exception& e) {
    std::cerr << "slot-symbols: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
