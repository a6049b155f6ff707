#pragma once
// Polls every open older WebRequest once per frame, in list order: a request done (or past its
// time-out) is completed and leaves the list; one still running reports its progress. One run-wide
// component on the scene object "WebRequestProcessor", kept across scene loads.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace VantrelGames::WebServices {

class WebRequest;

class WebRequestProcessor : public engine::Component {
public:
  static void Init();
  static void AddRequest(const std::shared_ptr<WebRequest>& request);
  // Removes every request whose Kill() agrees.
  static void KillAll();
  static WebRequestProcessor* pInstance() { return mInstance.Get(); }
  const std::vector<std::shared_ptr<WebRequest>>& Requests() const { return mRequests; }

  void OnUpdate() override;

private:
  std::vector<std::shared_ptr<WebRequest>> mRequests;
  static engine::Handle<WebRequestProcessor> mInstance;
};

}  // namespace VantrelGames::WebServices
