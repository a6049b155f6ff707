/*
 * Runs the gate for one table's dialogs and pop-up screens. A dialog request is checked against
 * the current dialog or, when there is none, against the open screens; the box is then created,
 * numbered, recorded in mCurrentDialogBoxInfo and handed to the requester. A screen request passes
 * a simpler gate, after which the shield and the form are reused while alive and other cases go
 * through an asset load that ends in a loaded handler. Hiding a box does not itself clear the
 * record: the box's destroy notice does, or the code that replaces or drops the dialog.
 */
#include "game/popups/PopUpManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/DateTime.h"
#include "framework/core/VDebug.h"
#include "framework/text/DateTimeFormat.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::VDebug;

namespace {

std::string Now() { return VantrelGames::DateTimeFormat::Format(VantrelGames::DateTime::Now(), "HH:mm:ss.fff"); }

// A callback bound to an object runs only while that object lives, since a requester can be gone
// by the time its screen has loaded. One without a target has nothing to outlive and is called
// whenever it is set.
template <class Callback, class... A>
void CallBack(const Callback& callback, A&&... args) {
  if (callback && (!callback.HasTarget() || callback.IsTargetAlive())) callback(std::forward<A>(args)...);
}

// Shown and not on its way out.
bool IsOpen(const engine::Component* screen) {
  return screen && screen->gameObject()->activeInHierarchy() && screen->enabled();
}

}  // namespace

void PopUpManager::OnStart() {
  BaseBehaviour::OnStart();
  Listen(true);
}

void PopUpManager::OnDestroy() {
  Listen(false);
  BaseBehaviour::OnDestroy();
}

// The flag makes repeated calls harmless: a second add does not register twice, and a destroy
// without a start removes nothing. Each line serves both adding and removing, so a new handler
// belongs here once.
void PopUpManager::Listen(bool add) {
  if (add == mListening) return;
  mListening = add;
  mSigLoadDialogBox.Listen(add, SigLoadDialogBox::Listener(this, &PopUpManager::LoadDialogBox));
  mSigShowShieldPopUp.Listen(add,
      SigShowShieldPopUp::Listener(this, &PopUpManager::ShowShieldPopUp));
  mSigHangleUiOnDisconnectOrConnect.Listen(add,
      SigHangleUiOnDisconnectOrConnect::Listener(this, &PopUpManager::OnDisconnectOrConnect));
  mSigShowReportAProblem.Listen(add,
      SigShowReportAProblem::Listener(this, &PopUpManager::ShowReportAProblem));
  mSigOnLocalPlayerTurnStart.Listen(add,
      SigOnLocalPlayerTurnStart::Listener(this, &PopUpManager::OnTurnChangeForLocalPlayer));
  mSigHideUserActionPopup.Listen(add,
      SigHideUserActionPopup::Listener(this, &PopUpManager::OnHideUserActionPopUp));
  mSigHideCustomServerMessage.Listen(add,
      SigHideCustomServerMessage::Listener(this, &PopUpManager::OnHideCustomServerMessage));
  mSigShowBestGroup.Listen(add, SigShowBestGroup::Listener(this, &PopUpManager::OnnShowBestGroup));
  mSigShowRankPopUp.Listen(add, SigShowRankPopUp::Listener(this, &PopUpManager::OnShowRankPopUp));
}

// Looked up at each use instead of being kept, because the table's session can come and go while
// the manager lives. Callers must handle null.
const Networking::SocketModelBase* PopUpManager::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableID) : nullptr;
}

engine::Handle<engine::GameObject> PopUpManager::TableNode() const {
  const Networking::SocketModelBase* session = Session();
  return session ? session->_parentTransform : engine::Handle<engine::GameObject>();
}

void PopUpManager::LoadDialogBox(int64_t tableId, std::shared_ptr<DialogBoxWithCustomHeaderParameters> custom,
                                 std::shared_ptr<DialogBoxWithPredefinedHeaderParameters> predefined,
                                 DialogCallback callback) {
  if (tableId != mTableID) return;
  // When both parameter sets are given, the custom header wins, here and at the creation below.
  const DialogBoxParametersBase* request =
      custom ? static_cast<const DialogBoxParametersBase*>(custom.get()) : predefined.get();
  if (!request) {
    VDebug::LogError("LoadDialogBox on table " + std::to_string(tableId) + " without parameters", Mask::Game);
    return;
  }
  if (VDebug::CanLog(Mask::Game))
    VDebug::Log("LoadDialogBox requested on table " + std::to_string(tableId) + " with priority " +
                    std::to_string(request->Priority) + " at " + Now(),
                Mask::Game);
  // The gate comes before the two dispatches, so a refused request leaves the other pop-ups as
  // they are.
  if (!CanShowDialogBox(request->Priority, request->Message)) return;
  if (mSigCloseAddGamePopup) mSigCloseAddGamePopup->Dispatch();
  // This manager listens to the signal too, and its handler drops a current dialog of type
  // UserAction. It therefore has to go out before the new box is recorded, or a new UserAction
  // dialog would be taken down by its own request.
  if (mSigHideUserActionPopup) mSigHideUserActionPopup->Dispatch(tableId);

  UiRummyDialogBox* box = custom ? Create(*custom) : Create(*predefined);
  if (!box) return;
  // The id must be set before AddCurrent hooks up the destroy notice, because CleanCurrentPopUp
  // recognises the box by it.
  box->pID = std::to_string(++IDCounter);
  AddCurrent(box, request->Priority, request->Message, request->DialoBoxActionType);
  box->gameObject()->SetParent(request->Parent.Get());
  if (request->OverrideCanvasSorting) {
    if (engine::Canvas* canvas = box->gameObject()->GetComponent<engine::Canvas>()) {
      canvas->SetOverrideSorting(true);
      const Networking::SocketModelBase* session = Session();
      // The dialog's canvas is enabled only on the active table, so one opened for a table in the
      // background is not drawn over the table in view. Without a session it stays disabled.
      canvas->SetEnabled(session && session->_isActiveTable);
    }
  }
  // Copied now, so that the log line after the callback does not have to read the box.
  const std::string id = box->pID;
  // The requester may hide the box at once.
  CallBack(callback, engine::Handle<UiRummyDialogBox>(box));
  if (VDebug::CanLog(Mask::Game)) VDebug::Log("PopUp opened with id " + id + " at " + Now(), Mask::Game);
}

// Lower numbers win. Against a current dialog of priority 5, a request with 7 is refused, while 5
// or 3 hides it and passes. The screens are consulted only when no dialog is recorded.
bool PopUpManager::CanShowDialogBox(int32_t priority, const std::string& message) {
  if (mCurrentDialogBoxInfo) {
    if (mCurrentDialogBoxInfo->Priority < priority) {
      VDebug::Log("PopUp refused: lower priority than the current one", Mask::Game);
      return false;
    }
    // Checked after the priority, so the same text is refused even when the request is more
    // important; the open dialog then stays instead of being closed and reopened.
    if (mCurrentDialogBoxInfo->Message == message) {
      VDebug::Log("PopUp refused: the same pop-up is already open", Mask::Game);
      return false;
    }
    VDebug::Log(mCurrentDialogBoxInfo->Message.size() != message.size() ? "PopUp hidden: the length differs"
                                                                         : "PopUp hidden: the text differs",
                Mask::Game);
    // The record may still hold the hidden box after this; AddCurrent replaces it.
    HideCurrentBox();
    return true;
  }
  VantrelGames::UiBase* screens[] = {mUiSecurityFeature.Get(), mUiContactUs.Get(), mUiRankSystem.Get()};
  // The first open screen in this order settles the request: it either refuses it or is hidden to
  // make room.
  for (VantrelGames::UiBase* screen : screens) {
    if (!IsOpen(screen)) continue;
    if (TablePopUpScreen::Priority < priority) {
      VDebug::Log("PopUp refused: a pop-up screen of higher priority is open", Mask::Game);
      return false;
    }
    screen->Hide();
    return true;
  }
  VDebug::Log("No current PopUp", Mask::Game);
  return true;
}

// Unlike the dialog gate, this compares no text and looks at no other screen. For a screen of
// priority 5, a current dialog of 3 refuses it, while one of 5 or 8 is hidden.
bool PopUpManager::CanShowUiAndHidePopUp(int32_t priority) {
  if (!mCurrentDialogBoxInfo) return true;
  if (mCurrentDialogBoxInfo->Priority < priority) return false;
  HideCurrentBox();
  return true;
}

void PopUpManager::AddCurrent(UiRummyDialogBox* box, int32_t priority, const std::string& message,
                              RummyDialoBoxActionType actionType) {
  // A box displaced by the gate can still be recorded here if its destroy notice has not arrived.
  // Clearing the record first keeps one current dialog at most.
  if (mCurrentDialogBoxInfo) {
    HideCurrentBox();
    mCurrentDialogBoxInfo.reset();
  }
  mCurrentDialogBoxInfo = DialogBoxinfo{box, priority, message, actionType};
  box->OnDestroyDialogBox = UiRummyDialogBox::DestroyNotice(this, &PopUpManager::CleanCurrentPopUp);
}

void PopUpManager::CleanCurrentPopUp(const std::string& id) {
  if (!mCurrentDialogBoxInfo) return;
  // A destroyed box reads as none: its id is the one it had.
  UiRummyDialogBox* box = mCurrentDialogBoxInfo->uiDialogBox.Get();
  // The id check guards against late notices: if box "4" was displaced by box "5", the notice for
  // "4" must not clear the record of "5".
  if (!box || box->pID == id) mCurrentDialogBoxInfo.reset();
}

UiRummyDialogBox* PopUpManager::Create(const DialogBoxWithCustomHeaderParameters& p) {
  // The gate compares Message as requested, so for a localised dialog it compares the key given to
  // ShowKey, not the displayed text.
  if (p.DoLocalise) return UiRummyDialogBox::ShowKey(p.Message, p.Header, p.DialogBoxType, p.DialogBoxStyle);
  return UiRummyDialogBox::Show(p.Message, p.Header, p.DialogBoxType, p.DialogBoxStyle);
}

UiRummyDialogBox* PopUpManager::Create(const DialogBoxWithPredefinedHeaderParameters& p) {
  return UiRummyDialogBox::Show(p.Message, p.Header, p.DialogBoxType, p.DialogBoxStyle);
}

void PopUpManager::HideCurrentBox() {
  if (!mCurrentDialogBoxInfo) return;
  if (UiRummyDialogBox* box = mCurrentDialogBoxInfo->uiDialogBox.Get()) box->Hide();
}

// Clears the record at once instead of waiting for the destroy notice, so the next request meets
// no current dialog. A notice that comes later finds no record or another id and changes nothing.
void PopUpManager::DropCurrentOfType(RummyDialoBoxActionType type) {
  if (!mCurrentDialogBoxInfo || mCurrentDialogBoxInfo->boxActionType != type) return;
  HideCurrentBox();
  mCurrentDialogBoxInfo.reset();
}

void PopUpManager::LoadScreen(const char* assetId, engine::Handle<engine::GameObject> parent, bool showCursor,
                              Loaded onLoaded) {
  if (!mSigLoadAssetFromBundle) {
    VDebug::LogError(std::string("Cannot load ") + assetId + ": no asset loading", Mask::Game);
    return;
  }
  mSigLoadAssetFromBundle->Dispatch(assetId, parent, showCursor, 1, onLoaded);
}

void PopUpManager::ShowShieldPopUp(int64_t tableId) {
  if (tableId != mTableID || !CanShowUiAndHidePopUp(TablePopUpScreen::Priority)) return;
  // The handle reads null once the screen is destroyed, and then the asset is loaded again.
  if (UiSecurityFeature* shield = mUiSecurityFeature.Get()) {
    shield->Init(tableId);
    return;
  }
  LoadScreen(kShieldAssetId, {}, false, Loaded(this, &PopUpManager::OnShieldLoaded));
}

void PopUpManager::OnShieldLoaded(engine::GameObject* node) {
  UiSecurityFeature* shield = node ? node->GetComponentInChildren<UiSecurityFeature>(true) : nullptr;
  if (!shield) return;
  mUiSecurityFeature = shield;
  shield->Init(mTableID);
}

void PopUpManager::ShowReportAProblem(int64_t tableId) {
  if (tableId != mTableID || !CanShowUiAndHidePopUp(ContactUsScreen::Priority)) return;
  if (ContactUsScreen* form = mUiContactUs.Get()) {
    form->Init(tableId);
    return;
  }
  LoadScreen(kContactUsAssetId, {}, true, Loaded(this, &PopUpManager::OnContactUsLoaded));
}

void PopUpManager::OnContactUsLoaded(engine::GameObject* node) {
  ContactUsScreen* form = node ? node->GetComponentInChildren<ContactUsScreen>(true) : nullptr;
  if (!form) return;
  // The form is loaded without a parent and moved under the table's node before it is shown. If
  // the session has gone in the meantime, it stays where it was loaded.
  if (engine::GameObject* table = TableNode().Get()) node->SetParent(table);
  mUiContactUs = form;
  form->Init(mTableID);
}

void PopUpManager::OnnShowBestGroup(int64_t tableId, SM_BEST_HAND, NodeCallback callback) {
  if (tableId != mTableID || !CanShowUiAndHidePopUp(TablePopUpScreen::Priority)) return;
  mCallback = std::move(callback);
  LoadScreen(kBestGroupAssetId, TableNode(), true, Loaded(this, &PopUpManager::OnCallbackScreenLoaded));
}

void PopUpManager::OnCallbackScreenLoaded(engine::GameObject* node) {
  if (!node) return;
  // The slot is emptied before the call, so the callback runs once and may itself start a request
  // that stores a new one.
  CallBack(std::exchange(mCallback, {}), Node(node));
}

void PopUpManager::OnShowRankPopUp(int64_t tableId, NodeCallback callback) {
  if (tableId != mTableID || !CanShowUiAndHidePopUp(TablePopUpScreen::Priority)) return;
  // While the rank list exists, no second one is loaded and the new callback is not stored.
  if (mUiRankSystem) return;
  mCallback = std::move(callback);
  LoadScreen(kRankSystemAssetId, TableNode(), true, Loaded(this, &PopUpManager::OnRankSystemLoaded));
}

void PopUpManager::OnRankSystemLoaded(engine::GameObject* node) {
  if (!node) return;
  VantrelGames::UiBase* screen = node->GetComponent<VantrelGames::UiBase>();
  // The screen at the asset's root is preferred, with a child as fallback. The handle is set
  // before the requester's callback runs, so the manager can already hide the list from within it.
  mUiRankSystem = screen ? screen : node->GetComponentInChildren<VantrelGames::UiBase>(true);
  OnCallbackScreenLoaded(node);
}

// Only the loss of the connection is acted on. The two signals drop dialogs of their own types
// here and let other listeners close theirs; HideCurrentBox then takes whatever dialog is left.
void PopUpManager::OnDisconnectOrConnect(int64_t tableId, bool connected) {
  if (VDebug::CanLog(Mask::Game))
    VDebug::Log("OnDisconnectOrConnect table " + std::to_string(tableId) + " connected " + (connected ? "true" : "false"),
                Mask::Game);
  if (tableId != mTableID || connected) return;
  if (mSigHideUserActionPopup) mSigHideUserActionPopup->Dispatch(tableId);
  if (mSigHideCustomServerMessage) mSigHideCustomServerMessage->Dispatch(tableId);
  HideCurrentBox();
  VantrelGames::UiBase* screens[] = {mUiSecurityFeature.Get(), mUiContactUs.Get(), mUiRankSystem.Get()};
  for (VantrelGames::UiBase* screen : screens)
    if (IsOpen(screen)) screen->Hide();
}

void PopUpManager::OnTurnChangeForLocalPlayer(int64_t tableId) {
  if (tableId != mTableID) return;
  const Networking::SocketModelBase* session = Session();
  // The shield gives way only when the local player is active in the game; for any other status it
  // stays open.
  if (!session || session->_localPlayerStatus != PlayerStatus::Active) return;
  if (UiSecurityFeature* shield = mUiSecurityFeature.Get(); IsOpen(shield)) shield->Hide();
}

void PopUpManager::OnHideUserActionPopUp(int64_t tableId) {
  if (tableId != mTableID) return;
  DropCurrentOfType(RummyDialoBoxActionType::UserAction);
  // The rank list closes with the user-action dialogs, and so also whenever a new dialog is
  // accepted on this table.
  if (VantrelGames::UiBase* ranks = mUiRankSystem.Get(); IsOpen(ranks)) ranks->Hide();
}

void PopUpManager::OnHideCustomServerMessage(int64_t tableId) {
  if (tableId != mTableID) return;
  DropCurrentOfType(RummyDialoBoxActionType::CustomServerMessage);
}

}  // namespace PelorinGames::Rummy
