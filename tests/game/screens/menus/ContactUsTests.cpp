// The report-a-problem form on a running table: opened as the table menu's contact entry opens it,
// filled in through the event system (taps, typed text, picked options), and filing its case with
// a support-case service on 127.0.0.1 whose answers each test chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "framework/content/UiLoadingScreen.h"
#include "framework/core/VDebug.h"
#include "framework/data/FlutterMessage.h"
#include "game/screens/menus/UiContactUs.h"
#include "game/session/LogSaver.h"
#include "game/session/RummyServerConnectionMonitor.h"
#include "support/HttpTestServer.h"
#include "tests/game/screens/menus/MenusFixture.h"

namespace PelorinGames::Rummy::menustest {
namespace {

using testsupport::HttpTestRequest;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using VantrelGames::FlutterWidget::FlutterMessage;
using VantrelGames::Locale::Localization;

// Target of the filing request. The log attachment goes to this path with a slash and the answered
// case id added, so "C-9" leads to ".../caselog/C-9".
constexpr const char* kCasePath = "/casesupport/services/apexrest/caselog";
// A test that lets this answer through also routes the "/C-9" path, because a filed case is
// followed at once by a second request that attaches the logs.
const std::string kFiled = R"({"success":true,"caseid":"C-9","message":"created"})";
const std::string kAttached = R"({"success":true,"parentid":"C-9","fileid":"F-1"})";

// Each test gets its own service, and the table starts in the state where both ids may be shown
// and filed. Tests choose the answers with service.Route before they submit.
class ContactUsTest : public MenusFixture {
protected:
  // The mask belongs to VDebug as a whole and not to this object, so leaving it set would change
  // what later tests log.
  ~ContactUsTest() override { VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::WebService); }
  void SetUp() override {
    MenusFixture::SetUp();
    // Points the form's requests at the local service, and so must happen before a form is opened.
    // The unnamed stream closes at the end of the statement, which leaves the file complete on
    // disk for the first reader.
    std::ofstream(ContentDir() / "settings" / "WebServiceAddresses.json")
        << R"({"SupportCaseBaseUrl":")" << service.Url("") << R"("})";
    // Listening starts before any form exists, so a count of host messages covers the whole test.
    hostMessages = Hear<VantrelGames::FlutterWidget::SigSendMessageToFlutter, FlutterMessage>();
    VantrelGames::VDebug::AddMask(VantrelGames::Mask::WebService);
    // A running game with a positive id is what lets the form show the game id. The filed-case
    // test expects this same 31337 in the request.
    Session()._GameStateEnum = GameStateEnum::RUNNING;
    Session()._gameId = 31337;
  }

  // Opens the form on the table as the contact entry does, and waits until it shows.
  UiContactUs* OpenForm() {
    Bound<SigShowReportAProblem>()->Dispatch(kTable);
    UiContactUs* form = nullptr;
    // The search includes inactive objects, so being found does not yet mean being on screen;
    // hence the separate visibility check. The wait's result is not passed on, so callers test the
    // returned pointer for null.
    Await([&] {
      form = Session()._parentTransform->GetComponentInChildren<UiContactUs>(true);
      return form != nullptr && form->IsVisible();
    });
    // Lets the opening settle and then brings the layout up to date, since taps are aimed at where
    // the widgets stand.
    RunFor(0.5);
    engine::Canvas::ForceUpdateCanvases();
    return form;
  }
  // A tap through the event system that waits only a few frames: the controls act at once.
  void Touch(engine::Component* widget) { tabletest::TableScreenFixture::Tap(widget, 0.1); }
  // Taps the field and types the text in place of what it held.
  void Type(engine::InputField* field, const std::string& text) {
    Touch(field);
    // A failed ASSERT returns from this helper only, not from the test that called it. The same
    // holds in Pick, and it is why both return void.
    ASSERT_TRUE(field->isFocused());
    // The text goes to whichever field has the focus, so the check above must come first. The
    // frame after it lets the field take the text in.
    engine::Input::TypeText(text);
    Step();
  }
  // Opens the list and taps the option with this text.
  void Pick(VantrelGames::UiDropDown* list, const std::string& option) {
    Touch(list);
    engine::Dropdown* control = list->_DropDown.Get();
    ASSERT_TRUE(control->IsExpanded()) << option;
    // The option's place in this list is also the place of its row among the opened control's
    // items, so the index found here picks the row to tap.
    const std::vector<std::string> options = list->options();
    const auto at = std::find(options.begin(), options.end(), option);
    // Without this check an unknown option would give an index one past the last row, and the at()
    // below would throw instead of naming the option.
    ASSERT_NE(at, options.end()) << option;
    Touch(control->Items().at(size_t(at - options.begin()))->GetComponent<engine::RectTransform>());
    ASSERT_EQ(list->GetSelectedText(), option);
  }
  // Fills the form; an empty category or sub-issue leaves that list as it is.
  void Fill(UiContactUs* form, const std::string& email, const std::string& category, const std::string& subIssue,
            const std::string& description) {
    // When the host has supplied an address the row is hidden and the field cannot be tapped, so
    // the email argument is then ignored.
    if (form->mEmailInputfield->gameObject()->activeInHierarchy()) Type(form->mEmailInputfield.Get(), email);
    // The category has to be picked before the sub-issue: that choice fills the second list and
    // makes it respond to taps.
    if (!category.empty()) Pick(form->mIssueCategory.Get(), category);
    if (!subIssue.empty()) Pick(form->mSubtypeCategory.Get(), subIssue);
    Type(form->mDescriptionText.Get(), description);
  }
  // Its click is raised half a second after the tap.
  void Submit(UiContactUs* form) { tabletest::TableScreenFixture::Tap(form->mSubmitBtn.Get()); }
  // Submits and runs frames until the case has been answered and handled.
  bool SubmitAndAwait(UiContactUs* form, size_t requests) {
    Submit(form);
    // Both conditions are needed. The count rises when a request reaches the service, before its
    // answer is handled, while the loading flag is also false before anything is sent. The count
    // covers the service's whole life, so a test with earlier requests passes the old count plus
    // the new ones.
    return Await([&] { return service.RequestCount() >= requests && !Session()._isLoadingActive; });
  }
  // A node that is itself active still counts as not shown when one of its parents is switched
  // off, and so does a null node.
  static bool Shown(engine::GameObject* node) { return node != nullptr && node->activeInHierarchy(); }
  // Compares with the form's own error colour, so a change of that colour needs no change here.
  static bool Marked(const engine::Handle<engine::Image>& outline, const UiContactUs* form) {
    return outline->color() == form->mErrorOutlineColor;
  }
  std::string Message(const UiContactUs* form) { return form->mMsg->GetText(); }
  // The data of every "UpdatePlayerInfo" sent to the host.
  std::vector<std::string> PlayerInfoUpdates() const {
    std::vector<std::string> data;
    // A message without data is kept as an empty string, so the size of the result is still the
    // number of updates sent.
    for (const auto& [message] : *hostMessages)
      if (message.type == "UpdatePlayerInfo") data.push_back(message.data.value_or(""));
    return data;
  }

  HttpTestServer service;
  std::shared_ptr<std::vector<std::tuple<FlutterMessage>>> hostMessages;
};

// Showing and tagging follow different rules. Unmasked, the table id always shows and the game id
// needs a running game, an active player and a positive id; in the masked cases both ids show
// together or not at all. The upload's tags ignore masking, state and status.
TEST_F(ContactUsTest, OpeningShowsTheIdsAsTheTableAllowsAndAsksForATaggedLogUpload) {
  struct Case {
    const char* what;
    bool masking;
    GameStateEnum state;
    PlayerStatus status;
    int64_t gameId;
    bool tableShown, gameShown;
  };
  // Rows come in near pairs, so a failure points at one condition. "Unmasked, waiting" and
  // "masked, waiting" differ only in masking, and only the table id changes, from shown to "N/A".
  const Case cases[] = {
      {"unmasked, running", false, GameStateEnum::RUNNING, PlayerStatus::Active, 31337, true, true},
      {"unmasked, before the game", false, GameStateEnum::INITIALIZED, PlayerStatus::Active, 31337, true, false},
      {"unmasked, game over", false, GameStateEnum::GAME_OVER, PlayerStatus::Active, 31337, true, false},
      {"unmasked, waiting", false, GameStateEnum::RUNNING, PlayerStatus::Waiting, 31337, true, false},
      {"unmasked, no game yet", false, GameStateEnum::RUNNING, PlayerStatus::Active, 0, true, false},
      {"masked, running", true, GameStateEnum::RUNNING, PlayerStatus::Active, 31337, true, true},
      {"masked, tossing", true, GameStateEnum::TOSS_IN_PROGRESS, PlayerStatus::Active, 31337, false, false},
      {"masked, results", true, GameStateEnum::GAME_END_RESULT_SCREEN, PlayerStatus::Active, 31337, false, false},
      {"masked, waiting", true, GameStateEnum::RUNNING, PlayerStatus::Waiting, 31337, false, false},
  };
  // The table detail is an optional that this frame fills. The loop writes through it, so the test
  // must stop here if it never arrives.
  ASSERT_TRUE(Server(server, {FakeGameServer::Frame("p240", R"("f2":)" + std::to_string(kTable))},
                     [&] { return Session()._TableDetail.has_value(); }));
  auto uploads = Hear<VantrelGames::SigUploadDeviceLogs, VantrelGames::TextTable, std::string,
                      engine::Delegate<void(bool)>>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session()._TableDetail->tableMaskingEnabled = c.masking;
    Session()._GameStateEnum = c.state;
    Session()._localPlayerStatus = c.status;
    Session()._gameId = c.gameId;
    // Drops the uploads of earlier cases, so the count of one below belongs to this opening alone.
    uploads->clear();
    UiContactUs* form = OpenForm();
    ASSERT_NE(form, nullptr);
    const std::string gameText = c.gameShown ? std::to_string(c.gameId) : "N/A";
    EXPECT_EQ(form->mTableIdText->GetText(), "Table ID: " + (c.tableShown ? std::to_string(kTable) : "N/A"));
    EXPECT_EQ(form->mGameIdText->GetText(), "Game ID: " + gameText);
    // The member holds the text as shown, so it can be "N/A" and is not always a number.
    EXPECT_EQ(form->mGameID, gameText);
    ASSERT_EQ(uploads->size(), 1u);
    const VantrelGames::TextTable& tags = std::get<0>(uploads->front());
    EXPECT_EQ(tags.at("TableId"), std::to_string(kTable)) << "the upload is tagged whatever is shown";
    // Only the id decides this tag: the masked, waiting case shows "N/A" and is still tagged with
    // 31337, while a game id of 0 gives no tag.
    EXPECT_EQ(tags.count("GameId"), c.gameId > 0 ? 1u : 0u);
    // The form has to be gone before the next round, or OpenForm would be satisfied by the one
    // still showing the previous case's texts.
    form->OnClickCancel();
    RunFor(1);
  }
}

TEST_F(ContactUsTest, TheCategoriesComeFromTheLocalListWhenTheHostSentNoneAndLeadToTheirSubIssues) {
  UiContactUs* form = OpenForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(mLogs.Contains("ERROR !!! Issue category data from flutter is null, handling for local json"));
  // The placeholder is there from the start and makes a size of one, so a larger size means that
  // the categories have been loaded. The other tests wait the same way before they pick.
  ASSERT_TRUE(Await([&] { return form->mIssueCategory->options().size() > 1; }));
  EXPECT_EQ(form->mIssueCategory->options(),
            (std::vector<std::string>{"Issue Category", "Game Play", "Connection", "Chips and Winnings"}))
      << "only the game's own categories, after the placeholder";
  EXPECT_EQ(form->mSubtypeCategory->options(), std::vector<std::string>{"Sub Issue Type"});
  EXPECT_FALSE(form->mSubtypeCategory->IsInteractable());

  Pick(form->mIssueCategory.Get(), "Connection");
  EXPECT_EQ(form->mSubtypeCategory->options(),
            (std::vector<std::string>{"Sub Issue Type", "Disconnected during game", "Slow game", "Could not rejoin"}));
  EXPECT_TRUE(form->mSubtypeCategory->IsInteractable());
  // Filling the list selects no real sub-issue; the placeholder stays chosen until the player
  // picks one, and a submit in that state is refused.
  EXPECT_EQ(form->mSubtypeCategory->GetSelectedText(), "Sub Issue Type");
  Pick(form->mSubtypeCategory.Get(), "Slow game");

  // A category no record names leaves only the placeholder, and the list closed.
  form->AddOptionToSubTypeCategory("Payments");
  // The options are replaced, not added to: the four entries of "Connection" shrink to the
  // placeholder alone, although "Slow game" was selected.
  EXPECT_EQ(form->mSubtypeCategory->options(), std::vector<std::string>{"Sub Issue Type"});
  EXPECT_FALSE(form->mSubtypeCategory->IsInteractable());
}

TEST_F(ContactUsTest, TheHostsCategoriesAreUsedWhenItSentThem) {
  // Sent before the form opens, because the form chooses its source on opening. "KYC" is marked as
  // not a game type and drops out, while "Cards" lacks the flag and stays, so a missing flag
  // counts as a game category.
  Host("GetRAPData", R"({"problemCategory":[{"id":1,"seqNumber":1,"category":"Cards","subIssues":["Lost card"]},)"
                     R"({"id":2,"seqNumber":2,"category":"KYC","subIssues":["Pending"],"isGameType":false}]})");
  UiContactUs* form = OpenForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->mIssueCategory->options(), (std::vector<std::string>{"Issue Category", "Cards"}));
  EXPECT_FALSE(mLogs.Contains("ERROR !!! Issue category data from flutter is null"));
}

TEST_F(ContactUsTest, EveryCheckMarksItsOwnFieldAndAFailingFormSendsNothing) {
  struct Case {
    const char* what;
    std::string email, category, subIssue, description;
    // The notice is separate from the mark: an empty description is only marked, while one that is
    // too short is marked and also explained.
    bool emailBad, categoryBad, subIssueBad, descriptionBad, shortNotice;
  };
  // The blank-padded description is 15 characters long but counts as 9 once its outer blanks are
  // dropped, one below the limit of 10. Each later row spoils a single field, which shows that the
  // checks do not mark one another's fields.
  const Case cases[] = {
      {"nothing filled in", "", "", "", "", true, true, true, true, false},
      {"nine characters in blanks", "asha@example.com", "Game Play", "Timer issue", "   123456789   ", false, false,
       false, true, true},
      {"the sub-issue on its placeholder", "asha@example.com", "Game Play", "", "The timer froze again", false, false,
       true, false, false},
      {"an address without its domain", "asha@", "Game Play", "Timer issue", "The timer froze again", true, false,
       false, false, false},
  };
  UiContactUs* form = OpenForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(Await([&] { return form->mIssueCategory->options().size() > 1; }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(form, c.email, c.category, c.subIssue, c.description);
    Submit(form);
    EXPECT_EQ(Marked(form->mEmailFieldOutline, form), c.emailBad);
    EXPECT_EQ(Shown(form->_InvalidEmailText.Get()), c.emailBad);
    EXPECT_EQ(Marked(form->mIssueCategoryOutline, form), c.categoryBad);
    EXPECT_EQ(Marked(form->mSubCategoryOutline, form), c.subIssueBad);
    EXPECT_EQ(Marked(form->mDescriptionOutline, form), c.descriptionBad);
    EXPECT_EQ(Shown(form->mInvalidDescription->gameObject()), c.shortNotice);
    EXPECT_FALSE(form->IsSubmitting());
    EXPECT_FALSE(Session()._isLoadingActive);
    // Ending an edit clears that field's mark.
    if (c.descriptionBad) {
      // The first tap puts the focus in the description, and the second lands on a plain text and
      // takes it away, which ends the edit without typing anything.
      Touch(form->mDescriptionText.Get());
      Touch(form->mTableIdText.Get());
      EXPECT_FALSE(Marked(form->mDescriptionOutline, form));
    }
    // Starts the next case from a reset form, so that a mark or a pick left over from this one
    // cannot decide its result.
    form->Init(kTable);
    RunFor(0.5);
  }
  // The total over all the cases: a form that fails any check must stop before the network.
  EXPECT_EQ(service.RequestCount(), 0u);

  // Ten characters are enough.
  service.Route("POST", kCasePath, HttpTestResponse{200, {}, kFiled});
  service.Route("POST", std::string(kCasePath) + "/C-9", HttpTestResponse{200, {}, kAttached});
  // Exactly at the limit, and with no blanks, so the trimmed and the full length are both 10.
  Fill(form, "asha@example.com", "Game Play", "Timer issue", "0123456789");
  ASSERT_TRUE(SubmitAndAwait(form, 1));
}

TEST_F(ContactUsTest, AFiledCaseCarriesTheFormGetsTheLogsAttachedAndTellsTheHostTheAddress) {
  service.Route("POST", kCasePath, HttpTestResponse{200, {{"Content-Type", "application/json"}}, kFiled});
  service.Route("POST", std::string(kCasePath) + "/C-9", HttpTestResponse{200, {}, kAttached});
  UiContactUs* form = OpenForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(Await([&] { return form->mIssueCategory->options().size() > 1; }));
  EXPECT_TRUE(Shown(form->mEmailInputfield->gameObject()->GetParent())) << "the host gave no address";
  // The saver has to exist before the line below is logged, since the attached logs are expected
  // to hold that line.
  engine::GameObject::Create("LogSaver")->AddComponent<LogSaver>();
  Step();
  // A log line carrying the player's token, as a careless sender might write it.
  VantrelGames::VDebug::LogError(R"(Sent {"at":"tok-4f2a9","_id":"p194"})");
  // The outer blanks, quotes, brace and line break check two things: the text is escaped properly
  // as JSON, and the trimming used for the length check does not alter what is sent.
  const std::string description = "  Cards \"vanished\" after the deal }\n";
  Fill(form, "asha@example.com", "Game Play", "Cards not dealt", description);
  Submit(form);
  EXPECT_TRUE(form->IsSubmitting());
  // The second request is the attachment. It needs the case id from the first answer, so the two
  // arrive in a fixed order and can be read by index below.
  ASSERT_TRUE(Await([&] { return service.RequestCount() >= 2; }));
  ASSERT_TRUE(Await([&] { return Shown(form->mMsg->gameObject()); }));

  const std::vector<HttpTestRequest> requests = service.Requests();
  ASSERT_EQ(requests.size(), 2u);
  const HttpTestRequest& filed = requests[0];
  EXPECT_EQ(filed.method, "POST");
  EXPECT_EQ(filed.target, kCasePath);
  EXPECT_EQ(filed.Header("content-type"), "application/json");
  const nlohmann::json body = nlohmann::json::parse(filed.body);
  // The whole object is compared, so an extra member fails the test as surely as a missing one.
  // The ids travel as strings, and the subject repeats the category.
  EXPECT_EQ(body, (nlohmann::json{{"UserEmail", "asha@example.com"},
                                  {"Subject", "Game Play"},
                                  {"IssueCategory", "Game Play"},
                                  {"IssueSubCategory", "Cards not dealt"},
                                  {"Description", description},
                                  {"name", "Asha"},
                                  {"TableId", std::to_string(kTable)},
                                  {"GameId", "31337"},
                                  {"UserId", std::to_string(kLocalPlayer)},
                                  {"IssueType", "GameTable"},
                                  {"PlatformInfo", "psapp"}}));

  const HttpTestRequest& attached = requests[1];
  EXPECT_EQ(attached.path, std::string(kCasePath) + "/C-9");
  // The query names the file by player id and table id, joined with an underscore.
  EXPECT_EQ(attached.query, "filename=" + std::to_string(kLocalPlayer) + "_" + std::to_string(kTable));
  EXPECT_EQ(attached.Header("content-type"), "application/json");
  const nlohmann::json upload = nlohmann::json::parse(attached.body);
  ASSERT_TRUE(upload["DeviceData"].is_string());
  // Device data and logs are strings that themselves hold JSON, so each is parsed a second time
  // after the outer body.
  EXPECT_TRUE(nlohmann::json::parse(upload["DeviceData"].get<std::string>()).is_object());
  const nlohmann::json logs = nlohmann::json::parse(upload["Logs"].get<std::string>());
  ASSERT_TRUE(logs.is_array());
  EXPECT_FALSE(logs.empty());
  const bool lineKept = std::any_of(logs.begin(), logs.end(), [](const nlohmann::json& line) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    return line["logString"].get<std::string>().rfind("Sent {", 0) == 0;
  });
  EXPECT_TRUE(lineKept) << "the line goes with its token hidden";
  // Looks through the raw bodies of both requests, so the token would be found at any depth of the
  // nested JSON.
  for (const HttpTestRequest& request : requests) EXPECT_EQ(request.body.find("tok-4f2a9"), std::string::npos);

  EXPECT_EQ(Message(form), Localization::Get("msg_submitsuccessfull"));
  EXPECT_EQ(form->mMsg->_TextItem->color(), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(form->mDescriptionText->text(), "") << "the inputs are reset";
  EXPECT_EQ(Bound<PlayerModel>()->initData->email, "asha@example.com");
  EXPECT_FALSE(Shown(form->mEmailInputfield->gameObject()->GetParent())) << "the address is known now";
  ASSERT_EQ(PlayerInfoUpdates().size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(PlayerInfoUpdates()[0]), (nlohmann::json{{"email", "asha@example.com"}}));
  // The service counts a request before the form has handled its answer, so this outcome is waited
  // for and not read at once.
  ASSERT_TRUE(Await([&] { return mLogs.Contains("Logs Data successfully sent to sales force"); }));
  EXPECT_FALSE(Session()._isLoadingActive);
  EXPECT_FALSE(VantrelGames::AssetLoading::UiLoadingCursor::IsActive());

  // The two checks stand about one and three seconds after the logs were attached, leaving roughly
  // a second either side of the two-second delay for frame timing.
  RunFor(1.0);
  EXPECT_TRUE(form->IsVisible());
  RunFor(2.0);
  EXPECT_FALSE(form->IsVisible()) << "hidden 2 s after the logs were attached";
  EXPECT_FALSE(form->IsSubmitting());
}

TEST_F(ContactUsTest, WithTheHostsAddressTheRowIsHiddenTheAddressStillCheckedAndTheHostNotTold) {
  // An address that is present but malformed: having one is enough to hide the row, yet it must
  // still pass the same check as a typed one.
  Bound<PlayerModel>()->initData->email = "asha@";
  service.Route("POST", kCasePath, HttpTestResponse{200, {}, kFiled});
  service.Route("POST", std::string(kCasePath) + "/C-9", HttpTestResponse{200, {}, kAttached});
  UiContactUs* form = OpenForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(Await([&] { return form->mIssueCategory->options().size() > 1; }));
  EXPECT_FALSE(Shown(form->mEmailInputfield->gameObject()->GetParent()));
  Fill(form, "", "Chips and Winnings", "Wrong prize amount", "The prize was short by half");
  Submit(form);
  EXPECT_TRUE(Marked(form->mEmailFieldOutline, form)) << "the host's address is checked too";
  EXPECT_EQ(service.RequestCount(), 0u);

  Bound<PlayerModel>()->initData->email = "asha@example.com";
  // Resets the form after the address is corrected; the inputs must be filled again before the
  // second submit.
  form->Init(kTable);
  RunFor(0.5);
  Fill(form, "", "Chips and Winnings", "Wrong prize amount", "The prize was short by half");
  // Waits for the filing and the attachment. The refused attempt above sent nothing, so the total
  // is 2.
  ASSERT_TRUE(SubmitAndAwait(form, 2));
  EXPECT_EQ(nlohmann::json::parse(service.Requests().at(0).body)["UserEmail"], "asha@example.com");
  EXPECT_EQ(Message(form), Localization::Get("msg_submitsuccessfull"));
  EXPECT_TRUE(PlayerInfoUpdates().empty()) << "no UpdatePlayerInfo when the host gave the address";
}

TEST_F(ContactUsTest, EveryFailedCaseShowsTheErrorKeepsTheInputsAndReleasesTheCursor) {
  struct Case {
    const char* what;
    HttpTestResponse answer;
    const char* logged;
  };
  // Only a 200 whose body can be read and reports success counts as filed. The 202 row carries a
  // success body and must fail all the same.
  const Case cases[] = {
      {"a server error", {500, {}, "down"}, "Submit query fail with error msg "},
      {"refused", {200, {}, R"({"success":false,"message":"no"})"},
       "Submit Query is not successfull & response is {\"success\":false"},
      {"unreadable", {200, {}, "<html>oops"}, "exception occured during contact us submitting query "},
      {"another status", {202, {}, R"({"success":true,"caseid":"C-9"})"},
       "Submit Query fail with response code 202 & response is "},
      {"a dropped connection", {0, {}, ""}, "Submit query fail with error msg "},
  };
  UiContactUs* form = OpenForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(Await([&] { return form->mIssueCategory->options().size() > 1; }));
  // Filled once, outside the loop: every later round submits these same inputs, which works only
  // because a failure leaves them in place.
  Fill(form, "asha@example.com", "Game Play", "Table stuck", "Nothing moves on the table");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service.Route("POST", kCasePath, c.answer);
    // Hidden by hand, so that the wait below sees the message of this round and not the one left
    // by the round before.
    form->mMsg->gameObject()->SetActive(false);
    ASSERT_TRUE(SubmitAndAwait(form, service.RequestCount() + 1));
    ASSERT_TRUE(Await([&] { return Shown(form->mMsg->gameObject()); }));
    EXPECT_EQ(Message(form), Localization::Get("msg_somethingwentwrong"));
    EXPECT_EQ(form->mMsg->_TextItem->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(mLogs.Contains(c.logged));
    EXPECT_EQ(form->mDescriptionText->text(), "Nothing moves on the table") << "the player may try again";
    EXPECT_EQ(form->mSubtypeCategory->GetSelectedText(), "Table stuck");
    EXPECT_FALSE(form->IsSubmitting());
    EXPECT_FALSE(Session()._isLoadingActive);
  }
  // The full target is compared, so a request with a case id or a query added would fail here.
  for (const HttpTestRequest& request : service.Requests())
    EXPECT_EQ(request.target, kCasePath) << "no attachment for a case not filed";
  EXPECT_TRUE(PlayerInfoUpdates().empty());
  EXPECT_EQ(Bound<PlayerModel>()->initData->email, "asha@example.com") << "copied whatever the outcome";
  EXPECT_TRUE(form->IsVisible());
}

TEST_F(ContactUsTest, ASilentServiceTimesOutIntoTheErrorAndFreesTheTable) {
  // The delay is far beyond the form's own time limit, so the good answer can play no part and the
  // timeout alone ends the submit.
  service.Route("POST", kCasePath, HttpTestResponse{200, {}, kFiled}, std::chrono::minutes(10));
  UiContactUs* form = OpenForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(Await([&] { return form->mIssueCategory->options().size() > 1; }));
  Fill(form, "asha@example.com", "Connection", "Slow game", "Every move takes ages");
  Submit(form);
  ASSERT_TRUE(service.WaitForRequests(1));
  EXPECT_TRUE(Session()._isLoadingActive);
  EXPECT_TRUE(VantrelGames::AssetLoading::UiLoadingCursor::IsActive());
  // Half a minute passes in a moment of real time: the table's keep-alive would count its pongs
  // as late and reconnect, which is not what this case is about.
  table->mRummyServerConnectionMonitor->StopPing();
  // Runs in half-second steps to one second short of the limit, where the form must still be
  // waiting. The wait below then carries it across, so a limit that fires too early is caught as
  // well.
  RunFor(UiContactUs::kRequestTimeoutSeconds - 1, 0.5);
  EXPECT_TRUE(form->IsSubmitting());
  ASSERT_TRUE(Await([&] { return !form->IsSubmitting(); }, 0.5));
  EXPECT_EQ(Message(form), Localization::Get("msg_somethingwentwrong"));
  EXPECT_FALSE(Session()._isLoadingActive);
  EXPECT_FALSE(VantrelGames::AssetLoading::UiLoadingCursor::IsActive());
}

TEST_F(ContactUsTest, TheAttachmentOutcomesAreOnlyLoggedAndAnUnusableCaseIdGetsNone) {
  struct Case {
    const char* what;
    std::string caseId;
    HttpTestResponse attachment;
    const char* logged;
    bool attached;
  };
  // The last id would change the path and start a query if it were put into the address, so the
  // form sends no attachment for it. The case still counts as filed, and its one request is the
  // filing.
  const Case cases[] = {
      {"refused", "C-10", {200, {}, R"({"success":false})"}, "Sending logs to sales force is not successfull", true},
      {"a server error", "C-11", {503, {}, "busy"}, "Sending logs to sales force fail with error msg ", true},
      {"unreadable", "C-12", {200, {}, "{"}, "exception occured during contact us submitting query ", true},
      {"a path in the id", "../x?y", {200, {}, kAttached}, "no logs are attached", false},
  };
  UiContactUs* form = OpenForm();
  ASSERT_NE(form, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service.Route("POST", kCasePath,
                  HttpTestResponse{200, {}, nlohmann::json{{"success", true}, {"caseid", c.caseId}}.dump()});
    // Routed for the unusable id as well; the request count below is what shows whether an
    // attachment was sent.
    service.Route("POST", std::string(kCasePath) + "/" + c.caseId, c.attachment);
    // Each case ends with the form hidden, so it is opened anew here and the pointer taken again.
    form = OpenForm();
    ASSERT_TRUE(Await([&] { return form->mIssueCategory->options().size() > 1; }));
    const size_t before = service.RequestCount();
    Fill(form, "asha@example.com", "Game Play", "Timer issue", "The timer froze again");
    Submit(form);
    // The outcome's log line is the last thing to wait for: by then the filing has been answered
    // and its message set.
    ASSERT_TRUE(Await([&] { return mLogs.Contains(c.logged); }));
    EXPECT_EQ(Message(form), Localization::Get("msg_submitsuccessfull")) << "the case itself was filed";
    EXPECT_FALSE(Session()._isLoadingActive);
    // Counted from before the submit: two more requests when the logs are attached, one when the
    // id rules that out.
    EXPECT_EQ(service.RequestCount(), before + (c.attached ? 2 : 1));
    // Longer than the two-second delay, so the form must be gone even when the attachment failed
    // or was never sent.
    RunFor(2.5);
    EXPECT_FALSE(form->IsVisible());
  }
}

TEST_F(ContactUsTest, TheFormShowingItsError) {
  service.Route("POST", kCasePath, HttpTestResponse{500, {}, "down"});
  UiContactUs* form = OpenForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(Await([&] { return form->mIssueCategory->options().size() > 1; }));
  Fill(form, "asha@example.com", "Game Play", "Table stuck", "Nothing moves on the table since the deal");
  ASSERT_TRUE(SubmitAndAwait(form, 1));
  ASSERT_TRUE(Await([&] { return Shown(form->mMsg->gameObject()); }));
  // Each round lays out the canvases and then runs a frame, giving the newly shown message row
  // time to settle in its final place.
  for (int frame = 0; frame < 10; ++frame) {
    engine::Canvas::ForceUpdateCanvases();
    Step();
  }
  // One more layout after the last frame, so that the row's position read below agrees with the
  // picture.
  engine::Canvas::ForceUpdateCanvases();
  engine::UiRenderer picture;
  picture.Render();
  // The picture is written to disk only when the environment variable gives a path; the checks do
  // not depend on it.
  if (const char* keep = std::getenv("CONTACT_US_SCREENSHOT")) picture.SavePng(keep);
  ASSERT_EQ(picture.width(), 1280);
  // The error line is drawn in red where the message row stands.
  const engine::Vector3 at = engine::RectTransform::Of(form->mMsg->gameObject())->position();
  bool red = false;
  // Scans up to 401 pixels along one line, 200 to each side of the row's position, because a
  // single point could fall in a gap between letters.
  for (int dx = -200; dx <= 200 && !red; ++dx) {
    const engine::Color pixel = picture.PixelAt(int(at.x) + dx, int(at.y));
    // The limits leave room for softened letter edges: pure red passes, while white fails on its
    // green and blue parts.
    red = pixel.r > 0.8f && pixel.g < 0.3f && pixel.b < 0.3f;
  }
  EXPECT_TRUE(red);
}

}  // namespace
}  // namespace PelorinGames::Rummy::menustest
