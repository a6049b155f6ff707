/*
 * Both lookups share one linear search that returns a pointer into the model's own list, so a
 * result must not be used after that list is reassigned or resized.
 */
#include "framework/services/StoreRecords.h"

#include "framework/core/VDebug.h"

namespace VantrelGames::Purchasing {
namespace {

template <class T>
const T* FindProduct(const std::optional<std::vector<T>>& list, const std::string& productid, const char* what) {
  // An absent list and an unmatched id end in the same log line and null.
  if (list)
    for (const T& entry : *list)
      if (entry.productId == productid) return &entry;
  VDebug::LogException(std::string("Could not find ") + what + " for " + productid, Priority::High);
  return nullptr;
}

}  // namespace

const IAPStoreData* IAPStoreModel::GetStoreData(const std::string& productid) const {
  return FindProduct(_StoreData, productid, "IAPStoreData");
}

const IAPSubscriptionInfo* IAPStoreModel::GetSubscriptionInfo(const std::string& productid) const {
  return FindProduct(_SubscriptionData, productid, "IAPSubscriptionInfo");
}

}  // namespace VantrelGames::Purchasing
