#pragma once
// A small heads-up overlay for developers: the frame rate and the count of exceptions logged, and
// buttons (colour, drag, show or hide, mail the logs with or without a screenshot, a test exception,
// forced crashes of four kinds, the debug-mask and web-API simulator screens, a group of extra
// items). Its start step removes its own object, so in this client it never stays on screen; the
// operations are what subclasses build on. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/EventData.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames {
class UiItem;
}

namespace VantrelGames::Debugging {

class UiDebugInfo : public BaseBehaviour {
public:
  std::vector<engine::Color> _Colors{{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  engine::Handle<UiItem> _Text;
  float _hudRefreshRate = 1.0f;
  std::vector<std::string> _Recipients;
  std::string _Subject = "Debug Logs";
  std::string _Message = "Debug Logs";
  engine::Handle<engine::GameObject> _Items;

  static inline int32_t FPS = 0;

  virtual void OnDrag(engine::PointerEventData& event);
  void OnStart() override;
  void OnUpdate() override;
  virtual void Show(bool show);
  void ChangeColor();
  void Exception();
  void OnClickAddMemory(int32_t /*length*/) {}
  virtual void SendMail();
  virtual void SendMailWithSS();
  virtual void Abort();
  virtual void FatalError();
  virtual void PureVirtualFunction();
  virtual void AccessViolation();
  virtual void OnClickDebugMask();
  virtual void OnClickApiSimulator();
  void OnClickItems();
  virtual void SendLogsViaMail(bool takeScreenShot, const std::string& message);

  int32_t ColorIndex() const { return mIndex; }

protected:
  // The per-frame refresh of the text (the start step does not stop subclasses from using it).
  void Refresh();

private:
  void Crash(const char* name, int category);

  int32_t mIndex = 0;
  double mTimer = 0;
  IOC::InjectSignal<SigSendMailLog> mSigSendMailLog{this};
  IOC::InjectSignal<SigLoadAssetFromBundle> mSigLoadAssetFromBundle{this};
};

}  // namespace VantrelGames::Debugging
