#pragma once
// The full-screen picture viewer: `CmdShowZoomAndPan` makes it from the bundle template
// "zoomandpan/PfUiZoomAndPan" with the picture and its address; on its first frame the picture is
// fitted inside its parent keeping its aspect; "OnClickRotate" (the rotate button) turns it a
// quarter turn further, "OnClickDownload" (the save button) asks for the picture at its address to
// be saved (SigSaveFileToGallery), and the back button hides the viewer. A template that does not
// load ends the command without a word. Main thread only.
#include <any>
#include <memory>
#include <string>

#include "engine/ui/Texture.h"
#include "framework/content/ContentTypes.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/Injectable.h"
#include "framework/ioc/Signal.h"
#include "framework/services/SaveFileSignals.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

// The picture and its address.
class SigShowZoomAndPan : public IOC::Signal<std::shared_ptr<engine::Texture2D>, std::string> {};
// Declared for the screens that offer help; nothing sends or binds it.
class SigShowContactUs : public IOC::Signal<> {};

class UiZoomAndPan : public UiBase {
public:
  UiZoomAndPan();

  engine::Handle<UiItem> _Image;  // shows the picture in a raw image
  engine::Handle<UiItem> _RotateBtn;
  engine::Handle<UiItem> _DownloadBtn;
  std::string _Url;
  float mCurrentRotation = 0;
  IOC::InjectSignal<SigSaveFileToGallery> mSigSaveFileToGallery{this};

  void OnClickRotate();
  void OnClickDownload();
  void OnCreate() override;
  void OnStart() override;

private:
  void OnButton(UiItem* item);
};

class CmdShowZoomAndPan : public IOC::Command {
public:
  static constexpr const char* kTemplatePath = "zoomandpan/PfUiZoomAndPan";

  IOC::InjectParameter<std::shared_ptr<engine::Texture2D>> mTexture{this};
  IOC::InjectParameter<std::string> mUrl{this};

  void Execute() override;

private:
  void OnLoaded(AssetLoading::ResourceEvent event, const std::string& path, const AssetLoading::ContentObjectPtr& object,
                const std::any& userData);
  std::shared_ptr<IOC::AbstractCommand> mKeepAlive;  // until the load answers
};

}  // namespace VantrelGames
