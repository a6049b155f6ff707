#pragma once
// The listening half of a table's banner routing, shared by RummyNotificationController (which is
// the framework controller) and NotificationManager (which feeds one): the three banner signals,
// taken only for this table while the component is active, handed to TableBannerRoute; and the
// controller's gone notices, which take ids out of the table's list. `Base` is the component class
// the routing sits on. Main thread only.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/NotificationController.h"
#include "game/popups/NotificationIDModel.h"
#include "game/popups/TableBannerRoute.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

template <class Base>
class TableBannerRouting : public Base {
public:
  void Init(int64_t tableId) { mTableID = tableId; }
  int64_t TableId() const { return mTableID; }

  void OnEnable() override {
    Base::OnEnable();
    Listen(true);
    if (VantrelGames::NotificationController* controller = Controller())
      controller->OnNotificationGone = VantrelGames::NotificationController::GoneCallback(this, &TableBannerRouting::OnGone);
  }
  void OnDisable() override {
    Listen(false);
    Base::OnDisable();
  }

  void OnSigSendNotification(VantrelGames::Notification notification, int64_t tableId) {
    if (tableId == mTableID) Route().Send(std::move(notification));
  }
  void OnSigHideNotification(std::string id, int64_t tableId) {
    if (!id.empty() && tableId == mTableID) Route().Hide(id);
  }
  void OnSigHideAllNotificationofTable(int64_t tableId) {
    if (tableId == mTableID) Route().HideAll();
  }

protected:
  // The framework controller the banners go to.
  virtual VantrelGames::NotificationController* Controller() = 0;

private:
  TableBannerRoute Route() {
    engine::GameObject* parent = this->gameObject()->GetParent();
    return TableBannerRoute{mTableID, mNotificationIDModel.Get(), mSocketDataModel.Get(), Controller(), parent};
  }
  void OnGone(const std::string& id) { Route().Gone(id); }

  void Listen(bool add) {
    if (add == mListening) return;
    mListening = add;
    Wire(mSigSendNotification, typename SigSendNotification::Listener(this, &TableBannerRouting::OnSigSendNotification), add);
    Wire(mSigHideNotification, typename SigHideNotification::Listener(this, &TableBannerRouting::OnSigHideNotification), add);
    Wire(mSigHideAllNotificationOfTable,
         typename SigHideAllNotificationOfTable::Listener(this, &TableBannerRouting::OnSigHideAllNotificationofTable), add);
  }
  template <class S, class L>
  static void Wire(S& signal, const L& listener, bool add) {
    if (!signal) return;
    if (add)
      signal->AddListener(listener);
    else
      signal->RemoveListener(listener);
  }

  VantrelGames::IOC::InjectSignal<SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<SigHideNotification> mSigHideNotification{this};
  VantrelGames::IOC::InjectSignal<SigHideAllNotificationOfTable> mSigHideAllNotificationOfTable{this};
  VantrelGames::IOC::InjectModel<NotificationIDModel> mNotificationIDModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  int64_t mTableID = 0;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
