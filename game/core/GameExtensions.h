#pragma once
// Small game rules and look-ups shared by the table screen, the result screens and the managers:
// card colours, suit letters and symbols, rank letters, which table a record belongs to, the order
// in which result screens list the final hands, and a delayed call. Each function works on what it
// is given and keeps no state.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "game/cards/CardTypes.h"
#include "game/protocol/QelPacket.h"
#include "game/protocol/records/FinalHandRecords.h"

namespace PelorinGames::Rummy {

class GameExtensions {
public:
  // Red for Diamonds and Hearts, Black for every other suit (the printed joker's included).
  static CardColor GetShapeColor(CardShape shape);
  // The atlas icon of the suit: "DI", "CL", "HE", or "SP" for any other suit.
  static std::string GetSpriteNameByShape(CardShape shape);
  // "D", "C", "H", or "S" for any other suit.
  static std::string GetCardSuitSymbol(CardShape shape);
  // "♦", "♣", "♥", or "♠" for any other suit.
  static std::string GetCardSuitSymbolUniCode(CardShape shape);
  // The rank's description with the face ranks as letters: "A", "J", "Q", "K"; "2" .. "10",
  // "Joker" and "-1" as they are.
  static std::string GetCardLetter(CardSequence rank);
  // The two cards differ in colour and the other's rank is the next rank after the first's.
  static bool CanDropOnPile(CardShape shape, CardSequence rank, CardShape otherShape, CardSequence otherRank);

  // The record belongs to the table: every per-table listener ignores the others.
  static bool IsThisPacketForThisTable(const QelPacket& qelPacket, int64_t indexId);
  // Every hand but the winner's dropped (true for no hands).
  static bool HasPlayerWonAutomatically(const std::vector<SM_PLAYER_FINAL_HAND>& fINAL_HANDs, int64_t mWinnerId);
  // The final hands in the order the result screens list them: the local player's, then the
  // winner's, then the others in their order; when some hand is both declared and dropped, the
  // hands that did not declare go last, in the reverse of their order.
  static std::vector<SM_PLAYER_FINAL_HAND> GetPlayersInDesiredSequence(const std::vector<SM_PLAYER_FINAL_HAND>& finalHands,
                                                                       int64_t myPlayerUserId, int64_t winnerId);

  // Calls `f` once after `delay` seconds of game time, as a task of `mb` (so it does not run when
  // `mb`'s object is deactivated or destroyed first).
  static engine::TaskHandle Invoke(engine::Component* mb, float delay, std::function<void()> f);
  static engine::Task InvokeRoutine(std::function<void()> f, float delay);
};

}  // namespace PelorinGames::Rummy
