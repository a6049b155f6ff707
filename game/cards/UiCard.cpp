#include "game/cards/UiCard.h"

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/text/EnumExtensions.h"
#include "game/cards/CardSuits.h"

namespace PelorinGames::Rummy {

using VantrelGames::EnumExtensions;
using VantrelGames::TextForm;

CardExposedData::CardExposedData(CardShape shape, CardSequence rank, CardState state, bool isJoker, int32_t score,
                                 CardColor color)
    : _Shape(TextForm::EnumName(shape)),
      _Sequence(EnumExtensions::GetDescription(rank)),
      _State(TextForm::EnumName(state)),
      _IsJoker(isJoker),
      _Value(score),
      _CardColor(TextForm::EnumName(color)) {}

void UiCard::Init(CardShape shape, CardSequence sequence, std::shared_ptr<engine::Sprite> sprite) {
  Shape = shape;
  Sequence = sequence;
  mCardTexture = std::move(sprite);
  SetSprite(mCardTexture, false);
}

void UiCard::SetCardId(int32_t id) {
  mCardId = id;
  if (mRect) mRect->gameObject()->SetName(TextForm::EnumName(Shape) + TextForm::EnumName(Sequence));
}

void UiCard::SetState(CardState state) {
  State = state;
  CardData._State = TextForm::EnumName(state);
}

void UiCard::SetScore() {
  if (mIsJocker || mIsPrintedJoker()) {
    _Score = 0;
    return;
  }
  const int32_t value = int32_t(Sequence) + 2;
  _Score = value > 10 ? 10 : value;
}

void UiCard::SetData() {
  SetScore();
  CardData = CardExposedData(Shape, Sequence, State, mIsJocker || mIsPrintedJoker(), _Score,
                             CardSuits::ColorOf(Shape));
  _UserData = CardData;
}

void UiCard::SetAsJockerCard() {
  mIsJocker = true;
  CardData._IsJoker = true;
  SetScore();
  CardData._Value = _Score;
}

void RegisterCardComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  if (registry.Find("UiCard")) return;
  registry.Register<UiCard>("UiCard", {engine::Field("mRect", &UiCard::mRect)});
}

}  // namespace PelorinGames::Rummy
