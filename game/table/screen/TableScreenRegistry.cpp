// The table screens in the content registry, and the table screen in place of the session's
// stand-in: a loaded table template becomes the table's screen, kept across scene loads, with the
// table's cards under its panel, and is initialised (its Init dispatches SigTableLoaded).
#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/cards/CardModel.h"
#include "game/cards/UiCard.h"
#include "game/popups/PopUpManager.h"
#include "game/popups/RummyNotificationController.h"
#include "game/popups/TablePopUpComponents.h"
#include "game/popups/UiPlayerInfo.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/session/RummyServerConnectionMonitor.h"
#include "game/session/TableLifecycleCommands.h"
#include "game/table/UiLocalPlayer.h"
#include "game/table/UiNetworkStrength.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayer.h"
#include "game/table/UiPlayerDiscardedCards.h"
#include "game/table/cardviews/CardViewComponents.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiFinishDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/hand/UiObjectPoolGroupElement.h"
#include "game/table/overlays/ResultScreenManager.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/overlays/UiGameCountdown.h"
#include "game/table/overlays/UiPointTournamentManager.h"
#include "game/table/overlays/UiTournamentTimer.h"
#include "game/table/overlays/UiRefreshTable.h"
#include "game/table/overlays/TableOverlayComponents.h"
#include "game/table/overlays/UiSquareCard.h"
#include "game/table/screen/SnGManagerView.h"
#include "game/table/screen/UiTableDeals.h"
#include "game/table/screen/UiTablePoints.h"
#include "game/table/screen/UiTablePool.h"
#include "game/table/topbar/UiHud.h"
#include "game/table/tips/TipsComponents.h"

namespace PelorinGames::Rummy {
namespace {

using VantrelGames::Priority;
using VantrelGames::VDebug;
using Fields = std::vector<engine::FieldInfo>;

// Both lists are taken by value and the second is moved onto the end of the first, so the fields
// of the base come before the type's own and keep their order.
Fields Join(Fields first, Fields more) {
  for (engine::FieldInfo& field : more) first.push_back(std::move(field));
  return first;
}

// Field list shared by the three table types. The members belong to UiTable, so T is spelled out
// in each entry to tie the field to the concrete type being registered. The names are plain
// strings apart from the member pointers: renaming a member does not rename its field, and a new
// UiTable member that a template should fill needs a line here.
template <class T>
Fields TableFields() {
  return Join(VantrelGames::ScreenFieldsOf<T>(),
              {engine::Field<T>("mTransUiOpponentPlayersRef", &UiTable::mTransUiOpponentPlayersRef),
               engine::Field<T>("mCardsTransForm", &UiTable::mCardsTransForm),
               engine::Field<T>("mPlaceHolder", &UiTable::mPlaceHolder),
               engine::Field<T>("mJockerPlaceHolder", &UiTable::mJockerPlaceHolder),
               engine::Field<T>("mUiPlayerTemplate", &UiTable::mUiPlayerTemplate),
               engine::Field<T>("MiddlePanel", &UiTable::MiddlePanel),
               engine::Field<T>("mClosedDeck", &UiTable::mClosedDeck),
               engine::Field<T>("mOpenDeck", &UiTable::mOpenDeck),
               engine::Field<T>("mFinishDeck", &UiTable::mFinishDeck),
               engine::Field<T>("mCreateNewCardGroupIcon", &UiTable::mCreateNewCardGroupIcon),
               engine::Field<T>("mClosedDeckCards", &UiTable::mClosedDeckCards),
               engine::Field<T>("mUiRefreshTable", &UiTable::mUiRefreshTable),
               engine::Field<T>("mUiObjectPoolGroupElement", &UiTable::mUiObjectPoolGroupElement),
               engine::Field<T>("mSquareCard", &UiTable::mSquareCard),
               engine::Field<T>("mLocalPlayer", &UiTable::mLocalPlayer),
               engine::Field<T>("mUiPointTournamentManager", &UiTable::mUiPointTournamentManager),
               engine::Field<T>("mGroupBtn", &UiTable::mGroupBtn),
               engine::Field<T>("mSortBtn", &UiTable::mSortBtn),
               engine::Field<T>("mFinishBtn", &UiTable::mFinishBtn),
               engine::Field<T>("mDiscardBtn", &UiTable::mDiscardBtn),
               engine::Field<T>("mDropBtn", &UiTable::mDropBtn),
               engine::Field<T>("mSwitchBtn", &UiTable::mSwitchBtn),
               engine::Field<T>("mShowBestGroupBtn", &UiTable::mShowBestGroupBtn),
               engine::Field<T>("mBtnUiDiscarded", &UiTable::mBtnUiDiscarded),
               engine::Field<T>("mToggleAutoDropBtn", &UiTable::mToggleAutoDropBtn),
               engine::Field<T>("mUiPlayerDiscardedCards", &UiTable::mUiPlayerDiscardedCards),
               engine::Field<T>("mResultScreenManager", &UiTable::mResultScreenManager),
               engine::Field<T>("mRummyNotificationController", &UiTable::mRummyNotificationController),
               engine::Field<T>("mPopUpManager", &UiTable::mPopUpManager),
               engine::Field<T>("mUiProgressBar", &UiTable::mUiProgressBar),
               engine::Field<T>("_TossCardSpawnPoint", &UiTable::_TossCardSpawnPoint),
               engine::Field<T>("_UiHud", &UiTable::_UiHud),
               engine::Field<T>("mRummyServerConnectionMonitor", &UiTable::mRummyServerConnectionMonitor),
               engine::Field<T>("mUiOpponentPlayerSeats", &UiTable::mUiOpponentPlayerSeats),
               engine::Field<T>("_TossDelayStep", &UiTable::_TossDelayStep),
               engine::Field<T>("_PickupAndDiscardCardSpeed", &UiTable::_PickupAndDiscardCardSpeed),
               engine::Field<T>("_CardDistributionDelay", &UiTable::_CardDistributionDelay)});
}

// Registers T under the name unless that name is already taken. The first registration wins and
// the new field list is dropped, which lets RegisterTableScreens run again without doubling these
// entries.
template <class T>
void RegisterOnce(const char* name, Fields fields) {
  auto& registry = engine::ComponentRegistry::Instance();
  if (!registry.Find(name)) registry.Register<T>(name, std::move(fields));
}

// Finds the model by its type among the current bindings, and gives null when no bindings are
// current or the type is not bound. The static cast checks nothing at run time, so it relies on
// the object stored under typeid(T) really being a T.
template <class T>
std::shared_ptr<T> BoundModel() {
  const auto* bindings = VantrelGames::IOC::InjectBindings::CurrentBindings();
  if (bindings == nullptr) return nullptr;
  const auto it = bindings->find(typeid(T));
  return it != bindings->end() ? std::static_pointer_cast<T>(it->second) : nullptr;
}

// Builder handed to the session's table loading. It returns true once a table screen was found on
// the template and Init was called on it; UiTable::Init logs standard exceptions itself and does
// not pass them on, so true says nothing about how far Init got.
bool BuildTableScreen(int64_t tableId, int32_t numPlayers, const std::string& url,
                      VantrelGames::AssetLoading::ContentObjectPtr templateObject) {
  // A content object that is not a template gives null here. That null passes through the next two
  // lines, so a wrong type, a failed instance and a missing UiTable all end in the one failure
  // branch.
  const auto screenTemplate = std::dynamic_pointer_cast<engine::Template>(templateObject);
  engine::GameObject* node = screenTemplate ? screenTemplate->Instantiate() : nullptr;
  UiTable* table = node != nullptr ? node->GetComponent<UiTable>() : nullptr;
  if (table == nullptr) {
    VDebug::LogException(fmt::format("The table template {0} holds no table screen", url), Priority::High);
    // A node may exist without a table screen on it; it is removed at once so that a failed load
    // leaves nothing in the scene.
    if (node != nullptr) engine::Engine::Current().DestroyImmediate(node);
    return false;
  }
  // A node named "Table" for table 42 becomes "Table-42". This has to come before Init, which
  // copies the node's name into the session as the table name.
  node->SetName(fmt::format("{0}-{1}", node->GetName(), tableId));
  node->DontDestroyOnLoad();
  std::vector<UiCard*> cards;
  // Without a bound card model the list stays empty, and UiTable::Init then reports that the table
  // has no cards.
  if (const auto model = BoundModel<CardModel>()) {
    cards = model->GetCards(tableId);
    const auto root = model->cardsRoot.find(tableId);
    // A template without a panel still works: the cards' root then goes directly under the
    // screen's own node.
    engine::GameObject* panel = table->_Panel ? table->_Panel->gameObject() : node;
    // The root is placed before Init, because Init takes the parent of the first card and gives it
    // to the whole deck as the cards' parent.
    if (root != model->cardsRoot.end() && root->second) root->second->SetParent(panel);
  }
  table->Init(tableId, numPlayers, cards);
  return true;
}

}  // namespace

// Registers the components by name and then installs the builder that turns a loaded template into
// a table. The entries made through RegisterOnce tolerate a repeated call; the other Register
// functions keep their own lists elsewhere. The one order that is stated as needed is at the end,
// where the pop-ups follow the installation of the builder.
void RegisterTableScreens() {
  RegisterCardComponents();
  RegisterCardViewComponents();
  RegisterOnce<UiTablePoints>("UiTablePoints", TableFields<UiTablePoints>());
  RegisterOnce<UiTablePool>("UiTablePool", TableFields<UiTablePool>());
  // The deals table extends the shared list with the one field it declares itself. The type is
  // deduced from the member pointer here, which TableFields cannot do because its pointers name
  // members of UiTable.
  RegisterOnce<UiTableDeals>("UiTableDeals", Join(TableFields<UiTableDeals>(),
                                                  {engine::Field("_SnGManager", &UiTableDeals::_SnGManager)}));
  // The three decks build on the item fields, whereas the tables and overlays such as
  // UiRefreshTable build on the screen fields; the base list has to match the type's base class.
  RegisterOnce<UiOpenDeck>("UiOpenDeck", Join(VantrelGames::ItemFieldsOf<UiOpenDeck>(),
                                              {engine::Field("mMaxCards", &UiOpenDeck::mMaxCards),
                                               engine::Field("mCardHighlightClose", &UiOpenDeck::mCardHighlightClose)}));
  RegisterOnce<UiCloseDeck>("UiCloseDeck", Join(VantrelGames::ItemFieldsOf<UiCloseDeck>(),
                                                {engine::Field("mCardHighlightClose", &UiCloseDeck::mCardHighlightClose),
                                                 engine::Field("mBtnClosedDeck", &UiCloseDeck::mBtnClosedDeck)}));
  RegisterOnce<UiFinishDeck>("UiFinishDeck", Join(VantrelGames::ItemFieldsOf<UiFinishDeck>(),
                                                  {engine::Field("mCardHighlightClose", &UiFinishDeck::mCardHighlightClose)}));
  // This list stands alone, with no base list joined to it, so only these five members are offered
  // as fields.
  RegisterOnce<UiGroupElements>("UiGroupElements",
                                {engine::Field("mTxtItem", &UiGroupElements::mTxtItem),
                                 engine::Field("mGroupTypeImage", &UiGroupElements::mGroupTypeImage),
                                 engine::Field("mHiglightedItem", &UiGroupElements::mHiglightedItem),
                                 engine::Field("mTransparentBG", &UiGroupElements::mTransparentBG),
                                 engine::Field("_CardGroup", &UiGroupElements::_CardGroup)});
  RegisterOnce<UiObjectPoolGroupElement>(
      "UiObjectPoolGroupElement", {engine::Field("mPoolCount", &UiObjectPoolGroupElement::mPoolCount),
                                   engine::Field("mGroupLayoutTemplate", &UiObjectPoolGroupElement::mGroupLayoutTemplate)});
  RegisterTopBarComponents();
  RegisterOnce<UiRefreshTable>("UiRefreshTable", Join(VantrelGames::ScreenFieldsOf<UiRefreshTable>(),
                                                      {engine::Field("mRefreshBtn", &UiRefreshTable::mRefreshBtn)}));
  RegisterOnce<UiPointTournamentManager>(
      "UiPointTournamentManager", {engine::Field("mUiTournamentTimer", &UiPointTournamentManager::mUiTournamentTimer)});
  RegisterTableOverlayComponents();
  RegisterTipsComponents();
  RegisterOnce<UiGameCountdown>(
      "UiGameCountdown", Join(VantrelGames::ScreenFieldsOf<UiGameCountdown>(),
                              {engine::Field("mUiProgressBar", &UiGameCountdown::mUiProgressBar),
                               engine::Field("mCountText", &UiGameCountdown::mCountText),
                               engine::Field("mContainer", &UiGameCountdown::mContainer),
                               engine::Field("mRichCashMaskingMsg", &UiGameCountdown::mRichCashMaskingMsg),
                               engine::Field("mToast", &UiGameCountdown::mToast)}));
  // These four are registered without fields. What ties them to a table comes at run time:
  // UiTable::Init hands each of them the table id, by an Init call or, for the connection monitor,
  // by setting its member.
  RegisterOnce<ResultScreenManager>("ResultScreenManager", {});
  RegisterOnce<PopUpManager>("PopUpManager", {});
  RegisterOnce<RummyNotificationController>("RummyNotificationController", {});
  RegisterOnce<Networking::RummyServerConnectionMonitor>("RummyServerConnectionMonitor", {});
  // The seat views, the discarded-cards history and the game's dialog box the table's content holds.
  RegisterSeatComponents();
  RegisterLocalPlayerComponent();
  RegisterDialogBoxComponents();
  RegisterPlayerInfoComponent();
  RegisterNetworkStrengthComponent();
  // Install takes the builder and the switch offer together, so the offer already in place is read
  // back and passed in again; giving only a builder would lose it.
  Networking::TableScreens::Install(&BuildTableScreen, Networking::TableScreens::GetShowSwitchOffer());
  // After the table's own: the pop-ups take over the switch offer.
  RegisterTablePopUpComponents();
}

}  // namespace PelorinGames::Rummy
