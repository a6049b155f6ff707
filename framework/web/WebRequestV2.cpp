#include "framework/web/WebRequestV2.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/pools/PoolManager.h"
#include "framework/services/ConnectivityMonitor.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/Utilities.h"
#include "framework/text/StringExtensions.h"
#include "framework/time/ServerTime.h"
#include "framework/web/CryptoUtilities.h"
#include "framework/web/WebLogRedaction.h"
#include "framework/web/WebService.h"

namespace VantrelGames::WebServices {
namespace {

// The round trip that corrects the server time is measured on a monotonic real-time clock: the
// scene clock may be scaled, paused or restarted by a scene load.
double RealNow() { return engine::RealClock().Now(); }

const char* ResultText(engine::HttpResult result) {
  switch (result) {
    case engine::HttpResult::Success: return "Success";
    case engine::HttpResult::ConnectionError: return "ConnectionError";
    case engine::HttpResult::ProtocolError: return "ProtocolError";
    case engine::HttpResult::DataProcessingError: return "DataProcessingError";
    case engine::HttpResult::InProgress: break;
  }
  return "InProgress";
}

// "data" as the payload: a string member's bare text, any other value's JSON text.
std::string PayloadOf(const nlohmann::json& data) { return data.is_string() ? data.get<std::string>() : data.dump(); }

}  // namespace

bool WebRequestV2::pUseEncryption = false;
std::unique_ptr<WSMeta> WebRequestV2::mMetaData;
std::shared_ptr<Pooling::Pool> WebRequestV2::mPool;

const char* ToString(WebServiceEvent event) {
  switch (event) {
    case WebServiceEvent::NONE: return "NONE";
    case WebServiceEvent::PROGRESS: return "PROGRESS";
    case WebServiceEvent::COMPLETE: return "COMPLETE";
    case WebServiceEvent::ERROR: return "ERROR";
    case WebServiceEvent::OFFLINE: return "OFFLINE";
  }
  return "NONE";
}

void WebRequestV2::Init() { InitWith<WebRequestV2>(); }

void WebRequestV2::GenerateMeta(int32_t userId, const std::string& onesignalUserId,
                                const std::string& oneSignalPushToken) {
  auto meta = std::make_unique<WSMeta>();
  meta->platform = TextForm::EnumName(PlatformUtilities::GetCurrentPlatform());
  meta->device = PlatformUtilities::GetDeviceTypeString();
  meta->device_version = engine::DeviceInfo::deviceModel();
  meta->device_os = engine::DeviceInfo::operatingSystem();
  meta->app_version_major = ProductSettings::GetProductVersion(0);
  meta->app_version_minor = ProductSettings::GetProductVersion(1);
  meta->app_version = ProductSettings::GetProductVersion();
  const ProductSettings* settings = ProductSettings::pInstance();
  meta->build_number = settings ? settings->_BuildNumber : std::string();
  meta->app = settings ? settings->_AppName : std::string();
  meta->env = TextForm::EnumName(PlatformUtilities::GetEnvironment());
  meta->time = WebService::pTicks();
  meta->uuid = Utilities::GetUniqueID();
  if (userId >= 0) meta->user_id = userId;
  if (!onesignalUserId.empty()) meta->one_signal_push_user_id = onesignalUserId;
  if (!oneSignalPushToken.empty()) meta->one_signal_push_token = oneSignalPushToken;
  mMetaData = std::move(meta);
}

void WebRequestV2::CreatePool(void (*addComponent)(engine::GameObject&)) {
  if (mPool && !mPool->IsReleased()) return;
  engine::GameObject* poolTemplate = engine::GameObject::Create("WebRequestObj");
  addComponent(*poolTemplate);
  const WebRequestSettings* settings = WebRequestSettings::pInstance();
  const int32_t size = settings ? settings->_PoolSize : kDefaultPoolSize;
  mPool = Pooling::PoolManager::CreatePool(kPoolName, size, poolTemplate, true,
                                           [addComponent](const engine::GameObject&, engine::GameObject& copy) {
                                             addComponent(copy);
                                           });
}

void WebRequestV2::DeInit() {
  VDebug::Log("WebRequestV2 DeInit called", Mask::Game);
  if (mPool) Pooling::PoolManager::ReleasePool(mPool);
  mPool.reset();
}

bool WebRequestV2::IsInitialized() { return mPool != nullptr && !mPool->IsReleased(); }

WebRequestV2* WebRequestV2::Create(const std::string& endPoint, std::optional<std::string> dataJson,
                                   WebServiceEventHandler callbacks, std::any internalPayload, bool useCompression,
                                   bool skipResponseProcessing) {
  if (!IsInitialized()) {
    VDebug::LogError("WebRequestV2: Create before Init; the request to " + WebLogRedaction::Redact(endPoint) +
                         " is not made");
    return nullptr;
  }
  engine::GameObject* go = mPool->Spawn();
  WebRequestV2* request = go ? go->GetComponent<WebRequestV2>() : nullptr;
  if (request == nullptr) {
    VDebug::LogError("WebRequestV2: the pool gave no request object", Mask::WebService);
    return nullptr;
  }
  request->Init(endPoint, std::move(dataJson), std::move(callbacks), std::move(internalPayload), useCompression,
                skipResponseProcessing);
  return request;
}

void WebRequestV2::Init(const std::string& endPoint, std::optional<std::string> dataJson,
                        WebServiceEventHandler callbacks, std::any internalPayload, bool useCompression,
                        bool skipResponseProcessing) {
  ++mGeneration;
  mDisposed = false;
  mRetry = false;
  mRetryCount = 0;
  mInternalTimeOut = false;
  mCanBeKilled = true;  // a pooled object's previous use does not carry over
  mConfig = WebRequestSettings::GetConfigData(endPoint);
  mMaxRetries = mConfig ? mConfig->config.maxRetries : kDefaultRetries;
  mWebRequestData = WebRequestData{};
  mWebRequestData.api = endPoint;
  if (dataJson && pUseEncryption) dataJson = Cryptography::CryptoUtilities::EncryptOrDecrypt(*dataJson);
  mWebRequestData.data = std::move(dataJson);
  mWebRequestData.ticks = WebService::TicksText(WebService::pTicks());
  mWebRequestData.secure = Cryptography::CryptoUtilities::GetMd5Hash(Utilities::GetUniqueID(), mWebRequestData.ticks,
                                                                     mWebRequestData.data.value_or(""));
  gameObject()->SetParent(nullptr);
  gameObject()->SetActive(true);
  mCallbacks = std::move(callbacks);
  mInternalPayload = std::move(internalPayload);
  mUseCompression = useCompression;
  mSkipResponseProcessing = skipResponseProcessing;
}

void WebRequestV2::Start(WebRequestType requestType) { StartTask(Execute(requestType)); }

bool WebRequestV2::Kill() {
  if (!mCanBeKilled) return false;
  Dispose();
  return true;
}

void WebRequestV2::ClearCallBack() { mCallbacks = {}; }

std::string WebRequestV2::GetRequestData() { return ExtensionMethods::ToJson(mWebRequestData); }

void WebRequestV2::Dispose() {
  mCallbacks = {};
  mInternalPayload.reset();
  if (mDisposed) return;
  mDisposed = true;
  ++mGeneration;
  if (mPool && !mPool->IsReleased())
    mPool->Despawn(gameObject());
  else
    gameObject()->SetActive(false);
}

void WebRequestV2::AddHeaders(engine::HttpRequest&) {}

std::string WebRequestV2::LoggedApi() const { return WebLogRedaction::Redact(mWebRequestData.api); }

engine::Task WebRequestV2::Execute(WebRequestType requestType) {
  const uint64_t generation = mGeneration;
  mRequestType = requestType;
  do {
    mRetry = false;
    mWebRequestData.meta = mMetaData ? std::optional<std::string>(ExtensionMethods::ToJson(*mMetaData)) : std::nullopt;
    const std::string body = GetRequestData();
    const std::string& api = mWebRequestData.api;
    std::vector<uint8_t> wire;
    if (!body.empty()) wire = mUseCompression ? StringExtensions::Zip(body) : std::vector<uint8_t>(body.begin(), body.end());
    if (VDebug::CanLog(Mask::WebService)) {
      VDebug::Log("Sending WebRequest to API : " + LoggedApi() + " \nData : \"" + WebLogRedaction::Redact(body) + "\"",
                  Mask::WebService);
      if (mUseCompression)
        VDebug::Log("API : " + LoggedApi() + " \nUncompressed size : " + Utilities::FormatBytes(int64_t(body.size())) +
                        ", Compressed size: " + Utilities::FormatBytes(int64_t(wire.size())),
                    Mask::WebService);
    }
    engine::HttpClient& client = engine::HttpClient::Default();
    client.ClearCookies();
    auto request = engine::HttpRequest::Create(
        mRequestType == WebRequestType::GET ? engine::HttpMethod::Get : engine::HttpMethod::Post, api);
    if (!wire.empty()) request->SetBody(std::move(wire));
    request->SetRequestHeader("Content-Type", "application/json");
    if (SignsRequest()) {
      request->SetRequestHeader("secure", mWebRequestData.secure);
      request->SetRequestHeader("ticks", mWebRequestData.ticks);
    }
    if (mUseCompression) request->SetRequestHeader("Content-Encoding", "gzip");
    AddHeaders(*request);
    mRequestTimeStamp = RealNow();
    client.Send(request);

    bool offline = false;
    while (!request->isDone()) {
      if (!ConnectivityMonitor::pIsInternetAvailable()) {
        offline = true;
        break;
      }
      if (mCallbacks) {
        try {
          mCallbacks(WebServiceEvent::PROGRESS, std::nullopt, std::any(request->uploadProgress()));
        } catch (const std::exception& e) {
          VDebug::LogException("WebRequestV2: the PROGRESS handler for " + LoggedApi() + " failed: Exception: " + e.what());
        }
        if (generation != mGeneration) {  // the handler killed the request
          request->Abort();
          co_return;
        }
      }
      co_await engine::NextFrame();
      if (generation != mGeneration) {  // disposed (killed) while waiting
        request->Abort();
        co_return;
      }
    }
    OnRequestComplete(*request, offline, false);
    if (!request->isDone()) request->Abort();
  } while (mRetry && generation == mGeneration);
}

void WebRequestV2::OnRequestComplete(engine::HttpRequest& request, bool isOffline, bool isError) {
  // A handler may kill this request and take the same pooled object for a new one: only this
  // request's own arm is disposed here.
  const uint64_t generation = mGeneration;
  auto dispose = [&] {
    if (generation == mGeneration) Dispose();
  };
  if (VDebug::CanLog(Mask::WebService))
    VDebug::Log(fmt::format("WebService Complete : API : {0} \nData : \"{1}\", responseCode: \"{2}\", result: \"{3}\" ",
                            LoggedApi(), WebLogRedaction::Redact(request.text()), request.responseCode(),
                            ResultText(request.result())),
                Mask::WebService);
  if (isError && VDebug::CanLog(Mask::WebService, Priority::Mid))
    VDebug::LogWarning("Simulating WebRequest Error for: " + LoggedApi(), Mask::WebService);
  const bool succeeded = request.result() == engine::HttpResult::Success && request.responseCode() != 0 && !isError &&
                         !isOffline;
  if (!succeeded) {
    if (isOffline || request.result() == engine::HttpResult::ConnectionError) {
      if (VDebug::CanLog(Mask::WebService)) VDebug::Log("Offline while processing : API : " + LoggedApi(), Mask::WebService);
      if (mCallbacks) {
        try {
          mCallbacks(WebServiceEvent::OFFLINE, std::nullopt, mInternalPayload);
        } catch (const std::exception& e) {
          VDebug::LogException("WebRequestV2: the OFFLINE handler for " + LoggedApi() + " failed: Exception: " + e.what());
        }
      }
      dispose();
      return;
    }
    // A client error (4xx) would only fail again: it is reported at once.
    const bool clientError = request.responseCode() >= 400 && request.responseCode() < 500;
    if (!mInternalTimeOut && !clientError && mRetryCount < mMaxRetries) {
      ++mRetryCount;
      if (VDebug::CanLog(Mask::WebService, Priority::Mid))
        VDebug::LogWarning(fmt::format("Warning! WebService Failed : {0} Retrying {1}", LoggedApi(), mRetryCount),
                           Mask::WebService);
      mRetry = true;
      return;
    }
    ProcessError(request);
    dispose();
    return;
  }
  if (request.responseCode() == 200)
    ProcessResponse(request.text());
  else
    ProcessError(request);
  dispose();
}

void WebRequestV2::ProcessResponse(std::string_view response) {
  if (mSkipResponseProcessing) {
    CallCompleteCallback(std::string(response));
    return;
  }
  std::string payload;
  try {
    const nlohmann::json reply = nlohmann::json::parse(response);
    if (!reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
    if (const auto meta = reply.find("meta"); meta != reply.end()) {
      InitServerTime(static_cast<double>(meta->at("ts").get<int64_t>()));
    } else if (const auto ts = reply.find("ts"); ts != reply.end()) {
      InitServerTime(static_cast<double>(ts->get<int64_t>()));
    }
    const auto data = reply.find("data");
    payload = data != reply.end() ? PayloadOf(*data) : std::string(response);
  } catch (const std::exception& e) {
    VDebug::LogException("Failed to deserialize server response: Exception: " + std::string(e.what()) +
                         ", response: " + WebLogRedaction::Redact(response));
    RaiseError(std::string("Failed to deserialize server response."));
    return;
  }
  if (pUseEncryption) payload = Cryptography::CryptoUtilities::EncryptOrDecrypt(payload);
  if (VDebug::CanLog(Mask::WebService)) VDebug::Log("Decrypted : " + WebLogRedaction::Redact(payload), Mask::WebService);
  CallCompleteCallback(payload);
}

void WebRequestV2::InitServerTime(double ts) { Timer::ServerTime::Init(ts + (RealNow() - mRequestTimeStamp) * 0.5); }

void WebRequestV2::ProcessError(engine::HttpRequest& request) {
  const std::optional<std::string> text =
      mInternalTimeOut ? std::optional<std::string>("System internal error : Timed out") : request.error();
  if (VDebug::CanLog(Mask::WebService))
    VDebug::LogError("Error! WebService Failed : " + LoggedApi() + " Error : " + text.value_or(""),
                     Mask::WebService);
  RaiseError(text);
}

void WebRequestV2::CallCompleteCallback(const std::string& response) {
  if (!mCallbacks) return;
  // The one final event: a failure inside the caller's handler is logged and not reported again.
  try {
    mCallbacks(WebServiceEvent::COMPLETE, response, mInternalPayload);
  } catch (const std::exception& e) {
    VDebug::LogException("WebRequestV2: the COMPLETE handler for " + LoggedApi() +
                         " failed: Exception: " + std::string(e.what()));
  } catch (...) {
    VDebug::LogException("WebRequestV2: the COMPLETE handler for " + LoggedApi() + " failed");
  }
}

void WebRequestV2::RaiseError(const std::optional<std::string>& reason) {
  if (!mCallbacks) {
    VDebug::LogException("Failed to load data from server", Priority::High);
    return;
  }
  try {
    mCallbacks(WebServiceEvent::ERROR, reason, mInternalPayload);
  } catch (const std::exception& e) {
    VDebug::LogException("WebRequestV2: the ERROR handler for " + LoggedApi() +
                         " failed: Exception: " + std::string(e.what()));
  }
}

}  // namespace VantrelGames::WebServices
