#pragma once
// A table's seats on the manual clock: the pop-up machinery of the popups fixture (its bindings
// also hold the seats' signals and models), one table on screen with its pop-up manager, and seat
// views built in code with every widget their template carries.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiProgressBar.h"
#include "game/popups/PopUpManager.h"
#include "game/popups/PopUpsFixture.h"
#include "game/table/UiLocalPlayer.h"
#include "game/table/UiOpponentPlayer.h"
#include "game/table/UiPlayer.h"

namespace seatstest {

using namespace PelorinGames::Rummy;
using popupstest::PopUpsFixture;
using PelorinGames::Networking::SocketModelBase;
using VantrelGames::UiItem;

constexpr int64_t kTable = 41;

class SeatFixture : public PopUpsFixture {
protected:
  SeatFixture() {
    SocketModelBase& session = Table(kTable, true);
    session._GameStateEnum = GameStateEnum::RUNNING;
    manager = engine::GameObject::Create("UiTable41")->AddComponent<PopUpManager>();
    manager->Init(kTable);
    Bound<SigShowTurnTimer>()->AddListener(SigShowTurnTimer::Listener::Bind(
        bindings, [this](int64_t tableId, PlayerTurnData notice) { notices.push_back({tableId, notice}); }));
    Step();
  }

  SocketModelBase& Session() { return *sessions->_socketValue.Find(kTable); }

  static VantrelGames::UiProgressBar* Bar(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* node = Node(name, parent, {200, 20})->gameObject();
    auto* fill = node->AddComponent<engine::Image>();
    auto* bar = node->AddComponent<VantrelGames::UiProgressBar>();
    bar->_Bar = fill;
    return bar;
  }

  // A seat view of the given kind for `userId`, on the table, with all its widgets.
  template <class Seat>
  Seat* MakeSeat(int64_t userId, const std::string& name = "Asha") {
    engine::GameObject* root = Node("Seat" + std::to_string(userId), static_cast<engine::GameObject*>(nullptr))->gameObject();
    root->SetActive(false);
    auto* seat = root->AddComponent<Seat>();
    seat->mTimerBase = Button("TimerFrame", root);
    seat->mProgressBarBase = Button("BarFrame", root);
    seat->mTimerInSec = Button("Seconds", root);
    seat->mTxtPlayerName = Button("Name", root);
    seat->mTxtPlayerStaus = Button("Status", root);
    seat->mTxtPlayerScore = Button("Score", root);
    seat->mAvatar = Button("Avatar", root);
    seat->mDealerIcon = Button("Dealer", root);
    seat->mUiProgressBar = Bar("Bar", seat->mProgressBarBase->gameObject());
    seat->mUiProgressBarImage = Bar("BackBar", seat->mProgressBarBase->gameObject());
    seat->DroppedBG = Button("DroppedBG", root);
    seat->mImgPlayerStatus = Button("StatusIcon", root);
    seat->mPlayerOnlineObj = Node("Online", root)->gameObject();
    seat->mRankChipsInfoContainer = Button("RankChips", root);
    seat->mChipsValueText = Button("Chips", seat->mRankChipsInfoContainer->gameObject());
    seat->mRankValueText = Button("Rank", seat->mRankChipsInfoContainer->gameObject());
    seat->SetTableId(kTable);
    root->SetActive(true);
    SM_UPDATE_PLAYER record;
    record.tableID = kTable;
    record.userId = userId;
    record.name = name;
    record.seat = int32_t(userId % 6);
    record.isPlaying = true;
    seat->Init(record);
    return seat;
  }

  static std::string TextIn(const engine::Handle<UiItem>& item) { return TextOf(item.Get()); }
  static bool Shown(const engine::Handle<UiItem>& item) { return item && item->gameObject()->activeSelf(); }

  // The message of the table's open dialog; "-" when none is open.
  std::string OpenDialog() const {
    const auto& current = manager->CurrentDialog();
    return current && current->uiDialogBox && !current->uiDialogBox->IsHiding() ? current->Message : "-";
  }

  PopUpManager* manager = nullptr;
  std::vector<std::pair<int64_t, PlayerTurnData>> notices;
};

}  // namespace seatstest
