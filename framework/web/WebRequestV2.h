#pragma once
// The framework's web-request layer. One request is one pooled component: Create takes an object
// from the pool "WebRequests" and arms it; Execute (a frame-stepped task, started with Start) builds
// the signed envelope, sends it through the engine's HTTP client, retries failed attempts, reads the
// server time and the payload out of the reply and reports to the caller, then puts the object back.
//
//   auto* r = WebRequestV2::Create(url, params, handler, payload);
//   r->Start(WebRequestType::POST);
//
// Events: zero or more PROGRESS (upload progress), then exactly one of COMPLETE (payload), ERROR
// (error text, or none) and OFFLINE, unless the request was killed or its callback cleared. An
// exception thrown by the caller's COMPLETE handler is logged and ends the request; it is never
// followed by ERROR. A connection error or lost internet reports OFFLINE without a retry; another
// failure other than a client error (4xx, reported at once) is retried up to the endpoint's limit
// (3 by default), in the same frame.
//
// The body is {"data": <params JSON>, "meta": <metadata JSON>} (both as JSON strings); the headers
// "secure" (the request digest) and "ticks" (server time) sign it. With the WebService log mask on,
// bodies, replies and payloads are logged only in their redacted form (WebLogRedaction.h).
// Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/web/WebRecords.h"
#include "framework/web/WebRequestSettings.h"
#include "framework/web/WebServiceEvents.h"

namespace engine {
class HttpRequest;
}
namespace VantrelGames::Pooling {
class Pool;
}

namespace VantrelGames::WebServices {

class WebRequestV2 : public engine::Component {
public:
  static constexpr const char* kPoolName = "WebRequests";
  static constexpr int32_t kDefaultPoolSize = 10;
  static constexpr int32_t kDefaultRetries = 3;

  // Outgoing data and incoming payloads pass through CryptoUtilities::EncryptOrDecrypt.
  static bool pUseEncryption;

  // Metadata with user -1 and no push ids, the settings, and the pool of WebRequestV2.
  static void Init();
  // The same start-up with a subclass as the pool's type.
  template <class T>
  static void InitWith() {
    GenerateMeta(-1, "", "");
    WebRequestSettings::Init();
    CreatePool<T>();
  }
  static void GenerateMeta(int32_t userId, const std::string& onesignalUserId, const std::string& oneSignalPushToken);
  static const WSMeta* pMetaData() { return mMetaData.get(); }
  template <class T>
  static void CreatePool() {
    CreatePool([](engine::GameObject& go) { go.AddComponent<T>(); });
  }
  static void DeInit();
  static bool IsInitialized();

  // A request armed from the pool; `dataJson` is the JSON text of the parameter record (none: no
  // data). Null, logged, when the layer is not initialised.
  static WebRequestV2* Create(const std::string& endPoint, std::optional<std::string> dataJson,
                              WebServiceEventHandler callbacks = {}, std::any internalPayload = {},
                              bool useCompression = false, bool skipResponseProcessing = false);
  // The same with a parameter record (a WSParams with its own members).
  template <class P>
  static WebRequestV2* Create(const std::string& endPoint, const P& wsParams, WebServiceEventHandler callbacks = {},
                              std::any internalPayload = {}, bool useCompression = false,
                              bool skipResponseProcessing = false) {
    return Create(endPoint, std::optional<std::string>(ExtensionMethods::ToJson(wsParams)), std::move(callbacks),
                  std::move(internalPayload), useCompression, skipResponseProcessing);
  }

  // The request's task; Start runs it on this component.
  engine::Task Execute(WebRequestType requestType);
  void Start(WebRequestType requestType);

  bool pCanBeKilled() const { return mCanBeKilled; }
  void pCanBeKilled(bool value) { mCanBeKilled = value; }

  virtual void Init(const std::string& endPoint, std::optional<std::string> dataJson, WebServiceEventHandler callbacks,
                    std::any internalPayload, bool useCompression, bool skipResponseProcessing);
  // Ends the request (Dispose) when it may be killed; false, and the request goes on, otherwise.
  virtual bool Kill();
  virtual void ClearCallBack();
  // The body; the base sends the envelope's JSON form.
  virtual std::string GetRequestData();
  // Forgets the callback and payload and returns the object to its pool (ending its task).
  virtual void Dispose();

  const WebRequestData& pWebRequestData() const { return mWebRequestData; }
  int32_t pRetryCount() const { return mRetryCount; }
  int32_t pMaxRetries() const { return mMaxRetries; }

protected:
  // Headers after the standard ones; the base adds none.
  virtual void AddHeaders(engine::HttpRequest& request);
  // Whether the "secure" and "ticks" headers go with the request (requests to outside services
  // that know no key of ours send neither).
  virtual bool SignsRequest() const { return true; }
  virtual void OnRequestComplete(engine::HttpRequest& request, bool isOffline, bool isError);
  virtual void ProcessResponse(std::string_view response);
  virtual void ProcessError(engine::HttpRequest& request);
  virtual void CallCompleteCallback(const std::string& response);
  virtual void RaiseError(const std::optional<std::string>& reason);

  WebServiceEventHandler mCallbacks;
  WebRequestType mRequestType = WebRequestType::GET;
  std::any mInternalPayload;
  double mRequestTimeStamp = 0.0;  // monotonic real time, seconds
  int32_t mRetryCount = 0;
  int32_t mMaxRetries = kDefaultRetries;
  bool mInternalTimeOut = false;
  bool mCanBeKilled = true;
  bool mUseCompression = false;
  bool mSkipResponseProcessing = false;
  const APIConfig* mConfig = nullptr;
  WebRequestData mWebRequestData;

private:
  static void CreatePool(void (*addComponent)(engine::GameObject&));
  void InitServerTime(double ts);
  // The address as log lines show it (a secret in its query redacted).
  std::string LoggedApi() const;

  uint64_t mGeneration = 0;  // counts arms; a task of an earlier arm stops reporting
  bool mRetry = false;
  bool mDisposed = true;

  static std::unique_ptr<WSMeta> mMetaData;
  static std::shared_ptr<Pooling::Pool> mPool;
};

}  // namespace VantrelGames::WebServices
