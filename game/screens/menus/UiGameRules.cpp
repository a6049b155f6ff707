/*
 * Shows the rules text that matches a table's variant and reports when the panel opens and is
 * destroyed. Init takes the variant from the game-start data, picks a header key and a text key,
 * and writes their localised texts into the two items. Only the Pool case also consults the
 * table's session.
 */
#include "game/screens/menus/UiGameRules.h"

#include "framework/localisation/Localization.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;

namespace {
constexpr int32_t kSixtyOnePool = 61;
}

void UiGameRules::Init(int64_t tableid) {
  Show();
  // Set before the opening event, which carries mTableID.
  mTableID = tableid;
  Analytics(AnalyticEvent::Game_Rules_Opened);
  // A table without game-start data keeps None and ends in the default case below.
  GameVariant variant = GameVariant::None;
  if (mGameDataModel) {
    const auto start = mGameDataModel->gameStartData.find(tableid);
    if (start != mGameDataModel->gameStartData.end()) variant = start->second.gameVariant;
  }
  const char* header = nullptr;
  const char* text = nullptr;
  switch (variant) {
    case GameVariant::Points:
      header = "rules_header_points_rummy", text = "rules_text_points_rummy";
      break;
    case GameVariant::Pool: {
      const Networking::SocketModelBase* session =
          mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableid) : nullptr;
      // Without a session or table detail the ordinary pool rules are used, as they are for a pool
      // of 101.
      const bool sixtyOne = session && session->_TableDetail && session->_TableDetail->poolPoints == kSixtyOnePool;
      header = "rules_header_pool_rummy", text = sixtyOne ? "rules_text_61pool_rummy" : "rules_text_pool_rummy";
      break;
    }
    case GameVariant::Deal:
      header = "rules_header_deals_rummy", text = "rules_text_deals_rummy";
      break;
    case GameVariant::Deal_SnG:
      header = "rules_header_SNG_rummy", text = "rules_text_SNG_rummy";
      break;
    case GameVariant::KNOCK_OUT:
      header = "rules_header_KnockOut_rummy", text = "rules_text_KnockOut_rummy";
      break;
    default:
      // The panel is already visible and its opening recorded; the header and text keep what they
      // held before. Past this switch both keys are set.
      return;
  }
  if (VantrelGames::UiItem* item = _Header.Get()) item->SetText(Localization::Get(header));
  if (VantrelGames::UiItem* item = _RulesText.Get()) item->SetText(Localization::Get(text));
}

void UiGameRules::Analytics(AnalyticEvent event) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(event, mTableID, std::nullopt);
}

void UiGameRules::OnStart() {
  // Not the screen base's start step, which shows the screen: only Init shows this panel.
  if (mListening || !mSigHideUserActionPopup) return;
  mSigHideUserActionPopup->AddListener(SigHideUserActionPopup::Listener(this, &UiGameRules::OnHideUserActionPopup));
  mListening = true;
}

void UiGameRules::OnDestroy() {
  if (mListening && mSigHideUserActionPopup)
    mSigHideUserActionPopup->RemoveListener(SigHideUserActionPopup::Listener(this, &UiGameRules::OnHideUserActionPopup));
  mListening = false;
  // Hiding the panel records nothing; the closing event is sent only here.
  Analytics(AnalyticEvent::Game_Rules_Closed);
  UiBase::OnDestroy();
}

void UiGameRules::OnHideUserActionPopup(int64_t tableId) {
  // The signal carries a table id, so a panel ignores it when it is meant for another table.
  if (tableId == mTableID) Hide();
}

}  // namespace PelorinGames::Rummy
