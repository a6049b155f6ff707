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
#include "engine/math/Rect.h"
#include "framework/core/InsertionOrderedMap.h"
#include "game/cards/CardTypes.h"
#include "game/protocol/QelPacket.h"
#include "game/protocol/records/FinalHandRecords.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace PelorinGames::Rummy {

class UiCard;
class UiPlayer;
class IPlayerSeat;
class UiOpponentPlayerSeat;

// A hand split by suit, in the order Clubs, Diamonds, Spades, Hearts.
using CardsBySuit = VantrelGames::InsertionOrderedMap<CardShape, std::vector<UiCard*>>;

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

  // The same rules on a card view's suit and rank.
  static CardColor GetShapeColor(const UiCard& card);
  static std::string GetSpriteNameByShape(const UiCard& card);
  static std::string GetCardSuitSymbol(const UiCard& uiCard);
  static std::string GetCardSuitSymbolUniCode(const UiCard& uiCard);
  static std::string GetCardLetter(const UiCard& uicard);
  static bool CanDropOnPile(const UiCard& card, const UiCard& otherCard);

  // Card views. A null card in a list is skipped.
  // The four suit lists (Clubs, Diamonds, Spades, Hearts; each present, possibly empty), each in
  // input order; printed jokers and cards of no suit are in none.
  static CardsBySuit SplitCards(const std::vector<UiCard*>& uiCards);
  // Gives each card's node the sibling index of its place when ordered by rank (Two first, Ace after
  // King, Joker last; equal ranks keep their input order). The list itself is not reordered.
  static void SortCards(const std::vector<UiCard*>& uiCards);
  // Moves the card's node under `transform` at sibling `siblingIndex` (last when it is 0), at local
  // position zero, scale one and no rotation.
  static void SetParent(UiCard* uiCard, engine::Transform* transform, int siblingIndex);
  // Moves the card's node under `parent` at local position zero, scale one and no rotation.
  static void SetCardParent(UiCard* uiCard, engine::Transform* parent);
  // The card, other than the dragged one, whose world position is nearest to the dragged card's
  // (the earlier one on a tie); none when there is no other card.
  static UiCard* GetClosestCard(const std::vector<UiCard*>& cards, const UiCard* draggablecard);
  // The first card whose node is inactive; none when all are in use.
  static UiCard* GetRandomCard(const std::vector<UiCard*>& uiCards);
  // The first card with that id; none when there is none.
  static UiCard* GetCardFromDeck(const std::vector<UiCard*>& uiCards, int32_t cardID);
  // Every card of `lhs` is in `rhs`, and both hold as many cards.
  static bool IsTwoListsAreEqual(const std::vector<UiCard*>& lhs, const std::vector<UiCard*>& rhs);

  // Players and seats. A null entry in a list is skipped.
  static UiPlayer* GetPlayer(const std::vector<UiPlayer*>& players, int64_t playerid);
  // Exact text comparison; none when no player has the name.
  static UiPlayer* GetPlayerByName(const std::vector<UiPlayer*>& players, const std::string& playerName);
  static std::vector<std::string> GetPlayerNames(const std::vector<UiPlayer*>& players);
  // The player after `CurrentPlayer` in list order; the first when it is the last or not in the
  // list; none for an empty list.
  static UiPlayer* GetNextPlayer(const std::vector<UiPlayer*>& players, const UiPlayer* CurrentPlayer);
  // Both: some player's user id is `playerid` (widened with its sign).
  static bool IsActivePlayer(const std::vector<UiPlayer*>& players, int32_t playerid);
  static bool IsLocalPlayerPlayer(const std::vector<UiPlayer*>& players, int32_t playerid);
  // Places the opponents into the seat slots round the local player: the one next after the local
  // player in seat order into the first slot of the layout's list for the number of players, the one
  // just before it into the last (3 players: slots 4, 2; 4: 4, 3, 2; 5: 4, 3, 2, 1; 6: 5, 4, 3, 2, 1;
  // any other number: slot 3). A lone opponent goes into slot 3; without a local player every slot is
  // emptied and none filled. A failure is logged ("ArrangeSeats: ...").
  static void ArrangeSeatsOfOpponent(const std::vector<IPlayerSeat*>& players,
                                     const std::vector<UiOpponentPlayerSeat*>& opponentPlayerSeats);
  // Numbers the turn order from the dealer round the seats (the dealer 0); nothing without a dealer.
  static void SetTurnSequenceId(const std::vector<UiPlayer*>& players);

  // The node's rectangle in world space, centred on its world position and scaled by its world scale.
  static engine::Rect WorldRect(const engine::RectTransform& rectTransform);
  static bool RectOverlaps(const engine::RectTransform& a, const engine::RectTransform& b);
  static bool RectOverlaps(const engine::RectTransform& a, const engine::RectTransform& b, bool allowInverse);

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
