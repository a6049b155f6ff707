#include "framework/services/PaymentGateway.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/services/PlatformUtilities.h"

namespace VantrelGames::PaymentGateway {

void PaymentGatewayManager::OnCreate() {
  BaseBehaviour::OnCreate();
  gameObject()->SetName(kObjectName);
  gameObject()->DontDestroyOnLoad();
  RegisterOperation("OnPaymentSuccessRazorPay", [this](const std::string& json) { OnPaymentSuccessRazorPay(json); });
  RegisterOperation("OnPaymentErrorRazorPay", [this](const std::string& json) { OnPaymentErrorRazorPay(json); });
  Init();
}

void PaymentGatewayManager::Init() {
  if (engine::Application::Platform() != "Android") return;
  mCurrentActivity = engine::AndroidBridge::CurrentActivityMethods();
  if (mCurrentActivity)
    engine::Log::Info("Initialized PaymentGatewayManager.");
  else
    VDebug::LogException("Could not find Current Activity! This is bad", Priority::High);
}

void PaymentGatewayManager::OnStart() {
  if (!mSigStartPayment) return;
  mSigStartPayment->AddListener({this, &PaymentGatewayManager::StartPayment, "StartPayment"});
  mListening = true;
}

void PaymentGatewayManager::OnDestroy() {
  if (mListening && mSigStartPayment)
    mSigStartPayment->RemoveListener({this, &PaymentGatewayManager::StartPayment, "StartPayment"});
  BaseBehaviour::OnDestroy();
}

void PaymentGatewayManager::StartPayment(const PaymentRequestData& data) {
  if (!mCurrentActivity) {
    VDebug::LogException("StartPayment:: mCurrentActivity is null", Priority::High);
    return;
  }
  const std::string environment = TextForm::EnumName(PlatformUtilities::GetEnvironment());
  const bool started = mCurrentActivity->CallBool(
      "StartPayment", {data.amount, data.mobileNumber, data.email, data.description, data.orderId, environment});
  if (!started && mSigPaymentFailed) mSigPaymentFailed->Dispatch(std::string());
}

void PaymentGatewayManager::OnPaymentSuccessRazorPay(const std::string& jsonData) {
  RazorpayPaymentSuccess success;
  if (!ExtensionMethods::TryFromJson(jsonData, success)) {
    // Not readable: no signal; the text may still hold the signature, so only its length is logged.
    if (VDebug::CanLog(Mask::Purchasing, Priority::Low))
      VDebug::Log("OnPaymentSuccessRazorPay: unreadable result of " + std::to_string(jsonData.size()) + " bytes",
                  Mask::Purchasing, Priority::Low);
    return;
  }
  if (VDebug::CanLog(Mask::Purchasing, Priority::Low))
    VDebug::Log("OnPaymentSuccessRazorPay: " + ExtensionMethods::ToLogString(success), Mask::Purchasing, Priority::Low);
  if (mSigVerifyPayment) mSigVerifyPayment->Dispatch(success);
}

void PaymentGatewayManager::OnPaymentErrorRazorPay(const std::string& jsonData) {
  if (VDebug::CanLog(Mask::Purchasing, Priority::Low))
    VDebug::Log("OnPaymentErrorRazorPay: " + jsonData, Mask::Purchasing, Priority::Low);
  if (mSigPaymentFailed) mSigPaymentFailed->Dispatch(std::string());
}

}  // namespace VantrelGames::PaymentGateway
