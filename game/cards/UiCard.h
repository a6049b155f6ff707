#pragma once
// One physical card of a table: the widget that shows a card face, moves between the closed deck,
// the hand, the open deck and the finish slot, and turns the player's touches into signals for the
// table screen. The game core makes a table's whole set once when the table is created
// (CmdLoadCards) and the table screen reuses the cards for every deal: no card is made or
// destroyed during play.
//
// Layout: the card's own node is what a hand group's layout arranges; `mHandCardRect` is its slot
// child. The visual `mRect` starts under the card's node; while the card is in the hand the table
// re-parents the visual under one shared hand-cards container, so the visual moves freely and
// follows the slot's world position each frame (UpdateCardPosition).
//
// Input, through the event system: a click dispatches SigOnCardSelected in any state; a drag
// (begin, move, end) exists only for a card in the hand (GameDeck) and ends with SigOnCardDropped.
// A press that turned into a drag is never also a click (the event system sends no click after a
// drag). Main thread only.
//
// Marks: the selection and expert-tip frames, the top suit icon, both joker marks, the glow and the
// back are hidden for most of a card's life. A table's cards are made without the ones that are
// hidden when set up (LeaveOutHiddenMarks); a mark is made from the card template the first time
// it is shown, in its template place among the visual's children, and kept from then on. Until then
// its handle is empty, which reads as hidden. A copy of a card (the toss copies) has the marks its
// source had made and makes no others.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/cards/CardExposedData.h"
#include "game/cards/CardModel.h"
#include "game/cards/CardTypes.h"
#include "game/cards/CardSignals.h"

namespace engine {
class Canvas;
class Sprite;
class Template;
}  // namespace engine

namespace VantrelGames::UI::Animations {
class UiAnim;
}

namespace PelorinGames::Rummy {

class UiCard : public VantrelGames::UiItem,
               public engine::IPointerClickHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
public:
  CardShape Shape = CardShape::None;
  CardSequence Sequence = CardSequence::None;
  CardState State = CardState::None;
  // The card's visual (the face that is drawn and moves); set in the card's template.
  engine::Handle<engine::RectTransform> mRect;
  // The card's slot: the child the hand's group layout places; the visual follows it.
  engine::Handle<engine::RectTransform> mHandCardRect;
  // Joker mark on a wild joker in the hand; joker mark on the cut joker lying at the closed deck.
  engine::Handle<VantrelGames::UiItem> mJockerTag;
  engine::Handle<VantrelGames::UiItem> mJockerTagCloseDeck;
  // Suit icons: the top position (the cut joker) and the left position (the normal one).
  engine::Handle<VantrelGames::UiItem> mTopDeckIcon;
  engine::Handle<VantrelGames::UiItem> mLeftDeckIcon;
  // Frame shown when an expert tip points at the card; glow played over the joker mark.
  engine::Handle<VantrelGames::UiItem> mExpertTipsHighlight;
  engine::Handle<VantrelGames::UiItem> mJocketGlowImage;
  // Selection frame.
  engine::Handle<engine::GameObject> mCardHighlight;
  // The card's back, shown over the face while the card lies face down.
  engine::Handle<engine::GameObject> mCardBack;

  engine::Vector2 _SelectedOffset{0, 20};
  engine::Vector2 mNormalCardSize{220, 330};
  engine::Vector2 mSmallCardSize{170, 230};
  engine::Vector2 mNormalShapeIconSize{50, 50};
  engine::Vector2 mSmallShapeIconSize{30, 30};
  engine::Vector2 mExpertTipNormalCardSize{220, 330};
  engine::Vector2 mExpertTipSmallCardSize{170, 230};

  int32_t mCardId = 0;
  std::shared_ptr<engine::Sprite> mCardTexture;
  // The card acts as a joker in this deal (a printed joker, or a card of the wild rank).
  bool mIsJocker = false;
  // The card is the cut joker shown at the closed deck.
  bool mIsCloseDeckJocker = false;
  int32_t _Score = 0;
  CardExposedData CardData;
  int64_t mTableId = 0;
  // A toss card that won the toss.
  bool mSetAsHighestCard = false;
  // The card's home container (the table's card root).
  engine::Handle<engine::Transform> mCardsParent;
  bool mIsDragging = false;
  // Seconds since the visual last reached its slot.
  float timeElapsed = 0.0f;
  float lerpDuration = 1.0f;
  float mTossCardDestroyDelay = 0.0f;
  // The dragged visual currently has a canvas of its own.
  bool isCanvasAdded = false;

  VantrelGames::IOC::InjectSignal<SigOnCardSelected> mSigOnCardSelected{this};
  VantrelGames::IOC::InjectSignal<SigOnCardDrag> mSigOnCardDrag{this};
  VantrelGames::IOC::InjectSignal<SigOnCardDropped> mSigOnCardDropped{this};
  VantrelGames::IOC::InjectModel<CardModel> mCardModel{this};

  UiCard();
  ~UiCard() override;
  void OnCreate() override;

  // A printed joker.
  bool mIsPrintedJoker() const { return Sequence == CardSequence::Joker; }
  bool IsCardHighlighted() const;
  bool IsExpertCardHighlighted() const;
  engine::RectTransform* GetCardRect() const { return mRect.Get(); }
  engine::RectTransform* GetHandCardRect() const { return mHandCardRect.Get(); }
  // The nearest enclosing canvas, found when the card was created.
  engine::Canvas* myCanvas() const { return mCanvas.Get(); }

  // Set-up (the game core, in this order).
  // Stores suit, rank and face, and shows the face.
  void Init(CardShape shape, CardSequence sequence, std::shared_ptr<engine::Sprite> sprite);
  // Stores the id and names the visual's node after the suit and the rank ("HeartsAce").
  void SetCardId(int32_t id);
  // Stores the state and writes its name into CardData; resizes a showing expert-tip frame.
  void SetState(CardState state);
  // Computes the points and builds CardData, which becomes the item's user data.
  void SetData();
  // Points: Two 2 .. Ten 10, Jack, Queen, King and Ace 10; a joker (wild or printed) 0.
  void SetScore();
  void SetTableIdIndex(int64_t tableId) { mTableId = tableId; }
  void SetCardsParent(engine::Transform* parent) { mCardsParent = parent; }
  // Suit icons and joker marks for the card's kind (at creation).
  void SetCardUI();
  // Destroys the marks that are hidden now (never created: they were never shown); each is made
  // again from `cardTemplate`, the template the card was made from, when first shown.
  void LeaveOutHiddenMarks(std::shared_ptr<const engine::Template> cardTemplate);

  // State and placement.
  void SetDataWhenTossing(CardShape shape, CardSequence sequence);
  // Face down (rotated 180 degrees about the vertical axis, its back shown) or face up.
  void FaceClose();
  void FaceOpen();
  void SetCardSize(float width, float height);
  void SetShapeIconSize(float width, float height);
  void SetHandCardSizeToNormal();
  // The visual back under the card's node, at the small size (open deck, finish slot, toss, cut joker).
  void SetSmallCardSize();
  void AttachtoHandCardParent(engine::Transform* parent);
  // Raises the slot by `_SelectedOffset` with the selection frame / lowers it without.
  void HighlightCard();
  void DeHighlightCard();
  void ExpertTipHighlightCard();
  void ExpertTipDeHighlightCard();
  void SetDragEnd() { mIsDragging = false; }
  void OnGroupAnimaDone() { timeElapsed = 0.0f; }

  // Joker marks.
  // Marks the card as a joker of this deal (0 points from now on).
  void SetAsJockerCard();
  void SetAsCloseDeckJockerCard();
  void HighlightJokerIcon();
  void OnJockerIconHighlightDone();

  // Toss copies (called by animation events of the templates).
  void SetAsHighestCard() { mSetAsHighestCard = true; }
  void DestroyTossCardWithDealy(float seconds) { mTossCardDestroyDelay = seconds; }
  void PlayScaleUpAnim(const std::string& animName);

  // Pointer handling.
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;

  // Once per frame for every hand card: the visual moves toward its slot (exactly onto it after
  // `lerpDuration`), unless the card is dragged or its animator plays.
  void UpdateCardPosition(float deltaTime);
  // The card moved into another group: its visual flies from the old place of the slot to the new.
  void MoveTowardsToNewGroup();
  // Back to the closed deck: no marks, normal size, home container, hidden, face up.
  void ResetCard();
  // Puts the card under `parent` (none: the scene root) at its origin, unscaled and unrotated.
  void PlaceUnder(engine::Transform* parent);

private:
  VantrelGames::UI::Animations::UiAnim* HandCardAnim() const;
  void PlayMoveToSlot();
  // The mark in that member, made from the template when it was left out; null when there is none.
  template <class T>
  T* Mark(engine::Handle<T> UiCard::*slot);
  // Shows or hides a mark; hiding one that was left out does nothing.
  void ShowMark(engine::Handle<VantrelGames::UiItem> UiCard::*slot, bool visible);
  void ShowMark(engine::Handle<engine::GameObject> UiCard::*slot, bool visible);
  // Moves `mark` (made under a copy of the template) under the visual, after the children the
  // template puts before it.
  void Adopt(engine::GameObject& mark);
  // Suit and joker pictures on the marks that exist.
  void SetMarkSprites();

  // The template left-out marks are made from; none when the card holds all of its marks.
  std::shared_ptr<const engine::Template> mMarksTemplate;

  engine::Handle<engine::Canvas> mCanvas;
  engine::Vector3 mMoveFrom;
};

// Registers UiCard with the content registry, so that card templates can name it. Once per run,
// before card content loads.
void RegisterCardComponents();

}  // namespace PelorinGames::Rummy
