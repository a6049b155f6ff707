#pragma once
// One player's row in a result screen: the name (with a you-mark for the local player), the cards
// laid out by group or face down, a result text (lost, dropped, dropped on a wrong declaration), the
// score, a winner look, a declaring look for a player still declaring, and for the local player a
// button that opens the best possible declaration. The four row classes (UiPlayerFinalHands.h) add
// the variant's money or total column.
//
// The cards are laid out once, by the first Init that shows them; later Inits update texts, marks
// and colours only. A hand from the server is checked before it is drawn: card ids that are not the
// table's or that repeat are left out, and a row shows at most six groups and fourteen cards (the
// rest logged). The user name is shown as typed, never read as markup. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/core/HostRecords.h"
#include "game/core/SessionModels.h"
#include "game/core/TableStates.h"
#include "game/protocol/records/FinalHandRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Rummy {

class UiCardGroupNonInteractiveWithGroupValidation;

class UiPlayerFinalHandBase : public VantrelGames::UiItem {
public:
  static constexpr size_t kMaxGroups = 6;
  static constexpr size_t kMaxCards = 14;
  // The text of a value not known yet.
  static constexpr const char* kPending = "...";

  engine::Handle<VantrelGames::UiItem> _UserName;
  engine::Handle<VantrelGames::UiItem> _Score;
  engine::Handle<VantrelGames::UiItem> _ResultText;
  engine::Handle<VantrelGames::UiItem> _WinnerImage;
  engine::Handle<VantrelGames::UiItem> _DeclaringText;
  // The row's background colour when the player won (the row keeps its own otherwise).
  engine::Color _WinnerBackgroundImage{0.95f, 0.78f, 0.25f, 1};
  engine::Color _WinnerTextColor{0.1f, 0.1f, 0.1f, 1};
  engine::Handle<engine::GameObject> _TemplateUiCardGroupNonInteractive;
  engine::Handle<engine::GameObject> _TemplateUiCardGroupNonInteractiveForFaceDownCards;
  engine::Handle<VantrelGames::UiItem> _BestDeclareButton;
  engine::Handle<VantrelGames::UiItem> _YouIcon;
  // The row's background, tinted for the winner.
  engine::Handle<VantrelGames::UiItem> _Background;

  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<Networking::SigShowBestDeclarePopUp> mSigShowBestDeclarePopUp{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};

  void OnCreate() override;
  void OnDestroy() override;

  // The short form: name, you-mark, declaring mark off.
  virtual void Init(const SM_PLAYER_FINAL_HAND& hand, int64_t winnerId, int32_t jokerCardId, int64_t localUserId,
                    bool wonAutomatically, bool cashGame, GameVariant gameVariant);
  // The full form the screens call: the short form, then the case of the hand (winner, wrong
  // declaration, dropped, lost, still declaring).
  virtual void Init(const SM_PLAYER_FINAL_HAND& hand, int64_t winnerId, int32_t jokerCardId, int64_t localUserId,
                    bool wonAutomatically, bool bestDeclareEnabled, int64_t tableId, GameStateEnum state, bool cashGame,
                    GameVariant gameVariant);
  virtual void ShowAsDroppedOnWrongDeclare(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId);
  virtual void ShowAsDropped(const SM_PLAYER_FINAL_HAND& hand);
  virtual void ShowAsDeclaring();
  virtual void ShowAsAWinner();

  // The best-declaration button.
  void OnBestDeclareButtonClick();

  bool AreCardsInstantiated() const { return mAreCardsInstantiated; }
  const std::vector<engine::Handle<UiCardGroupNonInteractiveWithGroupValidation>>& Groups() const {
    return mUiCardGroupsNonInteractiveWithGroupValidation;
  }
  int64_t TableId() const { return mTableId; }

protected:
  // The case of the hand; the row classes fill in their column.
  void InitCase(const SM_PLAYER_FINAL_HAND& hand, int64_t winnerId, int32_t jokerCardId, int64_t localUserId,
                GameStateEnum state);
  virtual void OnWinnerCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, GameStateEnum state);
  virtual void OnLostCase(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId);
  void ShowPlayerAsLost(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId, int64_t localUserId);
  void ShowPlayerCards(const SM_PLAYER_FINAL_HAND& hand, int32_t jokerCardId);
  void ShowCardsAsFaceDown();
  std::string GetScore(const SM_PLAYER_FINAL_HAND& hand) const;
  GameVariant TableVariant() const;
  const Networking::SocketModelBase* Session() const;
  bool IsTournament() const;
  static void SetText(VantrelGames::UiItem* item, const std::string& text);
  static void SetShown(VantrelGames::UiItem* item, bool shown);
  static void SetTextColor(VantrelGames::UiItem* item, engine::Color color);

  std::vector<engine::Handle<UiCardGroupNonInteractiveWithGroupValidation>> mUiCardGroupsNonInteractiveWithGroupValidation;
  bool mAreCardsInstantiated = false;
  int64_t mMyPlayerId = 0;
  bool mHasPlayerWonAutomatically = false;
  bool mIsBestDeclareEnabled = false;
  bool mCouldDeclareBetterHand = false;
  int64_t mTableId = 0;
  bool mIsCashGame = false;
  GameVariant mGameVariant = GameVariant::None;

private:
  void OnBestDeclareClicked(VantrelGames::UiItem*) { OnBestDeclareButtonClick(); }
};

}  // namespace PelorinGames::Rummy
