#pragma once
// The in-app store's products and subscriptions as a store adapter fills them, offered for a game
// to bind. The model creates neither list: both stay absent until whoever fills the model assigns
// them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/DateTime.h"
#include "framework/ioc/VGModel.h"

namespace VantrelGames::Purchasing {

struct IAPStoreData {
  std::string productId;
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string isoCurrencyCode;
  std::string localizedDescription;
  double localizedPrice = 0;
};

struct IAPSubscriptionInfo {
  std::string productId;
  DateTime purchaseDate;
  DateTime expiryDate;
  TimeSpan remainingTime{0};
  bool isSubscribed = false;
  bool isExpired = false;
  bool isCancelled = false;
};

enum class PurchasableType : int32_t { None = -1, Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class IAPInitializationFailureReason : int32_t {
  None = 0,
  AppNotKnown = 1,
  PurchasingUnavailable = 2,
  NoProductsAvailable = 3
};

class IAPStoreModel : public VGModel {
public:
  std::optional<std::vector<IAPStoreData>> _StoreData;
  std::optional<std::vector<IAPSubscriptionInfo>> _SubscriptionData;
  IAPInitializationFailureReason InitializationFailure = IAPInitializationFailureReason::None;

  // The first product whose id equals `productid` (exact, case-sensitive); none, with an exception
  // log line, when there is none or the list is absent.
  const IAPStoreData* GetStoreData(const std::string& productid) const;
  const IAPSubscriptionInfo* GetSubscriptionInfo(const std::string& productid) const;
};

}  // namespace VantrelGames::Purchasing
