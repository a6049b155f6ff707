/*
 * Fills the profile panel from a server record, keeps one panel registered as the visible one, and
 * follows avatar changes while it lives. Init does all the writing and decides at its end between
 * showing the panel and destroying it. The listeners and the edit click come with OnStart and go
 * with OnDestroy, which also frees the registration for a later panel. The table id from the
 * record ties the hide signal, the tournament check and the avatar picker to one table.
 */
#include "game/popups/UiPlayerInfo.h"

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/text/StringExtensions.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiToolkitContent.h"

namespace PelorinGames::Rummy {

using VantrelGames::PlaceholderText;
using VantrelGames::UiItem;
using VantrelGames::Locale::Localization;

engine::Handle<UiPlayerInfo> UiPlayerInfo::_UiPlayerInfo;

namespace {

// Writes through a handle that may be empty: a label the template does not set is skipped, so the
// rest of the panel still fills.
void SetText(const engine::Handle<UiItem>& item, const std::string& text) {
  if (UiItem* label = item.Get()) label->SetText(text);
}

}  // namespace

void UiPlayerInfo::Init(const SM_PLAYER_PROFILE& record) {
  // An empty handle is claimed by this panel. Calling Init again on the registered panel leaves it
  // registered, so it refills and shows instead of counting as a duplicate.
  if (!_UiPlayerInfo) _UiPlayerInfo = this;
  // Another panel is on screen: this one fills itself and goes, without showing.
  const bool duplicate = _UiPlayerInfo.Get() != this;
  mProfile = record;
  // Stored early because the local player lookup and the tournament check below both read
  // mTableId.
  mTableId = record.tableID;
  SetText(_Level, PlaceholderText::Format(Localization::Get("level_info"), {std::to_string(record.level)}));
  const std::string title = VantrelGames::StringExtensions::ToTitleCase(record.title.value_or(""));
  SetText(_RankName, PlaceholderText::Format(Localization::Get("rank_info"), {PlaceholderText::EscapeRichText(title)}));
  SetText(_CashGames, std::to_string(record.totalCashGamesPlayed));
  SetText(_PracticeGames, std::to_string(record.totalFreeGamesPlayed));
  // No experience needed for the next level reads as no progress (never a division by zero).
  const float progress = record.newXP > 0 ? float(record.prevXP) / float(record.newXP) : 0.0f;
  // The bar takes a fraction while the label takes the raw numbers: with prevXP 150 and newXP 600
  // the bar is set to 0.25 and the label reads "150/600".
  if (VantrelGames::UiProgressBar* bar = _NewbieProgressBar.Get()) bar->SetProgress(progress);
  SetText(_NewbieProgress, PlaceholderText::Format("{0}/{1}", {std::to_string(record.prevXP), std::to_string(record.newXP)}));
  if (UiItem* avatar = _Avatar.Get()) {
    // The name comes from the local player's login data, not from the record. If the model, its
    // data or the name is missing, the label is written empty.
    const std::optional<std::string> name =
        mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->userName : std::nullopt;
    avatar->SetText(PlaceholderText::EscapeRichText(name.value_or("")));
    const SM_UPDATE_PLAYER* local = mPlayerModel ? mPlayerModel->GetLocalPlayerData(mTableId) : nullptr;
    // The picture is requested by signal, with the handle of the item that is to receive it.
    // Without local player data for this table no request is made.
    if (local && mSigSetPlayerAvatar) mSigSetPlayerAvatar->Dispatch(local->avatarId, _Avatar, {});
  }
  if (engine::GameObject* divider = _Divider.Get()) divider->SetActive(false);
  // The cash games count was written above, yet the parent object that holds it is switched off,
  // so the number is not seen on this panel.
  if (UiItem* cash = _CashGames.Get())
    if (engine::GameObject* row = cash->gameObject()->GetParent()) row->SetActive(false);
  if (UiItem* edit = mEditBttn.Get()) edit->SetVisibility(!IsTournamentTable());
  if (duplicate) {
    // Destroying the duplicate leaves _UiPlayerInfo alone, because OnDestroy resets it only for
    // the panel that owns it.
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  Show();
}

// A table counts as a tournament only when its start data is known and says so. With no model or
// no entry the answer is false, and the edit button stays visible.
bool UiPlayerInfo::IsTournamentTable() const {
  if (!mGameDataModel) return false;
  const auto start = mGameDataModel->gameStartData.find(mTableId);
  return start != mGameDataModel->gameStartData.end() && start->second.isTournament;
}

void UiPlayerInfo::OnStart() {
  UiBase::OnStart();
  if (mListening) return;
  mListening = true;
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->AddListener(SigHideUserActionPopup::Listener(this, &UiPlayerInfo::OnHideUserActionPopup));
  if (mSigUpdateAvatar)
    mSigUpdateAvatar->AddListener(Networking::SigUpdateAvatar::Listener(this, &UiPlayerInfo::OnUpdateAvatar));
  if (UiItem* edit = mEditBttn.Get())
    edit->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiPlayerInfo::OnClickEdit));
}

void UiPlayerInfo::OnDestroy() {
  // Listeners are removed only if OnStart added them; a panel destroyed before its start skips
  // this block but still reaches the registration check below.
  if (mListening) {
    if (mSigHideUserActionPopup)
      mSigHideUserActionPopup->RemoveListener(SigHideUserActionPopup::Listener(this, &UiPlayerInfo::OnHideUserActionPopup));
    if (mSigUpdateAvatar)
      mSigUpdateAvatar->RemoveListener(Networking::SigUpdateAvatar::Listener(this, &UiPlayerInfo::OnUpdateAvatar));
    if (UiItem* edit = mEditBttn.Get())
      edit->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiPlayerInfo::OnClickEdit));
    mListening = false;
  }
  if (_UiPlayerInfo.Get() == this) _UiPlayerInfo.Reset();
  UiBase::OnDestroy();
}

void UiPlayerInfo::OnHideUserActionPopup(int64_t tableId) {
  // The signal carries a table id, so a popup request for another table leaves this panel open.
  if (tableId == mTableId) Hide();
}

void UiPlayerInfo::OnUpdateAvatar(SM_UPDATE_AVATAR record) {
  // The signal can report any player, but this panel shows only the local one. Without login data
  // there is no id to compare with, so the update is dropped.
  if (!mPlayerModel || !mPlayerModel->initData || record.playerId != mPlayerModel->initData->playerId) return;
  if (mSigSetPlayerAvatar) mSigSetPlayerAvatar->Dispatch(record.avatarId, _Avatar, {});
  if (mPlayerModel->mTablePlayers) {
    // The stored player entry is changed too, so the model agrees with the picture. Using find
    // keeps an unknown table or player from being added as an empty entry.
    const auto table = mPlayerModel->mTablePlayers->find(mTableId);
    if (table != mPlayerModel->mTablePlayers->end()) {
      const auto player = table->second.find(record.playerId);
      if (player != table->second.end()) player->second.avatarId = record.avatarId;
    }
  }
}

void UiPlayerInfo::OnClickEdit(UiItem*) {
  if (mSigLoadAssetFromBundle) {
    // The id is copied into the callback, so the picker gets the table that was current at the
    // click even if mTableId changes before the load finishes.
    const int64_t tableId = mTableId;
    mSigLoadAssetFromBundle->Dispatch(
        kAvatarSelectAssetId, engine::Handle<engine::GameObject>(), false, 1,
        engine::Delegate<void(engine::GameObject*)>::Bind(
            this,
            [tableId](engine::GameObject* node) {
              if (node == nullptr) {
                VantrelGames::VDebug::LogError("The avatar picker for table " + std::to_string(tableId) +
                                                   " could not be made",
                                               VantrelGames::Mask::Game, VantrelGames::Priority::Mid);
                return;
              }
              // The picker places itself on the table through its "Init" operation.
              for (engine::Component* part : node->GetComponents<engine::Component>())
                if (part->HasOperation("Init")) part->CallOperation("Init", std::to_string(tableId));
            },
            "UiPlayerInfo::OnAvatarSelectLoaded"));
  }
  // The panel hides right after the request without waiting for its result; a failed load is only
  // logged and does not bring the panel back.
  Hide();
}

void RegisterPlayerInfoComponent() {
  auto& registry = engine::ComponentRegistry::Instance();
  if (registry.Find("UiPlayerInfo")) return;
  using P = UiPlayerInfo;
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFields();
  // The extra fields sit in a vector rather than a bare braced list because the elements of an
  // initializer list are const and could not be moved from.
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field("_Level", &P::_Level), engine::Field("_RankName", &P::_RankName),
           engine::Field("_NewbieProgress", &P::_NewbieProgress), engine::Field("_CashGames", &P::_CashGames),
           engine::Field("_PracticeGames", &P::_PracticeGames), engine::Field("_Avatar", &P::_Avatar),
           engine::Field("_NewbieProgressBar", &P::_NewbieProgressBar), engine::Field("_Divider", &P::_Divider),
           engine::Field("mEditBttn", &P::mEditBttn)})
    fields.push_back(std::move(field));
  registry.Register<UiPlayerInfo>("UiPlayerInfo", std::move(fields));
}

}  // namespace PelorinGames::Rummy
