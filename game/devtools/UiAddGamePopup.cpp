/*
 * Opens a locally served table when a start button is pressed, with no lobby involved. OnCreate
 * binds the toggle, the opener and the start buttons; a start then turns the bot choice and player
 * count into a configuration id, joins a stored slot to it to make the table id, and dispatches
 * both inside a "GameStart" host message. The slot lives in the preferences, so it carries on
 * across runs.
 */
#include "game/devtools/UiAddGamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/services/ConnectivityMonitor.h"
#include "game/core/HostRecords.h"

namespace PelorinGames::Rummy {

using VantrelGames::ExtensionMethods;
using VantrelGames::VDebug;
using VantrelGames::FlutterWidget::FlutterMessage;

namespace {
constexpr const char* kSlotKey = "tID";
constexpr int32_t kSlots = 10;
}  // namespace

void UiAddGamePopup::OnCreate() {
  UiMenu::OnCreate();
  if (engine::Toggle* toggle = mBotUiToggleItem.Get())
    toggle->onValueChanged.Add(engine::Event<bool>::Handler::Bind(this, [this](bool) { ToggleBot(); }, "ToggleBot"));
  if (engine::Button* open = openButton.Get())
    open->onClick.Add(engine::Event<>::Handler::Bind(this, [this] { Show(); }, "Show"));
  for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
    const std::string& name = button->gameObject()->GetName();
    // The length test comes first, so reading name[5] is in range. Names such as "Start1" or
    // "StartAll" are passed over and get no handler.
    if (name.size() != 6 || name.rfind("Start", 0) != 0 || name[5] < '2' || name[5] > '9') continue;
    const int32_t players = name[5] - '0';
    button->onClick.Add(engine::Event<>::Handler::Bind(this, [this, players] { OnStartBtnClicked(players); }, "OnStartBtnClicked"));
  }
}

void UiAddGamePopup::ToggleBot() {
  // The flag is flipped here instead of being taken from the toggle, then written back without
  // notification. A notifying write would call this handler again and flip the flag a second time.
  mBotPlayers = !mBotPlayers;
  if (engine::Toggle* toggle = mBotUiToggleItem.Get()) toggle->SetIsOnWithoutNotify(mBotPlayers);
  VDebug::Log(std::string("mBotPlayers:") + (mBotPlayers ? "True" : "False"));
}

int64_t UiAddGamePopup::ConfigurationId(bool bots, int32_t players) {
  // Counts other than 2 and 4 take the last id of their line, so 6 players give 1662 with bots and
  // 1678 without.
  if (bots) return players == 2 ? 1665 : players == 4 ? 1677 : 1662;
  return players == 2 ? 1676 : players == 4 ? 1677 : 1678;
}

void UiAddGamePopup::OnStartBtnClicked(int32_t players) {
  if (!VantrelGames::ConnectivityMonitor::pIsInternetAvailable()) {
    if (mSigShowNoNetworkMessage) mSigShowNoNetworkMessage->Dispatch();
    return;
  }
  const int64_t configuration = ConfigurationId(mBotPlayers, players);
  int32_t slot = engine::Prefs::GetInt(kSlotKey, 0);
  // The stored value is the next slot and may be 10 after slot 9 was used, so it is wrapped when
  // read. A negative value also starts again at 0.
  if (slot >= kSlots || slot < 0) slot = 0;
  // Multiplying by ten leaves the last digit for the slot: two players without bots in slot 3 give
  // 1676 × 10 + 3 = 16763. More than ten slots would run into the ids of the next configuration.
  const int64_t tableId = configuration * 10 + slot;
  engine::Prefs::SetInt(kSlotKey, slot + 1);

  GameStartData start;
  start.numPlayers = players;
  start.tableInstanceId = tableId;
  start.tableConfigId = configuration;
  start.serverURL = kLocalServer;
  start.gameIP = "";
  start.gameVariant = GameVariant::Points;
  VDebug::Log("UiAddGamePopup: opening table " + std::to_string(tableId) + " on " + kLocalServer);
  if (mSigOnFlutterMessage) mSigOnFlutterMessage->Dispatch(FlutterMessage("GameStart", ExtensionMethods::ToJson(start)));
  Hide();
}

}  // namespace PelorinGames::Rummy
