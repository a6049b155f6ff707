#pragma once
// The security-shield panel the top bar's shield icon opens through the table's pop-up manager: it
// shows over its table for `duration` seconds (5 unless its template says otherwise) while a bar
// empties, then hides and hands the table back to its auto-drop check. Opening it again while it is
// open restarts the bar without showing it again. Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiProgressBar.h"
#include "game/popups/PopUpScreens.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiSecurityFeature : public AutoDropCheckingPopUp {
public:
  float duration = 5.0f;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};

  void OnCreate() override;
  // Stores the table, shows the panel over it unless it is already open, and (re)starts the bar.
  void Init(int64_t tableId) override;
  void StartTimer();

private:
  void OnBarEmpty(VantrelGames::UiProgressBarBase* bar);
  bool IsOpen() const;
};

}  // namespace PelorinGames::Rummy
