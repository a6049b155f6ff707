#pragma once
// The score indicator of the local hand: while the player arranges the hand it shows the points the
// arrangement would count against the player ("Total Score : " and 0 to 80) and up to four check
// marks for the building blocks of a valid declaration (a pure sequence, a second sequence, then
// sets). The bulb opens and closes its panel; a tap anywhere else closes it.
//
// The table loads it by name ("scoremenu") when its start data asks for the indicator, hands it the
// hand's groups whenever they are laid out or validated again (UpdateData) and resets it at each new
// deal. Groups whose points no longer count (every pure sequence; the impure ones once a pure one
// stands; the sets once two sequences, one of them pure, stand) are told to show their name only and
// count 0. The menu shows only while the game runs (or, in the declaration phase, until the result
// screen comes), while the local player is active or away, and while the hand has two groups or
// more. It acts on its own table only. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/core/TableStates.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/overlays/TableOverlay.h"

namespace PelorinGames::Rummy {

class UiGroupElements;

class UiScoreMenu : public ScoreMenuOverlay {
public:
  // The most check marks lit: a pure sequence, a second sequence and sets.
  static constexpr int32_t kMaxCheckMarks = 4;
  // The points shown when no group counts yet, and the most ever shown.
  static constexpr int32_t kMaxShownScore = 80;

  VantrelGames::IOC::InjectSignal<SigOnLocalPlayerStatusUpdate> mSigOnLocalPlayerStatusUpdate{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<SigLoadResultsScreen> mSigLoadResultsScreen{this};
  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};

  // From the template; the panel and the bulb may be absent.
  engine::Handle<VantrelGames::UiItem> mMenuPanel;
  std::vector<engine::Handle<VantrelGames::UiItem>> mScoreCheckSprites;
  engine::Handle<VantrelGames::UiItem> mTotalScoreText;
  engine::Handle<VantrelGames::UiItem> mBulbBttn;
  engine::Handle<engine::GameObject> mScoreMenuBg;

  // The counts of the last UpdateData: pure sequences, impure sequences, sets, and the total.
  int32_t mPureSeqCount = 0;
  int32_t mSeqCount = 0;
  int32_t mSetCount = 0;
  int32_t mTotalScore = 0;
  // Check marks lit.
  int32_t checkcount = 0;
  // Groups in the hand.
  int32_t mGroupCounts = 0;
  // A result screen was loaded for the table in this deal.
  bool isResultScreenLoaded = false;

  UiScoreMenu();

  void OnCreate() override;
  // Shown by the screen base, then hidden until the hand asks for it; listens from here on.
  void OnStart() override;
  // A tap that selects neither the menu's background nor the bulb closes the panel. Checked after
  // every update of the frame, so that the event system has moved the selection for this press.
  void OnLateUpdate() override;
  void OnDestroy() override;

  // Stores the table, clears the lit marks; the canvas sorts on its own and draws on the shown table only.
  void Init(int64_t tableId) override;
  // Recounts the groups, tells the counted ones to show their name only, and redraws.
  void UpdateData(const std::vector<engine::Handle<UiGroupElements>>& groups) override;
  // A new deal: panel and menu hidden, counts zeroed, no result screen loaded.
  void Reset() override;
  // Hides the panel (a template's close button may name it).
  void HideMenuPanel(VantrelGames::UiItem* widget = nullptr);

  // Shows the menu exactly when the state, the local player's status and the hand allow it.
  void SetUi(GameStateEnum state, PlayerStatus status);
  // The total line and the check marks from the stored counts.
  void ShowScoreUi();
  // The points the total line shows for the stored counts.
  int32_t ShownScore() const;
  bool IsShown() const;
  bool IsMenuPanelShown() const;

private:
  void ManageGroupsScoreVisibility(const std::vector<engine::Handle<UiGroupElements>>& groups) const;
  void OnBulbBttnClick(VantrelGames::UiItem* item);
  void OnLocalPlayerStatusUpdate(int64_t tableId);
  void OnChangeGameState(int64_t tableId, GameStateEnum state);
  void OnLoadResultScreen(Node parent, std::shared_ptr<ResultScreenParameters> parameters,
                          engine::Delegate<void(engine::Handle<UiResultScreenBase>)> loaded, int64_t tableId);
  void SetUiFromSession();
  const Networking::SocketModelBase* Session() const;
  void Listen(bool add);

  bool mListening = false;
};

// Names the score menu's component and fields for templates; once, before content loads.
void RegisterScoreMenuComponent();

}  // namespace PelorinGames::Rummy
