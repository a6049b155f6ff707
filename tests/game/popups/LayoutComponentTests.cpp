// The two layout helpers of the table's screens: a canvas given the main camera after its delay and
// after each scene load, and a layout tree laid out again at the end of the frame.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"
#include "game/popups/AssignCanvasCamera.h"
#include "game/popups/ContentFitterRefresh.h"

namespace {

using PelorinGames::Rummy::AssignCanvasCamera;
using PelorinGames::Rummy::ContentFitterRefresh;

class LayoutComponentTest : public uitest::UiFixture {};

TEST_F(LayoutComponentTest, TheCanvasTakesTheMainCameraAfterItsDelayAndAfterEverySceneLoad) {
  auto* first = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::Canvas* canvas = RootCanvas("HUD");
  canvas->gameObject()->DontDestroyOnLoad();
  canvas->gameObject()->AddComponent<AssignCanvasCamera>();
  RunFor(0.2, 0.05);
  EXPECT_EQ(canvas->worldCamera(), nullptr);
  RunFor(0.15, 0.05);
  EXPECT_EQ(canvas->worldCamera(), first);

  engine::Camera* second = nullptr;
  E().RegisterScene("table", [&second](const engine::Scene&) {
    second = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  });
  E().LoadScene("table");
  Step();
  ASSERT_NE(second, nullptr);
  RunFor(0.4, 0.05);
  EXPECT_EQ(canvas->worldCamera(), second);
}

TEST_F(LayoutComponentTest, TheTreeIsLaidOutAgainAtTheEndOfTheFrame) {
  engine::Canvas* canvas = RootCanvas("Dialog");
  engine::RectTransform* list = Node("List", canvas->gameObject(), {200, 300});
  auto* group = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  group->SetChildControlHeight(false);
  group->SetChildForceExpandHeight(false);
  engine::RectTransform* top = Node("Top", list, {200, 50});
  engine::RectTransform* below = Node("Below", list, {200, 50});
  ContentFitterRefresh::Refresh(canvas->gameObject());
  const float before = below->anchoredPosition().y;
  // Laid out at once when asked directly.
  top->SetSizeDelta({200, 120});
  ContentFitterRefresh::Refresh(canvas->gameObject());
  const float after = below->anchoredPosition().y;
  EXPECT_NE(after, before);
  // Through the component, at the end of the frame.
  top->SetSizeDelta({200, 50});
  canvas->gameObject()->AddComponent<ContentFitterRefresh>()->RefreshContentFitters();
  EXPECT_EQ(below->anchoredPosition().y, after) << "not before the end of the frame";
  Step();
  EXPECT_EQ(below->anchoredPosition().y, before);
}

}  // namespace
