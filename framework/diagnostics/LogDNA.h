#pragma once
// The second log collector's back end: each record's message is posted as a URL-encoded form to
// `_url` (the product setting "_LogDNAURL", path "/logs/ingest?"), one at a time in queue order.
// Form: the common pairs, Message, hostname (`_host` with the environment's name appended) and
// NetWorkType again. Headers: "Content-Type" "application/json" (the collector reads the form under
// that type), "charset" "UTF-8", and "Authorization" "Basic " + Base64(user name + ":" + password),
// sent only over https (the address check refuses anything else outside a development build).
// The outcome of a post is not examined and nothing is retried; the next record follows.
//
// Host, user name and password are product settings ("_LogDNAHost", "_LogDNAUsername",
// "_LogDNAPassword") and never reach a log line. Main thread only.
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "framework/diagnostics/RemoteLoggingBase.h"

namespace engine {
class HttpRequest;
}

namespace VantrelGames::RemoteLogging {

class LogDNA : public RemoteLoggingBase {
public:
  static constexpr int kPostTimeoutSeconds = 30;

  std::string _url;
  std::string _host;
  std::string _username;
  std::string _password;

  void OnCreate() override;
  void OnDestroy() override;

  // The "Authorization" value for a user name and password.
  static std::string Authorization(const std::string& username, const std::string& password);

protected:
  void PostLog(const LogData& record) override;

private:
  engine::Task PostTask(std::string message);

  std::shared_ptr<engine::HttpRequest> mRequest;
};

}  // namespace VantrelGames::RemoteLogging
