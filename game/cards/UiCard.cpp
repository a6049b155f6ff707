/*
 * Runs one card widget: its face and marks, its drag and its glide back to the slot. Set-up stores
 * suit and rank, from which the icons, the score and CardData are derived, so Init has to come
 * before the calls that read them. Pointer events move the visual and dispatch signals, while
 * UpdateCardPosition draws it toward the slot when neither a drag nor an animation holds it. These
 * paths share State, mIsDragging and timeElapsed. Marks go through ShowMark and Mark, which build
 * a left-out one from the template when it is first shown.
 */
#include "game/cards/UiCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "framework/core/VDebug.h"
#include "framework/services/Utilities.h"
#include "framework/text/EnumExtensions.h"
#include "game/cards/CardSuits.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/cards/CardModel.h"

namespace PelorinGames::Rummy {

using VantrelGames::EnumExtensions;
using VantrelGames::Priority;
using VantrelGames::TextForm;
using VantrelGames::UiItem;
using VantrelGames::Utilities;
using VantrelGames::VDebug;

namespace {

void Show(const engine::Handle<UiItem>& item, bool visible) {
  if (item) item->SetVisibility(visible);
}
void Resize(engine::RectTransform* rect, engine::Vector2 size) {
  if (rect) rect->SetSizeDelta(size);
}

// The two overloads let the template code below treat a mark held as a UiItem and one held as a
// plain node alike.
engine::GameObject* NodeOf(UiItem* item) { return item ? item->gameObject() : nullptr; }
engine::GameObject* NodeOf(engine::GameObject* node) { return node; }

// The marks a card may be made without (all but the left suit icon, which most cards show and
// whose size follows the card's).
constexpr engine::Handle<UiItem> UiCard::*kItemMarks[] = {&UiCard::mExpertTipsHighlight, &UiCard::mTopDeckIcon,
                                                          &UiCard::mJockerTag, &UiCard::mJockerTagCloseDeck,
                                                          &UiCard::mJocketGlowImage};
constexpr engine::Handle<engine::GameObject> UiCard::*kNodeMarks[] = {&UiCard::mCardHighlight, &UiCard::mCardBack};

}  // namespace

// Holds copies in text form, so a later change of the card shows here only where a method writes
// it, as SetState and SetAsJockerCard do.
CardExposedData::CardExposedData(CardShape shape, CardSequence rank, CardState state, bool isJoker, int32_t score,
                                 CardColor color)
    : _Shape(TextForm::EnumName(shape)),
      _Sequence(EnumExtensions::GetDescription(rank)),
      _State(TextForm::EnumName(state)),
      _IsJoker(isJoker),
      _Value(score),
      _CardColor(TextForm::EnumName(color)) {}

UiCard::UiCard() = default;
UiCard::~UiCard() = default;

void UiCard::OnCreate() {
  UiItem::OnCreate();
  // Shape may still be None here, and then no pictures are set; Init runs this again once the suit
  // is known.
  SetCardUI();
  mCanvas = gameObject()->GetComponentInParent<engine::Canvas>();
  // The name must match the one MoveTowardsToNewGroup passes to Invoke.
  RegisterOperation("PlayMoveToSlot", [this] { PlayMoveToSlot(); });
  // Touches land on the slot, which stays under the card's node wherever the visual is drawn.
  if (mRect)
    for (engine::Graphic* graphic : mRect->gameObject()->GetComponentsInChildren<engine::Graphic>(true))
      graphic->SetRaycastTarget(false);
}

bool UiCard::IsCardHighlighted() const { return mCardHighlight && mCardHighlight->activeInHierarchy(); }

bool UiCard::IsExpertCardHighlighted() const {
  return mExpertTipsHighlight && mExpertTipsHighlight->gameObject()->activeInHierarchy() &&
         mExpertTipsHighlight->enabled();
}

VantrelGames::UI::Animations::UiAnim* UiCard::HandCardAnim() const {
  return mRect ? mRect->gameObject()->GetComponent<VantrelGames::UI::Animations::UiAnim>() : nullptr;
}

// ---- set-up ----

void UiCard::Init(CardShape shape, CardSequence sequence, std::shared_ptr<engine::Sprite> sprite) {
  // Suit and rank must be stored before SetCardUI, which chooses icons and marks by them.
  Shape = shape;
  Sequence = sequence;
  mCardTexture = std::move(sprite);
  SetSprite(mCardTexture, false);
  SetCardUI();
}

void UiCard::SetCardId(int32_t id) {
  mCardId = id;
  // The name is built from Shape and Sequence, so Init must have run.
  if (mRect) mRect->gameObject()->SetName(TextForm::EnumName(Shape) + TextForm::EnumName(Sequence));
}

void UiCard::SetState(CardState state) {
  State = state;
  CardData._State = TextForm::EnumName(state);
  // A hidden frame needs no resize, since ExpertTipHighlightCard picks the size from State when it
  // shows the frame.
  if (IsExpertCardHighlighted())
    Resize(mExpertTipsHighlight->rectTransform(),
           state == CardState::OpenDeck ? mExpertTipSmallCardSize : mExpertTipNormalCardSize);
}

void UiCard::SetScore() {
  // Jokers are tested first, because a printed joker's rank would otherwise come out as 10 points.
  if (mIsJocker || mIsPrintedJoker()) {
    _Score = 0;
    return;
  }
  // Ranks start at 0 for the Two: a Five (3) gives 5, a Ten (8) gives 10, and a Jack (9) gives 11,
  // capped to 10 like everything above it.
  const int32_t value = int32_t(Sequence) + 2;
  _Score = value > 10 ? 10 : value;
}

void UiCard::SetData() {
  // The score must be fresh before CardData is built from it.
  SetScore();
  CardData = CardExposedData(Shape, Sequence, State, mIsJocker || mIsPrintedJoker(), _Score,
                             CardSuits::ColorOf(Shape));
  _UserData = CardData;
}

void UiCard::SetMarkSprites() {
  // While the suit is None no picture is set, the joker picture included. Only marks that exist
  // are touched; Mark calls this again after making one.
  if (!mCardModel || Shape == CardShape::None) return;
  if (auto icon = mCardModel->GetSpriteByName(CardSuits::SpriteNameOf(Shape))) {
    if (mTopDeckIcon) mTopDeckIcon->SetSprite(icon, false);
    if (mLeftDeckIcon) mLeftDeckIcon->SetSprite(icon, false);
  }
  if (auto joker = mCardModel->GetJokerSpriteIcon()) {
    if (mJockerTag) mJockerTag->SetSprite(joker, false);
    if (mJockerTagCloseDeck) mJockerTagCloseDeck->SetSprite(joker, false);
  }
}

void UiCard::SetCardUI() {
  SetMarkSprites();
  // A printed joker is tested before the flags, so it gets neither joker tag nor suit icon
  // whatever they say. The cut-joker look needs both flags set.
  if (mIsPrintedJoker()) {
    ShowMark(&UiCard::mTopDeckIcon, false);
    Show(mLeftDeckIcon, false);
    ShowMark(&UiCard::mJockerTag, false);
    ShowMark(&UiCard::mJockerTagCloseDeck, false);
  } else if (mIsJocker && mIsCloseDeckJocker) {
    ShowMark(&UiCard::mJockerTagCloseDeck, true);
    Show(mLeftDeckIcon, false);
    ShowMark(&UiCard::mTopDeckIcon, true);
  } else if (mIsJocker) {
    ShowMark(&UiCard::mJockerTag, true);
    Show(mLeftDeckIcon, true);
    ShowMark(&UiCard::mTopDeckIcon, false);
  } else {
    ShowMark(&UiCard::mJockerTag, false);
    ShowMark(&UiCard::mJockerTagCloseDeck, false);
    Show(mLeftDeckIcon, true);
    ShowMark(&UiCard::mTopDeckIcon, false);
  }
}

// ---- marks made on first show ----

void UiCard::LeaveOutHiddenMarks(std::shared_ptr<const engine::Template> cardTemplate) {
  // Without a template nothing could be rebuilt, so every mark stays.
  if (!cardTemplate) return;
  mMarksTemplate = std::move(cardTemplate);
  engine::Engine& engine = engine::Engine::Current();
  const auto leaveOut = [&](auto& handle) {
    engine::GameObject* node = NodeOf(handle.Get());
    // activeSelf looks at the mark's own switch, so a mark that is on under a hidden card is kept.
    if (node && !node->activeSelf()) {
      // The handle is emptied before the node goes, so it never refers to a destroyed mark.
      handle.Reset();
      engine.DestroyImmediate(node);
    }
  };
  for (auto slot : kItemMarks) leaveOut(this->*slot);
  for (auto slot : kNodeMarks) leaveOut(this->*slot);
}

template <class T>
T* UiCard::Mark(engine::Handle<T> UiCard::*slot) {
  if (T* mark = (this->*slot).Get()) return mark;
  // Callers must expect null here: a card with no template shows only the marks it already has.
  if (!mMarksTemplate || !mRect) return nullptr;
  // A copy of the template under a node that is not active: nothing in it is created, and all of it
  // but the mark goes again at once.
  engine::Engine& engine = engine::Engine::Current();
  engine::GameObject* holder = engine.CreateObject("CardMarkSource");
  // The holder must be inactive before the template is instantiated under it, or the copy's
  // components would be created.
  holder->SetActive(false);
  engine::GameObject* copyNode = mMarksTemplate->Instantiate(holder);
  UiCard* copy = copyNode ? copyNode->GetComponent<UiCard>() : nullptr;
  // The same member pointer is read on the copy, so one function serves every mark.
  T* mark = copy ? (copy->*slot).Get() : nullptr;
  // The mark must leave the copy before the holder is destroyed, or it would be destroyed with it.
  if (engine::GameObject* node = NodeOf(mark)) Adopt(*node);
  engine.DestroyImmediate(holder);
  // If the template has no such mark the handle stays empty, and the next attempt to show it looks
  // again.
  this->*slot = mark;
  // The new mark still carries the template's pictures. Its handle has to be stored first, because
  // SetMarkSprites reaches marks through the handles.
  if (mark) SetMarkSprites();
  return mark;
}

void UiCard::Adopt(engine::GameObject& mark) {
  engine::GameObject* visual = mRect->gameObject();
  const engine::GameObject* from = mark.GetParent();
  // The children the template puts before the mark, by name, and how many of them this visual has.
  int place = 0;
  const int index = mark.GetSiblingIndex();
  // With template children A, B, C, D and B left out, adopting D finds A and C and gives place 2,
  // after C. Adopting B later finds only A and gives place 1, which restores the template order.
  // This relies on the names matching and on the visual keeping its children in template order.
  for (size_t i = 0; i < visual->ChildCount(); ++i)
    for (int j = 0; from && j < index; ++j)
      if (visual->GetChild(i)->GetName() == from->GetChild(size_t(j))->GetName()) {
        ++place;
        // Each child of the visual counts once, even if several template children share its name.
        break;
      }
  mark.SetParent(visual);
  // The index is a position among the visual's children, so the mark has to be one of them
  // already.
  mark.SetSiblingIndex(place);
  // Touches land on the slot (see OnCreate).
  for (engine::Graphic* graphic : mark.GetComponentsInChildren<engine::Graphic>(true)) graphic->SetRaycastTarget(false);
}

void UiCard::ShowMark(engine::Handle<UiItem> UiCard::*slot, bool visible) {
  // Only showing goes through Mark; hiding reads the handle directly, so it never builds a mark
  // just to hide it.
  if (UiItem* mark = visible ? Mark(slot) : (this->*slot).Get()) mark->SetVisibility(visible);
}

void UiCard::ShowMark(engine::Handle<engine::GameObject> UiCard::*slot, bool visible) {
  if (engine::GameObject* mark = visible ? Mark(slot) : (this->*slot).Get()) mark->SetActive(visible);
}

// ---- state and placement ----

void UiCard::SetDataWhenTossing(CardShape shape, CardSequence sequence) {
  // Only the two fields change; the picture, the marks, the score and CardData keep their old
  // values.
  Shape = shape;
  Sequence = sequence;
}

void UiCard::FaceClose() {
  // The card's own node is turned, so the visual turns with it only while it is parented there.
  if (auto* t = engine::Transform::Of(gameObject())) t->SetLocalEulerAngles({0, 180, 0});
  ShowMark(&UiCard::mCardBack, true);
}

void UiCard::FaceOpen() {
  if (auto* t = engine::Transform::Of(gameObject())) t->SetLocalEulerAngles({0, 0, 0});
  ShowMark(&UiCard::mCardBack, false);
}

void UiCard::SetCardSize(float width, float height) {
  // Visual and slot get the same size, so the visual fits the place it glides to.
  Resize(mRect.Get(), {width, height});
  Resize(mHandCardRect.Get(), {width, height});
}

void UiCard::SetShapeIconSize(float width, float height) {
  if (mLeftDeckIcon) Resize(mLeftDeckIcon->rectTransform(), {width, height});
}

void UiCard::SetHandCardSizeToNormal() {
  SetCardSize(mNormalCardSize.x, mNormalCardSize.y);
  SetShapeIconSize(mNormalShapeIconSize.x, mNormalShapeIconSize.y);
}

void UiCard::SetSmallCardSize() {
  if (mRect) {
    // The parent is set first, because the local position that follows is measured from it.
    mRect->gameObject()->SetParent(gameObject());
    mRect->SetLocalPosition({0, 0, 0});
  }
  SetCardSize(mSmallCardSize.x, mSmallCardSize.y);
  SetShapeIconSize(mSmallShapeIconSize.x, mSmallShapeIconSize.y);
}

void UiCard::AttachtoHandCardParent(engine::Transform* parent) {
  if (mRect && parent) mRect->gameObject()->SetParent(parent->gameObject());
}

void UiCard::HighlightCard() {
  // The slot is raised, not the visual, which then follows through UpdateCardPosition.
  if (mHandCardRect) mHandCardRect->SetAnchoredPosition(_SelectedOffset);
  ShowMark(&UiCard::mCardHighlight, true);
}

void UiCard::DeHighlightCard() {
  if (mHandCardRect) mHandCardRect->SetAnchoredPosition({0, 0});
  ShowMark(&UiCard::mCardHighlight, false);
}

void UiCard::ExpertTipHighlightCard() {
  UiItem* frame = Mark(&UiCard::mExpertTipsHighlight);
  if (!frame) return;
  // The size is chosen at each show, as State may have changed while the frame was hidden.
  Resize(frame->rectTransform(), State == CardState::OpenDeck ? mExpertTipSmallCardSize : mExpertTipNormalCardSize);
  frame->SetVisibility(true);
}

void UiCard::ExpertTipDeHighlightCard() { ShowMark(&UiCard::mExpertTipsHighlight, false); }

// ---- joker marks ----

void UiCard::SetAsJockerCard() {
  mIsJocker = true;
  CardData._IsJoker = true;
  // A printed joker needs no tag and no suit icon, so only a wild card's marks change.
  if (!mIsPrintedJoker()) {
    ShowMark(&UiCard::mJockerTag, true);
    Show(mLeftDeckIcon, true);
    ShowMark(&UiCard::mTopDeckIcon, false);
  }
  // SetScore reads mIsJocker, so the flag has to be set before this.
  SetScore();
  CardData._Value = _Score;
}

void UiCard::SetAsCloseDeckJockerCard() {
  mIsCloseDeckJocker = true;
  Show(mLeftDeckIcon, false);
  // For a printed joker both calls hide, and so do not build a mark that was left out.
  const bool marked = !mIsPrintedJoker();
  ShowMark(&UiCard::mJockerTagCloseDeck, marked);
  ShowMark(&UiCard::mTopDeckIcon, marked);
}

void UiCard::HighlightJokerIcon() {
  if (!mIsJocker || mIsPrintedJoker()) return;
  UiItem* glow = Mark(&UiCard::mJocketGlowImage);
  // A card without a glow skips the tag's animation as well.
  if (!glow) return;
  if (mJockerTag) mJockerTag->PlayAnim("ScaleUp");
  glow->SetVisibility(true);
  glow->PlayAnim("Highlight");
}

void UiCard::OnJockerIconHighlightDone() { ShowMark(&UiCard::mJocketGlowImage, false); }

void UiCard::PlayScaleUpAnim(const std::string& animName) {
  // Only the winning toss card animates and is then destroyed; the delay is 0 unless
  // DestroyTossCardWithDealy has set one.
  if (!mSetAsHighestCard) return;
  PlayAnim(animName);
  engine::Engine::Current().Destroy(gameObject(), mTossCardDestroyDelay);
}

// ---- pointer handling ----

void UiCard::OnPointerClick(engine::PointerEventData&) {
  if (mSigOnCardSelected) mSigOnCardSelected->Dispatch(engine::Handle<UiCard>(this), mTableId);
}

void UiCard::OnBeginDrag(engine::PointerEventData&) {
  // Outside the hand mIsDragging stays false, so OnDrag ignores the rest of the gesture.
  if (State != CardState::GameDeck) return;
  mIsDragging = true;
  if (mSigOnCardDrag) mSigOnCardDrag->Dispatch(engine::Handle<UiCard>(this), mTableId);
}

void UiCard::OnDrag(engine::PointerEventData& eventData) {
  // State is checked on every move, as the card can leave the hand during a drag; SetDragEnd and
  // ResetCard also stop it by clearing the flag.
  if (State != CardState::GameDeck || !mIsDragging) return;
  if (!mRect) {
    VDebug::LogException("mRect is null of gameObject " + gameObject()->GetName(), Priority::High);
    return;
  }
  // On an overlay canvas, screen and world positions coincide, so this value serves as it is. For
  // a canvas drawn by a camera it is converted below, and it remains the fallback if the
  // conversion fails.
  engine::Vector3 world{eventData.position.x, eventData.position.y, 0};
  const engine::Canvas* canvas = mCanvas.Get();
  if (canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay && canvas->worldCamera()) {
    engine::Vector2 local;
    auto* canvasRect = canvas->gameObject()->GetComponent<engine::RectTransform>();
    if (canvasRect &&
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, eventData.position,
                                                                         canvas->worldCamera(), local))
      world = canvasRect->TransformPoint({local.x, local.y, 0});
  }
  mRect->SetPosition(world);
  // The card's own node moves too and takes its slot child along, so the slot stays with the
  // dragged visual.
  if (auto* own = engine::Transform::Of(gameObject())) own->SetPosition(world);

  // The dragged card is drawn over its neighbours: a canvas of its own while it is the last child.
  engine::GameObject* visual = mRect->gameObject();
  engine::GameObject* parent = visual->GetParent();
  // A visual without a parent counts as last.
  const bool last = parent == nullptr || visual->GetSiblingIndex() == int(parent->ChildCount()) - 1;
  const bool hasCanvas = visual->GetComponent<engine::Canvas>() != nullptr;
  // This runs on every move, so the check for an existing canvas keeps a second one from being
  // added.
  if (!hasCanvas && last) {
    Utilities::AddCanvas(visual, true, 6);
    isCanvasAdded = true;
  } else if (hasCanvas && !last) {
    Utilities::RemoveCanvas(visual);
    isCanvasAdded = false;
  }
}

void UiCard::OnEndDrag(engine::PointerEventData&) {
  // A card discarded meanwhile has left the hand: no drop, but the drag ends all the same.
  if (State == CardState::GameDeck && mIsDragging && mSigOnCardDropped)
    mSigOnCardDropped->Dispatch(engine::Handle<UiCard>(this), mTableId);
  // timeElapsed goes on counting during a drag. Without this reset, a drag of over a second would
  // make the card jump to its slot instead of gliding.
  timeElapsed = 0.0f;
  mIsDragging = false;
  isCanvasAdded = false;
  if (mRect) Utilities::RemoveCanvas(mRect->gameObject());
}

// ---- following the slot ----

void UiCard::UpdateCardPosition(float deltaTime) {
  if (mRect && mHandCardRect) {
    const engine::Vector3 at = mRect->position();
    const engine::Vector3 slot = mHandCardRect->position();
    const float dx = slot.x - at.x, dy = slot.y - at.y;
    // A resting card resets the timer every frame, so whenever its slot moves, a new glide starts
    // from the beginning. Depth is left out of this distance.
    if (std::sqrt(dx * dx + dy * dy) <= 0.001f) timeElapsed = 0.0f;
    const auto* anim = HandCardAnim();
    // A visual without a UiAnim is not moved here at all.
    if (!mIsDragging && anim && !anim->IsAnyAnimPlaying()) {
      if (timeElapsed <= 1.0f) {
        // The step is a share of the distance still left, not of the whole path: with lerpDuration
        // 1, the share is a quarter at 0.25 s and half of the remainder at 0.5 s. A duration of 0
        // or less goes straight to the slot.
        const float t = std::clamp(lerpDuration > 0 ? timeElapsed / lerpDuration : 1.0f, 0.0f, 1.0f);
        mRect->SetPosition({at.x + dx * t, at.y + dy * t, at.z + (slot.z - at.z) * t});
      } else {
        mRect->SetPosition(slot);
      }
    }
  }
  timeElapsed += deltaTime;
}

void UiCard::MoveTowardsToNewGroup() {
  if (!mHandCardRect) return;
  // The old place has to be saved now, before the layout moves the slot.
  mMoveFrom = mHandCardRect->position();
  // The layout places the slot in the frames that follow: the flight starts two frames from now.
  Invoke("PlayMoveToSlot", 2.0 * engine::Time::deltaTime());
}

void UiCard::PlayMoveToSlot() {
  auto* anim = HandCardAnim();
  if (!anim || !mHandCardRect) return;
  // The slot's position is read only now, when the layout has placed it. While the keys play,
  // UpdateCardPosition leaves the visual alone.
  anim->SetPositionKeys("move", {mMoveFrom, mHandCardRect->position()}, true, true);
}

void UiCard::PlaceUnder(engine::Transform* parent) {
  // Reparenting comes first, so that the local values below are relative to the new parent.
  gameObject()->SetParent(parent ? parent->gameObject() : nullptr);
  engine::Transform* own = engine::Transform::Of(gameObject());
  if (!own) return;
  own->SetLocalPosition({0, 0, 0});
  own->SetLocalScale({1, 1, 1});
  own->SetLocalEulerAngles({0, 0, 0});
}

void UiCard::ResetCard() {
  isCanvasAdded = false;
  // The frame is hidden before SetState runs, so that call has no showing frame to resize.
  ExpertTipDeHighlightCard();
  DeHighlightCard();
  SetHandCardSizeToNormal();
  if (mCardsParent) PlaceUnder(mCardsParent.Get());
  mIsJocker = false;
  mIsCloseDeckJocker = false;
  ShowMark(&UiCard::mJockerTag, false);
  ShowMark(&UiCard::mJockerTagCloseDeck, false);
  Show(mLeftDeckIcon, !mIsPrintedJoker());
  ShowMark(&UiCard::mTopDeckIcon, false);
  SetState(CardState::CloseDeck);
  SetVisibility(false);
  CardData._IsJoker = false;
  // The joker flags are already cleared, so a wild Five goes from 0 back to 5 points.
  SetScore();
  CardData._Value = _Score;
  FaceOpen();
  if (mRect) {
    // The visual may still be under the shared hand container, so it is brought back under the
    // card's node before being centred.
    mRect->gameObject()->SetParent(gameObject());
    mRect->SetLocalPosition({0, 0, 0});
    mRect->gameObject()->SetActive(true);
  }
  mIsDragging = false;
  SetEnabled(true);
}

void RegisterCardComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // A second call finds the name taken and changes nothing.
  if (registry.Find("UiCard")) return;
  auto fields = VantrelGames::ItemFieldsOf<UiCard>();
  // Templates refer to members by these strings, so renaming one here breaks the templates that
  // use it. Members not listed, such as the expert-tip sizes, keep their defaults from the class.
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field("mRect", &UiCard::mRect), engine::Field("mHandCardRect", &UiCard::mHandCardRect),
           engine::Field("mJockerTag", &UiCard::mJockerTag), engine::Field("mJockerTagCloseDeck", &UiCard::mJockerTagCloseDeck),
           engine::Field("mTopDeckIcon", &UiCard::mTopDeckIcon), engine::Field("mLeftDeckIcon", &UiCard::mLeftDeckIcon),
           engine::Field("mExpertTipsHighlight", &UiCard::mExpertTipsHighlight),
           engine::Field("mJocketGlowImage", &UiCard::mJocketGlowImage),
           engine::Field("mCardHighlight", &UiCard::mCardHighlight), engine::Field("mCardBack", &UiCard::mCardBack),
           engine::Field("_SelectedOffset", &UiCard::_SelectedOffset),
           engine::Field("mNormalCardSize", &UiCard::mNormalCardSize),
           engine::Field("mSmallCardSize", &UiCard::mSmallCardSize),
           engine::Field("mNormalShapeIconSize", &UiCard::mNormalShapeIconSize),
           engine::Field("mSmallShapeIconSize", &UiCard::mSmallShapeIconSize),
           engine::Field("lerpDuration", &UiCard::lerpDuration)})
    fields.push_back(std::move(field));
  registry.Register<UiCard>("UiCard", std::move(fields));
}

}  // namespace PelorinGames::Rummy
