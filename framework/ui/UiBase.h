#pragma once
// Base of every screen, panel and pop-up. Shows itself on its first frame.
//
// Showing: joins the exclusive stack (when `_CanSetExclusive`), activates, optionally pushes its
// canvas on top (the highest registered order plus 2, applied one frame later), and plays the "In"
// animations of every keyframe-animation component under it. Hiding leaves the stack and plays the
// "Out" ones. Completion counts animation ends against the number of In or Out animations under
// the screen, inactive ones included; a screen without such animations completes at once. A
// completed hide destroys the screen (`_DestroyOnHide`) or deactivates it.
//
// The back button (Escape, or `BackButtonPressed`) is taken by the top of the exclusive stack
// only, at most once per frame across all screens. The static stack and the sort-order table are
// shared by all screens; destroyed screens left on the stack are dropped the next time anything is
// removed from it. Main thread only.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ioc/ComponentBases.h"
#include "framework/services/IUiBase.h"
#include "framework/ui/AudioVars.h"
#include "framework/ui/UiAnim.h"

namespace engine {
class RectTransform;
}

namespace VantrelGames {

class UiItem;

class UiBase : public BaseBehaviour, public IUiBase, public UI::Animations::IUiAnimDestroyListener {
public:
  UiBase();

  engine::Handle<UiItem> _BackBtn;
  engine::Handle<engine::RectTransform> _Panel;
  Audio::AudioVars _CloseSFX;
  Audio::AudioVars _OpenSFX;
  bool _DestroyOnHide = false;
  bool _CanSetExclusive = false;
  bool _PushOnTop = false;
  std::string _InAnimation = "In";
  std::string _OutAnimation = "Out";
  std::function<void(UiBase*)> OnShown;
  std::function<void(UiBase*)> OnHidden;

  static inline bool BackButtonPressed = false;

  const std::string& ID() const { return _ID; }
  void UpdateID(std::string id) { _ID = std::move(id); }

  // Engine hooks: creation, destruction, first frame (shows), per frame (back button), deactivation.
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  virtual bool ProcessBackButton();
  virtual void ExecuteBackButton();
  // Any node of the subtree, inactive ones included; logs and gives null when absent.
  virtual UiItem* Find(const std::string& inItemName) const;
  // The widgets under the screen on active nodes.
  virtual std::vector<UiItem*> GetChildren() const;
  virtual void SetInteractive(bool isInteractive);
  virtual void PlayAnim(const std::string& animName);
  virtual void PlayInOutAnim(const std::string& methodName);
  virtual void Show();
  virtual void Hide();
  virtual void SetExclusive() { SetExclusive(this); }
  virtual void OnVisibilityChanged(bool visible);
  virtual void RemoveSortingOrder();
  void OnAnimDestroy(UI::Animations::UiAnim* inAnim) override;
  virtual void OnAnimEnd(UI::Animations::UiAnim* anim, const std::string& animName);

  bool IsVisible() const;
  void SetSortingOrder(int sortingOrder);
  bool HasAnims(bool isVisible) const;
  int TotalAnimInCount() const { return mTotalAnimInCount; }
  int TotalAnimOutCount() const { return mTotalAnimOutCount; }

  static void DisableBackButtonProcessing(bool disable) { mDisableBackButton = disable; }
  static bool DisableBackButton() { return mDisableBackButton; }
  static UiBase* pExclusiveItem();
  static UiItem* pMouseOverItem();
  static void SetMouseOverItem(UiItem* item);
  static void SetExclusive(UiBase* inUI);
  static void RemoveExclusive(UiBase* inUI);
  // The stack from bottom to top (destroyed entries read as null until dropped).
  static std::vector<UiBase*> ExclusiveList();
  static int SortOrderOf(const UiBase* ui);
  // Forgets every shared state (a fresh start of the program).
  static void ResetShared();

protected:
  void SetVisibility(bool visible);

private:
  static int GetMaxSortOrder();
  void CacheAnims();

  std::vector<engine::Handle<UI::Animations::UiAnim>> mAnims;
  int mAnimInCompleteCount = 0;
  int mAnimOutCompleteCount = 0;
  int mTotalAnimInCount = 0;
  int mTotalAnimOutCount = 0;
  std::string _ID;

  static inline bool mDisableBackButton = false;
  static inline std::vector<engine::Handle<UiBase>> mExclusiveUIList;
  static inline int64_t mLastExecutedFrameNumber = 0;
  static inline engine::Handle<UiItem> mMouseOverItem;
  static inline std::unordered_map<const UiBase*, int> mSortOrders;
};

}  // namespace VantrelGames
