/*
 * Runs a label's single flight. Init places the label, sets the position keys and text and starts
 * the animation; the end of that animation, or the lack of an animator, leads to
 * OnCashPoolAnimDone, which reports the end and destroys the object.
 */
#include "game/table/topbar/UiPrizeChange.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Transform.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiAnim.h"

namespace PelorinGames::Rummy {

using VantrelGames::PlaceholderText;
using VantrelGames::Locale::Localization;
using VantrelGames::UI::Animations::CGUiAnimEvent;
using VantrelGames::UI::Animations::UiAnim;

void UiPrizeChange::Init(const std::string& change, float x, bool withDelay) {
  startpos.x = x;
  if (engine::Transform* own = gameObject()->GetComponent<engine::Transform>()) own->SetLocalPosition(startpos);
  if (UiAnim* anim = pAnimator()) {
    anim->SetPositionKeys(kFlyAnim, {startpos, endpos}, false, false);
    anim->_OnAnimationDone.Add(CGUiAnimEvent::Handler(this, &UiPrizeChange::OnAnimationDone, "OnAnimationDone"));
  }
  // The change is the server's text: shown as written, never read as markup.
  const std::string text =
      PlaceholderText::Format(Localization::Get("plus_sign"), {PlaceholderText::EscapeRichText(change)});
  SetText(text);
  SetVisibility(!text.empty());
  // Comes last because without an animator this call already reports the end and asks for the
  // object's destruction.
  PlayAnimAfterDelay(withDelay ? engine::Random::Range(delay.min, delay.max) : 0.0f);
}

void UiPrizeChange::PlayAnimAfterDelay(float seconds) {
  if (!pAnimator()) {
    // Nothing to fly: the change lands at once.
    OnCashPoolAnimDone();
    return;
  }
  PlayAnim(kFlyAnim, false, seconds);
}

void UiPrizeChange::OnAnimationDone(UiAnim*, const std::string& name) {
  if (name == kFlyAnim) OnCashPoolAnimDone();
}

void UiPrizeChange::OnCashPoolAnimDone() {
  // Reached from both PlayAnimAfterDelay and the animation event; the flag keeps the callback and
  // the destruction to one run.
  if (mDone) return;
  mDone = true;
  if (OnFlyAnimDone) OnFlyAnimDone();
  engine::Engine::Current().Destroy(gameObject());
}

void UiPrizeChange::OnDestroy() {
  // Init's handler is built again from the same object, method and name, so that Remove can match
  // it.
  if (UiAnim* anim = pAnimator())
    anim->_OnAnimationDone.Remove(CGUiAnimEvent::Handler(this, &UiPrizeChange::OnAnimationDone, "OnAnimationDone"));
  UiItem::OnDestroy();
}

}  // namespace PelorinGames::Rummy
