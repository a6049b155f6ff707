/*
 * Who sits here and whose turn it is decide which dot object is active: Init, OnTurnBegin,
 * OnTurnEnd, OnUpdateState and Reset each end in ShowDot. The timer bar has its own path: a notice
 * starts the countdown in OnShowTurnTimer, OnUpdate recolours it as time runs down, and OnBarEmpty
 * hides it. The two meet in mIsTurnBegin, since OnUpdate leaves the colour alone until OnTurnBegin
 * has set it.
 */
#include "game/table/UiPlayerDot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"
#include "framework/ui/UiProgressBar.h"

namespace PelorinGames::Rummy {

using VantrelGames::UiProgressBar;

namespace {
bool OutOfHand(PlayerStatus status) { return status == PlayerStatus::WrongShow || status == PlayerStatus::Dropped; }
}  // namespace

void UiPlayerDot::OnCreate() {
  UiBase::OnCreate();
  ShowBar(false);
  // mListening keeps a repeated OnCreate from adding the listener twice, and lets OnDestroy remove
  // only what was added.
  if (mSigShowTurnTimer && !mListening) {
    mListening = true;
    mSigShowTurnTimer->AddListener(SigShowTurnTimer::Listener(this, &UiPlayerDot::OnShowTurnTimer));
  }
}

void UiPlayerDot::OnDestroy() {
  if (mSigShowTurnTimer && mListening)
    mSigShowTurnTimer->RemoveListener(SigShowTurnTimer::Listener(this, &UiPlayerDot::OnShowTurnTimer));
  mListening = false;
  UiBase::OnDestroy();
}

bool UiPlayerDot::IsActive() const { return gameObject()->activeInHierarchy(); }

void UiPlayerDot::SetParent(engine::Transform* parent) {
  gameObject()->SetParent(parent ? parent->gameObject() : nullptr);
  // Done after the move, as local values are relative to the new parent: the dot lands on the
  // parent's origin at scale 1.
  if (engine::Transform* own = engine::Transform::Of(gameObject())) {
    own->SetLocalPosition({0, 0, 0});
    own->SetLocalScale({1, 1, 1});
  }
}

void UiPlayerDot::ShowDot(engine::GameObject* dot) {
  for (engine::GameObject* each : {_BlackDot.Get(), _BlueDot.Get(), _OrangeDot.Get()})
    if (each) each->SetActive(each == dot);
}

void UiPlayerDot::ShowBar(bool shown) {
  if (UiProgressBar* bar = mUiProgressBar.Get()) bar->gameObject()->SetActive(shown);
}

void UiPlayerDot::PaintBar(TurnColor color) {
  mTurnColor = color;
  UiProgressBar* bar = mUiProgressBar.Get();
  if (!bar) return;
  bar->SetColor(color == TurnColor::GREEN ? mGreenColor : color == TurnColor::ORANGE ? mOrangeColor : mRedColor);
}

void UiPlayerDot::Init(const IPlayerSeat& seat, int64_t tableId) {
  gameObject()->SetActive(true);
  if (UiProgressBar* bar = mUiProgressBar.Get()) bar->SetProgress(0.0f);
  mTableId = tableId;
  mUserId = seat.UserId();
  mSeatId = seat.SeatId();
  mStatus = seat.mPlayerStatus();
  ShowDot(OutOfHand(mStatus) ? _BlackDot.Get() : _BlueDot.Get());
}

void UiPlayerDot::OnShowTurnTimer(int64_t tableId, PlayerTurnData notice) {
  if (tableId != mTableId) return;
  mPlayerTurnData = notice;
  UiProgressBar* bar = mUiProgressBar.Get();
  // A notice for another player of the table stops and empties this bar but leaves its visibility
  // as it was.
  if (notice.userId != mUserId) {
    if (bar) {
      bar->SetEnabled(false);
      bar->SetProgress(0.0f);
    }
    return;
  }
  mGreenColorThreshold = notice.GreenColorThreshold;
  mOrangeColorThreshold = notice.OrangeColorThreshold;
  mTurnTimer = notice.turnTimer;
  ShowBar(true);
  if (!bar) return;
  // Pure red or green, as the bar's own colours stand in for the seat's.
  const bool bonus = notice.turnTimer == TurnTimer::Bonus;
  mTurnColor = bonus ? TurnColor::RED : TurnColor::GREEN;
  bar->SetColor(bonus ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
  const float total = notice.totalTurnTimeSec;
  const float left = notice.turnTimeLeftInSec;
  // Written as negated comparisons so that NaN is refused along with zero and negative times;
  // nothing is divided by a zero total.
  if (!(total > 0) || !(left > 0)) {
    bar->SetEnabled(false);
    bar->SetProgress(0.0f);
    return;
  }
  bar->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UiPlayerDot::OnBarEmpty);
  // Starts at the share of time left and runs to empty in that time: 12 of 30 seconds left gives
  // 0.4 down to 0 over 12 seconds.
  bar->SetProgress(left / total, 0.0f, left);
}

void UiPlayerDot::OnBarEmpty(VantrelGames::UiProgressBarBase*) {
  mTurnTimer = TurnTimer::End;
  ShowBar(false);
}

void UiPlayerDot::OnUpdate() {
  UiBase::OnUpdate();
  const UiProgressBar* bar = mUiProgressBar.Get();
  if (!mIsTurnBegin || !bar) return;
  if (mPlayerTurnData.turnTimer == TurnTimer::Turn) {
    const TurnColor color =
        TurnColorFor(ShownSeconds(bar->GetRemainingSecondsNow()), mGreenColorThreshold, mOrangeColorThreshold);
    // The notice left mTurnColor at GREEN, so its pure green stays until TurnColorFor gives
    // another colour; from then on PaintBar uses the template's colours.
    if (color != mTurnColor) PaintBar(color);
  } else if (mTurnTimer == TurnTimer::Bonus && mTurnColor != TurnColor::RED) {
    PaintBar(TurnColor::RED);
  }
}

void UiPlayerDot::OnTurnBegin() {
  if (mUserId == -1) return;
  ShowDot(_OrangeDot.Get());
  mIsTurnBegin = true;
  ShowBar(true);
}

void UiPlayerDot::OnTurnEnd() {
  if (mUserId != -1) ShowDot(OutOfHand(mStatus) ? _BlackDot.Get() : _BlueDot.Get());
  mIsTurnBegin = false;
  ShowBar(false);
}

void UiPlayerDot::OnUpdateState(PlayerStatus status) {
  if (mUserId == -1) return;
  mStatus = status;
  // Being out of the hand outranks a running turn, so a player who drops in mid-turn turns black
  // at once.
  ShowDot(OutOfHand(status) ? _BlackDot.Get() : mIsTurnBegin ? _OrangeDot.Get() : _BlueDot.Get());
}

void UiPlayerDot::Reset() {
  ShowDot(_BlackDot.Get());
  mUserId = -1;
  mIsTurnBegin = false;
  ShowBar(false);
}

}  // namespace PelorinGames::Rummy
