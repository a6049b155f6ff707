/*
 * Builds two 1280 x 720 scenes for benchmarks: a long list made of nested layout groups, and a
 * card table with seats, decks, a hand and a dragged card. Each constructor sets the resolution,
 * starts the bench engine, creates its objects under a canvas root and then steps three frames.
 * Parts of the scene are kept in members as they are created, so a benchmark can reach them
 * without searching the tree.
 */
#include "UiBenchScreens.h"

#include <cstdlib>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace benchsupport {
namespace {

using engine::GameObject;
using engine::RectTransform;

GameObject* Canvas() {
  // The event system sits on an object of its own, so the returned root holds only what the
  // screens add.
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::GraphicRaycaster>();
  return root;
}

// A node at `position` (bottom-left corner, screen pixels) of `size`, anchored bottom-left.
RectTransform* Place(GameObject* node, engine::Vector2 position, engine::Vector2 size) {
  auto* rect = node->AddComponent<RectTransform>();
  // With anchors and pivot all at the corner, the position is an offset from the parent's
  // bottom-left and the size delta is the full size. A name at (8, 50) in a seat at (560, 20)
  // therefore starts at (568, 70).
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// A card face: a white picture with a coloured corner, 64 x 96 pixels.
std::shared_ptr<engine::Sprite> CardSprite() {
  auto texture = std::make_shared<engine::Texture2D>(64, 96);
  std::vector<engine::Color32> pixels(64 * 96, engine::Color32{250, 250, 245, 255});
  // Pixels are stored row by row, 64 to a row, so the patch of 20 x 26 starts at index 70 * 64 =
  // 4480.
  for (int y = 70; y < 96; ++y)
    for (int x = 0; x < 20; ++x) pixels[size_t(y) * 64 + size_t(x)] = {200, 30, 40, 255};
  texture->SetPixels32(pixels);
  texture->Apply();
  return engine::Sprite::Create(texture);
}

}  // namespace

UiListScreen::UiListScreen(int rows) {
  engine::Screen::SetResolution(1280, 720);
  bench.Start();
  GameObject* root = Canvas();
  auto* column = root->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(1);
  int objects = 0;
  for (int r = 0; r < rows; ++r) {
    GameObject* row = GameObject::Create("Row", root);
    row->AddComponent<RectTransform>();
    row->AddComponent<engine::Image>()->SetColor({0.1f, 0.3f, 0.2f, 1});
    row->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(4);
    ++objects;
    GameObject* button = GameObject::Create("Button", row);
    button->AddComponent<RectTransform>();
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    buttons.push_back(button->GetComponent<RectTransform>());
    ++objects;
    // Counts the object together with the cell, so a row comes to 1 + 1 + 8 = 10 objects.
    for (int c = 0; c < 8; ++c, ++objects) {
      GameObject* cell = GameObject::Create("Cell", row);
      cell->AddComponent<RectTransform>();
      // Cells 0, 2, 4 and 6 are pictures with a fixed preferred width; the other four are labels
      // mixing Latin and Kannada script, so text in both is part of the load.
      if (c % 2 == 0) {
        cell->AddComponent<engine::Image>()->SetColor({0.8f, 0.2f, 0.2f, 1});
        cell->AddComponent<engine::LayoutElement>()->SetPreferredWidth(40);
      } else {
        auto* label = cell->AddComponent<engine::Text>();
        label->SetText("Row " + std::to_string(r) + " ಕನ್ನಡ");
        if (!firstLabel) firstLabel = label;
      }
    }
  }
  // Holds the scene to ten objects a row, 1000 for 100 rows; a change to the row's make-up stops
  // the program here instead of quietly changing the load.
  if (objects != rows * 10) std::abort();
  // A benchmark that starts timing after construction is past the new scene's first three frames.
  for (int i = 0; i < 3; ++i) Step();
}

TableScreen::TableScreen() {
  engine::Screen::SetResolution(1280, 720);
  bench.Start();
  GameObject* root = Canvas();
  // The first child of the root, so the siblings created later are drawn over it.
  GameObject* felt = GameObject::Create("Felt", root);
  Place(felt, {0, 0}, {1280, 720})->gameObject()->AddComponent<engine::Image>()->SetColor({0.05f, 0.35f, 0.2f, 1});

  // Six seats around the table.
  const engine::Vector2 seatAt[6] = {{560, 20}, {60, 200}, {60, 480}, {560, 600}, {1020, 480}, {1020, 200}};
  for (const engine::Vector2 at : seatAt) {
    GameObject* panel = GameObject::Create("Seat", root);
    Place(panel, at, {200, 90});
    panel->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.15f, 0.9f});
    GameObject* name = GameObject::Create("Name", panel);
    Place(name, {8, 50}, {184, 30});
    name->AddComponent<engine::Text>()->SetText("Player name");
    GameObject* bar = GameObject::Create("Timer", panel);
    Place(bar, {8, 10}, {140, 16});
    auto* image = bar->AddComponent<engine::Image>();
    image->SetColor({0.9f, 0.7f, 0.1f, 1});
    // A filled image can be shown in part, which lets the bar run down without a change to its
    // rectangle.
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    GameObject* seconds = GameObject::Create("Seconds", panel);
    Place(seconds, {154, 6}, {40, 24});
    auto* label = seconds->AddComponent<engine::Text>();
    label->SetText("30");
    // Bar and label are stored as a pair, so one seat's timer can be updated together.
    seats.push_back({image, label});
  }

  // The decks in the middle: a closed stack and the open card.
  const auto card = CardSprite();
  for (int i = 0; i < 2; ++i) {
    GameObject* deck = GameObject::Create("Deck", root);
    // The decks stand at x 540 and 660 and share one sprite; only the tint sets the closed stack
    // apart.
    Place(deck, {540.0f + float(i) * 120, 320}, {64, 96});
    auto* image = deck->AddComponent<engine::Image>();
    image->SetSprite(card);
    if (i == 0) image->SetColor({0.3f, 0.3f, 0.8f, 1});
  }

  // The hand: 13 cards in four groups along the bottom.
  GameObject* hand = GameObject::Create("Hand", root);
  Place(hand, {300, 120}, {680, 110});
  auto* groups = hand->AddComponent<engine::HorizontalLayoutGroup>();
  groups->SetSpacing(16);
  // Without forced expansion the groups are not stretched to fill the hand's 680 pixels.
  groups->SetChildForceExpandWidth(false);
  const int sizes[4] = {3, 4, 3, 3};
  for (const int size : sizes) {
    GameObject* group = GameObject::Create("Group", hand);
    group->AddComponent<RectTransform>();
    auto* row = group->AddComponent<engine::HorizontalLayoutGroup>();
    // Negative spacing overlaps the cards, each one after the first adding 64 - 24 = 40 pixels.
    // Three cards take 144 and four take 184, so the hand needs 3 * 144 + 184 + 3 * 16 = 664 of
    // its 680 pixels.
    row->SetSpacing(-24);
    row->SetChildForceExpandWidth(false);
    for (int c = 0; c < size; ++c) {
      GameObject* node = GameObject::Create("Card", group);
      cards.push_back(node->AddComponent<RectTransform>());
      node->AddComponent<engine::Image>()->SetSprite(card);
      auto* element = node->AddComponent<engine::LayoutElement>();
      element->SetPreferredWidth(64);
      element->SetPreferredHeight(96);
    }
  }
  // The card a player drags, over everything else.
  GameObject* drag = GameObject::Create("Dragged", root);
  // Placed directly under the root, outside the layout groups, so a benchmark can move it without
  // a group setting its position.
  dragged = Place(drag, {100, 250}, {64, 96});
  drag->AddComponent<engine::Image>()->SetSprite(card);
  for (int i = 0; i < 3; ++i) Step();
}

}  // namespace benchsupport
