/*
 * Builds the start screen once as a tree of game objects: a canvas root holding a full-size
 * background, two lines of text and a quit button. Node places the boxes, and Label fills a box
 * with centred text. The root and the event system are separate objects, so each is marked to
 * survive scene loads on its own.
 */
#include "app/StartScreen.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

constexpr int kStartScreenOrder = -1000;

// Both anchors sit at the same point, so the size is the box's own and does not follow the
// parent's; the position is an offset from that point.
engine::RectTransform* Node(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Text* Label(engine::GameObject* parent, const char* text, float size, engine::Color color) {
  engine::GameObject* go = engine::GameObject::Create("Label", parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  // Anchors at opposite corners with no size delta make the label cover its whole parent, so the
  // centred text lands in the middle of the box.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Lets the pointer pass through the text, so that a press on the word "Quit" reaches the
  // button's image beneath it.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

void BuildStartScreen() {
  engine::GameObject* events = engine::GameObject::Create("EventSystem");
  events->AddComponent<engine::EventSystem>();
  events->DontDestroyOnLoad();

  engine::GameObject* root = engine::GameObject::Create("StartScreen");
  root->AddComponent<engine::RectTransform>();
  // Below every other canvas: the client's own screens, once they exist, draw over it.
  root->AddComponent<engine::Canvas>()->SetSortingOrder(kStartScreenOrder);
  root->AddComponent<engine::GraphicRaycaster>();
  root->DontDestroyOnLoad();

  // Node's single anchor is replaced by opposite corners below; with the zero size given here, the
  // background then fills the canvas at any window size.
  engine::RectTransform* background = Node("Background", root, {0.5f, 0.5f}, {}, {});
  background->SetAnchorMin({0, 0});
  background->SetAnchorMax({1, 1});
  background->gameObject()->AddComponent<engine::Image>()->SetColor({0.05f, 0.30f, 0.18f, 1});

  // The offsets are from the canvas centre. With centred pivots the title spans 80 to 200 in
  // height, the scripts line -20 to 60 and the button -180 to -100, so none overlap.
  engine::RectTransform* title = Node("Title", root, {0.5f, 0.5f}, {0, 140}, {900, 120});
  Label(title->gameObject(), "<b>rummy-client</b>", 72, engine::Color::White());

  engine::RectTransform* scripts = Node("Scripts", root, {0.5f, 0.5f}, {0, 20}, {900, 80});
  Label(scripts->gameObject(), "English · हिन्दी · ಕನ್ನಡ · తెలుగు", 40, {1, 0.85f, 0.35f, 1});

  engine::RectTransform* quit = Node("QuitButton", root, {0.5f, 0.5f}, {0, -140}, {260, 80});
  // The image is both the button's red face and the area the pointer can hit, since the label
  // takes no raycasts.
  quit->gameObject()->AddComponent<engine::Image>()->SetColor({0.85f, 0.20f, 0.15f, 1});
  auto* button = quit->gameObject()->AddComponent<engine::Button>();
  button->onClick.Add(engine::Delegate<void()>::Bind(button, [] { engine::Application::Quit(); }));
  Label(quit->gameObject(), "Quit", 36, engine::Color::White());
}

}  // namespace app
