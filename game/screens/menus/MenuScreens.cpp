/*
 * Registers the components of the table menus by name, each with the list of members that the
 * registry is to know. RegisterMenuScreens is the entry point: it runs the two groups defined
 * here, settings and information panels, and calls the registration functions that other headers
 * declare. The groups here build a field list by joining the framework's base fields with the
 * component's own, then hand it to RegisterOnce, which leaves a name alone if the registry already
 * holds it. What lasts is kept in the ComponentRegistry singleton; this code holds no state of its
 * own.
 */
#include "game/screens/menus/MenuScreens.h"

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/screens/menus/UiContactUs.h"
#include "game/screens/menus/UiDCSettings.h"
#include "game/screens/menus/UiGameInfoPanels.h"
#include "game/screens/menus/UiGameRules.h"
#include "game/screens/menus/UiLastGameToggle.h"
#include "game/screens/menus/UiRummyDebugInfo.h"
#include "game/screens/menus/UiSetting.h"

namespace PelorinGames::Rummy {

namespace {

// Registers T under the name unless the registry already finds that name, so a repeated call
// changes nothing and the first field list stays in force. The caller builds the list before the
// check, so a skipped registration simply drops it.
template <class T>
void RegisterOnce(const char* name, std::vector<engine::FieldInfo> fields) {
  auto& registry = engine::ComponentRegistry::Instance();
  // The check goes by name alone, not by type. A second component under a name already taken would
  // be skipped without a message, so each new entry needs a name of its own.
  if (!registry.Find(name)) registry.Register<T>(name, std::move(fields));
}

// Appends the second list to the first and keeps the order of both. The parameters are taken by
// value, so the entries can be moved out without touching the caller's lists. Duplicates are not
// filtered: a field listed in both parts would appear twice.
std::vector<engine::FieldInfo> Join(std::vector<engine::FieldInfo> a, std::vector<engine::FieldInfo> b) {
  for (engine::FieldInfo& field : b) a.push_back(std::move(field));
  return a;
}

// Builds the field list of a game-information panel. T must have the ten members named below,
// whether its own or inherited; a panel that lacks one does not compile.
template <class T>
std::vector<engine::FieldInfo> GameInfoFields(std::vector<engine::FieldInfo> own) {
  // The inner Join puts the shared ten after the screen's base fields, and the outer one adds the
  // panel's own at the end. UiGameInfoTournament, with five of its own, thus gets its base fields
  // plus fifteen.
  return Join(Join(VantrelGames::ScreenFieldsOf<T>(),
                   {engine::Field<T>("mGameType", &T::mGameType), engine::Field<T>("mGameVariant", &T::mGameVariant),
                    engine::Field<T>("mTableId", &T::mTableId), engine::Field<T>("mDropPoints", &T::mDropPoints),
                    engine::Field<T>("mEntryFee", &T::mEntryFee), engine::Field<T>("mNumOfDecks", &T::mNumOfDecks),
                    engine::Field<T>("mTurnTime", &T::mTurnTime), engine::Field<T>("mBonusTime", &T::mBonusTime),
                    engine::Field<T>("mGameId", &T::mGameId), engine::Field<T>("mHandId", &T::mHandId)}),
              std::move(own));
}

void RegisterSettingsMenu() {
  using S = UiSetting;
  // The toggle is a list item, not a screen, so its base fields come from ItemFieldsOf; UiSetting
  // below takes ScreenFieldsOf.
  RegisterOnce<UiLastGameToggle>(
      "UiLastGameToggle",
      Join(VantrelGames::ItemFieldsOf<UiLastGameToggle>(),
           {engine::Field<UiLastGameToggle>("_OnGroup", &UiLastGameToggle::_OnGroup),
            engine::Field<UiLastGameToggle>("_OffGroup", &UiLastGameToggle::_OffGroup),
            engine::Field<UiLastGameToggle>("childObjects", &UiLastGameToggle::childObjects),
            engine::Field<UiLastGameToggle>("LastGametext", &UiLastGameToggle::LastGametext),
            engine::Field<UiLastGameToggle>("_Activecolor", &UiLastGameToggle::_Activecolor),
            engine::Field<UiLastGameToggle>("_Deactivecolor", &UiLastGameToggle::_Deactivecolor)}));
  // Each string repeats its member's spelling, the triple t of mGameSetttings included. The
  // compiler checks the member pointer but not the string, so a rename has to change both.
  RegisterOnce<UiSetting>(
      "UiSetting",
      Join(VantrelGames::ScreenFieldsOf<S>(),
           {engine::Field<S>("mSFXToggle", &S::mSFXToggle), engine::Field<S>("mVibrateToggle", &S::mVibrateToggle),
            engine::Field<S>("mLastGameToggle", &S::mLastGameToggle),
            engine::Field<S>("mLastGameContainer", &S::mLastGameContainer),
            engine::Field<S>("mGameDetailsToggle", &S::mGameDetailsToggle),
            engine::Field<S>("mGameSettingsToggle", &S::mGameSettingsToggle),
            engine::Field<S>("mAutoSortToggle", &S::mAutoSortToggle), engine::Field<S>("mGameDetails", &S::mGameDetails),
            engine::Field<S>("mGameSetttings", &S::mGameSetttings), engine::Field<S>("mGameInfo", &S::mGameInfo),
            engine::Field<S>("mGameDetailsContainer", &S::mGameDetailsContainer),
            engine::Field<S>("mGameSettingsContainer", &S::mGameSettingsContainer),
            engine::Field<S>("mContentBox", &S::mContentBox), engine::Field<S>("mDCSettingItem", &S::mDCSettingItem),
            engine::Field<S>("mVibrationTogglePSApp", &S::mVibrationTogglePSApp),
            engine::Field<S>("mSFXTogglePSApp", &S::mSFXTogglePSApp), engine::Field<S>("mInGameTips", &S::mInGameTips),
            engine::Field<S>("mBestGroup", &S::mBestGroup), engine::Field<S>("mInGameTipsToggle", &S::mInGameTipsToggle),
            engine::Field<S>("mBestGroupToggle", &S::mBestGroupToggle),
            engine::Field<S>("mLastDealOption", &S::mLastDealOption),
            engine::Field<S>("mContactUsBtn", &S::mContactUsBtn), engine::Field<S>("mGameInfoBtn", &S::mGameInfoBtn),
            engine::Field<S>("mGameRulesBtn", &S::mGameRulesBtn), engine::Field<S>("mDCSettingsBtn", &S::mDCSettingsBtn),
            engine::Field<S>("mLastDealBtn", &S::mLastDealBtn), engine::Field<S>("mAnimator", &S::mAnimator),
            engine::Field<S>("mEnableAnimation", &S::mEnableAnimation)}));
}

void RegisterGameInfoPanels() {
  // UiFieldItem adds no fields to those of its item base, so no Join is needed.
  RegisterOnce<UiFieldItem>("UiFieldItem", VantrelGames::ItemFieldsOf<UiFieldItem>());
  using P = UiGameInfoPointsPoolDealCashPractice;
  // One component serves the points, pool, deal, cash and practice games, so it carries fields
  // that apply to only some of them, such as the point value and the number of deals.
  RegisterOnce<P>("UiGameInfoPointsPoolDealCashPractice",
                  GameInfoFields<P>({engine::Field<P>("mPointsValue", &P::mPointsValue),
                                     engine::Field<P>("mDeals", &P::mDeals),
                                     engine::Field<P>("mNumOfSeats", &P::mNumOfSeats),
                                     engine::Field<P>("mPrize", &P::mPrize),
                                     engine::Field<P>("mBottomNote", &P::mBottomNote)}));
  using T = UiGameInfoPointsTournament;
  RegisterOnce<T>("UiGameInfoPointsTournament",
                  GameInfoFields<T>({engine::Field<T>("mFormat", &T::mFormat),
                                     engine::Field<T>("mTournamentName", &T::mTournamentName),
                                     engine::Field<T>("mTournamentId", &T::mTournamentId),
                                     engine::Field<T>("mTotalPrize", &T::mTotalPrize),
                                     engine::Field<T>("mExpectedPrizePool", &T::mExpectedPrizePool),
                                     engine::Field<T>("mRoundInfo", &T::mRoundInfo),
                                     engine::Field<T>("mRankInfo", &T::mRankInfo),
                                     engine::Field<T>("mPointValue", &T::mPointValue),
                                     engine::Field<T>("mChipBalance", &T::mChipBalance),
                                     engine::Field<T>("mRebuyInfo", &T::mRebuyInfo),
                                     engine::Field<T>("mChipInfo", &T::mChipInfo),
                                     engine::Field<T>("mChipsInfoKey", &T::mChipsInfoKey)}));
  using D = UiGameInfoTournament;
  RegisterOnce<D>("UiGameInfoTournament",
                  GameInfoFields<D>({engine::Field<D>("mTournamentPrize", &D::mTournamentPrize),
                                     engine::Field<D>("mTournamentName", &D::mTournamentName),
                                     engine::Field<D>("mNumOfPlayersPromoted", &D::mNumOfPlayersPromoted),
                                     engine::Field<D>("mTotalRounds", &D::mTotalRounds),
                                     engine::Field<D>("mTotalDealsInRounds", &D::mTotalDealsInRounds)}));
  // The rules panel has no use for the shared game fields and joins its two members straight to
  // the screen's base fields.
  RegisterOnce<UiGameRules>("UiGameRules", Join(VantrelGames::ScreenFieldsOf<UiGameRules>(),
                                                {engine::Field<UiGameRules>("_Header", &UiGameRules::_Header),
                                                 engine::Field<UiGameRules>("_RulesText", &UiGameRules::_RulesText)}));
}

}  // namespace

// The groups registered in this file tolerate a repeated call, because RegisterOnce skips the
// names that are present.
void RegisterMenuScreens() {
  RegisterSettingsMenu();
  RegisterDCSettingsComponents();
  RegisterContactUsComponents();
  RegisterGameInfoPanels();
  VantrelGames::Debugging::RegisterRummyDebugInfoComponent();
}

}  // namespace PelorinGames::Rummy
