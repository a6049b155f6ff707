// card-atlas BUNDLE_DIR
//
// Draws the card atlas from text and writes it as BUNDLE_DIR/atlases/CardAtlas.png with its
// description BUNDLE_DIR/atlases/CardAtlas.json (the atlas format of engine/content/SpriteAtlas.h).
// Every face is drawn by the UI renderer: a white card with the rank and the suit symbol in the
// renderer's fonts, red for diamonds and hearts, black for clubs and spades. The atlas holds, in
// this order: the 52 faces (suit letter then rank text: "C2" .. "CA", then "D", "H", "S"), the two
// joker faces "JO" and "JOC", the suit icons "CL", "DI", "HE", "SP" and the joker icon "JI".
// Exits 1 with a message when it cannot write.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFaceWidth = 110;
constexpr int kFaceHeight = 165;
constexpr int kColumns = 10;
constexpr int kMargin = 2;  // clear pixels round every sprite, so that drawing one never bleeds the next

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

engine::RectTransform* Node(const std::string& name, engine::RectTransform* parent, engine::Rect at) {
  engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->gameObject() : nullptr);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition(at.position());
  rect->SetSizeDelta(at.size());
  return rect;
}

void Label(engine::RectTransform* parent, const std::string& text, engine::Rect at, float size, engine::Color ink,
           engine::TextAnchor alignment) {
  auto* label = Node("Label", parent, at)->gameObject()->AddComponent<engine::Text>();
  label->SetRichText(false);
  label->SetFont("DejaVu Sans");
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetFontSize(size);
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  label->SetAlignment(alignment);
  label->SetColor(ink);
  label->SetText(text);
}

void Draw(engine::RectTransform* root, const Face& face, engine::Rect cell) {
  engine::RectTransform* box = Node(face.name, root, cell);
  if (face.card) {
    auto* paper = box->gameObject()->AddComponent<engine::Image>();
    paper->SetColor({1, 1, 1, 1});
  }
  const float w = cell.width, h = cell.height;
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
  const fs::path folder = fs::path(argv[1]) / "atlases";
  try {
    const fs::path scratch = fs::temp_directory_path() / ("card-atlas-" + std::to_string(::getpid()));
    engine::EngineConfig config;
    config.persistentDataPath = scratch / "data";
    config.contentPath = scratch / "content";
    config.clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine(config);

    const std::vector<Face> faces = Faces();
    const int cellW = kFaceWidth + 2 * kMargin, cellH = kFaceHeight + 2 * kMargin;
    const int rows = (int(faces.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * cellW, height = rows * cellH;
    engine::Screen::SetResolution(width, height);
    engine::RectTransform* root = Node("CardAtlas", nullptr, {0, 0, float(width), float(height)});
    root->gameObject()->AddComponent<engine::Canvas>();

    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (size_t i = 0; i < faces.size(); ++i) {
      const int column = int(i) % kColumns, row = int(i) / kColumns;
      // Rows run top down in the picture; sprite rectangles count y from the bottom row.
      const engine::Rect cell{float(column * cellW + kMargin), float(height - (row + 1) * cellH + kMargin),
                              float(kFaceWidth), float(kFaceHeight)};
      Draw(root, faces[i], cell);
      sprites.push_back({{"name", faces[i].name}, {"x", cell.x}, {"y", cell.y}, {"w", cell.width}, {"h", cell.height}});
    }
    engine.Step(0);
    engine::UiRenderer renderer;
    renderer.Render({0, 0, 0, 0});
    fs::create_directories(folder);
    if (!renderer.SavePng(folder / "CardAtlas.png")) throw std::runtime_error("cannot write the atlas picture");
    const nlohmann::ordered_json description = {{"texture", "CardAtlas.png"}, {"sprites", sprites}};
    std::ofstream out(folder / "CardAtlas.json", std::ios::trunc);
    out << description.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write the atlas description");
    fs::remove_all(scratch);
  } catch (const std::exception& e) {
    std::cerr << "card-atlas: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
