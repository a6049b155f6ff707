#pragma once
// The link to the host app that embeds the client. Outgoing calls go through the one installed
// transport; incoming calls reach scene objects by name (Engine::SendMessage), as the host's
// by-name calls do. An embedding host supplies its own transport; `rummy-client` uses standard
// input and output.
#include <memory>
#include <string>

namespace engine {

class HostTransport {
public:
  virtual ~HostTransport() = default;
  // One message for the host: the JSON text of one {type, data} record.
  virtual void OnMessage(const std::string& json) = 0;
  // A scene finished loading.
  virtual void OnSceneLoaded(const std::string& sceneName, int buildIndex, bool isLoaded, bool isValid) = 0;
};

// The installed transport; null when the client runs without a host.
HostTransport* CurrentHostTransport();
void SetHostTransport(std::shared_ptr<HostTransport> transport);

}  // namespace engine
