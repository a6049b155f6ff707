#pragma once
// A running engine and card views made from short codes: "QS" is the Queen of Spades, "10H" the Ten
// of Hearts, "JK" a printed joker (marked as a joker, as the table marks every printed joker); a
// trailing "*" marks the card as a joker of the deal (wild rank).
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/cards/CmdLoadCards.h"
#include "game/cards/UiCard.h"
#include "support/EngineFixture.h"

namespace PelorinGames::Rummy::cardtest {

class CardViewFixture : public testsupport::EngineFixture {
protected:
  UiCard* Card(std::string code, int deck = 0) {
    const bool wild = !code.empty() && code.back() == '*';
    if (wild) code.pop_back();
    engine::GameObject* node = engine::GameObject::Create(code);
    node->AddComponent<engine::RectTransform>();
    UiCard* card = node->AddComponent<UiCard>();
    const auto [shape, rank] =
        code == "JK" ? std::pair{CardShape::Jocker, CardSequence::Joker}
                     : std::pair{CmdLoadCards::GetShape(code.back()), CmdLoadCards::GetCardSequence(code.substr(0, code.size() - 1))};
    card->Init(shape, rank, nullptr);
    card->SetCardId(CmdLoadCards::GetCardId(shape, rank, deck));
    card->SetState(CardState::CloseDeck);
    card->SetData();
    if (wild || code == "JK") card->SetAsJockerCard();
    return card;
  }
  std::vector<UiCard*> Cards(const std::string& codes) {
    std::vector<UiCard*> out;
    std::istringstream in(codes);
    for (std::string code; in >> code;) out.push_back(Card(code));
    return out;
  }
};

}  // namespace PelorinGames::Rummy::cardtest
