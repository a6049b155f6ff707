#pragma once
// The older web request: posts a URL-encoded form with the fields data and meta, signed by the
// headers "ticks" and "secure", and is polled once per frame by the WebRequestProcessor. A reply
// {"ts": <seconds>, "code": 200, "data": ...} sets the server clock and reports COMPLETE with the
// data's JSON text; another code reports ERROR with its message. A request with no answer within
// 360 seconds (counted in frame time) reports ERROR "Internal system error : Timed out". Offered to
// games; the framework itself makes none. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ioc/FrameworkSignals.h"
#include "framework/web/WebServiceEvents.h"

namespace engine {
class HttpRequest;
}

namespace VantrelGames::WebServices {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
  static constexpr const char* mUUIDKey = "uuid";
  static constexpr const char* mContentTypeKey = "Content-Type";
  static constexpr const char* mDataKey = "data";
  static constexpr const char* mMetaKey = "meta";
  static constexpr const char* mTimerKey = "ticks";
  static constexpr const char* mPlatformKey = "platform";
  static constexpr const char* mSecureKey = "secure";
  static constexpr const char* mTokenKey = "token";
  static constexpr const char* mAppVersion = "AppVersion";
  static constexpr float kTimeOutSeconds = 360.0f;

  WebRequest(std::string url, WebServiceEventHandler inEvent, std::any inUserData);
  virtual ~WebRequest() = default;

  static void GenerateMeta(int32_t userId, const std::string& onesignalUserId, const std::string& oneSignalPushToken);
  static const std::string& pMeta();

  void AddData(const std::string& data);
  void Execute(WebRequestType requestType);
  bool IsDone();
  void UpdateProgress();
  void OnRequestComplete();
  bool Kill();
  virtual void Dispose();
  void ClearCallBack() { mEvent = {}; }
  void RemoveAllListeners() { mEvent = {}; }

  const std::shared_ptr<engine::HttpRequest>& WWWObj() const { return mWWWObj; }
  TextTable& pHeaders() { return mHeaders; }
  bool pCanBeKilled() const { return mCanBeKilled; }
  void pCanBeKilled(bool value) { mCanBeKilled = value; }
  int32_t mMaxRetries = 0;

private:
  std::string mURL;
  std::string mData = "{}";
  WebServiceEventHandler mEvent;
  std::shared_ptr<engine::HttpRequest> mWWWObj;
  WebRequestType mRequestType = WebRequestType::GET;
  std::any mUserData;
  TextTable mHeaders;
  int32_t mRetryCount = 0;
  float mTimer = kTimeOutSeconds;
  bool mInternalTimeOut = false;
  bool mCanBeKilled = true;

  static std::string mMeta;
  static std::string mCurrentPlatform;
};

}  // namespace VantrelGames::WebServices
