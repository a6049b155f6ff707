/*
 * Registers five component classes by name, together with the fields that can be set on them by
 * name. A field list starts with the shared fields of the base kind (screen, list or item), and
 * Join appends the class's own fields. RegisterOnce leaves a name that is already present
 * untouched, so the registration may be run again.
 */
#include "game/screens/tournaments/TournamentScreens.h"

#include <utility>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/screens/tournaments/SnGManager.h"
#include "game/screens/tournaments/UiPlayerRank.h"
#include "game/screens/tournaments/UiRankSystem.h"
#include "game/screens/tournaments/UiRebuyCustomPopUp.h"
#include "game/screens/tournaments/UiRummySlotMachine.h"

namespace PelorinGames::Rummy {
namespace {

using Fields = std::vector<engine::FieldInfo>;

// Both lists arrive by value and the second is moved from, so callers hand over temporaries. Order
// is kept: {A, B} joined with {C} gives {A, B, C}.
Fields Join(Fields first, Fields more) {
  for (engine::FieldInfo& field : more) first.push_back(std::move(field));
  return first;
}

template <class T>
void RegisterOnce(const char* name, Fields fields) {
  auto& registry = engine::ComponentRegistry::Instance();
  // The name alone decides; a second call under the same name drops its fields and keeps the first
  // registration. The field list is built by the caller before this test, so a repeated call costs
  // that work but changes nothing.
  if (!registry.Find(name)) registry.Register<T>(name, std::move(fields));
}

}  // namespace

void RegisterTournamentScreens() {
  // Registered with an empty list, so this class offers no fields by name.
  RegisterOnce<SnGManager>("SnGManager", {});
  using Machine = UiRummySlotMachine;
  // The nested Join puts screen fields first, then list fields, then the machine's own. Each
  // string is paired by hand with a member pointer, and the compiler does not check that they
  // match, so a renamed member needs both changed.
  RegisterOnce<Machine>(
      "UiRummySlotMachine",
      Join(Join(VantrelGames::ScreenFieldsOf<Machine>(), VantrelGames::ListFieldsOf<Machine>()),
           {engine::Field<Machine>("_SpinTime", &Machine::_SpinTime),
            engine::Field<Machine>("_TimeOffset", &Machine::_TimeOffset),
            engine::Field<Machine>("_SpaceBetweenTwoSymbolsInSameReel", &Machine::_SpaceBetweenTwoSymbolsInSameReel),
            engine::Field<Machine>("_SpritesPerReel", &Machine::_SpritesPerReel),
            engine::Field<Machine>("_Cover", &Machine::_Cover),
            engine::Field<Machine>("mParticleSystemObject", &Machine::mParticleSystemObject),
            engine::Field<Machine>("_ReelPanel", &Machine::_ReelPanel)}));
  // The rank list takes the same two base sets as the slot machine, because it too is a screen
  // that fills itself from a row template.
  RegisterOnce<UiRankSystem>(
      "UiRankSystem",
      Join(Join(VantrelGames::ScreenFieldsOf<UiRankSystem>(), VantrelGames::ListFieldsOf<UiRankSystem>()),
           {engine::Field<UiRankSystem>("mEventSystem", &UiRankSystem::mEventSystem),
            engine::Field<UiRankSystem>("_contentgroup", &UiRankSystem::_contentgroup),
            engine::Field<UiRankSystem>("mPinnedItemForPlayer", &UiRankSystem::mPinnedItemForPlayer),
            engine::Field<UiRankSystem>("mScrollRect", &UiRankSystem::mScrollRect),
            engine::Field<UiRankSystem>("mPooledObjectCount", &UiRankSystem::mPooledObjectCount),
            engine::Field<UiRankSystem>("mLoaderPanel", &UiRankSystem::mLoaderPanel),
            engine::Field<UiRankSystem>("mSpaceElement", &UiRankSystem::mSpaceElement)}));
  using Rebuy = UiRebuyCustomPopUp;
  // No list fields are joined here: the pop-up has only its screen fields and its own.
  RegisterOnce<Rebuy>(
      "UiRebuyCustomPopUp",
      Join(VantrelGames::ScreenFieldsOf<Rebuy>(),
           {engine::Field<Rebuy>("_CurrentChipBalanceMessage", &Rebuy::_CurrentChipBalanceMessage),
            engine::Field<Rebuy>("_RequiredChipBalanceMessage", &Rebuy::_RequiredChipBalanceMessage),
            engine::Field<Rebuy>("_RebuyValMessage", &Rebuy::_RebuyValMessage),
            engine::Field<Rebuy>("_ProgressBar", &Rebuy::_ProgressBar),
            engine::Field<Rebuy>("_TimeLeft", &Rebuy::_TimeLeft),
            engine::Field<Rebuy>("_RebuyBtn", &Rebuy::_RebuyBtn),
            engine::Field<Rebuy>("_NoBtn", &Rebuy::_NoBtn)}));
  // A row is an item inside a list and not a screen, hence the item fields as its base.
  RegisterOnce<UiPlayerRank>(
      "UiPlayerRank", Join(VantrelGames::ItemFieldsOf<UiPlayerRank>(),
                           {engine::Field<UiPlayerRank>("mPlayerName", &UiPlayerRank::mPlayerName),
                            engine::Field<UiPlayerRank>("mAvatar", &UiPlayerRank::mAvatar),
                            engine::Field<UiPlayerRank>("mChipsText", &UiPlayerRank::mChipsText),
                            engine::Field<UiPlayerRank>("mRankText", &UiPlayerRank::mRankText),
                            engine::Field<UiPlayerRank>("mRankSprite", &UiPlayerRank::mRankSprite),
                            engine::Field<UiPlayerRank>("outline", &UiPlayerRank::outline),
                            engine::Field<UiPlayerRank>("mHighlight", &UiPlayerRank::mHighlight)}));
}

}  // namespace PelorinGames::Rummy
