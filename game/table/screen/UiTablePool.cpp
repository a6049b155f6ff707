/*
 * Adds two things to the pool-and-deal table: a lazily loaded overlay and a pop-up requested at
 * most once per table object. Table updates and waiting signals lead to the pop-up check, while
 * new deals and scoreboard results make sure the overlay is loaded. The load finishes in a
 * callback, which keeps the first overlay and destroys later ones. The base handler runs before
 * the overlay work but after the pop-up check.
 */
#include "game/table/screen/UiTablePool.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "game/core/GameUtilities.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/overlays/UiSplitScreen.h"

namespace PelorinGames::Rummy {

using VantrelGames::Priority;
using VantrelGames::VDebug;

void UiTablePool::OnCreate() {
  UiTablePoolAndDeal::OnCreate();
  // Seat totals and the scoreboard start from this value, so deals of 20 and 35 show as 55.
  mInitialScoreValue = 0;
}

void UiTablePool::OnUpdateTableInfo(const SM_UPDATE_TABLE& record) {
  // The pop-up is asked for before the table takes the update.
  Load61PopUp(record);
  UiTablePoolAndDeal::OnUpdateTableInfo(record);
}

void UiTablePool::OnWaitingPlayers(int64_t tableId) {
  const Networking::SocketModelBase* session = Session();
  // The waiting signal carries only a table id, so the details come from the session.
  if (session != nullptr && session->_TableDetail) Load61PopUp(*session->_TableDetail);
  UiTablePoolAndDeal::OnWaitingPlayers(tableId);
}

void UiTablePool::OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) {
  UiTablePoolAndDeal::OnBeginNewDeal(record);
  // A live overlay is given the table again at once; otherwise the load's callback does it.
  if (UiSplitScreen* split = mUiSplitScreen.Get())
    split->Init(mTableID());
  else
    LoadSplitScreen();
}

void UiTablePool::OnScoreBoardResult(const SM_SCOREBOARD_RESULT& record) {
  UiTablePoolAndDeal::OnScoreBoardResult(record);
  if (!mUiSplitScreen) LoadSplitScreen();
}

// ---- the split overlay ----

void UiTablePool::LoadSplitScreen() {
  if (!mSigLoadAssetFromBundle) return;
  // The handle stays empty until the callback runs, so a second trigger in the meantime can start
  // another load. The callback copes with the duplicate.
  mSigLoadAssetFromBundle->Dispatch(kSplitScreenTemplate, engine::Handle<engine::GameObject>(), false, 1,
                                    engine::Delegate<void(engine::GameObject*)>::Bind(
                                        this, [this](engine::GameObject* node) { OnSplitScreenLoaded(node); },
                                        "UiTablePool::OnSplitScreenLoaded"));
}

void UiTablePool::OnSplitScreenLoaded(engine::GameObject* node) {
  if (node == nullptr) return;  // the next deal or result loads again
  UiSplitScreen* split = node->GetComponent<UiSplitScreen>();
  // A duplicate is destroyed silently; only a template without the component is logged.
  if (mUiSplitScreen || split == nullptr) {
    if (split == nullptr)
      VDebug::LogException(fmt::format("Table {0}: the \"{1}\" template has no split overlay", mTableID(),
                                       kSplitScreenTemplate),
                           Priority::High);
    engine::Engine::Current().Destroy(node);
    return;
  }
  node->SetName(kSplitScreenTemplate);
  node->SetParent(gameObject());
  mUiSplitScreen = split;
  split->Init(mTableID());
}

// ---- the 61-point pop-up ----

void UiTablePool::Load61PopUp(const SM_UPDATE_TABLE& record) {
  // A true value from Is61PoolPopUpShow suppresses the pop-up, since it is the setting behind the
  // "don't show" box. With poolPoints 61 and no game running it is due; with 101 it is not.
  const bool due = static_cast<GameVariant>(record.gameVariant) == GameVariant::Pool && record.poolPoints == 61 &&
                   !is61PoolInfoShown && !GameUtilities::Is61PoolPopUpShow() && !record.isGameInProgress;
  if (!due) return;
  // Set before the request, so an update followed by a waiting signal asks only once.
  is61PoolInfoShown = true;
  RequestInfoPopUp("msg_61pool", "header_61pool", [this](engine::Handle<UiRummyDialogBox> box) { On61InfoPopUpShown(box); });
}

void UiTablePool::On61InfoPopUpShown(engine::Handle<UiRummyDialogBox> box) {
  OfferDontShowAgain(box, &GameUtilities::SetIs61PoolPopUpShow);
  if (UiRummyDialogBox* shown = box.Get()) shown->AlignText(engine::TextAnchor::MiddleLeft);
}

}  // namespace PelorinGames::Rummy
