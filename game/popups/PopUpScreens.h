#pragma once
// The pop-up screens of a table that its pop-up manager opens and gates: the security shield, the
// report-a-problem form and the best-group advice; the tournament rank list (a screen of the
// tournaments room) is gated the same way and known to the manager only as a screen. Each is a screen
// made from content and kept by the manager; each counts as priority 5 against the table's dialogs.
// What is here is what the manager and the table rely on (the table id, showing, hiding and the
// auto-drop check after the shield and the form); the screens' own contents (the shield's timer, the
// form's fields and upload, the rank rows, the advice's groups) build on these classes.
// Main thread only.
#include <cstdint>

#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

class TablePopUpScreen : public VantrelGames::UiBase {
public:
  // Against the table's dialogs (lower is more important).
  static constexpr int32_t Priority = 5;

  // Binds the screen to the table and shows it.
  virtual void Init(int64_t tableId);
  int64_t TableId() const { return mTableId; }

protected:
  int64_t mTableId = 0;
};

// Hiding hands the table back to its auto-drop check.
class AutoDropCheckingPopUp : public TablePopUpScreen {
public:
  void Hide() override;

private:
  VantrelGames::IOC::InjectSignal<SigCheckAutoDrop> mSigCheckAutoDrop{this};
};

class UiSecurityFeature : public AutoDropCheckingPopUp {};
class UiContactUs : public AutoDropCheckingPopUp {};

// Hides itself when its table's user-action pop-ups are asked to close.
class UiBestGroup : public TablePopUpScreen {
public:
  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnHideUserActionPopup(int64_t tableId);
  VantrelGames::IOC::InjectSignal<SigHideUserActionPopup> mSigHideUserActionPopup{this};
};

}  // namespace PelorinGames::Rummy
