// Each table's banners: routed by table id, placed on the table's node (canvas on the active table
// only), their ids kept per table and taken out when hidden, timed out, replaced or cleared.
#include "game/popups/RummyNotificationController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/popups/PopUpsFixture.h"

namespace popupstest {
namespace {

using VantrelGames::Notification;
using VantrelGames::NotificationHideAction;

// Dispatches notifications with a table id and compares three views of the result: the
// controller's current banner, its queue and the id list kept for that table. The fixture sets up
// an active table 1, an inactive table 2 and a controller for table 3, which has no session. The
// controllers are created and given their table ids before anything is sent, since they are what
// picks the banners up. Send returns the notification it dispatched, so a test can look for its ID
// in the shared model.
class TableNotificationTest : public PopUpsFixture {
protected:
  TableNotificationTest() {
    Table(1, true);
    Table(2, false);
    ids = Bound<NotificationIDModel>();
    a = Controller(1);
    b = Controller(2);
    c = Controller(3);  // no session
  }

  // Each controller sits under a screen node of its own. That parent matters for table 3, whose
  // banner falls back to it because there is no session node.
  RummyNotificationController* Controller(int64_t tableId) {
    engine::GameObject* screen = engine::GameObject::Create("Screen" + std::to_string(tableId));
    auto* controller =
        engine::GameObject::Create("UiTable" + std::to_string(tableId), screen)->AddComponent<RummyNotificationController>();
    controller->Init(tableId);
    return controller;
  }

  // With the default Callback action a banner stays until it is hidden by request, so tests that
  // let no time pass and tests that do can both rely on it.
  Notification Send(int64_t tableId, const std::string& message, NotificationHideAction action = NotificationHideAction::Callback,
                    int32_t priority = 0) {
    Notification n;
    n.Message = message;
    n.ActionType = action;
    n.Priority = priority;
    Bound<SigSendNotification>()->Dispatch(n, tableId);
    return n;
  }
  // "no entry" keeps a table without a record apart from one whose list is empty. Hiding the last
  // id leaves an empty list, whereas hide-all removes the record itself.
  std::vector<std::string> Listed(int64_t tableId) {
    TableNotificationIDList* entry = ids->Find(tableId);
    return entry ? entry->NotificationIDList : std::vector<std::string>{"no entry"};
  }
  static std::string ShownOn(const VantrelGames::NotificationController* controller) {
    return controller->Current() ? controller->Current()->Message : "-";
  }

  std::shared_ptr<NotificationIDModel> ids;
  RummyNotificationController* a = nullptr;
  RummyNotificationController* b = nullptr;
  RummyNotificationController* c = nullptr;
};

TEST_F(TableNotificationTest, ABannerGoesToItsTableOnlyAndOnItsTablesNode) {
  Notification toss = Send(1, "You won the toss");
  EXPECT_EQ(ShownOn(a), "You won the toss");
  EXPECT_EQ(ShownOn(b), "-");
  EXPECT_EQ(Listed(1), std::vector<std::string>{toss.ID});
  EXPECT_EQ(Listed(2), std::vector<std::string>{"no entry"});
  // The parent is the node held by the session, not the controller's own object or screen.
  EXPECT_EQ(a->CurrentBanner()->gameObject()->GetParent(), sessions->_socketValue.At(1)._parentTransform.Get());
  EXPECT_TRUE(a->Current()->CanvasEnabled);

  Send(2, "Waiting for players");
  EXPECT_EQ(b->CurrentBanner()->gameObject()->GetParent(), sessions->_socketValue.At(2)._parentTransform.Get());
  EXPECT_FALSE(b->Current()->CanvasEnabled) << "not the active table";

  Send(3, "Reconnecting");
  EXPECT_EQ(c->CurrentBanner()->gameObject()->GetParent(), c->gameObject()->GetParent()) << "no session";
  EXPECT_EQ(made, (std::vector<std::string>{"UiNotification", "UiNotification", "UiNotification"}));
}

TEST_F(TableNotificationTest, HidingByIdTakesTheIdOutOfTheQueueAndTheList) {
  Notification shown = Send(1, "shown");
  Notification twelve;
  // The ids "12" and "1" overlap on purpose: hiding "1" must match the whole id, since a partial
  // match would take out "12" as well.
  twelve.ID = "12";
  twelve.Message = "twelve";
  twelve.ActionType = NotificationHideAction::Callback;
  Notification one = twelve;
  one.ID = "1";
  one.Message = "one";
  Bound<SigSendNotification>()->Dispatch(twelve, 1);
  Bound<SigSendNotification>()->Dispatch(one, 1);
  EXPECT_EQ(Listed(1), (std::vector<std::string>{shown.ID, "12", "1"}));

  // The id exists, but under table 1, so a request carrying table 2 must leave all three ids in
  // place.
  Bound<SigHideNotification>()->Dispatch("1", 2);
  EXPECT_EQ(Listed(1).size(), 3u) << "another table's request";
  Bound<SigHideNotification>()->Dispatch("", 1);
  Bound<SigHideNotification>()->Dispatch("1", 1);
  EXPECT_EQ(Listed(1), (std::vector<std::string>{shown.ID, "12"}));
  // "shown" holds the screen while "12" and "1" wait behind it; with "1" hidden, one waiting
  // banner is left.
  ASSERT_EQ(a->Queue().size(), 1u) << "the queued banner left the queue";
  EXPECT_EQ(a->Queue()[0].ID, "12");

  // Hide-all: nothing for a table that never sent one; afterwards a new banner makes a new entry.
  Bound<SigHideAllNotificationOfTable>()->Dispatch(2);
  // Still one record, table 1's: clearing table 2 must not create a record for it.
  EXPECT_EQ(ids->_TableNotificationIDLists.size(), 1u);
  Send(2, "two");
  Bound<SigHideAllNotificationOfTable>()->Dispatch(1);
  EXPECT_EQ(Listed(1), std::vector<std::string>{"no entry"});
  EXPECT_EQ(ShownOn(a), "-");
  EXPECT_TRUE(a->Queue().empty());
  EXPECT_EQ(ShownOn(b), "two");
  Notification again = Send(1, "again");
  EXPECT_EQ(Listed(1), std::vector<std::string>{again.ID});
}

TEST_F(TableNotificationTest, TimedOutReplacedAndUnmadeBannersLeaveTheList) {
  // Both ids are listed as soon as they are sent, whichever banner is on screen. Four seconds
  // outlast the Timer banner, whose id goes with it, while the Callback banner stays.
  Notification timed = Send(1, "Your turn", NotificationHideAction::Timer);
  Notification next = Send(1, "Declare now", NotificationHideAction::Callback, 1);
  EXPECT_EQ(Listed(1), (std::vector<std::string>{timed.ID, next.ID}));
  RunFor(4, 0.1);
  EXPECT_EQ(ShownOn(a), "Declare now");
  EXPECT_EQ(Listed(1), std::vector<std::string>{next.ID});

  // The same message again: one banner, under the new id.
  Notification repeat = Send(1, "Declare now");
  EXPECT_EQ(Listed(1), std::vector<std::string>{repeat.ID});
  Bound<SigHideNotification>()->Dispatch(repeat.ID, 1);
  // The record survives with an empty list, because this was a hide by id and not a hide-all.
  EXPECT_EQ(Listed(1), std::vector<std::string>{});

  // No template to make the banner from: logged, and the id does not stay.
  ContentTemplates::SetMaker([](const std::string&) -> engine::GameObject* { return nullptr; });
  // The banner cannot be made, yet the table's record must end up empty instead of keeping an id
  // that nothing on screen could ever release.
  Send(1, "lost");
  EXPECT_TRUE(mLogs.Contains("Could not find : UiNotification"));
  EXPECT_EQ(Listed(1), std::vector<std::string>{});
}

TEST_F(TableNotificationTest, TheManagerFeedsTheControllerOfItsNode) {
  engine::GameObject* node = engine::GameObject::Create("Lobby", nullptr);
  // The node is kept inactive while both components are added and initialised, and is switched on
  // last, so the manager has its table id before the node goes live.
  node->SetActive(false);
  auto* controller = node->AddComponent<RummyNotificationController>();
  controller->Init(0);  // the controller's own routing serves no table here
  auto* manager = node->AddComponent<NotificationManager>();
  manager->Init(2);
  node->SetActive(true);
  Send(2, "Seat reserved");
  EXPECT_EQ(ShownOn(controller), "Seat reserved");
  EXPECT_EQ(ShownOn(b), "Seat reserved") << "the table's own controller takes it too";
  // One send leaves two entries under table 2, matching the two controllers that took the banner.
  EXPECT_EQ(Listed(2).size(), 2u);
}

}  // namespace
}  // namespace popupstest
