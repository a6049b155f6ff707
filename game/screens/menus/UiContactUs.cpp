/*
 * Runs the support form of a table: Init fills it, CheckInputs validates it, and a tap on submit
 * starts a chain of steps. OnClickSubmit asks for the log lines, OnLogs starts SendCase, which
 * posts the case, and a success starts SendAttachment, which posts device data and redacted logs
 * under the returned case id and then hides the form. mSubmitting spans the chain and blocks a
 * second case; a failed case clears it for another try. The loading cursor follows a flag in the
 * table's session, and the request members let a closing form abort what is in flight.
 */
#include "game/screens/menus/UiContactUs.h"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentObject.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/content/ResourceManager.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/AsciiText.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/localisation/Localization.h"
#include "framework/net/SocketLogText.h"
#include "framework/text/StringExtensions.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/core/GameUtilities.h"
#include "game/core/SupportCaseRecords.h"
#include "game/screens/widgets/EndPoints.h"
#include "game/session/LogSaver.h"

namespace PelorinGames::Rummy {

using VantrelGames::ExtensionMethods;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::UiItem;
using VantrelGames::VDebug;
using VantrelGames::AssetLoading::ContentObjectPtr;
using VantrelGames::AssetLoading::ResourceEvent;
using VantrelGames::AssetLoading::ResourceManager;
using VantrelGames::AssetLoading::UiLoadingCursor;
using VantrelGames::Locale::Localization;

namespace {

constexpr const char* kNotAvailable = "N/A";
constexpr engine::Color kErrorColor{1, 0, 0, 1};
constexpr engine::Color kSuccessColor{0, 1, 0, 1};

void SetActive(engine::GameObject* node, bool active) {
  if (node) node->SetActive(active);
}

// The outline is the Image on the input's own game object. The result is null without an input or
// an Image, and SetOutline then does nothing.
engine::Image* OutlineOf(engine::Component* input) {
  return input ? input->gameObject()->GetComponent<engine::Image>() : nullptr;
}

// Characters, not bytes: a description in Hindi counts as the player sees it.
size_t CodePoints(std::string_view text) {
  size_t count = 0;
  // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so counting the
  // other bytes counts code points. Six Devanagari code points of three bytes each take 18 bytes
  // and count as 6.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// A case id the service may have given: it goes into the attachment's path, so nothing else is let in.
bool IsCaseId(const std::string& id) {
  // An empty id would leave the attachment's path without a case, and the limit of 64 keeps a
  // malformed answer from growing the address.
  if (id.empty() || id.size() > 64) return false;
  for (const char c : id) {
    // Slash, dot, question mark, percent sign and space all fail here, so an id such as "a/b"
    // cannot add a path segment or start a query of its own.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// A POST of the JSON text, sent at once; none, logged, when the address is not one requests may go to.
std::shared_ptr<engine::HttpRequest> PostJson(const std::string& url, const std::string& json) {
  // The check comes before the request is created, so nothing is sent to a refused address.
  // Callers must handle the null result.
  if (url.empty() || !EndPoints::IsAllowedAddress(url)) {
    VDebug::LogError("The support-case service address is not set or not https; no request is made", Mask::WebService,
                     Priority::High);
    return nullptr;
  }
  auto request = engine::HttpRequest::Create(engine::HttpMethod::Post, url);
  request->SetBody(json);
  request->SetRequestHeader("Content-Type", "application/json");
  request->SetTimeout(UiContactUs::kRequestTimeoutSeconds);
  engine::HttpClient::Default().Send(request);
  return request;
}

// The game's log lines as they may leave the device: every line and stack redacted as a logged
// socket text is (a line is free text, so each is scrubbed on its own). Lines that do not read are
// left out, logged.
std::string RedactedLogs(const std::string& logs) {
  // The text is parsed into records first, so that redaction works on the plain strings and ToJson
  // escapes the result again.
  std::vector<LogData> lines;
  if (!ExtensionMethods::TryFromJson(logs, lines)) {
    VDebug::LogError("The game's log lines do not read; none are attached", Mask::WebService, Priority::High);
    // An empty JSON array keeps the attachment well formed, and the device data still goes out.
    return "[]";
  }
  for (LogData& line : lines) {
    line.logString = VantrelGames::Socket::SocketLogText(line.logString);
    line.stackTrace = VantrelGames::Socket::SocketLogText(line.stackTrace);
  }
  return ExtensionMethods::ToJson(lines);
}

std::string ErrorText(const engine::HttpRequest& request) { return request.error().value_or("unknown error"); }

}  // namespace

// Looks the session up anew on each call instead of keeping a pointer, since a session may be gone
// by the time a request is answered. Null when there is no data model or no session for the table.
Networking::SocketModelBase* UiContactUs::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
}

// Hides both notices and looks up the outline images once; the later colour changes go through
// these handles.
void UiContactUs::OnCreate() {
  ContactUsScreen::OnCreate();
  SetActive(_InvalidEmailText.Get(), false);
  if (UiItem* notice = mInvalidDescription.Get()) SetActive(notice->gameObject(), false);
  mEmailFieldOutline = OutlineOf(mEmailInputfield.Get());
  mIssueCategoryOutline = OutlineOf(mIssueCategory.Get());
  mSubCategoryOutline = OutlineOf(mSubtypeCategory.Get());
  mDescriptionOutline = OutlineOf(mDescriptionText.Get());
}

// The category list has two sources: the data already in mIssueCategoryData, or else a bundled
// text resource that arrives later through OnCategoryResource. Both end in AddCategoryOptions.
void UiContactUs::OnStart() {
  ContactUsScreen::OnStart();
  Listen(true);
  if (mIssueCategoryData && mIssueCategoryData->issueCategoryItems) {
    AddCategoryOptions();
    return;
  }
  VDebug::LogError("ERROR !!! Issue category data from flutter is null, handling for local json");
  ResourceManager::LoadById(kCategoryResourceId,
                            VantrelGames::AssetLoading::ResourceCallback::Bind(
                                this, [this](ResourceEvent event, std::string name, ContentObjectPtr object, std::any) {
                                  OnCategoryResource(event, name, object);
                                }),
                            ResourceManager::ResourceType::Text);
}

void UiContactUs::Listen(bool add) {
  // Makes the call idempotent: handlers are not added twice, and OnDestroy may call Listen(false)
  // even if OnStart never ran.
  if (add == mListening) return;
  mListening = add;
  using TextHandler = engine::Event<const std::string&>::Handler;
  using Click = VantrelGames::CGClickEvent::Handler;
  const TextHandler category(this, &UiContactUs::AddOptionToSubTypeCategory, "AddOptionToSubTypeCategory");
  const TextHandler subCategory(this, &UiContactUs::OnSubCategoryChanged, "OnSubCategoryChanged");
  const TextHandler email(this, &UiContactUs::OnEmailEdited, "OnEmailEdited");
  const TextHandler description(this, &UiContactUs::OnDescriptionEdited, "OnDescriptionEdited");
  const Click submit(this, &UiContactUs::OnClickSubmit, "OnClickSubmit");
  const Click cancel(this, &UiContactUs::OnClickCancel, "OnClickCancel");
  // Adding and removing share this one list of handlers, built from the same object and methods,
  // so a new control needs just one line here to be both wired and unwired.
  auto wire = [add](auto& event, const auto& handler) { add ? event.Add(handler) : event.Remove(handler); };
  if (auto* list = mIssueCategory.Get()) wire(list->OnSelectionChange, category);
  if (auto* list = mSubtypeCategory.Get()) wire(list->OnSelectionChange, subCategory);
  if (auto* field = mEmailInputfield.Get()) wire(field->onEndEdit, email);
  if (auto* field = mDescriptionText.Get()) wire(field->onEndEdit, description);
  if (UiItem* button = mSubmitBtn.Get()) wire(button->_OnClick, submit);
  if (UiItem* button = mCancelBtn.Get()) wire(button->_OnClick, cancel);
}

void UiContactUs::OnCategoryResource(ResourceEvent event, const std::string& name, const ContentObjectPtr& object) {
  // Progress reports carry no result yet; any other event apart from COMPLETE counts as a failure
  // below.
  if (event == ResourceEvent::PROGRESS) return;
  const auto* text = dynamic_cast<const engine::TextAsset*>(object.get());
  if (event != ResourceEvent::COMPLETE || text == nullptr) {
    VDebug::LogError("The issue categories could not be loaded from " + name + "; the list keeps its default option");
    return;
  }
  ProblemCategory categories;
  if (!ExtensionMethods::TryFromJson(text->text, categories)) {
    VDebug::LogError("The issue categories in " + name + " do not read; the list keeps its default option");
    return;
  }
  // The parsed categories are stored in the shared data, because AddOptionToSubTypeCategory reads
  // the sub-issues from there when a category is picked.
  if (!mIssueCategoryData) return;
  mIssueCategoryData->issueCategoryItems = std::move(categories);
  AddCategoryOptions();
}

// Appends to the options already in the list without clearing them, so it must run once per list.
// Entries not marked as game type, or without a name, are left out.
void UiContactUs::AddCategoryOptions() {
  VantrelGames::UiDropDown* list = mIssueCategory.Get();
  if (!list || !mIssueCategoryData || !mIssueCategoryData->issueCategoryItems) return;
  const auto& items = mIssueCategoryData->issueCategoryItems->problemCategory;
  if (!items) return;
  for (const ProblemCategoryData& item : *items)
    if (item.isGameType && item.category) list->AddOption(*item.category, mSprite);
}

// Rebuilds the sub-issue list for the chosen category. It stays locked with only its placeholder
// unless a category matches, so passing the placeholder text of the category list, as ResetInputs
// does, empties it.
void UiContactUs::AddOptionToSubTypeCategory(const std::string& category) {
  SetOutline(mIssueCategoryOutline, true);
  VantrelGames::UiDropDown* list = mSubtypeCategory.Get();
  if (!list) return;
  list->SetInteractable(false);
  list->Clear();
  // The placeholder goes in first, so that index 0, selected at the end, is the entry that
  // CheckInputs refuses as no choice.
  list->AddOption(mSubCategoryHeader);
  const std::optional<ProblemCategory>* categories = mIssueCategoryData ? &mIssueCategoryData->issueCategoryItems : nullptr;
  if (categories && *categories && (*categories)->problemCategory)
    for (const ProblemCategoryData& item : *(*categories)->problemCategory) {
      // The search does not stop at the first match: if two entries share a category name, the
      // sub-issues of both are listed.
      if (item.category != category) continue;
      if (item.subIssues)
        for (const std::string& subIssue : *item.subIssues) list->AddOption(subIssue);
      list->SetInteractable(true);
    }
  list->SetSelected(0);
}

void UiContactUs::OnSubCategoryChanged(const std::string&) { SetOutline(mSubCategoryOutline, true); }
void UiContactUs::OnEmailEdited(const std::string&) { SetOutline(mEmailFieldOutline, true); }
void UiContactUs::OnDescriptionEdited(const std::string&) { SetOutline(mDescriptionOutline, true); }

void UiContactUs::SetOutline(const engine::Handle<engine::Image>& outline, bool valid) {
  if (engine::Image* image = outline.Get()) image->SetColor(valid ? mNormalOutlineColor : mErrorOutlineColor);
}

// Tells whether the table's identity is to be hidden: only with masking enabled, and then before
// play, on the result screens, or while the local player is waiting. A null session gives false,
// so Init tests for that case itself.
bool UiContactUs::IsMasked(const Networking::SocketModelBase* session) const {
  if (!session || !session->_TableDetail || !session->_TableDetail->tableMaskingEnabled) return false;
  switch (session->_GameStateEnum) {
    case GameStateEnum::INITIALIZED:
    case GameStateEnum::TOSS_IN_PROGRESS:
    case GameStateEnum::GAME_END_RESULT_SCREEN:
    case GameStateEnum::GAME_OVER:
      return true;
    default:
      return session->_localPlayerStatus == PlayerStatus::Waiting;
  }
}

// Prepares the form for one table and shows it. mTableId has to be set first, because Session()
// looks the session up by it.
void UiContactUs::Init(int64_t tableID) {
  mTableId = tableID;
  mSupportUrl = EndPoints::SupportCase();
  const Networking::SocketModelBase* session = Session();
  const bool hidden = !session || IsMasked(session);
  // The game id needs more than the table id: a visible table, a non-zero id, and a player who is
  // not waiting. The switch then drops it for states with no game running. With masking off and
  // GAME_OVER, for example, the table id is shown but the game id reads N/A.
  bool gameShown = !hidden && session->_gameId != 0 && session->_localPlayerStatus != PlayerStatus::Waiting;
  if (gameShown) switch (session->_GameStateEnum) {
      case GameStateEnum::INITIALIZED:
      case GameStateEnum::GAME_END_RESULT_SCREEN:
      case GameStateEnum::GAME_OVER:
        gameShown = false;
        break;
      default:
        break;
    }
  const std::string tableText = hidden ? kNotAvailable : std::to_string(tableID);
  // This text is kept as well as shown: SendCase files it as the case's game id.
  mGameID = gameShown ? std::to_string(session->_gameId) : kNotAvailable;
  if (UiItem* line = mTableIdText.Get()) line->SetText(Localization::Get("rap_tableid") + ": " + tableText);
  if (UiItem* line = mGameIdText.Get()) line->SetText(Localization::Get("rap_gameid") + ": " + mGameID);

  if (UiItem* message = mMsg.Get()) SetActive(message->gameObject(), false);
  ResetInputs();
  if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(true);

  // Requests the upload of device logs as soon as the form opens, whether or not a case is filed
  // later. The ids come from the table and the session, not from the texts shown, so they are not
  // replaced by N/A.
  if (mSigUploadDeviceLogs) {
    VantrelGames::TextTable form;
    form["TableId"] = std::to_string(tableID);
    if (session && session->_gameId > 0) form["GameId"] = std::to_string(session->_gameId);
    mSigUploadDeviceLogs->Dispatch(form, std::string(), engine::Delegate<void(bool)>());
  }
  Show();
}

// Returns every input to its starting state, both when the form opens and after a case is
// accepted. The outlines are reset last, which clears the marks of an earlier failed check.
void UiContactUs::ResetInputs() {
  if (VantrelGames::UiDropDown* list = mIssueCategory.Get()) list->ResetToDefault();
  // The sub-issues follow the category, which is back on its placeholder.
  AddOptionToSubTypeCategory(mIssueCategoryHeader);
  if (VantrelGames::UiDropDown* list = mSubtypeCategory.Get()) list->SetInteractable(false);
  if (engine::InputField* field = mDescriptionText.Get()) field->SetText("");
  const std::string hostEmail =
      mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->email.value_or("") : std::string();
  if (engine::InputField* field = mEmailInputfield.Get()) {
    // The whole email row, the field's parent, is shown only when the player's email is unknown.
    // The field is filled in either case, because CheckInputs reads the address from it even while
    // it is hidden.
    SetActive(field->gameObject()->GetParent(), hostEmail.empty());
    field->SetText(hostEmail);
  }
  SetActive(_InvalidEmailText.Get(), false);
  if (UiItem* notice = mInvalidDescription.Get()) SetActive(notice->gameObject(), false);
  for (const auto* outline : {&mEmailFieldOutline, &mIssueCategoryOutline, &mSubCategoryOutline, &mDescriptionOutline})
    SetOutline(*outline, true);
}

// Checks every input without stopping at the first failure, so that one tap marks all the fields
// that need attention.
bool UiContactUs::CheckInputs() {
  const std::string email = mEmailInputfield ? mEmailInputfield->text() : std::string();
  const bool emailOk = VantrelGames::StringExtensions::IsEmail(email);
  SetActive(_InvalidEmailText.Get(), !emailOk);
  SetOutline(mEmailFieldOutline, emailOk);

  const std::string category = mIssueCategory ? mIssueCategory->GetSelectedText() : std::string();
  // The placeholder is an ordinary option of the list, so it has to be refused by its text.
  const bool categoryOk = !category.empty() && category != mIssueCategoryHeader;
  SetOutline(mIssueCategoryOutline, categoryOk);

  const std::string subCategory = mSubtypeCategory ? mSubtypeCategory->GetSelectedText() : std::string();
  const bool subCategoryOk = !subCategory.empty() && subCategory != mSubCategoryHeader;
  SetOutline(mSubCategoryOutline, subCategoryOk);

  const std::string description = mDescriptionText ? mDescriptionText->text() : std::string();
  // Surrounding white space is trimmed before counting, so blanks cannot make up the minimum
  // length.
  const size_t length = CodePoints(VantrelGames::AsciiText::Trim(description));
  const bool descriptionOk = length >= kMinDescriptionLength;
  // The notice about the length appears only when something was typed but is too short; an empty
  // description gets just the coloured outline.
  if (UiItem* notice = mInvalidDescription.Get()) SetActive(notice->gameObject(), length > 0 && !descriptionOk);
  SetOutline(mDescriptionOutline, descriptionOk);

  return emailOk && categoryOk && subCategoryOk && descriptionOk;
}

void UiContactUs::OnClickSubmit(UiItem*) {
  // One case at a time: a second tap while one is under way files nothing.
  if (mSubmitting || !CheckInputs()) return;
  mSubmitting = true;
  ShowLoading();
  // The delegate is set before the dispatch, since the answer may arrive during the call. It also
  // marks that an answer is awaited: OnLogs clears it, so if it is still set after the dispatch,
  // nobody answered.
  mCallbackLogs = engine::Delegate<void(std::string)>(this, &UiContactUs::OnLogs);
  if (mSigGetLogs) mSigGetLogs->Dispatch(mCallbackLogs);
  // The game answers at once; without an answer the case goes without log lines.
  if (mCallbackLogs) OnLogs("[]");
}

void UiContactUs::OnLogs(std::string logs) {
  // Accepts one answer per submit. A second answer, or one that comes after StopSubmitting cleared
  // the delegate, is dropped.
  if (!mCallbackLogs) return;
  mCallbackLogs = {};
  StartTask(SendCase(std::move(logs)));
}

// Posts the case and reports the outcome. The logs are taken by value, because the coroutine
// outlives its caller. Every failure path ends in ShowResult(false), which allows another try.
engine::Task UiContactUs::SendCase(std::string logs) {
  const InitData* init = mPlayerModel && mPlayerModel->initData ? &*mPlayerModel->initData : nullptr;
  // A typed email is stored in the player's data when none was known. The init pointer refers to
  // that same record, so the case below already carries it, and ResetInputs will hide the email
  // row from then on.
  if (init && init->email.value_or("").empty() && mEmailInputfield)
    mPlayerModel->initData->email = mEmailInputfield->text();
  const std::string category = mIssueCategory ? mIssueCategory->GetSelectedText() : std::string();
  ContactUsReqData data;
  data.UserEmail = init ? init->email.value_or("") : (mEmailInputfield ? mEmailInputfield->text() : std::string());
  data.Subject = category;
  data.IssueCategory = category;
  data.IssueSubCategory = mSubtypeCategory ? mSubtypeCategory->GetSelectedText() : std::string();
  data.Description = mDescriptionText ? mDescriptionText->text() : std::string();
  data.name = init ? init->userName.value_or("") : std::string();
  // The case carries the table's number even where the form shows N/A, while the game id is filed
  // as shown.
  data.TableId = std::to_string(mTableId);
  data.GameId = mGameID;
  data.UserId = std::to_string(init ? init->playerId : 0);
  data.IssueType = "GameTable";
  data.PlatformInfo = "psapp";

  const std::shared_ptr<engine::HttpRequest> request = PostJson(mSupportUrl, ExtensionMethods::ToJson(data));
  if (!request) {
    VDebug::LogException("Submit query fail with error msg the service address is not usable");
    ShowResult(false);
    co_return;
  }
  // The member lets StopSubmitting abort the request during the wait; the local pointer keeps it
  // alive for reading the answer after the member is cleared.
  mCaseRequest = request;
  co_await engine::WaitFor(request);
  mCaseRequest.reset();

  const std::string body(request->text());
  if (request->isNetworkError() || request->isHttpError()) {
    VDebug::LogException("Submit query fail with error msg " + ErrorText(*request));
    ShowResult(false);
    co_return;
  }
  // Only 200 goes on; other codes that are not reported as errors, such as 204, are treated as
  // failures too.
  if (request->responseCode() != 200) {
    VDebug::LogException(
        fmt::format("Submit Query fail with response code {0} & response is {1}", request->responseCode(), body));
    ShowResult(false);
    co_return;
  }
  ContactUsRespData answer;
  try {
    answer = ExtensionMethods::FromJson<ContactUsRespData>(body);
  } catch (const std::exception& e) {
    VDebug::LogException(std::string("exception occured during contact us submitting query ") + e.what());
    ShowResult(false);
    co_return;
  }
  // A 200 answer can still refuse the case, so the flag in the body decides.
  if (!answer.success) {
    VDebug::LogException("Submit Query is not successfull & response is " + body);
    ShowResult(false);
    co_return;
  }
  VDebug::Log(body, Mask::WebService);
  VDebug::Log("Submit is successfull", Mask::Game, Priority::Low);
  StartTask(SendAttachment(answer.caseid.value_or(""), std::move(logs)));
  // This has to come before ShowResult(true), which resets the inputs and may hide the email row.
  // The address is passed on only if the field was visible, that is, when the player had to enter
  // it.
  if (engine::InputField* field = mEmailInputfield.Get(); field && field->gameObject()->activeInHierarchy() &&
                                                          mSigSendMessageToFlutter)
    mSigSendMessageToFlutter->Dispatch(VantrelGames::FlutterWidget::FlutterMessage(
        "UpdatePlayerInfo", nlohmann::json{{"email", field->text()}}.dump()));
  ShowResult(true);
}

// Attaches the device data and logs to an accepted case. The player already sees success, so
// failures here are only logged, and every path that runs to the end releases the cursor and hides
// the form after a delay.
engine::Task UiContactUs::SendAttachment(std::string caseId, std::string logs) {
  if (!IsCaseId(caseId)) {
    VDebug::LogError("The support case id in the answer is not one the service gives (" + std::to_string(caseId.size()) +
                         " characters); no logs are attached",
                     Mask::WebService, Priority::High);
  } else {
    const int64_t playerId = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
    ContactUsUploadData upload;
    // What is attached passes the same redaction as logged socket texts: no token, password or place.
    upload.DeviceData = VantrelGames::Socket::SocketLogText(GameUtilities::GetDeviceData());
    upload.Logs = RedactedLogs(logs);
    // For case "ab-12", player 7 and table 90, the address is the service's followed by
    // "/ab-12?filename=7_90".
    const std::string url =
        mSupportUrl + "/" + caseId + "?filename=" + std::to_string(playerId) + "_" + std::to_string(mTableId);
    if (const std::shared_ptr<engine::HttpRequest> request = PostJson(url, ExtensionMethods::ToJson(upload))) {
      mAttachmentRequest = request;
      co_await engine::WaitFor(request);
      mAttachmentRequest.reset();
      const std::string body(request->text());
      if (request->isNetworkError() || request->isHttpError()) {
        VDebug::LogException("Sending logs to sales force fail with error msg " + ErrorText(*request));
      } else if (request->responseCode() != 200) {
        VDebug::LogException(
            fmt::format("Sending logs to sales force fail {0} & response is {1}", request->responseCode(), body));
      } else {
        try {
          const auto answer = ExtensionMethods::FromJson<ContactUsUploadRespData>(body);
          if (answer.success) {
            VDebug::Log(body, Mask::WebService);
            VDebug::Log("Logs Data successfully sent to sales force", Mask::WebService);
          } else {
            VDebug::LogException("Sending logs to sales force is not successfull & response is " + body);
          }
        } catch (const std::exception& e) {
          VDebug::LogException(std::string("exception occured during contact us submitting query ") + e.what());
        }
      }
    }
  }
  ReleaseLoading();
  co_await engine::WaitSeconds(kHideDelaySeconds);
  // Cleared before hiding, so that if hiding disables the form, StopSubmitting finds nothing under
  // way and logs no warning.
  mSubmitting = false;
  Hide();
}

// After a success mSubmitting stays set, which blocks a new case until SendAttachment has hidden
// the form. After a failure it is cleared at once and the inputs keep what the player entered.
void UiContactUs::ShowResult(bool success) {
  if (UiItem* message = mMsg.Get()) {
    SetActive(message->gameObject(), true);
    message->SetText(Localization::Get(success ? "msg_submitsuccessfull" : "msg_somethingwentwrong"));
    if (engine::Text* label = message->_TextItem.Get()) label->SetColor(success ? kSuccessColor : kErrorColor);
  }
  if (success) ResetInputs();
  else mSubmitting = false;
  ReleaseLoading();
}

void UiContactUs::ShowLoading() {
  Networking::SocketModelBase* session = Session();
  // If the flag is already set, the cursor is up and is left alone. ReleaseLoading clears the flag
  // in the same step as the cursor, so its repeated calls along the submit path are harmless.
  if (!session || session->_isLoadingActive) return;
  session->_isLoadingActive = true;
  UiLoadingCursor::Show(true);
}

void UiContactUs::ReleaseLoading() {
  Networking::SocketModelBase* session = Session();
  if (!session || !session->_isLoadingActive) return;
  session->_isLoadingActive = false;
  UiLoadingCursor::Show(false);
}

// Ends whatever is under way when the form closes. The delegate goes first, so that a late answer
// with log lines cannot start a new case.
void UiContactUs::StopSubmitting() {
  mCallbackLogs = {};
  for (std::shared_ptr<engine::HttpRequest>* request : {&mCaseRequest, &mAttachmentRequest}) {
    if (*request) (*request)->Abort();
    request->reset();
  }
  // With no case under way there is no cursor to release and nothing to warn about.
  if (!mSubmitting) return;
  mSubmitting = false;
  VDebug::LogWarning("The support form closed while a case was under way; its answer is dropped");
  ReleaseLoading();
}

void UiContactUs::OnClickCancel(UiItem*) { Hide(); }

// The auto-drop check for this table is requested after the form is hidden, both on cancel and at
// the end of a filed case.
void UiContactUs::Hide() {
  ContactUsScreen::Hide();
  if (mSocketDataModel && mSigCheckAutoDrop) mSigCheckAutoDrop->Dispatch(mTableId);
}

// Deactivation ends the form's tasks: what they waited for is ended with them.
void UiContactUs::OnDisable() {
  StopSubmitting();
  ContactUsScreen::OnDisable();
}

// Stops the chain before the base class is torn down and unwires the handlers last. ReleaseLoading
// is called again because StopSubmitting skips it when no case is under way.
void UiContactUs::OnDestroy() {
  StopSubmitting();
  ReleaseLoading();
  ContactUsScreen::OnDestroy();
  Listen(false);
}

void RegisterContactUsComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // Makes a repeated call harmless and returns before the field list is built.
  if (registry.Find("UiContactUs")) return;
  using S = UiContactUs;
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFieldsOf<S>();
  // The screen's base fields come first and the form's own follow in this order; the temporary
  // list lives until the loop ends, so its entries can be moved out.
  for (engine::FieldInfo& field : std::vector<engine::FieldInfo>{
           engine::Field<S>("mTableIdText", &S::mTableIdText), engine::Field<S>("mGameIdText", &S::mGameIdText),
           engine::Field<S>("mMsg", &S::mMsg), engine::Field<S>("mEmailInputfield", &S::mEmailInputfield),
           engine::Field<S>("mIssueCategory", &S::mIssueCategory),
           engine::Field<S>("mSubtypeCategory", &S::mSubtypeCategory),
           engine::Field<S>("mDescriptionText", &S::mDescriptionText),
           engine::Field<S>("_InvalidEmailText", &S::_InvalidEmailText),
           engine::Field<S>("mNormalOutlineColor", &S::mNormalOutlineColor),
           engine::Field<S>("mErrorOutlineColor", &S::mErrorOutlineColor),
           engine::Field<S>("mInvalidDescription", &S::mInvalidDescription),
           engine::Field<S>("mSubmitBtn", &S::mSubmitBtn), engine::Field<S>("mCancelBtn", &S::mCancelBtn)})
    fields.push_back(std::move(field));
  registry.Register<S>("UiContactUs", std::move(fields));
}

}  // namespace PelorinGames::Rummy
