/*
 * Raises chosen table objects over the tutorial's mask on enable and puts them back on disable.
 * OnEnable records in mLifted what it changed on each object, and OnDisable works from those
 * records alone. The table is reached through the tour, whose table id selects the session.
 * Objects are held by handle, because the table may destroy them while they are lifted.
 */
#include "game/screens/tutorial/UIFtueElementsExposed.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiItem.h"
#include "game/screens/tutorial/UiFTUE.h"

namespace PelorinGames::Rummy {

void UIFtueElementsExposed::OnCreate() {
  BaseBehaviour::OnCreate();
  // A manager set in the template wins; otherwise the nearest tour above this object is used.
  if (!ftueManger) ftueManger = gameObject()->GetComponentInParent<UiFTUE>();
}

// Null when there is no tour, no model or no session for the tour's table; OnEnable then lifts
// nothing.
Networking::SocketModelBase* UIFtueElementsExposed::Session() const {
  const UiFTUE* tour = ftueManger.Get();
  if (tour == nullptr || !mSocketDataModel) return nullptr;
  return mSocketDataModel->_socketValue.Find(tour->mTableID());
}

void UIFtueElementsExposed::OnEnable() {
  Networking::SocketModelBase* session = Session();
  if (session == nullptr || !session->_tableName) return;
  for (const std::string& path : gameObjectsPaths) {
    if (path.empty()) continue;
    // Name and path are joined with nothing between them, so the path must bring its own
    // separator: table "T1" with "/Deck" looks up "T1/Deck".
    engine::GameObject* object = engine::GameObject::FindByPath(*session->_tableName + path);
    if (object == nullptr) continue;
    mSocketDataModel->isFTUEDisplaying = true;
    Lifted lifted;
    lifted.object = object;
    engine::Canvas* canvas = object->GetComponent<engine::Canvas>();
    lifted.hadCanvas = canvas != nullptr;
    if (canvas == nullptr) {
      canvas = object->AddComponent<engine::Canvas>();
      lifted.addedCanvas = canvas;
    } else {
      // The old values must be read before they are overwritten below. A canvas with override off
      // and order 3 goes to on and 15 by default, and later back to off and 3.
      lifted.oldOverride = canvas->overrideSorting();
      lifted.oldOrder = canvas->sortingOrder();
    }
    if (object->GetComponent<engine::GraphicRaycaster>() == nullptr)
      lifted.addedRaycaster = object->AddComponent<engine::GraphicRaycaster>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    gameObjects.emplace_back(object);
    lifted.wasActive = object->activeSelf();
    // An object that was already off stays off: it gets the canvas, but no restart and no
    // animation.
    if (lifted.wasActive) {
      object->SetActive(false);
      StartTask(ReactivateAtFrameEnd(engine::Handle<engine::GameObject>(object)));
    }
    mLifted.push_back(std::move(lifted));
  }
}

engine::Task UIFtueElementsExposed::ReactivateAtFrameEnd(engine::Handle<engine::GameObject> object) {
  co_await engine::EndOfFrame();
  engine::GameObject* node = object.Get();
  // The object may have been destroyed while the task waited for the end of the frame.
  if (node == nullptr) co_return;
  node->SetActive(true);
  if (VantrelGames::UiItem* item = node->GetComponent<VantrelGames::UiItem>())
    if (VantrelGames::UI::Animations::UiAnim* anim = item->pAnimator()) anim->Play(kAnimName);
}

void UIFtueElementsExposed::OnDisable() {
  for (Lifted& lifted : mLifted) {
    engine::GameObject* object = lifted.object.Get();
    if (object == nullptr) continue;
    // These handles are set only for components that OnEnable added, so a canvas or raycaster the
    // object had before is left in place.
    if (engine::Canvas* added = lifted.addedCanvas.Get()) engine::Engine::Current().Destroy(added);
    if (engine::GraphicRaycaster* added = lifted.addedRaycaster.Get()) engine::Engine::Current().Destroy(added);
    if (lifted.hadCanvas)
      if (engine::Canvas* canvas = object->GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(lifted.oldOverride);
        canvas->SetSortingOrder(lifted.oldOrder);
      }
    if (mSocketDataModel) mSocketDataModel->isFTUEDisplaying = false;
    // Put back before its frame ended: it is on again, as it was.
    if (lifted.wasActive && !object->activeSelf()) object->SetActive(true);
    if (VantrelGames::UiItem* item = object->GetComponent<VantrelGames::UiItem>())
      if (VantrelGames::UI::Animations::UiAnim* anim = item->pAnimator()) anim->StopAndResetToEnd(kAnimName);
  }
  // Emptied so that the next enable starts new records and nothing is undone twice.
  mLifted.clear();
  gameObjects.clear();
}

}  // namespace PelorinGames::Rummy
