#pragma once
// Atlases the build draws from text with the UI renderer (the card faces, the slot machine's reel
// symbols): each sprite is a cell of a grid, drawn as UI nodes under its own box and rendered once
// into the atlas picture, written beside its description (the atlas format of
// engine/content/SpriteAtlas.h) as BUNDLE_DIR/atlases/<Name>.png and <Name>.json.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace contentpack {

// A node at `at` (pixels from its parent's bottom-left corner) under `parent` (the top when null).
engine::RectTransform* Node(const std::string& name, engine::RectTransform* parent, engine::Rect at);
// A bold label of the renderer's sans font, not wrapped.
void Label(engine::RectTransform* parent, const std::string& text, engine::Rect at, float size, engine::Color ink,
           engine::TextAnchor alignment);

struct DrawnSprite {
  std::string name;
  // Draws the sprite under `box`, a node of the cell's size.
  std::function<void(engine::RectTransform* box, float width, float height)> draw;
};

struct AtlasGrid {
  int cellWidth = 0;
  int cellHeight = 0;
  int columns = 1;
  int margin = 2;  // clear pixels round every sprite, so that drawing one never bleeds the next
};

// Draws the sprites in order, row by row from the top, and writes the atlas `name` into
// `bundleDir`/atlases. Throws std::runtime_error when it cannot write.
void WriteDrawnAtlas(const std::filesystem::path& bundleDir, const std::string& name, const AtlasGrid& grid,
                     const std::vector<DrawnSprite>& sprites);

}  // namespace contentpack
