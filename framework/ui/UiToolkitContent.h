#pragma once
// Connects the UI toolkit to the content layer, once at start-up and before any content loads:
// registers the toolkit's components with their serialised fields (so templates can carry screens
// and widgets), and points every content seam of the toolkit at the content manager and the
// engine's object copy:
//   - rows of lists are copied with engine::CopyObject (references inside a row point into the copy),
//   - the "FontManager" and "UiSkinData" tables and the "notch_device_config_<platform>" text are
//     JSON texts of the built-in resources,
//   - the keyframe library is the built-in "AnimLib" template,
//   - the audio controller takes its settings from the built-in "AudioControllerSettings" asset
//     when there is one,
//   - the sound bundle is loaded by the content manager, its clips decoded on first use,
//   - the device model for cut-outs is the engine's.
// Calling it again changes nothing. Main thread only.
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiToolkitRecords.h"

namespace VantrelGames {

void RegisterUiToolkitContent();

// The serialised fields every screen (UiBase) and every widget (UiItem) carries, declared for the
// type T that derives from it: a screen or widget of a later layer registers them with its own.
template <class T>
std::vector<engine::FieldInfo> ScreenFieldsOf() {
  return {engine::Field<T>("_BackBtn", &UiBase::_BackBtn),
          engine::Field<T>("_Panel", &UiBase::_Panel),
          engine::Field<T>("_CloseSFX", &UiBase::_CloseSFX),
          engine::Field<T>("_OpenSFX", &UiBase::_OpenSFX),
          engine::Field<T>("_DestroyOnHide", &UiBase::_DestroyOnHide),
          engine::Field<T>("_CanSetExclusive", &UiBase::_CanSetExclusive),
          engine::Field<T>("_PushOnTop", &UiBase::_PushOnTop),
          engine::Field<T>("_InAnimation", &UiBase::_InAnimation),
          engine::Field<T>("_OutAnimation", &UiBase::_OutAnimation)};
}

template <class T>
std::vector<engine::FieldInfo> ItemFieldsOf() {
  return {engine::Field<T>("_ObjStatesArray", &UiItem::_ObjStatesArray),
          engine::Field<T>("_Visible", &UiItem::_Visible),
          engine::Field<T>("_UpdateFont", &UiItem::_UpdateFont),
          engine::Field<T>("_UnloadTexture", &UiItem::_UnloadTexture),
          engine::Field<T>("_TextItem", &UiItem::_TextItem),
          engine::Field<T>("_Image", &UiItem::_Image),
          engine::Field<T>("_RawImage", &UiItem::_RawImage),
          engine::Field<T>("_IsTextureEncrypted", &UiItem::_IsTextureEncrypted),
          engine::Field<T>("_ResizeToFitImage", &UiItem::_ResizeToFitImage),
          engine::Field<T>("_InvokeDelay", &UiItem::_InvokeDelay),
          engine::Field<T>("_ClickSound", &UiItem::_ClickSound),
          engine::Field<T>("_UiAnim", &UiItem::_UiAnim),
          engine::Field<T>("_Button", &UiItem::_Button),
          engine::Field<T>("_ID", &UiItem::_ID),
          engine::Field<T>("_IsEllipsis", &UiItem::_IsEllipsis)};
}

// The serialised fields every list screen (a UiList) carries, declared for the type T that has them.
template <class T>
std::vector<engine::FieldInfo> ListFieldsOf() {
  return {engine::Field<T>("_Template", &T::_Template), engine::Field<T>("_Grid", &T::_Grid),
          engine::Field<T>("_BindingData", &T::_BindingData),
          engine::Field<T>("_AutoControlSrcolling", &T::_AutoControlSrcolling)};
}

// The serialised fields of the toolkit's bases, for the registration of components derived from
// them: every screen's (UiBase), every widget's (UiItem) and every progress bar's.
std::vector<engine::FieldInfo> ScreenFields();
std::vector<engine::FieldInfo> ItemFields();
std::vector<engine::FieldInfo> ProgressBarFields();

}  // namespace VantrelGames
