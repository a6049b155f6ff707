/*
 * Runs the pop-up code without content or a host: the constructor makes a binding manager,
 * installs a template maker and listens to the load and host-message signals. A test then gets a
 * signal through Bound, dispatches it and looks at the result. Dialog and banner templates are
 * built as soon as they are asked for, whereas content loads wait in `loads` until the test
 * answers them with Complete. The template maker and the UiBase state are shared beyond one
 * fixture, so both are reset when it ends.
 */
#pragma once
// A game scene's worth of pop-up machinery on the manual clock: the signals and models the table's
// dialogs, banners and their commands use, bound by a test binding manager; dialog and banner
// templates built in code in place of content; content loads recorded and answered by the test;
// host messages recorded.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "framework/ioc/BindingManager.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiNotification.h"
#include "framework/ui/UiProgressBar.h"
#include "game/core/SessionModels.h"
#include "game/popups/ContentTemplates.h"
#include "game/popups/FundsCommands.h"
#include "game/popups/ScreenLoadCommands.h"
#include "game/popups/NotificationIDModel.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace popupstest {

using namespace PelorinGames::Rummy;
using PelorinGames::Networking::SocketDataModel;
using PelorinGames::Networking::SocketModelBase;
using VantrelGames::UiItem;

// On is made public here, so a test can add a sequence of its own to a signal.
class PopUpBindings : public VantrelGames::IOC::BindingManager {
public:
  using BindingManager::On;

protected:
  // The base bindings go in first. Bound looks types up with at and does not create them, so a
  // signal or model that a test or the code under test asks for has to be listed here.
  void SetBindings() override {
    BindingManager::SetBindings();
    BindModel<SocketDataModel>();
    BindModel<NotificationIDModel>();
    BindModel<GameDataModel>();
    BindSignal<VantrelGames::SigLoadAssetFromBundle>();
    BindSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter>();
    BindSignal<SigLoadDialogBox>();
    BindSignal<SigSendAnalyticsEvent>();
    BindSignal<SigShowShieldPopUp>();
    BindSignal<SigHangleUiOnDisconnectOrConnect>();
    BindSignal<SigShowReportAProblem>();
    BindSignal<SigOnLocalPlayerTurnStart>();
    BindSignal<SigHideUserActionPopup>();
    BindSignal<SigHideCustomServerMessage>();
    BindSignal<SigCloseAddGamePopup>();
    BindSignal<SigShowBestGroup>();
    BindSignal<SigShowRankPopUp>();
    BindSignal<SigCheckAutoDrop>();
    BindSignal<SigSendNotification>();
    BindSignal<SigHideNotification>();
    BindSignal<SigHideAllNotificationOfTable>();
    BindSignal<SigAddCash>();
    BindSignal<SigShowFillDeatils>();
    BindSignal<SigShowNoNetworkMessage>();
    BindSignal<SigOnGameQuit>();
    BindSignal<SigLoadLoadingInfo>();
    BindSignal<SigHideTopBar>();
    BindSignal<PelorinGames::Networking::SigSocketDisconnection>();
    BindSignal<PelorinGames::Networking::SigNotEnoughFunds>();
    BindSignal<PelorinGames::Networking::SigTableFull>();
    BindSignal<PelorinGames::Networking::SigAnnouncementResponse>();
    BindSignal<PelorinGames::Networking::SigDCSetting>();
    BindSignal<PelorinGames::Networking::SigSMPlayerProfile>();
    // What the table's seats use besides.
    BindModel<PlayerModel>();
    BindSignal<PelorinGames::Networking::SigClientRequest>();
    BindSignal<VantrelGames::SigVibrate>();
    BindSignal<SigShowTurnTimer>();
    BindSignal<SigOnPlayerStatusUpdate>();
    BindSignal<SigSetPlayerAvatar>();
    BindSignal<SigAvatarDataLoaded>();
    BindSignal<SigOnLocalPlayerStatusUpdate>();
    BindSignal<SigOnCardDiscard>();
    BindSignal<SigSwitchTab>();
    BindSignal<SigSetLocalPlayerStatus>();
    BindSignal<SigChangeGameState>();
    BindSignal<PelorinGames::Networking::SigFinishedInitialDeclaring>();
    BindSignal<PelorinGames::Networking::SigPlayerAway>();
    BindSignal<PelorinGames::Networking::SigUpdatePlayerStatus>();
    BindSignal<PelorinGames::Networking::SigPlayerDisconnected>();
    BindSignal<PelorinGames::Networking::SigPlayerDropped>();
    BindSignal<PelorinGames::Networking::SigPlayerLoseHand>();
    BindSignal<PelorinGames::Networking::SigNextHandTimerBegin>();
    BindSignal<PelorinGames::Networking::SigUpdateAvatar>();
    BindSignal<PelorinGames::Networking::SigUpdateTournamentRanks>();
    BindSignal<PelorinGames::Networking::SigShowSwitchTableBtn>();
  }
  // The sequences the game's bindings give these commands.
  void SetFlow() override {
    // Signals named below start a command; others, such as SigLoadDialogBox, get no sequence here
    // and reach whoever listens to them.
    BindingManager::SetFlow();
    On<SigAddCash>().Do<CmdAddCash>();
    On<PelorinGames::Networking::SigNotEnoughFunds>().Do<CmdShowNotEnoughFunds>();
    On<PelorinGames::Networking::SigTableFull>().Do<CmdShowTableFull>();
    On<SigShowFillDeatils>().Do<CmdShowFillDetails>();
    On<SigShowNoNetworkMessage>().Do<CmdShowNoNetworkMessage>();
    On<PelorinGames::Networking::SigAnnouncementResponse>().Do<CmdLoadAnnoucement>();
    On<PelorinGames::Networking::SigDCSetting>().Do<CmdLoadDCSettings>();
    On<PelorinGames::Networking::SigSMPlayerProfile>().Do<CmdLoadPlayerProfileUI>();
    On<SigLoadLoadingInfo>().Do<CmdLoadUILoadingInfo>();
  }
};

// One content load asked for through SigLoadAssetFromBundle.
struct LoadRequest {
  std::string asset;
  // A handle, since the parent may be destroyed between the request and the test's answer.
  engine::Handle<engine::GameObject> parent;
  bool cursor = false;
  int32_t byId = 0;
  engine::Delegate<void(engine::GameObject*)> callback;
};

class PopUpsFixture : public uitest::UiFixture {
protected:
  // The shared UiBase state is cleared before anything is built, so nothing carries over from an
  // earlier test. The binding manager comes next, because the Bound calls that follow read from
  // it.
  PopUpsFixture() {
    VantrelGames::UiBase::ResetShared();
    bindings = engine::GameObject::Create("GameBindings")->AddComponent<PopUpBindings>();
    sessions = Bound<SocketDataModel>();
    ContentTemplates::SetMaker([this](const std::string& id) -> engine::GameObject* {
      // The id is noted before the choice, so `made` also lists requests that end with no
      // template.
      made.push_back(id);
      if (id == UiRummyDialogBox::kAssetId && dialogTemplateShips) return MakeDialog();
      if (id == "UiNotification") return MakeBanner();
      return nullptr;
    });
    Bound<VantrelGames::SigLoadAssetFromBundle>()->AddListener(
        VantrelGames::SigLoadAssetFromBundle::Listener::Bind(
            bindings, [this](std::string asset, engine::Handle<engine::GameObject> parent, bool cursor, int32_t byId,
                             engine::Delegate<void(engine::GameObject*)> callback) {
              // Recorded and not answered: the requester stays in its loading state until the test
              // calls Complete, which lets a test look at the time in between.
              loads.push_back({asset, parent, cursor, byId, callback});
            }));
    Bound<VantrelGames::FlutterWidget::SigSendMessageToFlutter>()->AddListener(
        VantrelGames::FlutterWidget::SigSendMessageToFlutter::Listener::Bind(
            bindings, [this](VantrelGames::FlutterWidget::FlutterMessage m) {
              // Type and data are joined by one space, and a missing part becomes empty text, so a
              // message without data ends in the space.
              hostMessages.push_back(m.type.value_or("") + " " + m.data.value_or(""));
            }));
  }
  ~PopUpsFixture() override {
    // The maker captures this fixture, so it must not outlive it.
    ContentTemplates::SetMaker({});
    VantrelGames::UiBase::ResetShared();
  }

  // The cast is unchecked and rests on the entry being stored under the typeid of its own type.
  template <class T>
  std::shared_ptr<T> Bound() {
    return std::static_pointer_cast<T>(bindings->_Bindings()->at(typeid(T)));
  }
  // Records the values of every dispatch of the signal, as text, under `name`.
  template <class Sig, class... V>
  void Hear(const std::string& name) {
    // The value types are named by the caller and have to match the signal's parameters:
    // Hear<SigCheckAutoDrop, int64_t>("auto-drop") records "auto-drop 1" for table 1, and a signal
    // without values records the bare name. The name is captured by copy, since the listener
    // outlives this call.
    Bound<Sig>()->AddListener(Sig::Listener::Bind(bindings, [this, name](V... values) {
      std::string line = name;
      ((line += " " + Text(values)), ...);
      heard.push_back(line);
    }));
  }
  // One overload for each type in use: without the int32_t one, such a value would convert equally
  // well to int64_t and to bool, and the call would not compile.
  static std::string Text(int64_t v) { return std::to_string(v); }
  static std::string Text(bool v) { return v ? "true" : "false"; }
  static std::string Text(int32_t v) { return std::to_string(v); }

  // A table's session with its own node, the active one when asked.
  SocketModelBase& Table(int64_t id, bool active = false) {
    // The fields are filled through the returned reference, so the stored session itself changes.
    // Marking a table active does not clear the flag on another one; the test has to keep to a
    // single active table.
    SocketModelBase& s = sessions->_socketValue.Set(id, SocketModelBase{});
    s._parentTransform = engine::GameObject::Create("Table" + std::to_string(id));
    s._isActiveTable = active;
    return s;
  }

  // Answers the load with a new node carrying component T (none: an empty node; the load failing
  // when `fail`).
  template <class T = void>
  // The made node as a handle taken before the requester sees it: the requester may destroy it.
  engine::Handle<engine::GameObject> Complete(size_t index, bool fail = false) {
    // The index counts requests from 0 in the order they came. An answered request stays in the
    // list, so later indexes do not shift.
    LoadRequest& load = loads.at(index);
    engine::GameObject* node = nullptr;
    if (!fail) {
      // The node starts under the parent named in the request; the requester may move it
      // afterwards, as the manager does with the report form.
      node = engine::GameObject::Create(load.asset, load.parent.Get());
      if constexpr (!std::is_void_v<T>) node->AddComponent<T>();
    }
    const engine::Handle<engine::GameObject> made(node);
    load.callback(node);
    return made;
  }

  // Used for plain text fields as well as for buttons: the label child is what TextOf reads back.
  static UiItem* Button(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* node = Node(name, parent, {160, 60})->gameObject();
    auto* image = node->AddComponent<engine::Image>();
    auto* label = Node("Label", node, {160, 60})->gameObject()->AddComponent<engine::Text>();
    auto* item = node->AddComponent<UiItem>();
    item->_Image = image;  // as a template sets them, so they hold before the node is first active
    item->_TextItem = label;
    return item;
  }

  // The dialog template: a canvas with a touch panel, background, header row, message, the six
  // buttons over their backdrop, back button, the timer area (bar with its text, left caption) and
  // the check-box row.
  engine::GameObject* MakeDialog() {
    engine::Canvas* canvas = RootCanvas("DialogBox", 5);
    engine::GameObject* root = canvas->gameObject();
    // Inactive while it is put together, so the box first becomes active with its fields in place.
    // The last step switches it on again.
    root->SetActive(false);
    auto* box = root->AddComponent<UiRummyDialogBox>();
    engine::GameObject* panel = Node("TouchPanel", root, {1280, 720})->gameObject();
    box->mUiPanel = panel->AddComponent<engine::Image>();
    // The panel covers the whole 1280 x 720 screen, so it is made transparent to keep it out of
    // the pictures.
    box->mUiPanel->SetColor(engine::Color::Clear());
    engine::GameObject* background = Node("Background", root, {600, 360})->gameObject();
    background->AddComponent<engine::Image>();
    box->mBGContainer = background->AddComponent<UiItem>();
    // Dark styles, so that pictures of the box read its buttons against the black screen.
    box->mDefaultStyleBGColor = box->mLayeredStyleBGColor = {0, 0, 0, 1};
    box->mHeaderParent = Button("HeaderRow", root);
    box->mTxtHeader = Button("Header", box->mHeaderParent->gameObject());
    box->mTxtMessage = Button("Message", root);
    engine::GameObject* backdrop = Node("ButtonBackdrop", root, {600, 80})->gameObject();
    backdrop->AddComponent<engine::Image>();
    // The backdrop starts hidden and takes Yes, No, Ok, Cancel and Okay with it, whatever their
    // own switches say. Close hangs on the root and can be seen without it.
    backdrop->SetActive(false);
    box->mBtnParentBg = backdrop;
    box->mBtnYes = Button("Yes", backdrop);
    box->mBtnNo = Button("No", backdrop);
    box->mBtnOk = Button("Ok", backdrop);
    box->mBtnCancel = Button("Cancel", backdrop);
    box->mBtnClose = Button("Close", root);
    box->mBtnOkay = Button("Okay", backdrop);
    box->_BackBtn = Button("Back", root);
    engine::GameObject* area = Node("TimerArea", root, {500, 40})->gameObject();
    area->SetActive(false);
    box->mProgressBarParent = Button("TimerFrame", area);
    box->mUiProgressBarLeftText = Button("TimerCaption", area);
    box->mUiProgressBarLeftText->gameObject()->SetActive(false);
    engine::GameObject* bar = Node("TimerBar", area, {400, 20})->gameObject();
    auto* fill = bar->AddComponent<engine::Image>();
    // The text is a child of the bar, where TextOf finds it when a test reads the countdown
    // through mUiProgressBar.
    Node("TimerText", bar, {400, 20})->gameObject()->AddComponent<engine::Text>();
    box->mUiProgressBar = bar->AddComponent<VantrelGames::UiProgressBar>();
    box->mUiProgressBar->_Bar = fill;
    box->mCheckBoxParent = Button("CheckRow", root);
    box->mCheckBoxParent->gameObject()->SetActive(false);
    box->mCheckBoxToggle = Node("CheckBox", box->mCheckBoxParent->gameObject(), {40, 40})->gameObject()->AddComponent<engine::Toggle>();
    root->SetActive(true);
    return root;
  }

  engine::GameObject* MakeBanner() {
    engine::GameObject* root = Node("UiNotification", static_cast<engine::GameObject*>(nullptr))->gameObject();
    root->AddComponent<engine::Canvas>();
    // Unlike the dialog, the banner is returned still inactive, so its user has to switch it on.
    root->SetActive(false);
    auto* banner = root->AddComponent<VantrelGames::UiNotification>();
    VantrelGames::NotificationUI layout;
    layout.mNotificationtypeContainer = Button("Layout", root);
    banner->mNotificationUI = {layout};
    return root;
  }

  // Gives empty text for a null item and for one without a text, so an empty result does not prove
  // that a label exists. Inactive children are searched too, which lets a test read a field whose
  // parent is hidden.
  static std::string TextOf(const UiItem* item) {
    const engine::Text* text = item ? item->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text() : "";
  }

  PopUpBindings* bindings = nullptr;
  std::shared_ptr<SocketDataModel> sessions;
  std::vector<std::string> made;
  std::vector<LoadRequest> loads;
  std::vector<std::string> hostMessages;
  std::vector<std::string> heard;
  // Read at each request and not once at the start, so a test can take the template away and bring
  // it back midway.
  bool dialogTemplateShips = true;
};

}  // namespace popupstest
