// A message box over a banner, drawn by the renderer: the dialog's layer covers the banner where
// they overlap and the banner shows beside it.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRenderer.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiNotification.h"

namespace {

using engine::Color;
using VantrelGames::DialogBoxType;
using VantrelGames::Notification;
using VantrelGames::NotificationHideAction;
using VantrelGames::NotificationPosition;
using VantrelGames::NotificationUI;
using VantrelGames::UiBase;
using VantrelGames::UiDialogBox;
using VantrelGames::UiItem;
using VantrelGames::UiNotification;

const Color kBannerBlue{0.15f, 0.35f, 0.85f, 1};
const Color kPanelWhite{0.95f, 0.95f, 0.95f, 1};
const Color kYesGreen{0.2f, 0.75f, 0.3f, 1};
const Color kNoRed{0.85f, 0.2f, 0.2f, 1};

class DialogOverBanner : public uitest::UiFixture {
protected:
  DialogOverBanner() { UiBase::ResetShared(); }
  ~DialogOverBanner() override { UiBase::ResetShared(); }

  // A coloured box with a dark label, made a widget.
  static UiItem* Box(const std::string& name, engine::RectTransform* parent, engine::Vector2 size, Color colour,
                     engine::Vector2 at = {0, 0}) {
    engine::RectTransform* node = Node(name, parent, size);
    node->SetAnchoredPosition(at);
    node->gameObject()->AddComponent<engine::Image>()->SetColor(colour);
    engine::RectTransform* label = Node("Label", node, size);
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->SetColor({0.1f, 0.1f, 0.1f, 1});
    text->SetFontSize(24);
    return node->gameObject()->AddComponent<UiItem>();
  }
};

TEST_F(DialogOverBanner, TheDialogIsDrawnOverTheBanner) {
  // The banner: one layout of 600 x 120 in the middle of the screen, shown until its owner hides it.
  engine::Canvas* bannerCanvas = RootCanvas("PfUiNotification", 0);
  engine::GameObject* bannerRoot = bannerCanvas->gameObject();
  bannerRoot->SetActive(false);
  auto* banner = bannerRoot->AddComponent<UiNotification>();
  NotificationUI layout;
  layout.mNotificationtypeContainer = Box("Layout", RectOf(bannerCanvas), {600, 120}, kBannerBlue);
  banner->mNotificationUI = {layout};
  bannerRoot->SetActive(true);
  Notification n;
  n.Message = "Waiting for other players";
  n.Position = NotificationPosition::MiddleCenter;
  n.ActionType = NotificationHideAction::Callback;
  banner->ShowUI(n, nullptr);

  // The dialog on a canvas above it: a 500 x 300 panel with Yes and No.
  engine::Canvas* dialogCanvas = RootCanvas("PfUiDialogBox", 10);
  engine::GameObject* dialogRoot = dialogCanvas->gameObject();
  dialogRoot->SetActive(false);
  auto* dialog = dialogRoot->AddComponent<UiDialogBox>();
  UiItem* panel = Box("Panel", RectOf(dialogCanvas), {500, 300}, kPanelWhite);
  engine::RectTransform* panelRect = panel->rectTransform();
  dialog->mTxtMessage = Box("Message", panelRect, {460, 100}, kPanelWhite, {0, 40});
  dialog->mBtnYes = Box("Yes", panelRect, {160, 60}, kYesGreen, {-120, -90});
  dialog->mBtnNo = Box("No", panelRect, {160, 60}, kNoRed, {120, -90});
  dialogRoot->SetActive(true);
  dialog->ShowDB("Leave the table?", "", DialogBoxType::YES_NO);
  dialog->SetButtonText("No", "Yes", "", "");
  Step();
  Step();

  engine::UiRenderer renderer;
  renderer.Render({0, 0, 0, 1});
  ASSERT_TRUE(renderer.SavePng(mDir.Path() / "dialog.png"));
  struct Probe {
    int x, y;
    Color colour;
    const char* what;
  };
  // Screen 1280 x 720, origin bottom-left: the banner spans x 340..940, y 300..420; the panel
  // x 390..890, y 210..510; Yes x 440..600 and No x 680..840, both y 240..300.
  const Probe probes[] = {
      {360, 360, kBannerBlue, "banner left of the dialog"},
      {920, 330, kBannerBlue, "banner right of the dialog"},
      {400, 400, kPanelWhite, "panel over the banner"},
      {880, 320, kPanelWhite, "panel over the banner's other side"},
      {450, 250, kYesGreen, "Yes"},
      {830, 250, kNoRed, "No"},
      {100, 100, {0, 0, 0, 1}, "background"},
  };
  for (const Probe& p : probes) {
    const Color c = renderer.PixelAt(p.x, p.y);
    EXPECT_NEAR(c.r, p.colour.r, 0.02f) << p.what;
    EXPECT_NEAR(c.g, p.colour.g, 0.02f) << p.what;
    EXPECT_NEAR(c.b, p.colour.b, 0.02f) << p.what;
  }
  // UIKIT_SCREENSHOT=file keeps the picture for a look.
  if (const char* keep = std::getenv("UIKIT_SCREENSHOT")) renderer.SavePng(keep);
}

}  // namespace
