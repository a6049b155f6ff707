#pragma once
// One tab of the multi-table bar: a miniature of its table with the name or variant, the entry fee,
// a dot per seat showing whose turn runs and, when the local player's turn runs at a table in the
// background, a pulsing glow and a countdown whose colour follows the seat's thresholds. A click
// brings its table to the front (SigSwitchTab). A tab is unused (table id -1) until the bar gives it
// a table with Init; it listens to its table's signals while it is enabled.
//
// The countdown's digits are written only when the shown whole second changes, so a frame whose
// shown seconds do not change does no allocation. Names and server texts reach the labels escaped.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/core/PlayerTurnData.h"
#include "game/core/SessionModels.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/UiPlayer.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine
namespace VantrelGames {
class UiProgressBar;
class UiProgressBarBase;
}  // namespace VantrelGames

namespace PelorinGames::Rummy {

class UiOpponentPlayerSeat;
class UiPlayerDot;

class UIAddGameItem : public VantrelGames::UiItem {
public:
  // Tab sizes, front and background.
  static constexpr float kCurrentWidth = 180, kCurrentHeight = 106, kOtherWidth = 175, kOtherHeight = 100;

  VantrelGames::IOC::InjectSignal<SigSwitchTab> mSigSwitchTab{this};
  VantrelGames::IOC::InjectSignal<SigOnPlayerStatusUpdate> mSigOnPlayerStatusUpdate{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdateTable> mSigUpdateTable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewGame> mSigBeginNewGame{this};
  VantrelGames::IOC::InjectSignal<SigOnTotalPlayersIntheTable> mSigOnTotalPlayersIntheTable{this};
  VantrelGames::IOC::InjectSignal<Networking::SigBeginNewDeal> mSigBeginNewDeal{this};
  VantrelGames::IOC::InjectSignal<Networking::SigGameOver> mSigGameOver{this};
  VantrelGames::IOC::InjectSignal<Networking::SigLoginSuccess> mSigLoginSuccess{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<Networking::SigResetTable> mResetTable{this};
  VantrelGames::IOC::InjectSignal<SigShowTurnTimer> mSigShowTurnTimer{this};
  VantrelGames::IOC::InjectSignal<SigResetTournamentIdForAddGameItem> mSigResetTournamentIdForAddGameItem{this};
  VantrelGames::IOC::InjectSignal<SigHangleUiOnDisconnectOrConnect> mSigHangleUiOnDisconnectOrConnect{this};
  VantrelGames::IOC::InjectSignal<Networking::SigTournamentInfo> mSigTournamentInfo{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};
  VantrelGames::IOC::InjectSignal<SigLoadResultsScreen> mSigLoadResultsScreen{this};

  engine::Color mGreenColor = Rgb(112, 205, 3);
  engine::Color mOrangeColor = Rgb(238, 142, 52);
  engine::Color mRedColor = Rgb(255, 0, 0);
  float mGreenColorThreshold = 0;
  float mOrangeColorThreshold = 0;
  TurnColor mTurnColor = TurnColor::None;
  TurnTimer mTurnTimer = TurnTimer::End;

  // Set in the template.
  engine::Handle<VantrelGames::UiItem> mGlowTableImage;
  engine::Handle<engine::GameObject> mCurrentTableBar;
  engine::Handle<VantrelGames::UiItem> mTableMessageText, mEntryFeeText;
  engine::Handle<engine::RectTransform> mTableRect;
  engine::Handle<VantrelGames::UiItem> mRuppeIcon, mTimeText;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  engine::Handle<engine::CanvasGroup> mLocalPlayerTimerObject;
  std::vector<engine::Handle<UiPlayerDot>> mPlayerDotList;
  std::vector<engine::Handle<UiOpponentPlayerSeat>> mUiOpponentPlayerSeats;
  std::vector<engine::Handle<UiPlayerDot>> mActivePlayers;
  float mFadeAlphaValue = 0.5f;
  float mFadeDuration = 1.0f;
  // The currency icon's look for cash and practice tables (no picture files ship: the glyph shown).
  std::string _CashSprite = "Rs";
  std::string _CoinSprite = "C";
  // The table picture and its tint at the front and in the background.
  engine::Handle<engine::Image> _TableImage;
  engine::Color _ActiveSprite = Rgb(28, 94, 58);
  engine::Color _InActiveSprite = Rgb(22, 48, 36);

  int64_t mTableid = -1;
  int64_t mTournamentId = 0;
  bool mIsCurrentTable = false;
  std::string mTableName;
  std::optional<SM_UPDATE_TABLE> mTableData;
  int64_t mCurrentPlayerTurn = -1;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void Init(int64_t tableId);
  void SetCurrentTable();
  void SetOtherTable();
  void UpdateTableStatus();
  void ResetData(bool setasfirstsibling);
  void StopAlertAnim();
  void SetTimerColor(TurnColor turnColor);
  void StartLocalPlayerTimer(float turnTime, float timeLeft);
  void OnTimerEnds(VantrelGames::UiProgressBarBase* bar);
  void OnSwitchTableBtnClicked(VantrelGames::UiItem* item);

  // The countdown group is shown (alpha 1).
  bool IsCountdownShown() const;
  // The whole seconds the countdown shows; -1 before it shows any.
  int32_t ShownSeconds() const { return mShownSeconds; }

private:
  void SetTableInfo(SM_UPDATE_TABLE record);
  void OnUpdatePlayers(std::vector<engine::Handle<UiPlayer>> players, int64_t tableId);
  void OnPlayerStatusUpdate(int64_t tableId, engine::Handle<IPlayerSeat> seat);
  void SetPlayerTurnBonusAndDeclarationTime(int64_t tableId, PlayerTurnData data);
  void TabSwitched(int64_t tableId, bool isButtonToggle);
  void OnBeginNewGame(SM_BEGIN_NEW_GAME record);
  void OnBeginNewDeal(SM_BEGIN_NEW_DEAL record);
  void OnGameOver(int64_t tableId);
  void OnResultScreenLoaded(Node, std::shared_ptr<ResultScreenParameters>,
                            engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t tableId);
  void OnResetTable(int64_t tableId);
  void OnLoginSuccess(SM_LOGIN_SUCCESS record);
  void OnTournamentInfoReceived(SM_TOURNAMENT_INFO record);
  void ResetTournamentId(int64_t tableId);
  void OnDisconnectOrReconnect(int64_t tableId, bool connected);

  static std::string PlaceholderTextEscaped(const std::string& text);
  void SetCountdownShown(bool shown);
  void SetGlowShown(bool shown);
  void SetMessageShown(bool shown);
  void SetSize(float width, float height);
  void EndEveryTurn();
  UiPlayerDot* LocalDot() const;
  UiPlayerDot* DotOf(int64_t userId) const;
  const Networking::SocketModelBase* Session() const;
  void AddListeners();
  void RemoveListeners();

  engine::Tween mGlowPulse;
  int32_t mShownSeconds = -1;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
