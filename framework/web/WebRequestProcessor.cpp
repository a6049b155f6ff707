#include "framework/web/WebRequestProcessor.h"

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/web/WebRequest.h"

namespace VantrelGames::WebServices {

engine::Handle<WebRequestProcessor> WebRequestProcessor::mInstance;

void WebRequestProcessor::Init() {
  if (mInstance) return;
  engine::GameObject* go = engine::GameObject::Create("WebRequestProcessor");
  go->DontDestroyOnLoad();
  mInstance = engine::Handle<WebRequestProcessor>(go->AddComponent<WebRequestProcessor>());
}

void WebRequestProcessor::AddRequest(const std::shared_ptr<WebRequest>& request) {
  Init();
  if (request) mInstance->mRequests.push_back(request);
}

void WebRequestProcessor::KillAll() {
  if (!mInstance) return;
  std::erase_if(mInstance->mRequests, [](const std::shared_ptr<WebRequest>& r) { return r->Kill(); });
}

void WebRequestProcessor::OnUpdate() {
  for (std::size_t i = 0; i < mRequests.size();) {
    const std::shared_ptr<WebRequest> request = mRequests[i];
    if (!request->IsDone()) {
      request->UpdateProgress();
      ++i;
      continue;
    }
    // Taken out first: a retry adds the request again at the end.
    mRequests.erase(mRequests.begin() + static_cast<std::ptrdiff_t>(i));
    request->OnRequestComplete();
  }
}

}  // namespace VantrelGames::WebServices
