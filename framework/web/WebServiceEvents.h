#pragma once
// What a web request tells its caller: the event, a text (the payload, or the error) and the
// caller's own value (for PROGRESS, the upload progress as a float). A handler may hold several
// targets, called in the order they were added.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VantrelGames::WebServices {

enum class WebRequestType : int32_t { POST = 0, GET = 1 };
enum class WebServiceEvent : int32_t { NONE = 0, PROGRESS = 1, COMPLETE = 2, ERROR = 3, OFFLINE = 4 };

const char* ToString(WebServiceEvent event);

}  // namespace VantrelGames::WebServices

namespace VantrelGames {

class WebServiceEventHandler {
public:
  using Target = std::function<void(WebServices::WebServiceEvent inEvent, const std::optional<std::string>& inData,
                                    const std::any& inUserData)>;

  WebServiceEventHandler() = default;
  WebServiceEventHandler(Target target) { Add(std::move(target)); }  // NOLINT: a single target converts

  void Add(Target target) {
    if (target) mTargets.push_back(std::move(target));
  }
  WebServiceEventHandler& operator+=(Target target) {
    Add(std::move(target));
    return *this;
  }
  explicit operator bool() const { return !mTargets.empty(); }
  // Calls every target in order; an exception from one reaches the caller.
  void operator()(WebServices::WebServiceEvent inEvent, const std::optional<std::string>& inData,
                  const std::any& inUserData) const {
    const std::vector<Target> targets = mTargets;
    for (const Target& t : targets) t(inEvent, inData, inUserData);
  }

private:
  std::vector<Target> mTargets;
};

}  // namespace VantrelGames
