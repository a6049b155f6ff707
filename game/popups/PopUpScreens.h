#pragma once
// The pop-up screens of a table that its pop-up manager opens and gates: the security shield
// (UiSecurityFeature.h), the report-a-problem form (seen here as ContactUsScreen; the form itself is
// built with the table's menus) and the best-group advice (the table's tips); the
// tournament rank list (a screen of the tournaments room) is gated the same way and known to the
// manager only as a screen. Each is a screen made from content and kept by the manager; each counts
// as priority 5 against the table's dialogs. What is here is what the manager and the table rely on
// (the table id, showing, hiding and the auto-drop check after the shield and the form).
// Main thread only.
#include <cstdint>

#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiMenu.h"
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

// The report-a-problem form as its table's pop-up manager sees it: made from "contactus", kept, and
// given the table id at every opening. Its hiding hands the table back to the auto-drop check.
class ContactUsScreen : public VantrelGames::UiMenu {
public:
  static constexpr int32_t Priority = TablePopUpScreen::Priority;

  // Binds the form to the table, resets it and shows it.
  virtual void Init(int64_t tableID) = 0;
};


}  // namespace PelorinGames::Rummy
