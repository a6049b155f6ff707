#pragma once
// Sends a problem report mail through the transactional-mail service: POST <host>/v3/mail/send
// with the mail request as JSON and "Authorization: Bearer <token>" (host and token are product
// settings). The request is the mail template (the remote setting "app_not_loading_config", else the
// content file "text/EmailConfig.json") with the body, followed by the version, build, environment,
// device model and device id lines, set where "{BODY}" stands: the template is read as JSON and the
// marker replaced inside its texts, so the body cannot change the request's shape. The answer is not
// examined. The log shows a one-line summary of the mail, never its body or the token.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {
class HttpRequest;
}

namespace VantrelGames {

class SendMail : public engine::Component {
public:
  static constexpr const char* kSendPath = "/v3/mail/send";
  static constexpr const char* kTemplateFile = "text/EmailConfig.json";

  static void Init(const std::string& body);
  // The mail request for a body: the template with the marker replaced; none, logged, without a
  // usable template.
  static std::optional<std::string> BuildRequest(const std::string& body);
  engine::Task Execute(std::string json);

  void OnDestroy() override;

private:
  static std::optional<std::string> GetConfig();
  std::shared_ptr<engine::HttpRequest> mRequest;
};

}  // namespace VantrelGames
