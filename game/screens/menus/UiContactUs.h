#pragma once
// The report-a-problem form of one table. The player picks an issue category and a sub-issue, types
// a description and, when the host gave no e-mail address, an address. Opening it (Init) shows the
// table and game ids ("N/A" while the table masks them or no game is in play for the player) and
// asks for a device-log upload tagged with them.
//
// Submit checks all four inputs at once (each marks its own outline), then asks the game for its
// recent log lines and files a case with the support-case service: POST of ContactUsReqData to
// EndPoints::SupportCase. A filed case gets the device description and the log lines attached:
// POST of ContactUsUploadData to "<service>/<caseid>?filename=<player>_<table>". Both requests are
// JSON written by the record writer, time out after 30 s, and go to https only (EndPoints);
// the attached lines and device text are redacted as socket texts are. Any failure of the case
// request shows "msg_somethingwentwrong" and keeps the inputs, so the player can try again; the
// attachment's outcome is only logged, and the form hides itself 2 s after it ends. The table's
// loading flag holds one count of the loading cursor while a case is under way. One case at a time:
// Submit does nothing while one is under way. Hiding the form (its tasks stop with it) ends what is
// under way and gives the cursor back.
//
// The pop-up manager of the table makes it from "contactus" and keeps it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/content/ContentTypes.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiDropDown.h"
#include "framework/ui/UiItem.h"
#include "game/core/SessionModels.h"
#include "game/popups/PopUpScreens.h"
#include "game/session/GameSignals.h"
#include "game/session/SocketDataModel.h"

namespace engine {
class HttpRequest;
class Sprite;
}  // namespace engine

namespace PelorinGames::Rummy {

class UiContactUs : public ContactUsScreen {
public:
  static constexpr const char* kAssetId = "contactus";
  // The local text resource read when the host sent no categories.
  static constexpr const char* kCategoryResourceId = "issuecategorydata";
  static constexpr int kRequestTimeoutSeconds = 30;
  static constexpr double kHideDelaySeconds = 2.0;
  // A description shorter than this (blanks at both ends not counted) is refused.
  static constexpr size_t kMinDescriptionLength = 10;

  // Template fields.
  engine::Handle<VantrelGames::UiItem> mTableIdText, mGameIdText, mMsg;
  // Its parent object is the e-mail row.
  engine::Handle<engine::InputField> mEmailInputfield;
  engine::Handle<VantrelGames::UiDropDown> mIssueCategory, mSubtypeCategory;
  // The picture of every category option (none: text only).
  std::shared_ptr<engine::Sprite> mSprite;
  engine::Handle<engine::InputField> mDescriptionText;
  engine::Handle<engine::GameObject> _InvalidEmailText;
  engine::Color mNormalOutlineColor{0.8f, 0.8f, 0.8f, 1};
  engine::Color mErrorOutlineColor{1, 0, 0, 1};
  engine::Handle<VantrelGames::UiItem> mInvalidDescription;
  engine::Handle<VantrelGames::UiItem> mSubmitBtn, mCancelBtn;

  // The game id as shown: decimal or "N/A".
  std::string mGameID;
  int64_t mTableId = 0;
  // The outlines of the four inputs: the picture on each input's own node, found when made.
  engine::Handle<engine::Image> mEmailFieldOutline, mIssueCategoryOutline, mSubCategoryOutline, mDescriptionOutline;
  const std::string mIssueCategoryHeader = "Issue Category";
  const std::string mSubCategoryHeader = "Sub Issue Type";
  // The case service's address; empty when not configured.
  std::string mSupportUrl;

  void Init(int64_t tableID) override;
  void OnClickSubmit(VantrelGames::UiItem* button = nullptr);
  void OnClickCancel(VantrelGames::UiItem* button = nullptr);
  void Hide() override;
  // The sub-issues of the category with this text replace the sub-issue list.
  void AddOptionToSubTypeCategory(const std::string& category);

  // True while a case (or its attachment) is under way.
  bool IsSubmitting() const { return mSubmitting; }

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  Networking::SocketModelBase* Session() const;
  bool IsMasked(const Networking::SocketModelBase* session) const;
  void ResetInputs();
  void AddCategoryOptions();
  void OnCategoryResource(VantrelGames::AssetLoading::ResourceEvent event, const std::string& name,
                          const VantrelGames::AssetLoading::ContentObjectPtr& object);
  void OnSubCategoryChanged(const std::string& text);
  void OnEmailEdited(const std::string& text);
  void OnDescriptionEdited(const std::string& text);
  void SetOutline(const engine::Handle<engine::Image>& outline, bool valid);
  // Runs the four checks, each marking its field; true when all pass.
  bool CheckInputs();

  void OnLogs(std::string logs);
  engine::Task SendCase(std::string logs);
  engine::Task SendAttachment(std::string caseId, std::string logs);
  void ShowResult(bool success);
  void ShowLoading();
  void ReleaseLoading();
  // Ends what is under way (its answers are dropped) and gives the cursor back.
  void StopSubmitting();
  void Listen(bool add);

  engine::Delegate<void(std::string)> mCallbackLogs;
  std::shared_ptr<engine::HttpRequest> mCaseRequest, mAttachmentRequest;
  bool mSubmitting = false;
  bool mListening = false;

  VantrelGames::IOC::InjectSignal<SigGetLogs> mSigGetLogs{this};
  VantrelGames::IOC::InjectSignal<SigCheckAutoDrop> mSigCheckAutoDrop{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<IssueCategoryModel> mIssueCategoryData{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigUploadDeviceLogs> mSigUploadDeviceLogs{this};
};

// Registers the form's component with its template fields (once).
void RegisterContactUsComponents();

}  // namespace PelorinGames::Rummy
