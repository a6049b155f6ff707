#pragma once
// The engine's content cache as start-up sees it: whether it is ready to serve bundles. On this
// desktop the cache is a folder of files that is usable as soon as the engine runs, so it reports
// ready unless something holds it back; a test (or a slow device's stand-in) holds it back with
// SetReady(false) and lets it go later. Main thread.
namespace engine {

class Caching {
public:
  static bool ready();
  static void SetReady(bool ready);
};

}  // namespace engine
