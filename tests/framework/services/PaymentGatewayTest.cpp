// The payment adapter against a stand-in host activity: the request reaches the activity with the
// environment's name, the activity's answers become signals, and the payment's signature stays out
// of the log. Also the store model's look-ups and a notification's delivery time.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/services/LocalNotifications.h"
#include "framework/services/PaymentGateway.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/StoreRecords.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "support/EngineFixture.h"
#include "tests/framework/ioc/IocTestKit.h"

namespace {

using namespace VantrelGames::PaymentGateway;

// Records each call made to the host activity and answers with accept, so a test can play an
// activity that takes the request or one that refuses it.
class Activity : public engine::AndroidActivity {
public:
  bool CallBool(const std::string& method, const std::vector<engine::JavaArgument>& arguments) override {
    calls.push_back({method, arguments});
    return accept;
  }
  struct Call {
    std::string method;
    std::vector<engine::JavaArgument> arguments;
  };
  std::vector<Call> calls;
  bool accept = true;
};

class PaymentGatewayTest : public testsupport::EngineFixture {
protected:
  PaymentGatewayTest() {
    mActivity = std::make_shared<Activity>();
    // The utility class is left null because the payment manager needs the activity alone.
    engine::AndroidBridge::Install({nullptr, "UnityPlayerActivity", 33, mActivity});
    ioctest::StartBindings([this](ioctest::TestBindings& b) {
      mStart = b.BindSignal<SigStartPayment>();
      mVerify = b.BindSignal<SigVerifyPayment>();
      mFailed = b.BindSignal<SigPaymentFailed>();
    });
    // The bridge and the signal bindings have to be in place before the manager exists, since it
    // uses both as it starts up. The Step() after it gives the component its first frame, so a
    // test can dispatch at once.
    mManager = engine::GameObject::Create("Payments")->AddComponent<PaymentGatewayManager>();
    Step();
  }
  ~PaymentGatewayTest() override { engine::AndroidBridge::Reset(); }

  // Kept out of the constructor so that a test which looks only at the log or the activity's calls
  // adds no listeners.
  void RecordResults() {
    mVerify->AddListener(SigVerifyPayment::Listener::Bind(
        this, [this](const RazorpayPaymentSuccess& s) { verified.push_back(s); }));
    mFailed->AddListener(
        SigPaymentFailed::Listener::Bind(this, [this](const std::string& text) { failures.push_back(text); }));
  }

  std::shared_ptr<SigStartPayment> mStart;
  std::shared_ptr<SigVerifyPayment> mVerify;
  std::shared_ptr<SigPaymentFailed> mFailed;
  std::vector<RazorpayPaymentSuccess> verified;
  std::vector<std::string> failures;
  std::shared_ptr<Activity> mActivity;
  PaymentGatewayManager* mManager = nullptr;
};

TEST_F(PaymentGatewayTest, ARequestReachesTheActivityWithTheEnvironmentAndARefusalFails) {
  RecordResults();
  mStart->Dispatch({500, "9000000001", "p@example.test", "Add cash", "order_7"});
  ASSERT_EQ(mActivity->calls.size(), 1u);
  // This refers to an element of a vector that grows with each call, so it must not be used after
  // the second Dispatch below, which may move the elements.
  const auto& call = mActivity->calls[0];
  EXPECT_EQ(call.method, "StartPayment");
  // The whole list is compared, so order, count and type all matter: the number first, then the
  // four strings in the order of the request, then the environment's name. The strings are wrapped
  // in std::string so that they are held as strings and not as character pointers.
  const std::vector<engine::JavaArgument> expected = {
      500, std::string("9000000001"), std::string("p@example.test"), std::string("Add cash"), std::string("order_7"),
      VantrelGames::TextForm::EnumName(VantrelGames::PlatformUtilities::GetEnvironment())};
  EXPECT_EQ(call.arguments, expected);
  EXPECT_TRUE(failures.empty());

  // A refusal comes back as false from CallBool and turns into one failure signal with an empty
  // text.
  mActivity->accept = false;
  mStart->Dispatch({100, "", "", "", "order_8"});
  EXPECT_EQ(failures, std::vector<std::string>{""});
}

TEST_F(PaymentGatewayTest, ResultsArriveByObjectNameAndBecomeSignals) {
  RecordResults();
  // Purchasing lines on, so that what they say is checked.
  const auto priority = VantrelGames::VDebug::LogPriority();
  // Priority and mask are global to the process, so the old priority is saved above and both are
  // put back at the end of the test.
  VantrelGames::VDebug::SetLogPriority(VantrelGames::Priority::Always);
  VantrelGames::VDebug::AddMask(VantrelGames::Mask::Purchasing);

  // The message finds the manager by object name and method name, as the host activity would, so
  // renaming either breaks the link without a compile error.
  EXPECT_TRUE(E().SendMessage(PaymentGatewayManager::kObjectName, "OnPaymentSuccessRazorPay",
                              R"({"razorpay_payment_id":"pay_1","razorpay_order_id":"order_7","razorpay_signature":"sig-SECRET"})"));
  ASSERT_EQ(verified.size(), 1u);
  EXPECT_EQ(verified[0].razorpay_payment_id, "pay_1");
  EXPECT_EQ(verified[0].razorpay_signature, "sig-SECRET");

  // A member missing stays null; an unreadable text sends nothing.
  E().SendMessage(PaymentGatewayManager::kObjectName, "OnPaymentSuccessRazorPay", R"({"razorpay_payment_id":"pay_2"})");
  ASSERT_EQ(verified.size(), 2u);
  EXPECT_FALSE(verified[1].razorpay_signature);
  // The closing brace is left out to make the text unreadable. It still carries the signature, so
  // the log check below covers the path where parsing fails as well.
  E().SendMessage(PaymentGatewayManager::kObjectName, "OnPaymentSuccessRazorPay", R"({"razorpay_signature":"sig-SECRET")");
  EXPECT_EQ(verified.size(), 2u);

  // The text of an error is not handed on: whatever arrives, the signal carries an empty string.
  E().SendMessage(PaymentGatewayManager::kObjectName, "OnPaymentErrorRazorPay", "not even json");
  EXPECT_EQ(failures, std::vector<std::string>{""});
  // This line proves that purchasing logs were being written; without it, the check below would
  // also pass with logging turned off.
  EXPECT_TRUE(mLogs.Contains("OnPaymentSuccessRazorPay: "));
  EXPECT_FALSE(mLogs.Contains("sig-SECRET"));
  VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::Purchasing);
  VantrelGames::VDebug::SetLogPriority(priority);
}

TEST_F(PaymentGatewayTest, WithoutAnActivityRequestsAreDroppedWithALogLine) {
  // The first manager was started with an activity and would still answer the signal, so it has to
  // go before a new one is made against the empty bridge.
  E().DestroyImmediate(mManager->gameObject());
  engine::AndroidBridge::Reset();
  mManager = engine::GameObject::Create("Payments")->AddComponent<PaymentGatewayManager>();
  Step();
  EXPECT_TRUE(mLogs.Contains("Could not find Current Activity! This is bad"));
  mStart->Dispatch({500, "", "", "", "order_9"});
  EXPECT_TRUE(mLogs.Contains("StartPayment:: mCurrentActivity is null"));
  // The fixture still holds the old activity after Reset(), which makes it possible to see that
  // nothing was sent to it.
  EXPECT_TRUE(mActivity->calls.empty());
}

TEST(StoreRecordsTest, LookUpsAreExactAndReportAMiss) {
  // There is no engine fixture here, so the test captures the log itself. The capture has to exist
  // before the first look-up.
  testsupport::LogCapture logs;
  VantrelGames::Purchasing::IAPStoreModel model;
  // A model with no store data answers null, just as it does for an unknown identifier.
  EXPECT_EQ(model.GetStoreData("gems_100"), nullptr);
  model._StoreData = std::vector<VantrelGames::Purchasing::IAPStoreData>{{"gems_100", "Rs 10", "Gems", "INR", "", 10}};
  ASSERT_NE(model.GetStoreData("gems_100"), nullptr);
  // The identifier differs in case alone, so a miss here shows that the comparison is
  // case-sensitive.
  EXPECT_EQ(model.GetStoreData("GEMS_100"), nullptr);
  EXPECT_TRUE(logs.Contains("Could not find IAPStoreData for GEMS_100"));
  EXPECT_EQ(model.GetSubscriptionInfo("vip"), nullptr);
  EXPECT_TRUE(logs.Contains("Could not find IAPSubscriptionInfo for vip"));
}

TEST(LocalNotificationsTest, DelaysCountFromNowInLocalTime) {
  using VantrelGames::Notifications::Local::NotificationData;
  const auto before = VantrelGames::DateTime::Now();
  // The integer's width picks the unit: int32_t counts minutes and int64_t counts seconds. The
  // types are spelled out because a plain literal would leave that choice to its default type.
  const NotificationData inMinutes("Table", "Your seat is waiting", int32_t{90}, NotificationData::ReminderChannel);
  const NotificationData inSeconds("Table", "Soon", int64_t{45}, NotificationData::DefaultChannel);
  const auto after = VantrelGames::DateTime::Now();
  // Now() moves on between the calls, so the delivery time cannot be compared for equality. The
  // notification was made between before and after, hence its time lies at or after before + 90
  // minutes and at or before after + 90 minutes.
  EXPECT_GE(inMinutes.DeliveryTime - before, std::chrono::minutes(90));
  EXPECT_LE(inMinutes.DeliveryTime - after, std::chrono::minutes(90));
  EXPECT_GE(inSeconds.DeliveryTime - before, std::chrono::seconds(45));
  EXPECT_LE(inSeconds.DeliveryTime - after, std::chrono::seconds(45));
  EXPECT_EQ(inMinutes.Channel, "reminder_channel1");
}

}  // namespace
