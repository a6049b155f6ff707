// card-atlas BUNDLE_DIR
//
// Draws the card atlas from text and writes it as BUNDLE_DIR/atlases/CardAtlas.png with its
// description BUNDLE_DIR/atlases/CardAtlas.json (the atlas format of engine/content/SpriteAtlas.h).
// Every face is drawn by the UI renderer: a white card with the rank and the suit symbol in the
// renderer's fonts, red for diamonds and hearts, black for clubs and spades. The atlas holds, in
// this order: the 52 faces (suit letter then rank text: "C2" .. "CA", then "D", "H", "S"), the two
// joker faces "JO" and "JOC", the suit icons "CL", "DI", "HE", "SP" and the joker icon "JI".
// Exits 1 with a message when it cannot write.
#include <iostream>
#include <string>
#include <vector>

#include "engine/content/pack/DrawnAtlas.h"
#include "engine/ui/Image.h"

namespace {

using contentpack::Label;

constexpr int kFaceWidth = 110;
constexpr int kFaceHeight = 165;
constexpr int kColumns = 10;

const engine::Color kRed{0.80f, 0.07f, 0.10f, 1};
const engine::Color kBlack{0.08f, 0.08f, 0.10f, 1};
const engine::Color kJoker{0.12f, 0.30f, 0.62f, 1};
const engine::Color kWildJoker{0.45f, 0.16f, 0.55f, 1};

struct Face {
  std::string name;
  std::string corner;  // the rank in the corner ("" for none)
  std::string centre;  // the big mark in the middle
  engine::Color ink;
  bool card = true;  // a white card under the text; icons have none
};

void Draw(engine::RectTransform* box, const Face& face, float w, float h) {
  if (face.card) {
    auto* paper = box->gameObject()->AddComponent<engine::Image>();
    paper->SetColor({1, 1, 1, 1});
  }
  if (!face.corner.empty()) {
    Label(box, face.corner, {6, h - 40, w - 12, 34}, 26, face.ink, engine::TextAnchor::UpperLeft);
    Label(box, face.corner, {6, 6, w - 12, 34}, 26, face.ink, engine::TextAnchor::LowerRight);
  }
  const float size = face.card ? (face.centre.size() > 4 ? 22.0f : 60.0f) : 72.0f;
  Label(box, face.centre, {0, 0, w, h}, size, face.ink, engine::TextAnchor::MiddleCenter);
}

std::vector<Face> Faces() {
  struct Suit {
    const char* letter;
    const char* symbol;
    const char* icon;
    engine::Color ink;
  };
  const Suit suits[] = {{"C", "\u2663", "CL", kBlack}, {"D", "\u2666", "DI", kRed}, {"H", "\u2665", "HE", kRed},
                        {"S", "\u2660", "SP", kBlack}};
  const char* ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  std::vector<Face> faces;
  for (const Suit& suit : suits)
    for (const char* rank : ranks)
      faces.push_back({std::string(suit.letter) + rank, rank, suit.symbol, suit.ink});
  faces.push_back({"JO", "\u2605", "JOKER", kJoker});
  faces.push_back({"JOC", "\u2605", "JOKER", kWildJoker});
  for (const Suit& suit : suits) faces.push_back({suit.icon, "", suit.symbol, suit.ink, false});
  faces.push_back({"JI", "", "\u2605", kJoker, false});
  return faces;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: card-atlas BUNDLE_DIR\n";
    return 2;
  }
  try {
    std::vector<contentpack::DrawnSprite> sprites;
    for (const Face& face : Faces())
      sprites.push_back({face.name, [face](engine::RectTransform* box, float w, float h) { Draw(box, face, w, h); }});
    contentpack::WriteDrawnAtlas(argv[1], "CardAtlas", {kFaceWidth, kFaceHeight, kColumns, 2}, sprites);
  } catch (const std::exception& e) {
    std::cerr << "card-atlas: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
