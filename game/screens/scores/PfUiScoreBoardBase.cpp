/*
 * Init lays out one header cell and one totals cell per player, and each score record then adds
 * missing deal rows and rewrites the cells in place. The player's name ties these together: totals
 * are found under "Score_" plus the name, and a row gives up its cell for the same name. MakeCell
 * and RowFor hand back an existing object before they copy a template, so repeated records do not
 * grow the grid. ResetData breaks that reuse by destroying the objects and emptying the maps. The
 * signal handlers act only when the table id equals the one Init stored.
 */
#include "game/screens/scores/PfUiScoreBoardBase.h"

#include <algorithm>
#include <exception>
#include <numeric>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/screens/scores/UiScoreLayoutElement.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::UiItem;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;

namespace {

// Stands in the score list where points would be, so it has to be tested before a value is added
// or printed as a number.
constexpr int32_t kEliminated = -1;

// A cell without a text item keeps its colour; the cell pointer itself must not be null.
void SetTextColor(UiItem* cell, engine::Color color) {
  if (engine::Text* label = cell->_TextItem.Get()) label->SetColor(color);
}

}  // namespace

void PfUiScoreBoardBase::OnCreate() {
  ScoreBoardView::OnCreate();
  // Listening begins at creation rather than at start, so a record that arrives between the two
  // already reaches the board.
  Listen(true);
}

void PfUiScoreBoardBase::OnStart() {
  ScoreBoardView::OnStart();
  // The close button (and the back key, which clicks it) hides the board; the board stays for the
  // next time the table shows it.
  if (UiItem* back = _BackBtn.Get())
    back->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &PfUiScoreBoardBase::OnCloseClicked, "OnCloseClicked"));
}

void PfUiScoreBoardBase::OnCloseClicked(UiItem*) { Hide(); }

void PfUiScoreBoardBase::OnDestroy() {
  // The listeners are bound to this object, so they are taken off before the base class tears the
  // screen down.
  Listen(false);
  ScoreBoardView::OnDestroy();
}

// The flag makes a repeated call do nothing, so no handler is attached twice. Removal passes
// listeners built from the same object, method and name as the ones that were added.
void PfUiScoreBoardBase::Listen(bool add) {
  if (add == mListening) return;
  mListening = add;
  mSigGameOver.Listen(add, Networking::SigGameOver::Listener(this, &PfUiScoreBoardBase::OnGameOver, "OnGameOver"));
  mSigScoreboardResult.Listen(add, Networking::SigScoreboardResult::Listener(this, &PfUiScoreBoardBase::OnUpdateScoreBoard,
                                                                         "OnUpdateScoreBoard"));
  mSigHideUserActionPopup.Listen(add, SigHideUserActionPopup::Listener(this, &PfUiScoreBoardBase::OnHideUserActionPopup, "OnHideUserActionPopup"));
}

// Can run again for a new set of players. The captions are made inside the loop, so an empty name
// list leaves both lines empty. Two players A and B give the header keys key_deal, Name_A, Name_B
// and the totals keys key_score, Score_A, Score_B. Equal names share one key and therefore one
// cell.
void PfUiScoreBoardBase::Init(int64_t tableId, int32_t initialScore, const std::vector<std::string>& names) {
  mUsers = names;
  mTableId = tableId;
  mInitialScore = initialScore;
  if (mSocketDataModel) {
    const Networking::SocketModelBase* session = mSocketDataModel->_socketValue.Find(tableId);
    if (session != nullptr && session->_parentTransform) gameObject()->SetParent(session->_parentTransform.Get());
  }
  // Must come before any MakeCell call: old cells would otherwise be found by key and kept, and
  // the columns of players who have left would remain.
  ResetData();

  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    // MakeCell places each new cell last in its line, so the captions are made on the first pass,
    // ahead of the first name, to stand in the leftmost column.
    if (i == 0) {
      if (UiItem* deal = MakeCell(mTextHeaderUiItems, "key_deal", mPlayerNameTemplate.Get(),
                                  mPlayerNameContentParent.Get(), mHeaderColor))
        deal->SetText(Localization::Get("txt_scoreboard_Deal"));
      if (UiItem* score = MakeCell(mTotalScoresUiItems, "key_score", mTotalScoreTemplate.Get(),
                                   mTotalScoreContentParent.Get(), mTotalScoreColor))
        score->SetText(Localization::Get("txt_scoreboard_Score"));
    }
    // The key holds the raw name because score records are matched by it; only the displayed text
    // is escaped.
    UiItem* nameCell =
        MakeCell(mTextHeaderUiItems, "Name_" + name, mPlayerNameTemplate.Get(), mPlayerNameContentParent.Get(), mHeaderColor);
    if (nameCell != nullptr) nameCell->SetText(VantrelGames::PlaceholderText::EscapeRichText(name));
    if (UiItem* total = MakeCell(mTotalScoresUiItems, "Score_" + name, mTotalScoreTemplate.Get(),
                                 mTotalScoreContentParent.Get(), mTotalScoreColor))
      total->SetText("0");
    // The last column has nothing to its right, so its dividing border is switched off.
    if (i + 1 == names.size() && nameCell != nullptr)
      if (engine::GameObject* border = nameCell->gameObject()->FindChild("Title/RightBorder")) border->SetActive(false);
  }

  if (UiScoreLayoutElement* initial = mUiInitialScoreForDeal.Get()) {
    // This row is not a copy and survives ResetData, so both branches set its state: a game with a
    // starting score has to bring back a row that an earlier game without one had hidden.
    if (initialScore == 0) {
      initial->gameObject()->SetActive(false);
    } else {
      initial->gameObject()->SetActive(true);
      initial->SetInitialScore(initialScore, names);
    }
  }
}

// A handle whose object is gone counts as missing, and a new cell replaces it under the same key.
// Returns null, with nothing stored, when the template or container is absent or the copy carries
// no UiItem; callers have to check.
UiItem* PfUiScoreBoardBase::MakeCell(std::unordered_map<std::string, engine::Handle<UiItem>>& cells,
                                     const std::string& key, const UiItem* cellTemplate, engine::GameObject* container,
                                     engine::Color color) {
  if (const auto found = cells.find(key); found != cells.end() && found->second) return found->second.Get();
  if (cellTemplate == nullptr || container == nullptr) return nullptr;
  engine::GameObject* node = engine::CopyObject(*cellTemplate->gameObject(), container);
  UiItem* cell = node != nullptr ? node->GetComponent<UiItem>() : nullptr;
  if (cell == nullptr) return nullptr;
  node->SetName(cellTemplate->gameObject()->GetName());
  // Activated explicitly, so the template itself can stay inactive.
  node->SetActive(true);
  SetTextColor(cell, color);
  // The new copy is already among the children, so the last position is the count less one: with 4
  // children it gets index 3.
  node->SetSiblingIndex(int(container->ChildCount()) - 1);
  cells[key] = cell;
  return cell;
}

// An exception is logged here and does not reach the signal's sender; cells written before it keep
// their new text. Scrolling is updated after the fill because new rows change the content's size.
void PfUiScoreBoardBase::OnUpdateScoreBoard(const SM_SCOREBOARD_RESULT& record) {
  if (record.tableID != mTableId || !record.scores) return;
  try {
    FillScores(*record.scores);
    UpdateScrolling();
  } catch (const std::exception& e) {
    VDebug::LogException(std::string("OnUpdateScoreBoard: ") + e.what(), Priority::High);
  }
}

// Works in two passes: the longest score list decides how many rows exist, then each player's
// scores are written into them. Lists of 3 and 2 scores give three rows, and the second player's
// cell in the third is not written.
void PfUiScoreBoardBase::FillScores(const std::vector<SCORE_PD>& scores) {
  size_t deals = 0;
  for (const SCORE_PD& player : scores)
    if (player.scores) deals = std::max(deals, player.scores->size());
  // The cap limits rows only. With 250 deals, 200 rows are shown while the totals still add up all
  // 250 scores.
  if (deals > kMaxDealRows) {
    VDebug::LogError(fmt::format("Table {0}: a scoreboard of {1} deals; the first {2} are shown", mTableId, deals,
                                 kMaxDealRows),
                     Mask::Game, Priority::High);
    deals = kMaxDealRows;
  }
  // Rows are indexed from 0 but numbered from 1. The names go in before the scores, since the
  // cells are looked up by name below.
  for (size_t i = 0; i < deals; ++i)
    if (UiScoreLayoutElement* row = RowFor(int32_t(i))) row->SetUserNames(int32_t(i) + 1, mUsers);

  const std::string eliminated = Localization::Get("table_scoreboard_elimation_Text");
  for (const SCORE_PD& player : scores) {
    if (!player.playerName) continue;
    const std::string& name = *player.playerName;
    const std::vector<int32_t> none;
    const std::vector<int32_t>& list = player.scores ? *player.scores : none;
    if (const auto total = mTotalScoresUiItems.find("Score_" + name); total != mTotalScoresUiItems.end() && total->second) {
      // The sum is kept in 64 bits so that adding 32-bit scores does not overflow. Scores 20, 35
      // and -1 add up to 55, and an initial score of 100 makes the total 155.
      const int64_t sum = std::accumulate(list.begin(), list.end(), int64_t(0), [](int64_t acc, int32_t score) {
        return score == kEliminated ? acc : acc + score;
      });
      total->second->SetText(std::to_string(sum + mInitialScore));
    }
    // Both bounds are needed: a list can be shorter than the longest one, or longer than the row
    // cap.
    for (size_t i = 0; i < deals && i < list.size(); ++i) {
      const auto row = mUiScoreLayoutElement.find(int32_t(i));
      UiItem* cell = row != mUiScoreLayoutElement.end() && row->second ? row->second->CellOf(name) : nullptr;
      if (cell == nullptr) continue;
      cell->SetText(list[i] == kEliminated ? eliminated : std::to_string(list[i]));
    }
  }
}

// A new row goes to the end of the container. FillScores asks for indices in ascending order,
// which is what puts the rows in deal order.
UiScoreLayoutElement* PfUiScoreBoardBase::RowFor(int32_t dealIndex) {
  if (const auto found = mUiScoreLayoutElement.find(dealIndex); found != mUiScoreLayoutElement.end() && found->second)
    return found->second.Get();
  const UiScoreLayoutElement* rowTemplate = mScoreLayoutElementTemplate.Get();
  engine::GameObject* container = mPlayerScoreContentParent.Get();
  if (rowTemplate == nullptr || container == nullptr) return nullptr;
  engine::GameObject* node = engine::CopyObject(*rowTemplate->gameObject(), container);
  UiScoreLayoutElement* row = node != nullptr ? node->GetComponent<UiScoreLayoutElement>() : nullptr;
  if (row == nullptr) return nullptr;
  node->SetActive(true);
  node->SetSiblingIndex(int(container->ChildCount()) - 1);
  mUiScoreLayoutElement[dealIndex] = row;
  return row;
}

// The table id, initial score and names stay as Init set them. Clearing the maps at once keeps
// MakeCell and RowFor from returning an object already given up for destruction.
void PfUiScoreBoardBase::ResetData() {
  engine::Engine& engine = engine::Engine::Current();
  for (auto* cells : {&mTextHeaderUiItems, &mTotalScoresUiItems}) {
    for (const auto& [key, cell] : *cells)
      if (UiItem* item = cell.Get()) engine.Destroy(item->gameObject());
    cells->clear();
  }
  for (const auto& [index, row] : mUiScoreLayoutElement)
    if (UiScoreLayoutElement* element = row.Get()) element->Destroy();
  mUiScoreLayoutElement.clear();
}

// Records are filled in while the board is hidden too, so the content may have grown since it was
// last shown.
void PfUiScoreBoardBase::Show() {
  ScoreBoardView::Show();
  UpdateScrolling();
}

void PfUiScoreBoardBase::OnGameOver(int64_t tableId) {
  if (tableId == mTableId) ResetData();
}

void PfUiScoreBoardBase::OnHideUserActionPopup(int64_t tableId) {
  if (tableId == mTableId) Hide();
}

// Each component is checked separately, so a repeated call skips whatever is already registered.
void RegisterScoreBoardComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  if (!registry.Find("UiScoreLayoutElement")) {
    auto fields = VantrelGames::ItemFieldsOf<UiScoreLayoutElement>();
    fields.push_back(engine::Field<UiScoreLayoutElement>("mCellTemplate", &UiScoreLayoutElement::mCellTemplate));
    fields.push_back(engine::Field<UiScoreLayoutElement>("mScoreNumber", &UiScoreLayoutElement::mScoreNumber));
    registry.Register<UiScoreLayoutElement>("UiScoreLayoutElement", std::move(fields));
  }
  if (registry.Find("PfUiScoreBoardBase")) return;
  using B = PfUiScoreBoardBase;
  auto fields = VantrelGames::ScreenFieldsOf<B>();
  for (auto& field : VantrelGames::ListFieldsOf<B>()) fields.push_back(std::move(field));
  // The quoted names are the ones templates use, so a renamed member has to keep its string or the
  // templates must change with it. The temporary vector lives until the loop ends, which lets its
  // elements be moved out.
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field<B>("mPlayerNameContentParent", &B::mPlayerNameContentParent),
           engine::Field<B>("mPlayerScoreContentParent", &B::mPlayerScoreContentParent),
           engine::Field<B>("mTotalScoreContentParent", &B::mTotalScoreContentParent),
           engine::Field<B>("mPlayerNameTemplate", &B::mPlayerNameTemplate),
           engine::Field<B>("mTotalScoreTemplate", &B::mTotalScoreTemplate),
           engine::Field<B>("mScoreLayoutElementTemplate", &B::mScoreLayoutElementTemplate),
           engine::Field<B>("mHeaderColor", &B::mHeaderColor),
           engine::Field<B>("mTotalScoreColor", &B::mTotalScoreColor),
           engine::Field<B>("mUiInitialScoreForDeal", &B::mUiInitialScoreForDeal)})
    fields.push_back(std::move(field));
  registry.Register<B>("PfUiScoreBoardBase", std::move(fields));
}

}  // namespace PelorinGames::Rummy
