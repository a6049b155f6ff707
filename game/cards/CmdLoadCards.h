#pragma once
// The first command of a table's creation: loads the card atlas and the card template and makes the
// table's two decks of card objects, hidden, in state CloseDeck, under a "CardsRoot" node kept across
// scene loads. The command releases once the cards exist, so that the next command of the sequence
// finds them, and aborts when the atlas or the template cannot be had.
//
// Card ids: deck x 53 + 52 for a printed joker, deck x 53 + suit + 4 x rank otherwise; the second
// joker face of a deck (sprite "JOC") gets the square of its id (2704 and 11025). With the 52 faces
// and the faces "JO" and "JOC", a table gets 108 card objects: ids 0 to 105, 2704 and 11025.
//
// Sprite names are a suit letter ("C", "D", "H", "S", "J") and a rank text ("2" .. "10", "J", "Q",
// "K", "A", "O" or "OC" for the joker); "(Clone)" in a name is ignored. The icons "CL", "DI", "HE",
// "SP" and "JI" are no cards. A sprite whose suit or rank is unknown is logged and makes no card.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/content/ContentTypes.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "game/cards/CardModel.h"
#include "game/cards/UiCard.h"
#include "game/cards/CardTypes.h"

namespace engine {
class Template;
}

namespace PelorinGames::Rummy {

class CmdLoadCards : public VantrelGames::IOC::Command {
public:
  static constexpr int32_t CARDS_IN_DECK = 53;
  static constexpr int32_t JOKER_ID = 52;
  static constexpr int32_t kDecks = 2;
  // The content id of the card template.
  static constexpr const char* kCardTemplateId = "card";

  static int32_t GetCardId(CardShape cardShape, CardSequence cardSequence, int32_t deck);
  // The suit of a suit letter; any other character is logged and gives None.
  static CardShape GetShape(char letter);
  // The rank of a rank text; any other text is logged and gives None.
  static CardSequence GetCardSequence(const std::string& text);
  // (suit of the first character, rank of the rest); (None, None) for an empty name.
  static std::pair<CardShape, CardSequence> GetCardInfo(const std::string& name);
  // False for exactly the icon sprites "CL", "HE", "SP", "DI" and "JI".
  static bool CheckIfSpritIsCard(const std::string& name);
  // The sprite's name with every "(Clone)" taken out.
  static std::string CardName(const std::string& spriteName);
  // Makes the table's two decks from the model's atlas and the card template: a new "CardsRoot"
  // node (kept across scene loads) and a new card list replace the table's earlier ones. False when
  // the template holds no card view (the list then stays empty).
  static bool CreateCards(CardModel& model, int64_t tableId, const engine::Template& cardTemplate);
  // The same, each card made without the marks it hides (see UiCard.h): what a table's cards are.
  static bool CreateCards(CardModel& model, int64_t tableId, const std::shared_ptr<const engine::Template>& cardTemplate);

  VantrelGames::IOC::InjectModel<CardModel> mCardModel{this};
  VantrelGames::IOC::InjectParameter<int64_t> mTableId{this};
  VantrelGames::IOC::InjectParameter<std::string> cardAtlas{this};

protected:
  void Execute() override;

private:
  using ResourceEvent = VantrelGames::AssetLoading::ResourceEvent;
  using ContentObjectPtr = VantrelGames::AssetLoading::ContentObjectPtr;
  using Handler = void (CmdLoadCards::*)(ResourceEvent, const std::string&, const ContentObjectPtr&, const std::any&);
  VantrelGames::AssetLoading::ResourceCallback KeptAlive(Handler handler);
  void OnCardsLoaded(ResourceEvent event, const std::string& path, const ContentObjectPtr& object, const std::any& data);
  void OnCardTemplateLoaded(ResourceEvent event, const std::string& path, const ContentObjectPtr& object,
                            const std::any& data);
  // Cards from `cardTemplate`; with `marksFrom`, each without its hidden marks.
  static bool MakeCards(CardModel& model, int64_t tableId, const engine::Template& cardTemplate,
                        const std::shared_ptr<const engine::Template>& marksFrom);
};

}  // namespace PelorinGames::Rummy
