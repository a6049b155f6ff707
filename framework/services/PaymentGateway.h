#pragma once
// Payments through the Android host activity: game code dispatches SigStartPayment, the adapter
// calls the activity's "StartPayment", and the activity's result callbacks (delivered by object
// name to "PaymentGatewayManager") become SigVerifyPayment or SigPaymentFailed. Paying unlocks
// nothing in the client: the game has the success record verified by its server. The success
// record carries the payment signature, so it is logged only in its masked form. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/JsonRecord.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Signal.h"

namespace engine {
class AndroidActivity;
}

namespace VantrelGames::PaymentGateway {

// What a payment request carries, in the order the activity receives it.
struct PaymentRequestData {
  int32_t amount = 0;
  std::string mobileNumber;
  std::string email;
  std::string description;
  std::string orderId;
};

struct RazorpayPaymentSuccess {
  std::optional<std::string> razorpay_payment_id;
  std::optional<std::string> razorpay_order_id;
  std::optional<std::string> razorpay_signature;

  static constexpr auto Fields() {
    using S = RazorpayPaymentSuccess;
    return Json::Fields(Json::Field("razorpay_payment_id", "razorpay_payment_id", &S::razorpay_payment_id),
                        Json::Field("razorpay_order_id", "razorpay_order_id", &S::razorpay_order_id),
                        Json::Field<Json::Secret>("razorpay_signature", "razorpay_signature", &S::razorpay_signature));
  }
};

struct RazorpayPaymentFailedMetaData {
  std::optional<std::string> order_id;

  static constexpr auto Fields() {
    return Json::Fields(Json::Field("order_id", "order_id", &RazorpayPaymentFailedMetaData::order_id));
  }
};

// The failure text the activity sends; the adapter does not read it.
struct RazorpayPaymentFailed {
  std::optional<std::string> code;
  std::optional<std::string> description;
  std::optional<RazorpayPaymentFailedMetaData> metadata;

  static constexpr auto Fields() {
    using S = RazorpayPaymentFailed;
    return Json::Fields(Json::Field("code", "code", &S::code), Json::Field("description", "description", &S::description),
                        Json::Field("metadata", "metadata", &S::metadata));
  }
};

class SigStartPayment : public IOC::Signal<PaymentRequestData> {};
class SigVerifyPayment : public IOC::Signal<RazorpayPaymentSuccess> {};
class SigPaymentFailed : public IOC::Signal<std::string> {};
class SigPaymentCompleted : public IOC::Signal<std::string> {};

class PaymentGatewayManager : public BaseBehaviour {
public:
  static constexpr const char* kObjectName = "PaymentGatewayManager";

  // Injection, then names its object "PaymentGatewayManager", keeps it across scene loads,
  // registers the two result callbacks and finds the activity.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // On Android only: finds the running activity.
  void Init();
  void StartPayment(const PaymentRequestData& data);
  void OnPaymentSuccessRazorPay(const std::string& jsonData);
  void OnPaymentErrorRazorPay(const std::string& jsonData);

private:
  static inline std::shared_ptr<engine::AndroidActivity> mCurrentActivity;

  IOC::InjectSignal<SigStartPayment> mSigStartPayment{this};
  IOC::InjectSignal<SigVerifyPayment> mSigVerifyPayment{this};
  IOC::InjectSignal<SigPaymentFailed> mSigPaymentFailed{this};
  bool mListening = false;
};

}  // namespace VantrelGames::PaymentGateway
