/*
 * Builds the cells of one scoreboard row by copying a template cell, and keeps them in a map keyed
 * by player name whose insertion order is the column order. SetUserNames adds to the row, while
 * SetInitialScore rebuilds it. Both get their cells from NewCell and end with DisableLastLine,
 * which relies on the map's last entry being the last column.
 */
#include "game/screens/scores/UiScoreLayoutElement.h"

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace PelorinGames::Rummy {

using VantrelGames::UiItem;

UiItem* UiScoreLayoutElement::CellOf(const std::string& userName) const {
  const engine::Handle<UiItem>* cell = mUserNames.Find(userName);
  return cell != nullptr ? cell->Get() : nullptr;
}

UiItem* UiScoreLayoutElement::NewCell() {
  const UiItem* cellTemplate = mCellTemplate.Get();
  if (cellTemplate == nullptr) return nullptr;
  engine::GameObject* parent = cellTemplate->gameObject()->GetParent();
  engine::GameObject* node = engine::CopyObject(*cellTemplate->gameObject(), parent);
  if (node == nullptr) return nullptr;
  // The child count already includes the copy, so with four children it goes to index 3, behind
  // the cells made before it.
  node->SetSiblingIndex(int(parent != nullptr ? parent->ChildCount() : 1) - 1);
  // The copy starts out inactive like its template.
  node->SetActive(true);
  return node->GetComponent<UiItem>();
}

void UiScoreLayoutElement::SetUserNames(int32_t dealNumber, const std::vector<std::string>& names) {
  if (!mScoreNumber) {
    mScoreNumber = NewCell();
    if (UiItem* number = mScoreNumber.Get()) number->SetText(std::to_string(dealNumber));
  }
  for (const std::string& name : names) {
    if (mUserNames.contains(name)) continue;
    UiItem* cell = NewCell();
    if (cell != nullptr) cell->SetText(std::string());
    // The name is stored even when no cell could be made; CellOf then gives null and later calls
    // skip the name.
    mUserNames.Set(name, engine::Handle<UiItem>(cell));
  }
  DisableLastLine();
}

void UiScoreLayoutElement::SetInitialScore(int32_t score, const std::vector<std::string>& names) {
  // Clearing the map first lets the new names alone set the column order.
  DestroyCells();
  const std::string text = std::to_string(score);
  for (const std::string& name : names) {
    UiItem* cell = NewCell();
    if (cell != nullptr) cell->SetText(text);
    mUserNames.Set(name, engine::Handle<UiItem>(cell));
  }
  DisableLastLine();
}

void UiScoreLayoutElement::DisableLastLine() {
  if (mUserNames.empty()) return;
  const UiItem* last = std::prev(mUserNames.end())->second.Get();
  if (last == nullptr) return;
  if (engine::GameObject* line = last->gameObject()->FindChild("VerticalLine")) line->SetActive(false);
}

void UiScoreLayoutElement::DestroyCells() {
  for (const auto& [name, cell] : mUserNames)
    if (UiItem* item = cell.Get()) engine::Engine::Current().Destroy(item->gameObject());
  mUserNames.clear();
}

void UiScoreLayoutElement::Destroy() {
  DestroyCells();
  if (UiItem* number = mScoreNumber.Get()) engine::Engine::Current().Destroy(number->gameObject());
  mScoreNumber = nullptr;
  engine::Engine::Current().Destroy(gameObject());
}

}  // namespace PelorinGames::Rummy
