// Banners: one at a time by priority, a repeated message kept as one banner, banners cut short,
// cleared and hidden by identifier (queued ones included), placement, and button banners. The
// banner is built in code by the controller's creation step, as the game's controller does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/NotificationController.h"
#include "framework/ui/RectTransformExtensions.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiNotification.h"

namespace {

using VantrelGames::AnchorPresets;
using VantrelGames::Notification;
using VantrelGames::NotificationController;
using VantrelGames::NotificationHideAction;
using VantrelGames::NotificationPosition;
using VantrelGames::NotificationUI;
using VantrelGames::UiBase;
using VantrelGames::UiItem;
using VantrelGames::UiNotification;

// Makes each banner as its template would: two layouts (a plain one, and one with a button, an
// image and a loader), a block panel and a two-colour palette.
class TestController : public NotificationController {
public:
  // Counts the calls to the creation step, so a test can tell a banner that was merged into the
  // shown one from a newly built one.
  int made = 0;

protected:
  // The step returns nothing: the controller picks up its banner through mCurrentUiNotification,
  // so an override has to assign that member before it ends.
  void CreateNotification() override {
    ++made;
    engine::GameObject* root = engine::GameObject::Create("Banner");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    // The root goes inactive before the UiNotification is attached, and nothing in this step
    // switches it back on; that is left to the code that shows the banner.
    root->SetActive(false);
    auto* banner = root->AddComponent<UiNotification>();
    banner->BlockPanel = Item("Block", root, false);
    NotificationUI plain;
    // The plain layout has no button, image or loader, so those members keep the values a new
    // NotificationUI gives them.
    plain.mNotificationtypeContainer = Item("Plain", root, true);
    NotificationUI rich;
    UiItem* container = Item("Rich", root, true);
    rich.mNotificationtypeContainer = container;
    rich.mButton = Item("Button", container->gameObject(), true);
    // The Image and Button sit on the same node as the item because the tests reach them through
    // the item's own _Image and _Button.
    rich.mButton->gameObject()->AddComponent<engine::Image>();
    rich.mButton->gameObject()->AddComponent<engine::Button>();
    rich.mImage = Item("Picture", container->gameObject(), false);
    rich.mLoader = Item("Loader", container->gameObject(), false);
    // The order matters: a notification's Type is the index into this list. Type 1 therefore picks
    // the rich layout, and the button test reads mNotificationUI[1] to match.
    banner->mNotificationUI = {plain, rich};
    // Index 0 is red and index 1 is blue. The button test asks for index 1 and expects blue text.
    banner->mColorPallete = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    mCurrentUiNotification = banner;
  }

private:
  // The size is odd on purpose of the placement checks: half of 301 by 101 is 150.5 by 50.5, which
  // must come out as the whole offsets 150 and 50.
  static UiItem* Item(const std::string& name, engine::GameObject* parent, bool withLabel) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->AddComponent<engine::RectTransform>()->SetSizeDelta({301, 101});
    // The label is a child node, made before the UiItem is attached, so the text is already in
    // place when the item arrives.
    if (withLabel) engine::GameObject::Create("Label", node)->AddComponent<engine::RectTransform>()->gameObject()->AddComponent<engine::Text>();
    return node->AddComponent<UiItem>();
  }
};

class Banners : public uitest::UiFixture {
protected:
  // UiBase keeps state that outlives a test, so it is reset before the controller exists and again
  // in the destructor.
  Banners() {
    UiBase::ResetShared();
    controller = engine::GameObject::Create("Table")->AddComponent<TestController>();
  }
  // The localizer is static as well. Putting an empty one back keeps the function set by the
  // button test from translating texts in later tests.
  ~Banners() override {
    UiBase::ResetShared();
    UiItem::SetLocalizer({});
  }

  // Two calls with the same text still give two different IDs, and a copy keeps the ID of its
  // source. Tests rely on both when they send a notification and later hide it by the ID of their
  // local variable.
  static Notification Banner(const std::string& message, int priority = 0,
                             NotificationHideAction action = NotificationHideAction::Timer) {
    Notification n;
    n.Message = message;
    n.Priority = priority;
    n.ActionType = action;
    return n;
  }
  // The dash stands for no banner, so the moment the screen empties appears as an entry of its own
  // in the lists ShownOver builds.
  std::string ShownMessage() const {
    const Notification* current = controller->Current();
    return current ? current->Message : "-";
  }
  // The messages shown, in order, over `seconds` of frames of a tenth of a second.
  std::vector<std::string> ShownOver(double seconds) {
    std::vector<std::string> shown;
    for (double t = 0; t < seconds; t += 0.1) {
      // The message is read before the frame runs, so the first entry is what was shown at the
      // call. Repeats in a row collapse: tip, tip, Your turn gives two entries. A message that
      // comes back after another one would be listed again.
      if (shown.empty() || shown.back() != ShownMessage()) shown.push_back(ShownMessage());
      Step(0.1);
    }
    return shown;
  }

  TestController* controller = nullptr;
};

TEST_F(Banners, QueuedBannersShowOneAtATimeByPriority) {
  controller->SendNotification(Banner("Waiting for other players"));
  controller->SendNotification(Banner("five", 5));
  controller->SendNotification(Banner("one", 1));
  controller->SendNotification(Banner("three", 3));
  // Four were sent but three wait: the first found nothing on screen and was shown within its own
  // call, without a frame.
  EXPECT_EQ(controller->Queue().size(), 3u);
  // Lower numbers go first, so 5, 1, 3 come out as 1, 3, 5. The closing dash also proves that all
  // four timers run out within 13 seconds.
  EXPECT_EQ(ShownOver(13), (std::vector<std::string>{"Waiting for other players", "one", "three", "five", "-"}));
  // One creation per banner shown; waiting in the queue does not build anything twice.
  EXPECT_EQ(controller->made, 4);
  EXPECT_EQ(controller->CurrentBanner(), nullptr);
}

TEST_F(Banners, TheSameMessageShownTwiceIsOneBannerWithTheNewIdentifier) {
  // The Callback action keeps a timer from ending the banner, so the two hide calls below are what
  // decides when it goes.
  Notification first = Banner("Bonus time", 0, NotificationHideAction::Callback);
  Notification second = Banner("Bonus time", 0, NotificationHideAction::Callback);
  controller->SendNotification(first);
  controller->SendNotification(second);
  EXPECT_TRUE(controller->Queue().empty());
  EXPECT_EQ(controller->made, 1);
  // The shown banner now carries the second identifier, so the first one matches nothing and the
  // message stays.
  controller->HideNotification(first.ID);
  EXPECT_EQ(ShownMessage(), "Bonus time");
  controller->HideNotification(second.ID);
  EXPECT_EQ(ShownMessage(), "-");
}

TEST_F(Banners, AnImmediateBannerReplacesTheShownOneOnTheNextFrame) {
  controller->SendNotification(Banner("tip"));
  controller->SendNotification(Banner("two", 2));
  controller->SendNotification(Banner("three", 3));
  Step(0.1);
  Notification now = Banner("Your turn", 7);
  now.ShowImmediately = true;
  controller->SendNotification(now);
  // Sending does not swap the banner inside the call; the old one is still current until a frame
  // has run.
  EXPECT_EQ(ShownMessage(), "tip");
  // Priority 7 would place it after 2 and 3, but ShowImmediately puts it ahead of both. The tip it
  // pushes out is not queued again, and the waiting banners then follow in their usual order.
  EXPECT_EQ(ShownOver(10), (std::vector<std::string>{"tip", "Your turn", "two", "three", "-"}));
}

TEST_F(Banners, ClearingByIdentifierTakesQueuedAndShownBanners) {
  Notification shown = Banner("shown", 0, NotificationHideAction::Callback);
  Notification queuedA = Banner("a", 1, NotificationHideAction::Callback);
  Notification queuedB = Banner("b", 2, NotificationHideAction::Callback);
  controller->SendNotification(shown);
  controller->SendNotification(queuedA);
  controller->SendNotification(queuedB);
  // The list mixes a queued identifier, the shown one and an unknown one, which is passed over.
  // With a gone from the queue and the shown banner hidden, b is the next to appear and the queue
  // is left empty.
  controller->ClearNotificationListByID({queuedA.ID, shown.ID, "no such banner"});
  EXPECT_EQ(ShownMessage(), "b");
  EXPECT_TRUE(controller->Queue().empty());

  // Hiding a queued banner takes it out of the queue; hiding the shown one shows the next.
  Notification later = Banner("later", 4, NotificationHideAction::Callback);
  Notification last = Banner("last", 5, NotificationHideAction::Callback);
  controller->SendNotification(later);
  controller->SendNotification(last);
  // At this point b is shown while later and last wait, so this call touches the queue alone.
  controller->HideNotification(later.ID);
  ASSERT_EQ(controller->Queue().size(), 1u);
  // Hiding the shown banner brings up the next within the same call; no frame is run before the
  // check.
  controller->HideNotification(queuedB.ID);
  EXPECT_EQ(ShownMessage(), "last");
  // A banner hidden by its owner stays until then, whatever the time.
  RunFor(10, 0.5);
  EXPECT_EQ(ShownMessage(), "last");

  // One that clears the others empties the queue and hides the shown banner first.
  controller->SendNotification(Banner("waiting", 9));
  Notification clearing = Banner("Table closed", 3, NotificationHideAction::Callback);
  // The banner on screen has no timer and would hold its place indefinitely, so without this flag
  // the new one would have to wait behind it.
  clearing.CanClearOtherNotifications = true;
  controller->SendNotification(clearing);
  EXPECT_EQ(ShownMessage(), "Table closed");
  EXPECT_TRUE(controller->Queue().empty());

  controller->SendNotification(Banner("queued", 1));
  // Had the queue survived the reset, hiding the shown banner would have brought up the queued one
  // instead of leaving the dash.
  controller->Reset();
  EXPECT_EQ(ShownMessage(), "-");
  EXPECT_TRUE(controller->Queue().empty());
}

TEST_F(Banners, PositionsAnchorTheLayoutInsideTheirCorner) {
  // The offsets point inward from the anchor by half the size: a left anchor gives +150, a right
  // one -150, an upper one -50 and a lower one +50. A centred axis gives 0.
  struct Case {
    NotificationPosition position;
    AnchorPresets anchor;
    int x, y;
  };
  const Case cases[] = {
      {NotificationPosition::UpperLeft, AnchorPresets::TopLeft, 150, -50},
      {NotificationPosition::UpperCenter, AnchorPresets::TopCenter, 0, -50},
      {NotificationPosition::UpperRight, AnchorPresets::TopRight, -150, -50},
      {NotificationPosition::MiddleLeft, AnchorPresets::MiddleLeft, 150, 0},
      {NotificationPosition::MiddleCenter, AnchorPresets::MiddleCenter, 0, 0},
      {NotificationPosition::MiddleRight, AnchorPresets::MiddleRight, -150, 0},
      {NotificationPosition::LowerLeft, AnchorPresets::BottomLeft, 150, 50},
      {NotificationPosition::LowerCenter, AnchorPresets::BottomCenter, 0, 50},
      {NotificationPosition::LowerRight, AnchorPresets::BottomRight, -150, 50},
      {NotificationPosition::Custom, AnchorPresets::MiddleCenter, 12, -3},
  };
  for (const Case& c : cases) {
    // Fresh values for each row, so a result left over from the row before cannot make a check
    // pass.
    int anchor = -1, x = 0, y = 0;
    // Fractions are dropped toward zero: the custom offset 12.7, -3.9 becomes 12, -3, where
    // rounding down would give -4. The same offset is passed for all rows, which shows that the
    // named positions ignore it.
    ASSERT_TRUE(UiNotification::PlacementOf(c.position, {301.9f, 101.5f}, {12.7f, -3.9f}, anchor, x, y));
    EXPECT_EQ(anchor, static_cast<int>(c.anchor)) << static_cast<int>(c.position);
    EXPECT_EQ(x, c.x) << static_cast<int>(c.position);
    EXPECT_EQ(y, c.y) << static_cast<int>(c.position);
  }
  int anchor = -1, x = 0, y = 0;
  // Default asks for no placement, and the false return says so. The value 11 is refused the same
  // way.
  EXPECT_FALSE(UiNotification::PlacementOf(NotificationPosition::Default, {301, 101}, {}, anchor, x, y));
  EXPECT_FALSE(UiNotification::PlacementOf(static_cast<NotificationPosition>(11), {301, 101}, {}, anchor, x, y));

  // The shown layout is placed so.
  Notification n = Banner("corner");
  n.Position = NotificationPosition::LowerRight;
  controller->SendNotification(n);
  engine::RectTransform* rect = controller->CurrentBanner()->CurrentRect();
  ASSERT_NE(rect, nullptr);
  // The node is 301 by 101, so the offset is -150, 50. An anchor of 1, 0 is the right edge and the
  // bottom edge.
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{-150, 50}));
  EXPECT_EQ(rect->anchorMin(), (engine::Vector2{1, 0}));
}

TEST_F(Banners, AButtonBannerAnswersItsClickAndShowsTheNext) {
  // One key is translated and the rest come back unchanged. The banner sets no ButtonText, so the
  // OK checked below shows that it falls back to this key.
  UiItem::SetLocalizer([](const std::string& key) { return key == "btn_Name_OK" ? "OK" : key; });
  int clicks = 0;
  Notification n = Banner("Rejoin the table?", 0, NotificationHideAction::ButtonClick);
  n.Type = 1;
  n.ShowLoader = true;
  n.ShowBlockPanel = true;
  n.ButtonTextColorIndex = 1;
  // The callback holds a reference to a local counter, so it has to fire while this test body is
  // still running.
  n.ButtonCallback = [&clicks] { ++clicks; };
  controller->SendNotification(n);
  controller->SendNotification(Banner("next", 1));
  UiNotification* banner = controller->CurrentBanner();
  ASSERT_NE(banner, nullptr);
  // This reference points into the current banner's own list. It is used up to the click and not
  // after it, because the next message gets a banner of its own.
  const NotificationUI& rich = banner->mNotificationUI[1];
  EXPECT_FALSE(banner->mNotificationUI[0].mNotificationtypeContainer->gameObject()->activeSelf());
  EXPECT_TRUE(rich.mNotificationtypeContainer->gameObject()->activeSelf());
  EXPECT_TRUE(rich.mImage->gameObject()->activeSelf());
  EXPECT_TRUE(rich.mLoader->gameObject()->activeSelf());
  EXPECT_TRUE(banner->BlockPanel->gameObject()->activeSelf());
  EXPECT_EQ(rich.mNotificationtypeContainer->GetText(), "Rejoin the table?");
  EXPECT_EQ(rich.mButton->GetText(), "OK");
  EXPECT_EQ(rich.mButton->_TextItem->color(), (engine::Color{0, 0, 1, 1}));
  EXPECT_TRUE(rich.mButton->_Image->enabled());

  RunFor(5, 0.25);  // no timer on a button banner
  EXPECT_EQ(ShownMessage(), "Rejoin the table?");
  // Through the click path: the answer comes after the click delay, inside a frame.
  rich.mButton->_Button->onClick.Raise();
  // Six frames of a tenth of a second carry the click past its delay. The answer then runs the
  // callback once and hides the banner, which lets the queued one through.
  RunFor(0.6, 0.1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ShownMessage(), "next");

  // A link button: underlined, without its background.
  Notification link = Banner("Read the rules", 0, NotificationHideAction::ButtonClick);
  link.Type = 1;
  link.IsLinkButton = true;
  link.ButtonText = "Rules";
  // The banner called next is still on screen; clearing it shows the link at once without waiting
  // for its timer.
  link.CanClearOtherNotifications = true;
  controller->SendNotification(link);
  const NotificationUI& linked = controller->CurrentBanner()->mNotificationUI[1];
  // The localizer hands Rules back unchanged, and the underline is added around that text.
  EXPECT_EQ(linked.mButton->GetText(), "<u>Rules</u>");
  EXPECT_FALSE(linked.mButton->_Image->enabled());
  // The link sets neither ShowLoader nor ShowBlockPanel, so the settings of the earlier button
  // banner must not carry over.
  EXPECT_FALSE(linked.mLoader->gameObject()->activeSelf());
  EXPECT_FALSE(controller->CurrentBanner()->BlockPanel->gameObject()->activeSelf());
  // Without a callback the click only hides it.
  linked.mButton->_Button->onClick.Raise();
  RunFor(0.6, 0.1);
  EXPECT_EQ(ShownMessage(), "-");
}

TEST_F(Banners, WithoutItsTemplateNoBannerIsMade) {
  // This is the base class with its own creation step, which looks for a template that the test
  // does not provide. Sending must then leave no current banner and log the reason.
  auto* plain = engine::GameObject::Create("Lobby")->AddComponent<NotificationController>();
  plain->SendNotification(Banner("hello"));
  EXPECT_EQ(plain->CurrentBanner(), nullptr);
  EXPECT_TRUE(mLogs.Contains("Could not find : PfUiNotification under resources."));
}

TEST_F(Banners, EveryIdentifierThatLeavesIsReportedOnce) {
  std::vector<std::string> gone;
  // The handler appends to a local list, so the order in which identifiers leave can be checked as
  // well as their number.
  controller->OnNotificationGone =
      NotificationController::GoneCallback::Bind(controller, [&gone](const std::string& id) { gone.push_back(id); });
  Notification timed = Banner("timed");
  Notification queued = Banner("queued", 3, NotificationHideAction::Callback);
  Notification hidden = Banner("hidden", 4, NotificationHideAction::Callback);
  Notification cleared = Banner("cleared", 5, NotificationHideAction::Callback);
  // The braces copy the four notifications, yet their identifiers stay equal to those of the
  // locals compared below. The timed one is shown at once; the others wait at 3, 4 and 5.
  for (const Notification& n : {timed, queued, hidden, cleared}) controller->SendNotification(n);

  controller->HideNotification(queued.ID);  // still waiting
  EXPECT_EQ(gone, std::vector<std::string>{queued.ID});
  RunFor(4, 0.1);  // the timed banner runs out; "hidden" is shown
  EXPECT_EQ(gone, (std::vector<std::string>{queued.ID, timed.ID}));
  // A repeat of the shown message takes over; the identifier it replaces has left.
  Notification repeat = Banner("hidden", 4, NotificationHideAction::Callback);
  // The message matches the shown banner, so it is taken over in place: the old identifier is
  // reported here and the new one when it is hidden.
  controller->SendNotification(repeat);
  EXPECT_EQ(gone.back(), hidden.ID);
  controller->HideNotification(repeat.ID);
  EXPECT_EQ(gone.back(), repeat.ID);
  EXPECT_EQ(ShownMessage(), "cleared");
  Notification waiting = Banner("waiting", 9);
  controller->SendNotification(waiting);
  controller->Reset();
  // The queue is dropped before the shown banner is hidden.
  EXPECT_EQ(std::vector<std::string>(gone.begin() + 4, gone.end()), (std::vector<std::string>{waiting.ID, cleared.ID}));
  EXPECT_EQ(controller->Queue().size(), 0u);
  // An unknown identifier reports nothing. The six entries are queued, timed, hidden, repeat,
  // waiting and cleared.
  controller->HideNotification("no such banner");
  EXPECT_EQ(gone.size(), 6u);
}

}  // namespace
