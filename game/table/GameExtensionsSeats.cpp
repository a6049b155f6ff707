// The player and seat functions of GameExtensions, on the table screen's seat views.
#include <algorithm>
#include <exception>
#include <map>

#include "framework/core/VDebug.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayer.h"

namespace PelorinGames::Rummy {

using VantrelGames::Priority;
using VantrelGames::VDebug;

namespace {

// Serves two seat types: the IPlayerSeat views in ArrangeSeatsOfOpponent and the UiPlayer list in
// SetTurnSequenceId. Null entries are dropped here, so callers can use every entry of the result
// without a test. The result is a new list of the same pointers, and the caller's list keeps its
// order.
template <class P>
std::vector<P*> InSeatOrder(const std::vector<P*>& players) {
  std::vector<P*> ordered;
  for (P* player : players)
    if (player) ordered.push_back(player);
  // The sort is stable, so two seats with the same id keep their input order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const P* a, const P* b) { return a->SeatId() < b->SeatId(); });
  return ordered;
}

bool HasUser(const std::vector<UiPlayer*>& players, int64_t userId) {
  return std::any_of(players.begin(), players.end(), [&](const UiPlayer* p) { return p && p->UserId() == userId; });
}

// The slots, by their place in the layout, that the opponents take in turn after the local player.
std::vector<int32_t> SlotOrder(size_t players) {
  // For 3 to 6 players the list is one shorter than the player count, because the local player
  // takes no slot. The default serves a table of two; any other count also gets a single slot, so
  // only the first opponent after the local player is placed.
  switch (players) {
    case 3: return {4, 2};
    case 4: return {4, 3, 2};
    case 5: return {4, 3, 2, 1};
    case 6: return {5, 4, 3, 2, 1};
    default: return {3};
  }
}

// Matches the seatSequenceId set in the template, not the position in the list, so the slots may
// be passed in any order.
UiOpponentPlayerSeat* Slot(const std::vector<UiOpponentPlayerSeat*>& slots, int32_t id) {
  for (UiOpponentPlayerSeat* slot : slots)
    if (slot && slot->seatSequenceId == id) return slot;
  return nullptr;
}

}  // namespace

UiPlayer* GameExtensions::GetPlayer(const std::vector<UiPlayer*>& players, int64_t playerid) {
  for (UiPlayer* player : players)
    if (player && player->UserId() == playerid) return player;
  return nullptr;
}

UiPlayer* GameExtensions::GetPlayerByName(const std::vector<UiPlayer*>& players, const std::string& playerName) {
  for (UiPlayer* player : players)
    if (player && player->mPlayerName == playerName) return player;
  return nullptr;
}

std::vector<std::string> GameExtensions::GetPlayerNames(const std::vector<UiPlayer*>& players) {
  std::vector<std::string> names;
  for (const UiPlayer* player : players)
    if (player) names.push_back(player->mPlayerName);
  return names;
}

UiPlayer* GameExtensions::GetNextPlayer(const std::vector<UiPlayer*>& players, const UiPlayer* CurrentPlayer) {
  if (players.empty()) return nullptr;
  const auto at = std::find(players.begin(), players.end(), CurrentPlayer);
  // The not-found test has to come first, since at + 1 is not a valid iterator when `at` is
  // already the end.
  if (at == players.end() || at + 1 == players.end()) return players.front();
  return *(at + 1);
}

bool GameExtensions::IsActivePlayer(const std::vector<UiPlayer*>& players, int32_t playerid) {
  return HasUser(players, int64_t(playerid));
}

bool GameExtensions::IsLocalPlayerPlayer(const std::vector<UiPlayer*>& players, int32_t playerid) {
  return HasUser(players, int64_t(playerid));
}

void GameExtensions::ArrangeSeatsOfOpponent(const std::vector<IPlayerSeat*>& players,
                                            const std::vector<UiOpponentPlayerSeat*>& opponentPlayerSeats) {
  try {
    std::vector<IPlayerSeat*> seated;
    for (IPlayerSeat* player : players)
      if (player) seated.push_back(player);
    if (seated.empty()) return;
    if (seated.size() == 1) {
      if (seated.front()->IsLocalPlayer()) return;
      UiOpponentPlayerSeat* slot = Slot(opponentPlayerSeats, 3);
      // Caught at the end of this function and logged, so the caller sees no exception.
      if (!slot) throw std::runtime_error("the layout has no seat slot 3");
      slot->AddPlayer(seated.front());
      return;
    }
    // Every slot is emptied before any is filled, so no RemovePlayer can undo an AddPlayer made in
    // this pass.
    for (UiOpponentPlayerSeat* slot : opponentPlayerSeats)
      if (slot) slot->RemovePlayer();
    const std::vector<IPlayerSeat*> ordered = InSeatOrder(seated);
    const auto local = std::find_if(ordered.begin(), ordered.end(), [](const IPlayerSeat* p) { return p->IsLocalPlayer(); });
    if (local == ordered.end()) return;
    const std::vector<int32_t> slots = SlotOrder(ordered.size());
    const size_t start = size_t(local - ordered.begin());
    size_t k = 0;
    // Walks the ring of seats from the local player, wrapping at the end. With seats 1, 2, 5, 6
    // and the local player in 5, start is 2: seat 6 goes into slot 4, seat 1 into slot 3 and seat
    // 2 into slot 2.
    for (size_t step = 0; step < ordered.size() && k < slots.size(); ++step) {
      IPlayerSeat* player = ordered[(start + step) % ordered.size()];
      if (player->IsLocalPlayer()) continue;
      if (UiOpponentPlayerSeat* slot = Slot(opponentPlayerSeats, slots[k])) slot->AddPlayer(player);
      // Moves on even when the layout lacks the slot, so the remaining opponents still get the
      // slots meant for them.
      ++k;
    }
  } catch (const std::exception& e) {
    VDebug::LogException(std::string("ArrangeSeats: ") + e.what(), Priority::High);
  }
}

void GameExtensions::SetTurnSequenceId(const std::vector<UiPlayer*>& players) {
  const auto dealer = std::find_if(players.begin(), players.end(), [](const UiPlayer* p) { return p && p->IsDealer; });
  if (dealer == players.end()) return;
  const std::vector<UiPlayer*> ordered = InSeatOrder(players);
  // The dealer is not null, so InSeatOrder has kept it and this search finds it.
  const size_t start = size_t(std::find(ordered.begin(), ordered.end(), *dealer) - ordered.begin());
  // With seats 1, 3, 4, 6 and the dealer in 4, start is 2: seat 4 gets 0, seat 6 gets 1, seat 1
  // gets 2 and seat 3 gets 3.
  for (size_t step = 0; step < ordered.size(); ++step) ordered[(start + step) % ordered.size()]->mTurnSeqCounter(int32_t(step));
}

}  // namespace PelorinGames::Rummy
