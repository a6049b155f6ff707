#pragma once
// The link to the host app that embeds the client. Outgoing calls go to the host's bridge plugin
// class; incoming calls reach scene objects by name (Engine::SendMessage), as the host's by-name
// calls do. An embedding host supplies its own transport; `rummy-client` uses standard input and
// output.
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

// The host's bridge plugin classes, found by their fully qualified class name as the platform's
// class lookup would find them. A host registers the classes it provides; a name nobody registered
// is not found.
void RegisterHostClass(const std::string& className, std::shared_ptr<HostTransport> transport);
void UnregisterHostClass(const std::string& className);
std::shared_ptr<HostTransport> FindHostClass(const std::string& className);

}  // namespace engine
