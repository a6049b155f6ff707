/*
 * Takes a screen from creation to removal. Creation registers the canvas order and counts the In
 * and Out animations below the screen, and the first frame shows it. Showing and hiding either
 * complete at once or wait for the ends that OnAnimEnd counts, and completion calls the listeners
 * in OnVisibilityChanged. A static stack of exclusive screens decides who gets the back button,
 * and a static table of orders is what a screen pushed on top measures itself against. A derived
 * screen that overrides the engine hooks has to call these versions, or registration and clean-up
 * are lost.
 */
#include "framework/ui/UiBase.h"

#include <climits>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VDebug.h"
#include "framework/text/Unicode.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

using UI::Animations::UiAnim;
using UI::Animations::UiAnimBase;

namespace {
std::string PathOf(const engine::Component* c) { return c && c->gameObject() ? c->gameObject()->Path() : "null"; }

// Visits a node before its children and stops at an inactive node, so nothing below that node is
// reached. Liveness is tested just before each call, because an earlier call may have destroyed
// the component.
template <class Fn>
void ForEachActiveComponent(engine::GameObject* node, Fn&& fn) {
  if (!node->activeInHierarchy()) return;
  for (const auto& c : node->Components())
    if (c->IsAlive()) fn(*c);
  for (size_t i = 0; i < node->ChildCount(); ++i) ForEachActiveComponent(node->GetChild(i), fn);
}
}  // namespace

UiBase::UiBase() = default;

void UiBase::OnCreate() {
  BaseBehaviour::OnCreate();
  if (const engine::Canvas* canvas = GetComponent<engine::Canvas>()) mSortOrders[this] = canvas->sortingOrder();
  // Only a direct child named Panel is adopted, and only then do its first In and Out animations
  // replace the names OnAnimEnd listens for. A screen with _Panel already set keeps its own names.
  if (!_Panel) {
    if (engine::GameObject* child = gameObject()->FindChild("Panel"); child && child->GetParent() == gameObject()) {
      _Panel = engine::RectTransform::Of(child);
      if (const UiAnim* anim = child->GetComponent<UiAnim>()) {
        if (const UiAnimBase* in = anim->FirstOf(UiAnimBase::Category::In)) _InAnimation = in->_Name;
        if (const UiAnimBase* out = anim->FirstOf(UiAnimBase::Category::Out)) _OutAnimation = out->_Name;
      }
    }
  }
  if (engine::RectTransform* panel = _Panel.Get())
    if (UiAnim* anim = panel->gameObject()->GetComponent<UiAnim>())
      anim->_OnAnimationDone.Add(UI::Animations::CGUiAnimEvent::Handler(this, &UiBase::OnAnimEnd, "OnAnimEnd"));
  CacheAnims();
  VDebug::Log("Created->" + PathOf(this), Mask::UI);
}

void UiBase::CacheAnims() {
  mTotalAnimInCount = 0;
  mTotalAnimOutCount = 0;
  mAnims.clear();
  for (UiAnim* anim : gameObject()->GetComponentsInChildren<UiAnim>(true)) {
    mAnims.emplace_back(anim);
    mTotalAnimInCount += anim->CountAnims(UiAnimBase::Category::In);
    mTotalAnimOutCount += anim->CountAnims(UiAnimBase::Category::Out);
  }
  // Minus one stands for no animations: the tests for a total above zero fail, and the end
  // counters, which go from 0 to 1 and up, can never equal it.
  if (mTotalAnimInCount == 0) mTotalAnimInCount = -1;
  if (mTotalAnimOutCount == 0) mTotalAnimOutCount = -1;
}

void UiBase::OnDestroy() {
  VDebug::Log("Destroying->" + PathOf(this), Mask::UI);
  // The table is keyed by the raw pointer, so the entry has to go with the screen; a leftover
  // would still count in GetMaxSortOrder.
  RemoveSortingOrder();
  BaseBehaviour::OnDestroy();
}

void UiBase::OnStart() { Show(); }

void UiBase::OnUpdate() {
  // With screen B above A on the stack, B's back press pops B and makes A the top. The frame check
  // stops A from taking the same press when it updates later in that frame.
  if (mDisableBackButton || !_BackBtn || mLastExecutedFrameNumber == engine::Time::frameCount()) return;
  if (ProcessBackButton()) ExecuteBackButton();
}

// An empty stack lets a visible screen through, while a filled one accepts its top only. Accepting
// pops the stack, so a true result has already changed shared state and has to be followed by
// ExecuteBackButton.
bool UiBase::ProcessBackButton() {
  const bool pressed = engine::Input::GetKeyDown(engine::KeyCode::Escape) || BackButtonPressed;
  const UiItem* back = _BackBtn.Get();
  if (!pressed || !back || !back->IsVisible()) return false;
  UiBase* top = pExclusiveItem();
  if (top != this && !mExclusiveUIList.empty()) return false;
  if (!mExclusiveUIList.empty()) mExclusiveUIList.pop_back();
  return true;
}

void UiBase::ExecuteBackButton() {
  mLastExecutedFrameNumber = engine::Time::frameCount();
  if (UiItem* back = _BackBtn.Get()) back->OnClicked();
}

UiItem* UiBase::Find(const std::string& inItemName) const {
  for (UiItem* item : gameObject()->GetComponentsInChildren<UiItem>(true))
    if (item->gameObject()->GetName() == inItemName) return item;
  engine::Log::Error("Could not find : " + inItemName + " under : " + gameObject()->GetName());
  return nullptr;
}

std::vector<UiItem*> UiBase::GetChildren() const { return gameObject()->GetComponentsInChildren<UiItem>(false); }

void UiBase::SetInteractive(bool isInteractive) {
  if (engine::GraphicRaycaster* raycaster = GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(isInteractive);
}

// Covers a node switched off by something other than Hide; after a normal hide the entry is
// already gone and the removal finds nothing.
void UiBase::OnDisable() {
  if (_CanSetExclusive) RemoveExclusive(this);
}

void UiBase::PlayAnim(const std::string& animName) {
  mAnimInCompleteCount = 0;
  mAnimOutCompleteCount = 0;
  ForEachActiveComponent(gameObject(), [&](engine::Component& c) {
    if (c.HasOperation("Play")) c.CallOperation("Play", animName);
  });
}

void UiBase::PlayInOutAnim(const std::string& methodName) {
  mAnimInCompleteCount = 0;
  mAnimOutCompleteCount = 0;
  ForEachActiveComponent(gameObject(), [&](engine::Component& c) {
    if (c.HasOperation(methodName)) c.CallOperation(methodName);
  });
}

void UiBase::Show() { SetVisibility(true); }
void UiBase::Hide() { SetVisibility(false); }

void UiBase::SetVisibility(bool visible) {
  VDebug::Log(std::string(visible ? "Show" : "Hide") + "->" + PathOf(this), Mask::UI);
  if (visible) {
    // A hide still animating would end by deactivating the screen: it stops where it stands.
    for (const auto& anim : mAnims)
      if (UiAnim* a = anim.Get(); a && a->CurrentAnim() && a->CurrentAnim()->_Category == UiAnimBase::Category::Out)
        a->Interrupt();
    if (_CanSetExclusive) SetExclusive(this);
    // The node has to be active before the animations start, since PlayInOutAnim passes over
    // inactive nodes.
    gameObject()->SetActive(true);
    // The highest order may be this screen's own: with 0 and 5 registered it gets 7, and when
    // shown again later, 9.
    if (_PushOnTop) SetSortingOrder(GetMaxSortOrder() + 2);
    _OpenSFX.Play();
    if (mTotalAnimInCount > 0)
      PlayInOutAnim("PlayInAnimation");
    else
      OnVisibilityChanged(true);
    return;
  }
  // Leaving the stack comes first, so the back button can already go to the screen below while the
  // Out animation plays.
  if (_CanSetExclusive) RemoveExclusive(this);
  _CloseSFX.Play();
  if (mTotalAnimOutCount > 0)
    PlayInOutAnim("PlayOutAnimation");
  else
    OnVisibilityChanged(false);
}

void UiBase::OnVisibilityChanged(bool visible) {
  if (visible) {
    if (OnShown) OnShown(this);
    return;
  }
  if (OnHidden) OnHidden(this);
  if (_DestroyOnHide)
    engine::Engine::Current().Destroy(gameObject());
  else
    gameObject()->SetActive(false);
}

void UiBase::RemoveSortingOrder() { mSortOrders.erase(this); }

void UiBase::OnAnimDestroy(UiAnim* inAnim) {
  std::erase_if(mAnims, [inAnim](const engine::Handle<UiAnim>& a) { return !a || a.Get() == inAnim; });
}

// With two In animations the first end makes the count 1 and the second makes it 2, which equals
// the total and completes the show. The test is for equality, so further ends do not complete it
// again.
void UiBase::OnAnimEnd(UiAnim*, const std::string& animName) {
  if (Unicode::EqualsIgnoreCase(animName, _InAnimation)) {
    if (++mAnimInCompleteCount == mTotalAnimInCount) OnVisibilityChanged(true);
  } else if (Unicode::EqualsIgnoreCase(animName, _OutAnimation)) {
    if (++mAnimOutCompleteCount == mTotalAnimOutCount) OnVisibilityChanged(false);
  }
  if (animName == _OutAnimation) {
    if (_DestroyOnHide)
      engine::Engine::Current().Destroy(gameObject());
    else
      gameObject()->SetActive(false);
  }
}

bool UiBase::IsVisible() const { return gameObject()->activeInHierarchy(); }

void UiBase::SetSortingOrder(int sortingOrder) {
  // The screen and the order are parameters because a coroutine copies its parameters into its own
  // frame; captures would live in the lambda object, which is gone when the task resumes. Until
  // then the table keeps the old order.
  StartTask([](UiBase* self, int order) -> engine::Task {
    co_await engine::NextFrame();
    if (engine::Canvas* canvas = self->GetComponent<engine::Canvas>()) {
      mSortOrders[self] = order;
      canvas->SetOverrideSorting(true);
      canvas->SetSortingOrder(order);
    }
  }(this, sortingOrder));
}

bool UiBase::HasAnims(bool isVisible) const { return (isVisible ? mTotalAnimInCount : mTotalAnimOutCount) > 0; }

UiBase* UiBase::pExclusiveItem() { return mExclusiveUIList.empty() ? nullptr : mExclusiveUIList.back().Get(); }
UiItem* UiBase::pMouseOverItem() { return mMouseOverItem.Get(); }
void UiBase::SetMouseOverItem(UiItem* item) { mMouseOverItem = item; }

void UiBase::SetExclusive(UiBase* inUI) {
  if (!inUI) {
    VDebug::LogWarning("Trying to set a null UI as exclusive.", Mask::None, Priority::Mid);
    return;
  }
  for (const auto& entry : mExclusiveUIList)
    if (entry.Get() == inUI) return;  // keeps its place
  // Tested first so that the path and the text are not built for a message that would be dropped.
  if (VDebug::CanLog(Mask::UI))
    VDebug::Log(fmt::format("SetExclusive: Adding: {0}, Exclusive Count: {1}", PathOf(inUI), mExclusiveUIList.size()),
                Mask::UI);
  mExclusiveUIList.emplace_back(inUI);
}

void UiBase::RemoveExclusive(UiBase* inUI) {
  VDebug::Log("RemoveExclusive, Exclusive Count: " + std::to_string(mExclusiveUIList.size()), Mask::UI);
  if (!inUI) {
    VDebug::LogError("RemoveExclusive:Interface reference is not valid", Mask::None, Priority::High);
    return;
  }
  if (mExclusiveUIList.empty()) return;
  std::erase_if(mExclusiveUIList, [](const engine::Handle<UiBase>& entry) { return !entry; });
  // SetExclusive admits a screen once, so one erase is enough, and returning at once avoids using
  // the iterator that erase has invalidated.
  for (auto it = mExclusiveUIList.begin(); it != mExclusiveUIList.end(); ++it) {
    if (it->Get() != inUI) continue;
    VDebug::Log("Removing exclusive item: " + PathOf(inUI), Mask::UI);
    mExclusiveUIList.erase(it);
    return;
  }
}

std::vector<UiBase*> UiBase::ExclusiveList() {
  std::vector<UiBase*> out;
  for (const auto& entry : mExclusiveUIList) out.push_back(entry.Get());
  return out;
}

int UiBase::SortOrderOf(const UiBase* ui) {
  const auto it = mSortOrders.find(ui);
  return it == mSortOrders.end() ? INT_MIN : it->second;
}

int UiBase::GetMaxSortOrder() {
  // Starting from INT_MIN and not 0 keeps negative orders right: with -5 and -3 registered the
  // result is -3.
  int best = INT_MIN;
  for (const auto& [ui, order] : mSortOrders) best = std::max(best, order);
  return best;
}

void UiBase::ResetShared() {
  mDisableBackButton = false;
  BackButtonPressed = false;
  mExclusiveUIList.clear();
  mLastExecutedFrameNumber = 0;
  mMouseOverItem.Reset();
  mSortOrders.clear();
}

}  // namespace VantrelGames
