/*
 * Keeps the options and the selected index, mirrors the selection on the caption, and builds the
 * list afresh each time it is shown. Show creates the item nodes and a blocker, and Hide destroys
 * them and deactivates the template again. Both a click on an item and a press on the blocker end
 * in Hide. Options changed while the list is open reach the caption at once but the items only at
 * the next Show.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// How far above its root canvas the shown list sorts.
constexpr int kListOrderAbove = 30000;
}  // namespace

void Dropdown::SetCaptionText(Text* t) {
  mCaptionText = t;
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
  mCaptionImage = i;
  RefreshShownValue();
}

void Dropdown::SetContent(RectTransform* content) { mContent = content; }

void Dropdown::SetOptions(std::vector<OptionData> options) {
  mOptions = std::move(options);
  RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  mOptions.insert(mOptions.end(), options.begin(), options.end());
  RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) mOptions.push_back({t, nullptr});
  RefreshShownValue();
}
void Dropdown::InsertOption(size_t index, OptionData option) {
  mOptions.insert(mOptions.begin() + std::ptrdiff_t(std::min(index, mOptions.size())), std::move(option));
  RefreshShownValue();
}
void Dropdown::ClearOptions() {
  mOptions.clear();
  RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
  // With 3 options an index of 7 becomes 2 and -5 becomes -1; with no options the upper bound is
  // itself -1, so nothing can be selected.
  const int next = std::clamp(index, -1, int(mOptions.size()) - 1);
  if (next == mValue) return;
  mValue = next;
  // The caption is refreshed before the event, so handlers already see the new value shown.
  RefreshShownValue();
  if (notify) onValueChanged.Raise(mValue);
}

std::string Dropdown::ShownText(const std::string& text) const { return shownText ? shownText(text) : text; }

void Dropdown::RefreshShownValue() {
  // Replacing or clearing the options leaves mValue as it was, so it may point past the end; the
  // caption is then emptied.
  const OptionData* shown = mValue >= 0 && size_t(mValue) < mOptions.size() ? &mOptions[size_t(mValue)] : nullptr;
  if (Text* t = mCaptionText.Get()) t->SetText(shown ? ShownText(shown->text) : std::string());
  if (Image* i = mCaptionImage.Get()) {
    i->SetSprite(shown ? shown->image : nullptr);
    i->SetEnabled(shown && shown->image);
  }
}

void Dropdown::SetTemplate(RectTransform* t) {
  mTemplate = t;
  // The template stays inactive except while the list is shown.
  if (t) t->gameObject()->SetActive(false);
}

void Dropdown::Show() {
  RectTransform* list = mTemplate.Get();
  if (mExpanded || !list || !IsInteractable()) return;
  RectTransform* content = mContent ? mContent.Get() : list;
  // The list sorts above everything on its canvas; below it, a clear blocker over the whole
  // screen takes any press that misses the list and closes it.
  const Canvas* own = gameObject()->GetComponentInParent<Canvas>();
  if (Canvas* root = own ? own->rootCanvas() : nullptr) {
    Canvas* listCanvas = list->gameObject()->GetComponent<Canvas>();
    // The canvas and raycaster stay on the template after hiding, so later calls find and reuse
    // them.
    if (!listCanvas) {
      listCanvas = list->gameObject()->AddComponent<Canvas>();
      list->gameObject()->AddComponent<GraphicRaycaster>();
    }
    listCanvas->SetOverrideSorting(true);
    // With the root at order 5 the list sorts at 30005 and the blocker at 30004: over the rest of
    // the canvas, but under the list.
    listCanvas->SetSortingOrder(root->sortingOrder() + kListOrderAbove);
    GameObject* blocker = GameObject::Create("Blocker", root->gameObject());
    auto* blockerRect = blocker->AddComponent<RectTransform>();
    blockerRect->SetAnchorMin({0, 0});
    blockerRect->SetAnchorMax({1, 1});
    blockerRect->SetSizeDelta({0, 0});
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(root->sortingOrder() + kListOrderAbove - 1);
    blocker->AddComponent<GraphicRaycaster>();
    // The image draws nothing visible but gives the raycaster a graphic to hit.
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->AddComponent<Button>()->onClick.Add(Delegate<void()>::Bind(this, [this] { Hide(); }));
    mBlocker = blocker;
  }
  list->gameObject()->SetActive(true);
  for (size_t i = 0; i < mOptions.size(); ++i) {
    GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + mOptions[i].text, content->gameObject());
    auto* rect = item->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, itemHeight});
    // Items hang from the top edge of the content and stack downward: at height 30, item 2 sits at
    // -60.
    rect->SetAnchoredPosition({0, -itemHeight * float(i)});
    auto* background = item->AddComponent<Image>();
    background->SetColor(int(i) == mValue ? Color{0.85f, 0.85f, 0.85f, 1} : Color::White());
    GameObject* label = GameObject::Create("Item Label", item);
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    labelRect->SetSizeDelta({-20, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText(ShownText(mOptions[i].text));
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetColor({0.2f, 0.2f, 0.2f, 1});
    // Hits pass through the label to the item's background image.
    text->SetRaycastTarget(false);
    auto* button = item->AddComponent<Button>();
    // Copied for the lambda to capture by value, since the click comes long after the loop has
    // ended.
    const int index = int(i);
    button->onClick.Add(Delegate<void()>::Bind(this, [this, index] {
      // Choosing the option already selected raises no event, yet the list still closes.
      SetValue(index);
      Hide();
    }));
    mItems.emplace_back(item);
  }
  mExpanded = true;
}

void Dropdown::Hide() {
  if (!mExpanded) return;
  // Without a current engine the nodes are not destroyed here, but the handles are still dropped
  // and the state reset.
  Engine* engine = Engine::TryCurrent();
  for (const Handle<GameObject>& item : mItems)
    if (GameObject* go = item.Get(); go && engine) engine->Destroy(go);
  mItems.clear();
  if (GameObject* blocker = mBlocker.Get(); blocker && engine) engine->Destroy(blocker);
  mBlocker = nullptr;
  if (RectTransform* list = mTemplate.Get()) list->gameObject()->SetActive(false);
  mExpanded = false;
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) return;
  if (mExpanded)
    Hide();
  else
    Show();
}

}  // namespace engine
