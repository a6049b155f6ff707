/*
 * Keeps one record on screen and the others in a sorted list. SendNotification adds a record and,
 * when nothing is shown, passes to ShowNext, which takes the front one, has its banner made and
 * hands the banner a callback. That callback comes back through OnBannerDone to HideNotification,
 * which destroys the banner, reports its identifier and calls ShowNext again, so the list drains
 * one banner at a time. Because hiding pulls in the next record, whatever must not appear has to
 * leave the list first.
 */
#include "framework/ui/NotificationController.h"

#include <algorithm>
#include <utility>

#include "engine/content/BuiltinResources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/core/VDebug.h"
#include "framework/ui/UiNotification.h"

namespace VantrelGames {

void NotificationController::CreateNotification() {
  auto shape = engine::BuiltinResources::Load<engine::Template>(kTemplateName);
  if (!shape) {
    engine::Log::Error(std::string("Could not find : ") + kTemplateName + " under resources.");
    return;
  }
  engine::GameObject* instance = shape->Instantiate();
  mCurrentUiNotification = instance ? instance->GetComponentInChildren<UiNotification>(true) : nullptr;
}

void NotificationController::OnStart() {
  if (mSigOnGetNotification)
    mSigOnGetNotification->AddListener({this, &NotificationController::SendNotification, "SendNotification"});
  if (mSigClearAllNotfiication) mSigClearAllNotfiication->AddListener({this, &NotificationController::Reset, "Reset"});
}

void NotificationController::OnDestroy() {
  if (mSigOnGetNotification)
    mSigOnGetNotification->RemoveListener({this, &NotificationController::SendNotification, "SendNotification"});
  if (mSigClearAllNotfiication)
    mSigClearAllNotfiication->RemoveListener({this, &NotificationController::Reset, "Reset"});
  BaseBehaviour::OnDestroy();
}

void NotificationController::SendNotification(Notification n) {
  if (!mCurrentNotification) {
    VDebug::Log("no notification currently been shown on screen", Mask::Game, Priority::Low);
  } else if (mCurrentNotification->Message == n.Message) {
    VDebug::Log("same table msg req", Mask::Game, Priority::Low);
    // The shown record lives on under the new identifier and the old one is reported: with "4" on
    // screen, a repeat numbered "7" leads to Gone("4"). This branch returns before the clearing
    // below, so a repeat leaves the queue alone.
    std::string replaced = std::exchange(mCurrentNotification->ID, n.ID);
    Gone(replaced);
    return;
  } else {
    VDebug::Log("not same table msg", Mask::Game, Priority::Low);
  }
  if (n.CanClearOtherNotifications) {
    ClearQueue();
    if (mCurrentNotification) HideNotification(mCurrentNotification->ID);
  }
  if (n.ShowImmediately && mCurrentNotification) {
    // With 0 it goes ahead of larger priorities but behind records already waiting at 0 or less: 0
    // and 3 waiting become 0, this one, 3.
    n.Priority = 0;
    if (UiNotification* banner = mCurrentUiNotification.Get()) banner->HideImmediately();
  }
  mNotificationList.push_back(std::move(n));
  SortQueue();
  if (!mCurrentNotification) ShowNext();
}

void NotificationController::SortQueue() {
  // Stable, so equal priorities keep their order of arrival: 2, 1, 2 becomes 1 and then the two
  // 2s, the earlier one first.
  std::stable_sort(mNotificationList.begin(), mNotificationList.end(),
                   [](const Notification& a, const Notification& b) { return a.Priority < b.Priority; });
}

void NotificationController::ShowNext() {
  if (mNotificationList.empty()) return;
  Notification next = std::move(mNotificationList.front());
  mNotificationList.erase(mNotificationList.begin());
  CreateNotification();
  UiNotification* banner = mCurrentUiNotification.Get();
  if (!banner) {
    // No view to show it in: the banner is dropped.
    Gone(next.ID);
    return;
  }
  // Copied, not moved, as next is still read below, and set before ShowUI so that a banner
  // finishing within that call finds its own identifier current.
  mCurrentNotification = next;
  engine::GameObject* node = banner->gameObject();
  if (engine::GameObject* parent = next.Parent.Get()) node->SetParent(parent);
  node->SetActive(true);
  // The banner may outlive its controller: a gone controller is told nothing.
  banner->ShowUI(next, [self = engine::Handle<NotificationController>(this)](const std::string& id) {
    if (NotificationController* controller = self.Get()) controller->OnBannerDone(id);
  });
}

void NotificationController::OnBannerDone(const std::string& id) { HideNotification(id); }

void NotificationController::HideNotification(const std::string& id) {
  if (!mCurrentNotification || mCurrentNotification->ID != id) {
    // Still waiting: it is not to be shown any more.
    Unqueue(id);
    return;
  }
  mCurrentNotification.reset();
  if (UiNotification* banner = mCurrentUiNotification.Get()) engine::Engine::Current().Destroy(banner->gameObject());
  mCurrentUiNotification.Reset();
  Gone(id);
  ShowNext();
}

void NotificationController::Gone(const std::string& id) {
  // A callback without a target object is called as it stands; one with a target is called only
  // while that target lives.
  if (OnNotificationGone && (!OnNotificationGone.HasTarget() || OnNotificationGone.IsTargetAlive()))
    OnNotificationGone(id);
}

void NotificationController::ClearQueue() {
  // The records move to a local list before anyone is told, so a callback that queues something
  // does not disturb the loop.
  std::vector<Notification> dropped = std::move(mNotificationList);
  mNotificationList.clear();
  for (const Notification& n : dropped) Gone(n.ID);
}

void NotificationController::Unqueue(const std::string& id) {
  auto queued = std::find_if(mNotificationList.begin(), mNotificationList.end(),
                             [&id](const Notification& n) { return n.ID == id; });
  if (queued == mNotificationList.end()) return;
  mNotificationList.erase(queued);
  Gone(id);
}

void NotificationController::ClearNotificationListByID(const std::vector<std::string>& ids) {
  // Queued ones go first, else hiding the shown banner could bring up another one from ids.
  for (const std::string& id : ids) Unqueue(id);
  SortQueue();
  if (mCurrentNotification && std::find(ids.begin(), ids.end(), mCurrentNotification->ID) != ids.end())
    HideNotification(mCurrentNotification->ID);
}

void NotificationController::Reset() {
  ClearQueue();
  if (mCurrentNotification) HideNotification(mCurrentNotification->ID);
}

}  // namespace VantrelGames
