/*
 * Builds a table's card objects in three chained steps: Execute requests the atlas, OnCardsLoaded
 * stores it in the model and requests the template, and OnCardTemplateLoaded makes the cards. The
 * order matters because MakeCards takes its sprites from the model's atlas. The outcome is settled
 * in the callbacks, through Release or Abort, not in Execute. The static helpers turn a sprite
 * name into suit, rank and id, and hold no state.
 */
#include "game/cards/CmdLoadCards.h"

#include <fmt/format.h>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;
using VantrelGames::AssetLoading::ResourceCallback;
using VantrelGames::AssetLoading::ResourceManager;
using ResourceType = VantrelGames::AssetLoading::ResourceType;

int32_t CmdLoadCards::GetCardId(CardShape cardShape, CardSequence cardSequence, int32_t deck) {
  // The rank is ignored here. The general formula would give a joker 4 + 4 x 13 = 56 in deck 0,
  // which is the id of deck 1's Two of Spades (53 + 3).
  if (cardShape == CardShape::Jocker) return deck * CARDS_IN_DECK + JOKER_ID;
  // The Queen of Hearts in deck 1 gets 53 + 2 + 4 x 10 = 95.
  return deck * CARDS_IN_DECK + int32_t(cardShape) + 4 * int32_t(cardSequence);
}

CardShape CmdLoadCards::GetShape(char letter) {
  switch (letter) {
    case 'C': return CardShape::Clubs;
    case 'D': return CardShape::Diamonds;
    case 'H': return CardShape::Hearts;
    case 'J': return CardShape::Jocker;
    case 'S': return CardShape::Spades;
    default: break;
  }
  VDebug::LogException(fmt::format("Failed to get CardShape for {0}.", letter), Priority::High);
  return CardShape::None;
}

CardSequence CmdLoadCards::GetCardSequence(const std::string& text) {
  static constexpr std::pair<std::string_view, CardSequence> kRanks[] = {
      {"A", CardSequence::Ace},     {"2", CardSequence::Two},    {"3", CardSequence::Three}, {"4", CardSequence::Four},
      {"5", CardSequence::Five},    {"6", CardSequence::Six},    {"7", CardSequence::Seven}, {"8", CardSequence::Eight},
      {"9", CardSequence::Nine},    {"10", CardSequence::Ten},   {"J", CardSequence::Jack},  {"Q", CardSequence::Queen},
      {"K", CardSequence::King},    {"O", CardSequence::Joker},  {"OC", CardSequence::Joker}};
  for (const auto& [name, rank] : kRanks)
    if (text == name) return rank;
  VDebug::LogException("Failed to get CardSequence for " + text + ".", Priority::High);
  return CardSequence::None;
}

std::pair<CardShape, CardSequence> CmdLoadCards::GetCardInfo(const std::string& name) {
  // An empty name must stop here, since substr(1) would throw out_of_range on it.
  if (name.empty()) {
    VDebug::LogException("Failed to get CardShape for .", Priority::High);
    return {CardShape::None, CardSequence::None};
  }
  // "H10" splits into Hearts and Ten, "JOC" into Jocker and Joker, while the J of "DJ" is a rank
  // and gives Jack.
  return {GetShape(name[0]), GetCardSequence(name.substr(1))};
}

bool CmdLoadCards::CheckIfSpritIsCard(const std::string& name) {
  return name != "CL" && name != "HE" && name != "SP" && name != "DI" && name != "JI";
}

std::string CmdLoadCards::CardName(const std::string& spriteName) {
  static constexpr std::string_view kClone = "(Clone)";
  std::string name = spriteName;
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at)) name.erase(at, kClone.size());
  return name;
}

VantrelGames::AssetLoading::ResourceCallback CmdLoadCards::KeptAlive(Handler handler) {
  // The load answers after Execute has returned: the callback keeps the command alive till then.
  auto self = std::static_pointer_cast<CmdLoadCards>(shared_from_this());
  return ResourceCallback::Bind(this, [self, handler](ResourceEvent event, std::string path, ContentObjectPtr object,
                                                      std::any data) { ((*self).*handler)(event, path, object, data); });
}

void CmdLoadCards::Execute() {
  VDebug::Log(fmt::format("CmdLoadCards:Execute : {0}", *mTableId), Mask::Game);
  ResourceManager::Load(*cardAtlas, KeptAlive(&CmdLoadCards::OnCardsLoaded), ResourceType::Object, *mTableId, true,
                        false, false);
}

void CmdLoadCards::OnCardsLoaded(ResourceEvent event, const std::string&, const ContentObjectPtr& object,
                                 const std::any& data) {
  if (event == ResourceEvent::PROGRESS) return;
  if (event == ResourceEvent::ERROR) {
    Abort();
    return;
  }
  auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(object);
  mCardModel->spriteAtlas = atlas;
  if (!atlas) {
    VDebug::LogException("Failed to load SpriteAtlas from " + *cardAtlas, Priority::High);
    Abort();
    return;
  }
  // The pointer form of any_cast gives null instead of throwing when data holds another type;
  // mTableId then stands in for the log.
  const auto* tableId = std::any_cast<int64_t>(&data);
  VDebug::Log(fmt::format("CmdLoadCards:OnCardsLoaded : {0}", tableId ? *tableId : *mTableId), Mask::Game);
  ResourceManager::LoadById(kCardTemplateId, KeptAlive(&CmdLoadCards::OnCardTemplateLoaded), ResourceType::Object,
                            *mTableId, true, false, false);
}

void CmdLoadCards::OnCardTemplateLoaded(ResourceEvent event, const std::string&, const ContentObjectPtr& object,
                                        const std::any& data) {
  if (event == ResourceEvent::PROGRESS) return;
  const auto* tableId = std::any_cast<int64_t>(&data);
  const auto cardTemplate = std::dynamic_pointer_cast<const engine::Template>(object);
  // The tests run left to right, so cards are made only once a completed load, a template and a
  // table id are at hand. ERROR has no branch of its own and fails the first test.
  if (event != ResourceEvent::COMPLETE || !cardTemplate || !tableId || !CreateCards(*mCardModel, *tableId, cardTemplate)) {
    VDebug::LogException("Failed to load card prefab from Resources", Priority::High);
    Abort();
    return;
  }
  Release();
}

bool CmdLoadCards::CreateCards(CardModel& model, int64_t tableId, const engine::Template& cardTemplate) {
  return MakeCards(model, tableId, cardTemplate, nullptr);
}

bool CmdLoadCards::CreateCards(CardModel& model, int64_t tableId,
                               const std::shared_ptr<const engine::Template>& cardTemplate) {
  // A null template returns before MakeCards, so the table's earlier list and root stay as they
  // were.
  return cardTemplate && MakeCards(model, tableId, *cardTemplate, cardTemplate);
}

bool CmdLoadCards::MakeCards(CardModel& model, int64_t tableId, const engine::Template& cardTemplate,
                             const std::shared_ptr<const engine::Template>& marksFrom) {
  auto& list = model.cards[tableId];
  list.clear();
  engine::Engine& engine = engine::Engine::Current();
  engine::GameObject* root = engine.CreateObject("CardsRoot");
  root->DontDestroyOnLoad();
  model.cardsRoot[tableId] = root;
  // Without an atlas the list stays empty and the result is still true; false is kept for a
  // template that yields no card view.
  if (!model.spriteAtlas) return true;
  const auto& sprites = model.spriteAtlas->GetSprites();
  // An upper bound, since icons are counted too: 54 faces and 5 icons reserve 118 places for 108
  // cards.
  list.reserve(size_t(kDecks) * sprites.size());
  for (int32_t deck = 0; deck < kDecks; ++deck) {
    for (const auto& sprite : sprites) {
      const std::string name = CardName(sprite->name);
      // Tested before the name is parsed: "CL" would otherwise read as Clubs with the unknown rank
      // "L" and be logged.
      if (!CheckIfSpritIsCard(name)) continue;
      // An unknown suit or rank makes no card at all: its id could collide with a real card's.
      const auto [shape, rank] = GetCardInfo(name);
      // None is -1, so a None suit with rank Three would give -1 + 4 = 3, the id of the Two of
      // Spades.
      if (shape == CardShape::None || rank == CardSequence::None) continue;
      engine::GameObject* node = cardTemplate.Instantiate(root);
      UiCard* card = node ? node->GetComponentInChildren<UiCard>(true) : nullptr;
      if (!card) {
        if (node) engine.DestroyImmediate(node);
        // Emptying the list keeps CardModel from handing out cards of a half-made table.
        list.clear();
        return false;
      }
      node->SetActive(false);
      node->SetName(name);
      card->SetTableIdIndex(tableId);
      card->Init(shape, rank, sprite);
      const int32_t id = GetCardId(shape, rank, deck);
      // GetCardId gives "JO" and "JOC" of one deck the same id, and GetCard stops at the first
      // match; squaring keeps the two apart and puts the second face beyond the range
      // IsTableCardId accepts.
      card->SetCardId(name == "JOC" ? id * id : id);
      card->SetState(CardState::CloseDeck);
      list.emplace_back(card);
      // Comes after Init and SetState because the card's exposed description, built when its data
      // is set, names suit, rank and state.
      card->SetData();
      card->LeaveOutHiddenMarks(marksFrom);
    }
  }
  return true;
}

}  // namespace PelorinGames::Rummy
