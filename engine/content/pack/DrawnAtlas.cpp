/*
 * Draws a set of sprites with the UI renderer and saves them as one atlas picture with its JSON
 * description. WriteDrawnAtlas starts a temporary engine, lays the sprites out in a grid and calls
 * each one's draw callback on a box made by Node. Callbacks can add text through Label, and the
 * finished scene is rendered once.
 */
#include "engine/content/pack/DrawnAtlas.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace fs = std::filesystem;

namespace contentpack {

// With both anchors and the pivot at the lower left corner, the position is the offset from the
// parent's lower left corner and the size delta is the full size. A null parent makes a top-level
// object.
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
  // Text wider than its box runs past the edge instead of wrapping.
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  label->SetAlignment(alignment);
  label->SetColor(ink);
  label->SetText(text);
}

void WriteDrawnAtlas(const fs::path& bundleDir, const std::string& name, const AtlasGrid& grid,
                     const std::vector<DrawnSprite>& sprites) {
  const fs::path folder = bundleDir / "atlases";
  // The process id keeps runs in different processes from sharing a scratch folder.
  const fs::path scratch = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  {
    // The engine lives in this inner block so that it is gone before the scratch folder it was
    // given is deleted.
    engine::EngineConfig config;
    config.persistentDataPath = scratch / "data";
    config.contentPath = scratch / "content";
    config.clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine(config);

    const int cellW = grid.cellWidth + 2 * grid.margin, cellH = grid.cellHeight + 2 * grid.margin;
    // Rounds up so that a partly filled last row still counts: 59 sprites in 10 columns give (59 +
    // 9) / 10 = 6 rows.
    const int rows = (int(sprites.size()) + grid.columns - 1) / grid.columns;
    const int width = grid.columns * cellW, height = rows * cellH;
    engine::Screen::SetResolution(width, height);
    engine::RectTransform* root = Node(name, nullptr, {0, 0, float(width), float(height)});
    root->gameObject()->AddComponent<engine::Canvas>();

    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (size_t i = 0; i < sprites.size(); ++i) {
      // For cells 165 high with a margin of 2, cellH is 169 and six rows make 1014. Row 0 then
      // starts at y = 1014 - 169 + 2 = 847 and row 5 at y = 2.
      const int column = int(i) % grid.columns, row = int(i) / grid.columns;
      // Rows run top down in the picture; sprite rectangles count y from the bottom row.
      const engine::Rect cell{float(column * cellW + grid.margin), float(height - (row + 1) * cellH + grid.margin),
                              float(grid.cellWidth), float(grid.cellHeight)};
      sprites[i].draw(Node(sprites[i].name, root, cell), cell.width, cell.height);
      entries.push_back(
          {{"name", sprites[i].name}, {"x", cell.x}, {"y", cell.y}, {"w", cell.width}, {"h", cell.height}});
    }
    engine.Step(0);
    engine::UiRenderer renderer;
    renderer.Render({0, 0, 0, 0});
    fs::create_directories(folder);
    // The picture is saved first, so if that fails no new description is written.
    if (!renderer.SavePng(folder / (name + ".png"))) throw std::runtime_error("cannot write the atlas picture");
    const nlohmann::ordered_json description = {{"texture", name + ".png"}, {"sprites", entries}};
    std::ofstream out(folder / (name + ".json"), std::ios::trunc);
    out << description.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write the atlas description");
  }
  fs::remove_all(scratch);
}

}  // namespace contentpack
