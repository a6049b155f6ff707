/*
 * Fills a list with avatar pictures, follows the player's pick and sends it to the game server,
 * and also holds a smaller list of table themes. Init ties the chooser to a table, OnStart turns
 * file names into widgets that carry the avatar id, and LoadPicture asks for each picture and gets
 * its answer in OnImageLoaded. A failed picture returns to LoadPicture through a timed reload or
 * through the network listener. Init has to run before OnStart, because the pre-selection looks up
 * the player by mTableId.
 */
#include "game/screens/widgets/UiAvatarSelect.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/VDebug.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/protocol/records/ClientRequests.h"

namespace PelorinGames::Rummy {

using VantrelGames::ConnectivityMonitor;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::UiItem;
using VantrelGames::VDebug;

namespace {

// The id of "12.png"; none for a name that is not a decimal number followed by an extension.
std::optional<int32_t> IdOfFileName(const std::string& name) {
  // The first dot ends the number, so "7.big.png" gives 7. ".png" and "7." are refused because one
  // side of the dot is empty.
  const size_t dot = name.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 >= name.size()) return std::nullopt;
  int32_t id = 0;
  if (!VantrelGames::NumberFormat::TryParseInt32(std::string_view(name).substr(0, dot), id)) return std::nullopt;
  return id;
}

}  // namespace

// The pointer form of any_cast yields null instead of throwing when the data holds another type,
// so a widget without an avatar id, such as the OK button, gives -1. The type must match exactly:
// an id stored as int64_t would read as -1.
int32_t UiAvatarSelect::IdOf(const UiItem* item) {
  if (item == nullptr) return -1;
  const int32_t* id = std::any_cast<int32_t>(&item->ExposeData());
  return id != nullptr ? *id : -1;
}

UiAvatarSelect::UiAvatarSelect() {
  // The player panel that opens the chooser names its table through this operation.
  RegisterOperation("Init", [this](const std::string& tableId) {
    int64_t id = 0;
    try {
      // stoll throws both for text that is no number and for one too large for 64 bits. Either way
      // Init is not called and mTableId keeps its value.
      id = std::stoll(tableId);
    } catch (const std::exception&) {
      VDebug::LogError("The avatar chooser was given no table: " + tableId, Mask::Game, Priority::High);
      return;
    }
    Init(id);
  });
}

void UiAvatarSelect::OnCreate() {
  UiMenu::OnCreate();
  VDebug::AddMask(Mask::Resources);
  if (mSigHideUserActionPopup && !mListening) {
    mListening = true;
    mSigHideUserActionPopup->AddListener(SigHideUserActionPopup::Listener(this, &UiAvatarSelect::OnHideSignalRecieved));
  }
  // Nothing is picked yet, so the frame stays hidden and OK stays off until OnSelect turns them
  // on.
  if (engine::RectTransform* frame = _SelectionFrame.Get()) frame->gameObject()->SetActive(false);
  if (UiItem* ok = _OkBtn.Get()) {
    ok->SetInteractive(false);
    ok->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiAvatarSelect::OnClickOk));
  }
}

void UiAvatarSelect::OnDestroy() {
  if (mListening && mSigHideUserActionPopup)
    mSigHideUserActionPopup->RemoveListener(SigHideUserActionPopup::Listener(this, &UiAvatarSelect::OnHideSignalRecieved));
  mListening = false;
  RemoveNetworkListener();
  VDebug::RemoveMask(Mask::Resources);
  UiMenu::OnDestroy();
}

// Moves the chooser under the table's own transform and draws it only while that table is the
// active one. Without a session for the table it keeps its parent and its canvas is switched off.
void UiAvatarSelect::Init(int64_t tableID) {
  mTableId = tableID;
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableID) : nullptr;
  if (session != nullptr && session->_parentTransform) gameObject()->SetParent(session->_parentTransform.Get());
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(session != nullptr && session->_isActiveTable);
}

// Gives -1 while the player's data is unknown. OnSelect refuses negative ids, so -1 never equals a
// picked avatar and OK is then enabled for any pick.
int32_t UiAvatarSelect::CurrentAvatar() const {
  const SM_UPDATE_PLAYER* local = mPlayerModel ? mPlayerModel->GetLocalPlayerData(mTableId) : nullptr;
  return local != nullptr ? local->avatarId : -1;
}

void UiAvatarSelect::OnStart() {
  UiMenu::OnStart();
  mNetworkListening = true;
  // Listening starts before the first picture is asked for, so a load that fails offline already
  // has a way to be repeated.
  ConnectivityMonitor::AddListener(ConnectivityMonitor::StatusCallback(this, &UiAvatarSelect::OnNetworkStatusChanged));
  mFailedAvatars.clear();
  // The names are copied, so a change of the model while the widgets are built does not disturb
  // the loop. A missing link in the chain gives an empty list.
  const std::vector<std::string> names =
      mAvatarDataModel && mAvatarDataModel->avatarData && mAvatarDataModel->avatarData->avatars
          ? *mAvatarDataModel->avatarData->avatars
          : std::vector<std::string>{};
  const int32_t current = CurrentAvatar();
  for (const std::string& name : names) {
    const std::optional<int32_t> id = IdOfFileName(name);
    if (!id) {
      VDebug::LogError("The avatar list stops at a name that is not an avatar picture: " +
                           VantrelGames::PlaceholderText::EscapeRichText(name),
                       Mask::Game, Priority::High);
      break;
    }
    UiItem* item = AddWidget(name);
    if (item == nullptr) break;
    // The item is off while its id is stored, so code that runs when it is switched on finds the
    // id in place.
    item->gameObject()->SetActive(false);
    item->_UserData = *id;
    item->gameObject()->SetActive(true);
    LoadPicture(item);
    // Pre-selecting goes through OnSelect like a tap. It places the frame and leaves OK off, since
    // the pick equals the current avatar.
    if (*id == current) OnSelect(item);
  }
  UpdateScrolling();
}

void UiAvatarSelect::LoadPicture(UiItem* item) {
  if (!mSigSetPlayerAvatar || item == nullptr) return;
  // The answer may come after the widget is gone, so the callback keeps a handle and drops the
  // answer when the handle is empty.
  const engine::Handle<UiItem> handle(item);
  mSigSetPlayerAvatar->Dispatch(IdOf(item), handle,
                                engine::Delegate<void(bool)>::Bind(this, [this, handle](bool loaded) {
                                  if (UiItem* widget = handle.Get()) OnImageLoaded(loaded, widget);
                                }));
}

void UiAvatarSelect::OnImageLoaded(bool loaded, UiItem* item) {
  // Looked up once for both outcomes: a loaded picture leaves the waiting list, and one that fails
  // offline again is not entered twice.
  const auto failed = std::find_if(mFailedAvatars.begin(), mFailedAvatars.end(), [item](const auto& h) { return h.Get() == item; });
  if (loaded) {
    if (failed != mFailedAvatars.end()) mFailedAvatars.erase(failed);
    VDebug::Log(fmt::format("OnImageLoaded Loaded avatar: {0} and set", IdOf(item)), Mask::Game, Priority::Low);
    RemoveNetworkListener();
    return;
  }
  if (ConnectivityMonitor::pIsInternetAvailable()) {
    // The count belongs to the widget and rises only for failures while online. With kMaxReloads
    // at 3, the fourth such failure finds 3 here, logs 4 tries and gives up.
    int32_t& reloads = mReloads[item];
    if (reloads >= kMaxReloads) {
      VDebug::LogWarning(fmt::format("Avatar {0} did not load after {1} tries", IdOf(item), reloads + 1), Mask::Game);
      return;
    }
    // The wait is taken before the counter rises: the first reload waits 2^0 = 1 s, where the
    // other order would make it 2 s.
    const double wait = std::pow(2.0, double(reloads));
    ++reloads;
    StartTask(ReloadLater(engine::Handle<UiItem>(item), wait));
    return;
  }
  if (failed == mFailedAvatars.end()) mFailedAvatars.emplace_back(item);
}

engine::Task UiAvatarSelect::ReloadLater(engine::Handle<UiItem> item, double seconds) {
  co_await engine::WaitSecondsRealtime(seconds);
  if (UiItem* widget = item.Get()) LoadPicture(widget);
}

void UiAvatarSelect::OnNetworkStatusChanged(ConnectivityMonitor::Status status) {
  if (status != ConnectivityMonitor::Status::Online || mFailedAvatars.empty()) return;
  VDebug::Log("OnNetworkStatusChanged Trying to load failed avatars again", Mask::Game);
  // Works on a copy, because a load that is answered at once makes OnImageLoaded erase from
  // mFailedAvatars during the loop. Entries stay in the member until their picture loads.
  const std::vector<engine::Handle<UiItem>> waiting = mFailedAvatars;
  for (const auto& item : waiting)
    if (UiItem* widget = item.Get()) LoadPicture(widget);
}

// Called after every loaded picture and again on destruction. The flag turns the repeated calls
// into no-ops.
void UiAvatarSelect::RemoveNetworkListener() {
  if (!mNetworkListening) return;
  mNetworkListening = false;
  ConnectivityMonitor::RemoveListener(ConnectivityMonitor::StatusCallback(this, &UiAvatarSelect::OnNetworkStatusChanged));
}

void UiAvatarSelect::OnSelect(UiItem* item) {
  // OK is itself a menu item, so a tap on it can arrive here. It must not replace the picked
  // avatar.
  if (item == nullptr || item == _OkBtn.Get()) return;
  const int32_t id = IdOf(item);
  if (id < 0) return;
  UiMenu::OnSelect(item);
  mSelectedAvatar = id;
  if (engine::RectTransform* frame = _SelectionFrame.Get()) {
    engine::GameObject* picture = item->gameObject();
    frame->gameObject()->SetActive(true);
    // The one frame moves from picture to picture as a child. Position and scale are reset after
    // the move so that nothing is left over from the previous parent, and index 0 puts it before
    // the picture's other children, which are drawn over it.
    frame->gameObject()->SetParent(picture);
    frame->SetAnchoredPosition({0, 0});
    frame->SetLocalScale({1, 1, 1});
    frame->gameObject()->SetSiblingIndex(0);
  }
  if (UiItem* ok = _OkBtn.Get()) ok->SetInteractive(mSelectedAvatar != CurrentAvatar());
}

void UiAvatarSelect::OnClickOk(UiItem*) {
  // Compared again at the click, because a server update may have made the picked avatar the
  // current one since OnSelect enabled the button.
  if (mSelectedAvatar < 0 || mSelectedAvatar == CurrentAvatar()) return;
  auto request = std::make_shared<CM_REQUEST_AVATAR_CHANGE>();
  request->avatarId = mSelectedAvatar;
  request->tableID = mTableId;
  // No server message answers this request: it waits for no reply (the avatar update comes alone).
  if (mSigClientRequest) mSigClientRequest->Dispatch(std::string(), request, mTableId);
  Hide();
}

// The signal goes out for any table, and a chooser reacts to its own table alone.
void UiAvatarSelect::OnHideSignalRecieved(int64_t tableId) {
  if (tableId == mTableId) Hide();
}

// ---- themes ----

void UiThemeitem::Init(const ThemeItem& item) {
  // The widget keeps a copy of the whole theme record as its data. The asset path, if there is
  // one, becomes the name of the background's object.
  _UserData = item;
  if (UiItem* background = _themeBg.Get())
    if (item.path) background->gameObject()->SetName(*item.path);
}

void UiTheme::OnStart() {
  UiMenu::OnStart();
  if (!mThemeDataModel) return;
  for (const ThemeItem& theme : mThemeDataModel->themeItems) {
    // Theme names are escaped so that markup characters in them show as plain text.
    auto* item = AddWidget<UiThemeitem>(VantrelGames::PlaceholderText::EscapeRichText(theme.name.value_or("")));
    if (item == nullptr) break;
    item->Init(theme);
    item->_OnClick.Add(VantrelGames::CGClickEvent::Handler::Bind(
        this, [this](UiItem* clicked) { OnThemeClicked(dynamic_cast<UiThemeitem*>(clicked)); }, "UiTheme::OnThemeClicked"));
  }
}

void UiTheme::OnThemeClicked(UiThemeitem*) {
  if (mSigOnThemeIdUpdated) mSigOnThemeIdUpdated->Dispatch();
}

void UiTheme::OnThemeSelected(const std::string& assetPath) {
  if (!mSigLoadAssetFromBundle) return;
  // The asset goes under the menu's panel, or under the menu's own object when the template sets
  // no panel.
  engine::GameObject* panel = _Panel ? _Panel->gameObject() : gameObject();
  mSigLoadAssetFromBundle->Dispatch(assetPath, engine::Handle<engine::GameObject>(panel), false, 0, {});
}

void RegisterAvatarComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The chooser is registered first and stands for all three components: once its name is found,
  // the others are registered too.
  if (registry.Find("UiAvatarSelect")) return;
  std::vector<engine::FieldInfo> chooser = VantrelGames::ScreenFieldsOf<UiAvatarSelect>();
  // The field names are the keys under which the template sets the members, so renaming one here
  // breaks the link to the template.
  for (engine::FieldInfo& field : VantrelGames::ListFieldsOf<UiAvatarSelect>()) chooser.push_back(std::move(field));
  chooser.push_back(engine::Field("_OkBtn", &UiAvatarSelect::_OkBtn));
  chooser.push_back(engine::Field("_SelectionFrame", &UiAvatarSelect::_SelectionFrame));
  registry.Register<UiAvatarSelect>("UiAvatarSelect", std::move(chooser));
  std::vector<engine::FieldInfo> themes = VantrelGames::ScreenFieldsOf<UiTheme>();
  for (engine::FieldInfo& field : VantrelGames::ListFieldsOf<UiTheme>()) themes.push_back(std::move(field));
  registry.Register<UiTheme>("UiTheme", std::move(themes));
  std::vector<engine::FieldInfo> item = VantrelGames::ItemFieldsOf<UiThemeitem>();
  item.push_back(engine::Field("_themeBg", &UiThemeitem::_themeBg));
  registry.Register<UiThemeitem>("UiThemeitem", std::move(item));
}

}  // namespace PelorinGames::Rummy
