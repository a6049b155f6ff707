/*
 * Sends a signed form request and turns its outcome into events for the caller's handler. Execute
 * builds and sends the transport request and registers this object with the processor; IsDone then
 * counts down the time-out, and OnRequestComplete parses the reply, retries or reports the
 * failure. The metadata and platform name are static, shared by all requests and read at each
 * send. Dispose empties the request before the final event goes out, so the handler works on
 * copies.
 */
#include "framework/web/WebRequest.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/ProductSettings.h"
#include "framework/services/Utilities.h"
#include "framework/time/ServerTime.h"
#include "framework/web/CGWebResponse.h"
#include "framework/web/CryptoUtilities.h"
#include "framework/web/WebLogRedaction.h"
#include "framework/web/WebRequestProcessor.h"
#include "framework/web/WebRequestV2.h"
#include "framework/web/WebService.h"

namespace VantrelGames::WebServices {

std::string WebRequest::mMeta;
std::string WebRequest::mCurrentPlatform;

namespace {
void SetUpClassOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  // Metadata that a game generated before its first request is kept. The arguments -1 and two
  // empty texts leave out the user and push members.
  if (WebRequest::pMeta().empty()) WebRequest::GenerateMeta(-1, "", "");
}
}  // namespace

WebRequest::WebRequest(std::string url, WebServiceEventHandler inEvent, std::any inUserData)
    : mURL(std::move(url)), mEvent(std::move(inEvent)), mUserData(std::move(inUserData)) {
  SetUpClassOnce();
}

const std::string& WebRequest::pMeta() { return mMeta; }

// Builds the whole table anew and replaces the shared text, so ids from an earlier call are lost
// unless passed again. Requests sent afterwards, retries included, carry the new text.
void WebRequest::GenerateMeta(int32_t userId, const std::string& onesignalUserId,
                              const std::string& oneSignalPushToken) {
  if (mCurrentPlatform.empty()) mCurrentPlatform = TextForm::EnumName(PlatformUtilities::GetCurrentPlatform());
  const ProductSettings* settings = ProductSettings::pInstance();
  TextTable meta;
  meta["uuid"] = Utilities::GetUniqueID();
  meta["platform"] = mCurrentPlatform;
  meta["app_version"] = ProductSettings::GetProductVersion();
  meta["app_version_major"] = std::to_string(ProductSettings::GetProductVersion(0));
  meta["app_version_minor"] = std::to_string(ProductSettings::GetProductVersion(1));
  meta["build_number"] = settings ? settings->_BuildNumber : std::string();
  meta["env"] = TextForm::EnumName(PlatformUtilities::GetEnvironment());
  meta["app"] = settings ? settings->_AppName : std::string();
  meta["device_os"] = engine::DeviceInfo::operatingSystem();
  meta["device_model"] = engine::DeviceInfo::deviceModel();
  // Zero counts as a user id and is written; only negative values mean none.
  if (userId >= 0) meta["user_id"] = std::to_string(userId);
  if (!onesignalUserId.empty()) meta["one_signal_push_user_id"] = onesignalUserId;
  if (!oneSignalPushToken.empty()) meta["one_signal_push_token"] = oneSignalPushToken;
  mMeta = ExtensionMethods::ToJson(meta);
}

void WebRequest::AddData(const std::string& data) {
  // Empty input leaves the earlier data in place, which is "{}" if nothing was set.
  if (data.empty()) {
    VDebug::LogWarning("Trying to post null/empty data.", Mask::WebService, Priority::Mid);
    return;
  }
  mData = data;
}

// Also used for retries: each call makes a fresh transport request with new ticks and a new
// signature, from the URL, data and headers still held here.
void WebRequest::Execute(WebRequestType requestType) {
  try {
    if (VDebug::CanLog(Mask::WebService))
      VDebug::Log("WebService calling :-> URL : " + WebLogRedaction::Redact(mURL) + ", Data : " + WebLogRedaction::Redact(mData) +
                      ", Meta : " + WebLogRedaction::Redact(mMeta),
                  Mask::WebService);
    mRequestType = requestType;
    const std::string ticks = WebService::TicksText(WebService::pTicks());
    const std::string data =
        WebRequestV2::pUseEncryption ? Cryptography::CryptoUtilities::EncryptOrDecrypt(mData) : mData;
    const std::string form = std::string(mContentTypeKey) + "=" +
                             Utilities::GetEscapeURL("application/x-www-form-urlencoded") + "&" + mDataKey + "=" +
                             Utilities::GetEscapeURL(data) + "&" + mMetaKey + "=" + Utilities::GetEscapeURL(mMeta);
    mWWWObj = engine::HttpRequest::Create(
        requestType == WebRequestType::GET ? engine::HttpMethod::Get : engine::HttpMethod::Post, mURL);
    mWWWObj->SetRequestHeader(mContentTypeKey, "application/x-www-form-urlencoded");
    mWWWObj->SetRequestHeader(mTimerKey, ticks);
    // Signs the same ticks text that the header carries and the data as it was before URL
    // escaping; a change to either after this point would no longer match the digest.
    mWWWObj->SetRequestHeader(mSecureKey,
                              Cryptography::CryptoUtilities::GetMd5Hash(Utilities::GetUniqueID(), ticks, data));
    mWWWObj->SetRequestHeader(mPlatformKey, mCurrentPlatform);
    mWWWObj->SetRequestHeader(mAppVersion, ProductSettings::GetProductVersion());
    for (const auto& [name, value] : mHeaders) mWWWObj->SetRequestHeader(name, value);
    if (requestType != WebRequestType::GET) mWWWObj->SetBody(form);
    // The request's own time-out (IsDone, in frame time) is the one that ends it.
    mWWWObj->SetTimeout(engine::HttpRequest::kNoTimeout);
    engine::HttpClient::Default().Send(mWWWObj);
    // shared_from_this needs the request to be owned by a shared_ptr; on a stack object it throws
    // std::bad_weak_ptr, which the catch below logs.
    WebRequestProcessor::AddRequest(shared_from_this());
  } catch (const std::exception& e) {
    VDebug::LogError("Error executing : " + WebLogRedaction::Redact(mURL) + "\n Message : " + e.what(), Mask::None, Priority::High);
  }
}

// Changes state, so it must be called once per frame: a second call in the same frame would use up
// the time twice as fast. The timer is not reset by a retry, so if the first attempt fails after
// 100 seconds, 260 remain for all later ones. Time is checked first, so a reply arriving in the
// frame in which it runs out still counts as timed out.
bool WebRequest::IsDone() {
  mTimer -= engine::Time::deltaTime();
  if (mTimer <= 0.0f) {
    VDebug::LogError("Internal Time out : " + WebLogRedaction::Redact(mURL), Mask::None, Priority::High);
    mInternalTimeOut = true;
    return true;
  }
  return mWWWObj && mWWWObj->isDone();
}

void WebRequest::UpdateProgress() {
  // The third argument carries the upload progress here, not the caller's user data as in the
  // final events.
  if (mEvent && mWWWObj) mEvent(WebServiceEvent::PROGRESS, std::nullopt, std::any(mWWWObj->uploadProgress()));
}

void WebRequest::OnRequestComplete() {
  const std::optional<std::string> httpError = mWWWObj ? mWWWObj->error() : std::optional<std::string>("no request");
  if (!mInternalTimeOut && !httpError) {
    // Without a handler, for example after ClearCallBack, the reply is not parsed and so does not
    // set the server clock either.
    if (mEvent) {
      // Copies, because Dispose clears both members before the handler is called.
      const WebServiceEventHandler event = mEvent;
      const std::any userData = mUserData;
      bool completed = false;
      std::optional<std::string> failure;
      std::string payload;
      try {
        const nlohmann::json reply = nlohmann::json::parse(mWWWObj->text());
        // The clock is set before the code is examined, so an error reply sets it too. A missing
        // or non-numeric "ts" throws and ends as "Empty response", like text that is not JSON.
        Timer::ServerTime::Init(static_cast<double>(reply.at("ts").get<int64_t>()));
        const CGWebResponse response = ExtensionMethods::FromJsonNode<CGWebResponse>(reply);
        if (response.code == 200) {
          const auto data = reply.find("data");
          // A string is passed on without its JSON quotes, any other value as compact JSON, and a
          // missing member as the empty text.
          payload = data == reply.end() ? std::string() : (data->is_string() ? data->get<std::string>() : data->dump());
          if (WebRequestV2::pUseEncryption) payload = Cryptography::CryptoUtilities::EncryptOrDecrypt(payload);
          if (VDebug::CanLog(Mask::WebService))
            VDebug::Log(WebLogRedaction::Redact(mURL) + " : " + WebLogRedaction::Redact(payload), Mask::WebService);
          completed = true;
        } else {
          VDebug::LogError("WebService Error!! " + WebLogRedaction::Redact(mURL) + " :->" + WebLogRedaction::Redact(response.ToString()), Mask::None, Priority::High);
          failure = response.message;
        }
      } catch (const std::exception& e) {
        VDebug::LogException(e, Priority::High);
        failure = std::string("Empty response");
      }
      Dispose();
      // One final event: a failure in the caller's handler is logged, not reported again.
      try {
        if (completed)
          event(WebServiceEvent::COMPLETE, payload, userData);
        else
          event(WebServiceEvent::ERROR, failure, userData);
      } catch (const std::exception& e) {
        VDebug::LogException(e, Priority::High);
      }
      return;
    }
    Dispose();
    return;
  }
  // Only transport errors are retried, not time-outs or replies with an error code. With
  // mMaxRetries at 2 the request is sent at most three times; the default 0 sends it once.
  if (!mInternalTimeOut && httpError && mRetryCount < mMaxRetries) {
    ++mRetryCount;
    if (VDebug::CanLog(Mask::WebService, Priority::Mid))
      VDebug::LogWarning("Warning! WebService Failed : " + WebLogRedaction::Redact(mURL) + ", Retrying " +
                             std::to_string(mRetryCount),
                         Mask::WebService);
    // Returns without Dispose, since the next attempt still needs the URL, data, headers and
    // handler.
    Execute(mRequestType);
    return;
  }
  const std::string text = mInternalTimeOut ? "Internal system error : Timed out" : httpError.value_or("");
  VDebug::LogError("Error! WebService Failed : " + WebLogRedaction::Redact(mURL) + " Error : " + text, Mask::WebService, Priority::High);
  const WebServiceEventHandler event = mEvent;
  const std::any userData = mUserData;
  // After an internal time-out the transport may still be running, as its own time-out is switched
  // off, so it is stopped before the reference is released.
  if (mWWWObj && !mWWWObj->isDone()) mWWWObj->Abort();
  Dispose();
  if (event) {
    try {
      event(WebServiceEvent::ERROR, text, userData);
    } catch (const std::exception& e) {
      VDebug::LogException(e, Priority::High);
    }
  }
}

// Ends the request without any event to the handler. If killing is not allowed, nothing changes
// and the result is false.
bool WebRequest::Kill() {
  if (!mCanBeKilled) return false;
  if (mWWWObj && !mWWWObj->isDone()) mWWWObj->Abort();
  Dispose();
  return true;
}

// Releases the handler, the user data and whatever they hold. The URL goes too, so log lines that
// name it must come before this call, and the object cannot be executed again usefully.
void WebRequest::Dispose() {
  mURL.clear();
  mData.clear();
  mEvent = {};
  mWWWObj.reset();
  mUserData.reset();
  mHeaders.clear();
}

}  // namespace VantrelGames::WebServices
