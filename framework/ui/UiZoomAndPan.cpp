/*
 * Shows a picture in a viewer built from a template and answers its buttons. The command loads the
 * template, hands the instance its texture and address, and then releases itself. Clicks reach the
 * viewer either as registered operations or through one button handler, and both routes end in the
 * same rotate and download methods.
 */
#include "framework/ui/UiZoomAndPan.h"

#include <functional>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Transform.h"
#include "framework/content/ResourceManager.h"
#include "framework/ui/RawImageExtensions.h"

namespace VantrelGames {

UiZoomAndPan::UiZoomAndPan() {
  RegisterOperation("OnClickRotate", std::function<void()>([this] { OnClickRotate(); }));
  RegisterOperation("OnClickDownload", std::function<void()>([this] { OnClickDownload(); }));
}

void UiZoomAndPan::OnCreate() {
  UiBase::OnCreate();
  // One handler serves the three buttons and tells them apart by the item it is passed; a button
  // whose handle is empty is skipped.
  for (const engine::Handle<UiItem>* button : {&_RotateBtn, &_DownloadBtn, &_BackBtn})
    if (UiItem* item = button->Get()) item->_OnClick.Add({this, &UiZoomAndPan::OnButton, "UiZoomAndPan::OnButton"});
}

void UiZoomAndPan::OnButton(UiItem* item) {
  if (!item) return;
  if (item == _RotateBtn.Get())
    OnClickRotate();
  else if (item == _DownloadBtn.Get())
    OnClickDownload();
  else if (item == _BackBtn.Get())
    Hide();
}

void UiZoomAndPan::OnStart() {
  UiBase::OnStart();
  if (UiItem* image = _Image.Get())
    if (engine::RawImage* raw = image->_RawImage.Get()) RawImageExtensions::SizeToParent(*raw);
}

void UiZoomAndPan::OnClickRotate() {
  // The angle adds up without wrapping: 90, 180, 270, then 360, which looks the same as 0.
  mCurrentRotation += 90;
  if (UiItem* image = _Image.Get())
    if (engine::Transform* t = engine::Transform::Of(image->gameObject())) t->SetLocalEulerAngles({0, 0, mCurrentRotation});
}

void UiZoomAndPan::OnClickDownload() {
  if (!_Url.empty() && mSigSaveFileToGallery) mSigSaveFileToGallery->Dispatch(_Url, true);
}

void CmdShowZoomAndPan::Execute() {
  // The load may answer after Execute has returned, and the callback holds a bare `this`, so the
  // command owns itself until then.
  mKeepAlive = shared_from_this();
  AssetLoading::ResourceManager::Load(
      std::string(kTemplatePath),
      AssetLoading::ResourceCallback(this, &CmdShowZoomAndPan::OnLoaded, "CmdShowZoomAndPan::OnLoaded"),
      AssetLoading::ResourceType::Object, {}, true);
}

void CmdShowZoomAndPan::OnLoaded(AssetLoading::ResourceEvent event, const std::string&,
                                 const AssetLoading::ContentObjectPtr& object, const std::any&) {
  // A progress report is not the answer, so the command must keep holding itself here.
  if (event == AssetLoading::ResourceEvent::PROGRESS) return;
  // Moving the pointer into a local ends the self-ownership, yet keeps the command alive through
  // the Release below.
  auto keep = std::move(mKeepAlive);
  if (event == AssetLoading::ResourceEvent::COMPLETE)
    if (auto shape = std::dynamic_pointer_cast<engine::Template>(object))
      if (engine::GameObject* made = shape->Instantiate()) {
        made->SetName("PfUiZoomAndPan");
        if (auto* viewer = made->GetComponentInChildren<UiZoomAndPan>(true)) {
          if (UiItem* image = viewer->_Image.Get()) image->SetTexture(*mTexture);
          viewer->_Url = *mUrl;
        }
      }
  Release();
}

}  // namespace VantrelGames
