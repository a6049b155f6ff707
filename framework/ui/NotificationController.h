#pragma once
// Shows banners one at a time: a queue ordered by priority (smaller first), a request whose message
// is already on screen dropped (the shown banner takes its identifier), clearing the queue or
// cutting the shown banner short on request, and hiding by identifier. A hidden banner's node is
// destroyed and the next queued one shown at once. Hiding an identifier that is still queued takes
// it out of the queue. From its first frame it listens to `SigOnGetNotification` (as
// `SendNotification`) and `SigClearAllNotfiication` (as `Reset`), both bound by the game's
// bindings, and stops listening when destroyed.
// Whoever keeps identifiers of its banners (a table's id list) learns through
// `OnNotificationGone` of every identifier that is neither shown nor queued any more, whatever the
// cause: hidden, timed out, cleared, or replaced by a repeat. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/Signal.h"
#include "framework/ui/Notification.h"

namespace VantrelGames {

class UiNotification;

// A banner to queue.
class SigOnGetNotification : public IOC::Signal<Notification> {};
// Empty the queue and hide the shown banner.
class SigClearAllNotfiication : public IOC::Signal<> {};

class NotificationController : public BaseBehaviour {
public:
  static constexpr const char* kTemplateName = "PfUiNotification";
  using GoneCallback = engine::Delegate<void(const std::string&)>;

  // Called with each identifier that leaves the controller; skipped when its target has gone.
  GoneCallback OnNotificationGone;

  void SendNotification(Notification n);
  // Hides the shown banner with this identifier, or takes a queued one out of the queue.
  void HideNotification(const std::string& id);
  void ClearNotificationListByID(const std::vector<std::string>& ids);
  // Empties the queue and hides the shown banner.
  void Reset();

  const std::vector<Notification>& Queue() const { return mNotificationList; }
  const Notification* Current() const { return mCurrentNotification ? &*mCurrentNotification : nullptr; }
  UiNotification* CurrentBanner() const { return mCurrentUiNotification.Get(); }

  void OnStart() override;
  void OnDestroy() override;

protected:
  // Makes the banner into mCurrentUiNotification: a copy of the template at the scene root.
  virtual void CreateNotification();

  engine::Handle<UiNotification> mCurrentUiNotification;
  IOC::InjectSignal<SigOnGetNotification> mSigOnGetNotification{this};
  IOC::InjectSignal<SigClearAllNotfiication> mSigClearAllNotfiication{this};

private:
  void ShowNext();
  void SortQueue();
  // Takes the first queued record with this identifier out of the queue.
  void Unqueue(const std::string& id);
  void OnBannerDone(const std::string& id);
  void Gone(const std::string& id);
  void ClearQueue();

  std::vector<Notification> mNotificationList;
  std::optional<Notification> mCurrentNotification;
};

}  // namespace VantrelGames
