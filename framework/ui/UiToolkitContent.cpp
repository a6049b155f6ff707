/*
 * Makes the UI toolkit usable from data: it registers widget types under the names templates use,
 * with the fields a template may fill, and hands the toolkit's managers the functions that fetch
 * their fonts, skins, texts, sounds and animation library. RegisterUiToolkitContent is the entry
 * and runs these steps in order. Field lists are composed with Join from shared screen, item and
 * list parts plus a type's own. The loaders are passed on as functions, while the audio settings
 * are read during registration itself. JSON goes first into plain records, whose enumeration
 * numbers are checked before they become toolkit types.
 */
#include "framework/ui/UiToolkitContent.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentObject.h"
#include "engine/content/Template.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/content/ResourceManager.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/FontManager.h"
#include "framework/ui/GameObjectStateController.h"
#include "framework/ui/PlayAudio.h"
#include "framework/ui/SetAnimatorParams.h"
#include "framework/ui/UITextureDownloader.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiAnimLibrary.h"
#include "framework/ui/UiCounter.h"
#include "framework/ui/DateTimePicker.h"
#include "framework/ui/TabGroup.h"
#include "framework/ui/UiDialogBox.h"
#include "framework/ui/UiDropDown.h"
#include "framework/ui/UiDropDownMenu.h"
#include "framework/ui/UiExpand.h"
#include "framework/ui/UiPagedMenu.h"
#include "framework/ui/UiRadialMenu.h"
#include "framework/ui/UiScrollSnap.h"
#include "framework/ui/AddTorqueOnTrigger.h"
#include "framework/ui/MotionComponents.h"
#include "framework/ui/SurfaceEffects.h"
#include "framework/ui/UiSpriteAnim.h"
#include "framework/ui/UiTextScroller.h"
#include "framework/ui/UiAudioPlayer.h"
#include "framework/ui/UiCanvasCamera.h"
#include "framework/ui/UiVisibilityChangeNotify.h"
#include "framework/ui/DestroyGameObject.h"
#include "framework/ui/UiSlidingController.h"
#include "framework/ui/UiEngineComponents.h"
#include "framework/ui/NotificationController.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiList.h"
#include "framework/ui/UiMenu.h"
#include "framework/ui/UiNotchHandler.h"
#include "framework/ui/UiNotification.h"
#include "framework/ui/UiProgressBar.h"
#include "framework/ui/UiSliderItem.h"
#include "framework/ui/UiTimer.h"
#include "framework/ui/UiToggleItem.h"
#include "framework/ui/GestureComponents.h"
#include "framework/ui/PGKeyboard.h"
#include "framework/ui/PGKeyboardKeys.h"
#include "framework/ui/SlotMachine.h"
#include "framework/ui/UiAssetBundleDownloader.h"
#include "framework/ui/UiFollow.h"
#include "framework/ui/UiInputItem.h"
#include "framework/ui/UiOrientationMock.h"
#include "framework/ui/UiZoomAndPan.h"
#include "framework/ui/VKeyboard.h"
#include "framework/ui/SpinWheel.h"
#include "framework/ui/TutorialManager.h"
#include "framework/ui/UiToolkitRecords.h"
#include "framework/ui/UiSkin.h"

// Names the two members of a key record, so that data can fill them by field name. C++ requires an
// explicit specialisation to be declared before the first use that would instantiate the general
// template, so both specialisations stand ahead of the registrations below.
template <>
struct engine::RecordType<VantrelGames::KeyMap> {
  static std::vector<FieldInfo> Fields() {
    using K = VantrelGames::KeyMap;
    return {Field<K>("keyCode", &K::keyCode), Field<K>("keyCharacter", &K::keyCharacter)};
  }
};
template <>
struct engine::RecordType<VantrelGames::VKeyboardMap> {
  static std::vector<FieldInfo> Fields() {
    using M = VantrelGames::VKeyboardMap;
    // The strings are the keys that stored data uses. A member may be renamed in C++ while its
    // string stays, but changing a string cuts off existing data that carries the old key.
    return {Field<M>("languageCode", &M::languageCode), Field<M>("keyMap", &M::keyMap)};
  }
};

namespace VantrelGames {
namespace {

using AssetLoading::ResourceManager;
using Audio::AudioController;
using Audio::AudioControllerSettings;

// The JSON forms of the settings tables.
struct FontRecord {
  std::string _Name;
  // Kept as a plain number, because the JSON may hold a value outside the Language enumeration;
  // LoadFonts checks the range before it casts.
  int32_t _Language = 0;
  std::string _Font;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("_Name", "_Name", &FontRecord::_Name),
                        Json::Field("_Language", "_Language", &FontRecord::_Language),
                        Json::Field("_Font", "_Font", &FontRecord::_Font));
  }
};
// The JSON root is an object with one array in it, so the array needs this wrapper to be parsed as
// a record.
struct FontTable {
  std::vector<FontRecord> _Fonts;
  static constexpr auto Fields() { return Json::Fields(Json::Field("_Fonts", "_Fonts", &FontTable::_Fonts)); }
};

struct ColorRecord {
  // A fresh record is opaque white; SkinRecord overrides this for its text colour, which starts as
  // opaque black (0, 0, 0, 1).
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("r", "r", &ColorRecord::r), Json::Field("g", "g", &ColorRecord::g),
                        Json::Field("b", "b", &ColorRecord::b), Json::Field("a", "a", &ColorRecord::a));
  }
  engine::Color ToColor() const { return {r, g, b, a}; }
};
struct SkinRecord {
  std::string _Name = "Default";
  ColorRecord _ImageColor;
  ColorRecord _TextColor{0, 0, 0, 1};
  std::string _Font;
  // A plain number like FontRecord's _Language: LoadSkins turns it into engine::FontStyle after a
  // range check.
  int32_t _FontStyle = 0;
  int32_t _FontSize = 14;
  static constexpr auto Fields() {
    using S = SkinRecord;
    return Json::Fields(Json::Field("_Name", "_Name", &S::_Name), Json::Field("_ImageColor", "_ImageColor", &S::_ImageColor),
                        Json::Field("_TextColor", "_TextColor", &S::_TextColor), Json::Field("_Font", "_Font", &S::_Font),
                        Json::Field("_FontStyle", "_FontStyle", &S::_FontStyle),
                        Json::Field("_FontSize", "_FontSize", &S::_FontSize));
  }
};
struct SkinTable {
  std::vector<SkinRecord> _Skins;
  static constexpr auto Fields() { return Json::Fields(Json::Field("_Skins", "_Skins", &SkinTable::_Skins)); }
};

// A JSON text of the built-in resources read as a record; none (logged) when missing or unreadable.
template <class Record>
std::optional<Record> ReadSettings(const std::string& name) {
  auto text = ResourceManager::LoadFromResources<engine::TextAsset>(name);
  // A text that is not found returns here without a log call in this function; the parse failure
  // below does log. Callers treat both the same way, as no settings at all.
  if (!text) return std::nullopt;
  // A new record carries its member initialisers into the parse, and a failed parse discards the
  // record, so a caller gets a parsed record or none, not a half-filled one.
  Record record;
  if (!ExtensionMethods::TryFromJson(text->text, record)) {
    VDebug::LogException("Settings asset " + name + " is not readable", Priority::High);
    return std::nullopt;
  }
  return record;
}

// FontManager's asset source. A null result means the table could not be read; a readable table
// without valid entries gives a manager with an empty _Fonts, so the two cases stay distinct.
std::shared_ptr<FontManager> LoadFonts() {
  auto table = ReadSettings<FontTable>("FontManager");
  if (!table) return nullptr;
  auto fonts = std::make_shared<FontManager>();
  for (const FontRecord& record : table->_Fonts) {
    // Valid languages lie strictly between None and End, and the test runs on the raw number,
    // before the cast. A record whose number equals either bound is logged and skipped while the
    // records after it are still taken, so one bad entry does not cost the rest of the table.
    if (record._Language <= int32_t(Language::None) || record._Language >= int32_t(Language::End)) {
      VDebug::LogException("FontManager: font " + record._Name + " has no known language (" +
                               std::to_string(record._Language) + ")",
                           Priority::High);
      continue;
    }
    fonts->_Fonts.push_back({record._Name, Language(record._Language), record._Font});
  }
  return fonts;
}

// Follows the same contract as LoadFonts: null for an unreadable table, otherwise the skins in the
// order of the records. No record is dropped here; an unknown font style is replaced and the rest
// of the skin is kept.
std::shared_ptr<UiSkinData> LoadSkins() {
  auto table = ReadSettings<SkinTable>("UiSkinData");
  if (!table) return nullptr;
  auto skins = std::make_shared<UiSkinData>();
  for (const SkinRecord& record : table->_Skins) {
    Skin skin;
    skin._Name = record._Name;
    skin._ImageColor = record._ImageColor.ToColor();
    skin._TextColor = record._TextColor.ToColor();
    skin._Font = record._Font;
    // Both ends are checked because the number comes from data: a _FontStyle of -1, or one above
    // BoldAndItalic, becomes Normal without a log entry, while 0 and BoldAndItalic itself pass.
    // The test relies on BoldAndItalic being the highest style, so a style added after it would
    // need this bound moved.
    skin._FontStyle = record._FontStyle >= 0 && record._FontStyle <= int32_t(engine::FontStyle::BoldAndItalic)
                          ? engine::FontStyle(record._FontStyle)
                          : engine::FontStyle::Normal;
    skin._FontSize = record._FontSize;
    // The skin is moved into the list, so it must not be read after this line.
    skins->_Skins.push_back(std::move(skin));
  }
  return skins;
}

// Gives nothing when the asset is not found, so an absent text and an empty one can be told apart.
// UiNotchHandler receives this function as its text source.
std::optional<std::string> BuiltinText(const std::string& name) {
  auto text = ResourceManager::LoadFromResources<engine::TextAsset>(name);
  if (!text) return std::nullopt;
  return text->text;
}

// Instantiates the template anew on each call and hands back a raw pointer, null when the template
// is not found. Nothing here remembers the object, so a caller that wants a single library has to
// hold on to the one it got.
engine::GameObject* MakeAnimLibrary() {
  auto library = ResourceManager::LoadFromResources<engine::Template>("AnimLib");
  return library ? library->Instantiate() : nullptr;
}

struct AudioSettingsRecord {
  // These initialisers apply to keys that the parse leaves alone. They are written separately from
  // AudioControllerSettings, so a change to a default there does not carry over to this record.
  std::string _SoundAssetBundleName = "sounds";
  std::string _PoolName = "AudioPool";
  int32_t _PoolSize = 50;
  static constexpr auto Fields() {
    using S = AudioSettingsRecord;
    return Json::Fields(Json::Field("_SoundAssetBundleName", "_SoundAssetBundleName", &S::_SoundAssetBundleName),
                        Json::Field("_PoolName", "_PoolName", &S::_PoolName),
                        Json::Field("_PoolSize", "_PoolSize", &S::_PoolSize));
  }
};

// The controller's settings asset, when the built-in resources hold one; the defaults otherwise.
void ApplyAudioSettings() {
  // Without a readable record the function returns before the assignment, so
  // AudioController::Settings() stays as it was.
  auto record = ReadSettings<AudioSettingsRecord>("AudioControllerSettings");
  if (!record) return;
  // A negative size is rejected, while 0 passes. The replacement comes from a freshly built
  // AudioControllerSettings, and the other two values are kept: a record with _PoolSize -5 logs
  // that number, then applies its own bundle and pool names with the default size.
  if (record->_PoolSize < 0) {
    VDebug::LogException("AudioControllerSettings: pool size " + std::to_string(record->_PoolSize) + " ignored",
                         Priority::High);
    record->_PoolSize = AudioControllerSettings{}._PoolSize;
  }
  // The braces fill the settings by position, so this order must follow the order in which the
  // settings type takes its values. The bundle and pool names are both strings, so swapping them
  // would still compile.
  AudioController::Settings() = {record->_SoundAssetBundleName, record->_PoolName, record->_PoolSize};
}

// The sound bundle through the content manager; its clips are decoded on first use and kept.
void LoadSoundBundle(const std::string& bundle, std::function<void(AudioController::ClipLookup)> done) {
  AudioController* controller = AudioController::Instance();
  // An empty lookup is how failure is reported, here and in the callback. In this case done runs
  // before the function returns, so a caller cannot count on the answer coming later.
  if (!controller) return done(nullptr);
  // The lambda takes done by value, because this function may have returned by the time the load
  // finishes.
  auto callback = AssetLoading::ResourceCallback::Bind(
      controller,
      [done](AssetLoading::ResourceEvent event, std::string, AssetLoading::ContentObjectPtr object, std::any) {
        // Progress reports are dropped so that done hears of the outcome alone. An event other
        // than COMPLETE, or an object that is not a ContentBundle, ends in the empty lookup; the
        // cast gives null for a null object too, so that needs no test of its own.
        if (event == AssetLoading::ResourceEvent::PROGRESS) return;
        auto sounds = std::dynamic_pointer_cast<engine::ContentBundle>(object);
        if (event != AssetLoading::ResourceEvent::COMPLETE || !sounds) return done(nullptr);
        // The cache sits behind a shared pointer for two reasons: copies of the lookup share one
        // map instead of decoding separately, and the lambda's call operator is const, so it could
        // not change a map captured by value. Capturing sounds keeps the bundle object alive for
        // as long as a copy of the lookup exists.
        auto decoded = std::make_shared<std::map<std::string, std::shared_ptr<engine::AudioClip>>>();
        done([sounds, decoded](const std::string& clipName) -> std::shared_ptr<engine::AudioClip> {
          // A stored null is a hit as well, so a name that failed once gives null again without
          // another pass over the bundle.
          if (auto known = decoded->find(clipName); known != decoded->end()) return known->second;
          std::shared_ptr<engine::AudioClip> clip;
          for (const std::string& asset : sounds->GetAllAssetNames()) {
            // An asset matches when its name is the clip name, a dot and an extension without
            // further dots; rfind from position 0 tests the start of the name alone. For the clip
            // "click", "click.wav" passes and "click2.wav" fails the prefix. "click.loop.wav"
            // passes the prefix, but the search from index 6 finds the dot at index 10, so it
            // belongs to the clip "click.loop" instead. The comparison is case-sensitive.
            if (asset.rfind(clipName + ".", 0) != 0 || asset.find('.', clipName.size() + 1) != std::string::npos) continue;
            if (auto bytes = sounds->LoadAsset<engine::BinaryAsset>(asset))
              clip = engine::AudioClip::Decode(clipName, bytes->bytes, engine::AudioType::Unknown);
            // The first matching name ends the search, even when its bytes could not be loaded or
            // decoded. With "click.ogg" and "click.wav" in one bundle, the one listed first is
            // used and the other is not tried.
            break;
          }
          (*decoded)[clipName] = clip;  // a missing clip is looked for once
          return clip;
        });
      },
      "UiToolkitContent::LoadSoundBundle");
  // The type asked for must stay ContentBundle, since the callback casts to that and treats
  // another kind of object as a failure. No clip is decoded at this stage; that waits for the
  // first lookup of its name.
  ResourceManager::Load(bundle, callback, AssetLoading::ResourceType::ContentBundle);
}

using Fields = std::vector<engine::FieldInfo>;

// Both lists are taken by value, so a braced list can be written straight into the call. The
// result keeps the entries of first ahead of those of more and does not look for repeated names,
// so it is up to the registrations not to list a key that a shared part already has.
Fields Join(Fields first, Fields more) {
  for (engine::FieldInfo& field : more) first.push_back(std::move(field));
  return first;
}

}  // namespace

// What every screen carries (UiBase).
Fields ScreenFields() { return ScreenFieldsOf<UiBase>(); }
// What every widget carries (UiItem).
Fields ItemFields() { return ItemFieldsOf<UiItem>(); }

// The part that belongs to the progress bar base, kept apart from _Bar, which UiProgressBar adds
// at its own registration. Like ScreenFields and ItemFields, it stands outside the unnamed
// namespaces and so has external linkage, which Join and the register helpers do not.
Fields ProgressBarFields() {
  return {engine::Field("_Progress", &UiProgressBarBase::_Progress),
          engine::Field("_ProgressStartSFX", &UiProgressBarBase::_ProgressStartSFX),
          engine::Field("_OnFullSFX", &UiProgressBarBase::_OnFullSFX),
          engine::Field("_OnEmptySFX", &UiProgressBarBase::_OnEmptySFX)};
}

namespace {

// Toggles and drop-downs.
void RegisterChoiceWidgets(engine::ComponentRegistry& registry) {
  // The string is the name a template gives for the component, and the list holds the members it
  // may set. The two groups are listed but the widget's three events are not, so a template cannot
  // fill those through this list.
  registry.Register<UiToggleItem>("UiToggleItem", Join(ItemFields(), {engine::Field("_OnGroup", &UiToggleItem::_OnGroup),
                                                                      engine::Field("_OffGroup", &UiToggleItem::_OffGroup)}));
  // An empty list still registers the type: a template can name it, with nothing to fill in.
  registry.Register<UiToggleEventInvoker>("UiToggleEventInvoker", {});
  // Takes its own three fields without ItemFields, unlike the toggle above, so the shared widget
  // fields are not part of this list. DateTimePickerItem is registered in the same way.
  registry.Register<UiDropDown>("UiDropDown", {engine::Field("_DefaultText", &UiDropDown::_DefaultText),
                                               engine::Field("_FitDropdownToContents", &UiDropDown::_FitDropdownToContents),
                                               engine::Field("_DropDown", &UiDropDown::_DropDown)});
  registry.Register<DateTimePickerItem>("DateTimePickerItem", {engine::Field("_Date", &DateTimePickerItem::_Date),
                                                               engine::Field("_Button", &DateTimePickerItem::_Button)});
  using P = DateTimePicker;
  // P is a local alias that keeps the member pointers short; the registered name stays the full
  // string. As a screen, the picker starts from ScreenFields and its own members follow.
  registry.Register<DateTimePicker>(
      "DateTimePicker",
      Join(ScreenFields(),
           {engine::Field("_Year", &P::_Year), engine::Field("_Month", &P::_Month),
            engine::Field("_SelectedDate", &P::_SelectedDate), engine::Field("_BtnOkay", &P::_BtnOkay),
            engine::Field("_AmPm", &P::_AmPm), engine::Field("_Grid", &P::_Grid),
            engine::Field("_DateTemplate", &P::_DateTemplate), engine::Field("_SelectedDateColor", &P::_SelectedDateColor),
            engine::Field("_Hours", &P::_Hours), engine::Field("_Minutes", &P::_Minutes),
            engine::Field("_BtnNextMonth", &P::_BtnNextMonth), engine::Field("_BtnPrevMonth", &P::_BtnPrevMonth),
            engine::Field("_BtnCancel", &P::_BtnCancel), engine::Field("_BtnHoursUp", &P::_BtnHoursUp),
            engine::Field("_BtnHoursDown", &P::_BtnHoursDown), engine::Field("_BtnMinutesUp", &P::_BtnMinutesUp),
            engine::Field("_BtnMinutesDown", &P::_BtnMinutesDown), engine::Field("_BtnMeridiem", &P::_BtnMeridiem)}));
  // Uses the same two keys as UiDropDown, but they point at this class's members, and the screen
  // fields come first. The two types share no list, so a field wanted in both has to be added to
  // both.
  registry.Register<UiDropDownMenu>("UiDropDownMenu", Join(ScreenFields(), {engine::Field("_DefaultText", &UiDropDownMenu::_DefaultText),
                                                                            engine::Field("_DropDown", &UiDropDownMenu::_DropDown)}));
}

// Accordions, tab order, radial menus and paging.
void RegisterArrangementWidgets(engine::ComponentRegistry& registry) {
  registry.Register<UiPageMarker>("UiPageMarker", ItemFields());
  using Drawer = UiSlidingController;
  // The keys carry the members' m prefix here, as they do in a few later types. Keys follow no
  // single naming style across the toolkit, so data has to copy the string as written.
  registry.Register<Drawer>("UiSlidingController",
                            {engine::Field("mTimeToLerp", &Drawer::mTimeToLerp), engine::Field("mSlideDirection", &Drawer::mSlideDirection),
                             engine::Field("mSlidingUi", &Drawer::mSlidingUi), engine::Field("mMovePanelDelta", &Drawer::mMovePanelDelta),
                             engine::Field("mCanUseDrag", &Drawer::mCanUseDrag),
                             engine::Field("mButtonToRotate", &Drawer::mButtonToRotate)});
  registry.Register<UiScrollSnap>("UiScrollSnap", {engine::Field("_SnapSpeed", &UiScrollSnap::_SnapSpeed),
                                                   engine::Field("_AutoScroll", &UiScrollSnap::_AutoScroll),
                                                   engine::Field("_AutoScrollInterval", &UiScrollSnap::_AutoScrollInterval)});
  // A list screen is composed in three layers: the screen part, the list part and its own fields.
  // ListFieldsOf is instantiated with the concrete class, whereas ScreenFields is built for UiBase
  // and reused as it is. The inner Join joins the two shared parts, and the outer one puts the
  // paging fields last.
  registry.Register<UiPagedMenu>("UiPagedMenu", Join(Join(ScreenFields(), ListFieldsOf<UiPagedMenu>()),
                                                     {engine::Field("_LeftBtn", &UiPagedMenu::_LeftBtn),
                                                      engine::Field("_RightBtn", &UiPagedMenu::_RightBtn),
                                                      engine::Field("_PageMarkerTemplate", &UiPagedMenu::_PageMarkerTemplate),
                                                      engine::Field("_PageMarkerGrid", &UiPagedMenu::_PageMarkerGrid)}));
  registry.Register<UiExpandItem>("UiExpandItem", Join(ItemFields(), {engine::Field("_ExpandBtn", &UiExpandItem::_ExpandBtn)}));
  // The accordion and its row type are separate registrations with different shared parts:
  // UiExpandItem has the item fields and its button, while this one has the screen and list
  // fields.
  registry.Register<UiExpand>("UiExpand", Join(Join(ScreenFields(), ListFieldsOf<UiExpand>()),
                                               {engine::Field("_ScrollRect", &UiExpand::_ScrollRect),
                                                engine::Field("_AllowMultiple", &UiExpand::_AllowMultiple),
                                                engine::Field("_ParentLayout", &UiExpand::_ParentLayout)}));
  registry.Register<TabGroupItem>("TabGroupItem", {engine::Field("_TabOrder", &TabGroupItem::_TabOrder)});
  registry.Register<TabGroup>("TabGroup", {engine::Field("_TabItems", &TabGroup::_TabItems)});
  // The two radial menus are distinct types configured by different fields: this one takes a
  // position offset and a radius, UiRadialMenu2 an angle offset. A template cannot switch from one
  // name to the other without changing its fields too.
  registry.Register<UiRadialMenu>("UiRadialMenu", Join(Join(ScreenFields(), ListFieldsOf<UiRadialMenu>()),
                                                       {engine::Field("_PositionOffset", &UiRadialMenu::_PositionOffset),
                                                        engine::Field("_Radius", &UiRadialMenu::_Radius)}));
  registry.Register<UiRadialMenu2>("UiRadialMenu2", Join(Join(ScreenFields(), ListFieldsOf<UiRadialMenu2>()),
                                                         {engine::Field("_AngleOffset", &UiRadialMenu2::_AngleOffset)}));
}

// Motion and effect components that templates put on nodes.
void RegisterMotionAndEffects(engine::ComponentRegistry& registry) {
  // The components in this function are registered with their own fields alone, without a screen
  // or item part, so none of them needs Join.
  registry.Register<ObFloat>("ObFloat", {engine::Field("_Speed", &ObFloat::_Speed), engine::Field("_Distance", &ObFloat::_Distance),
                                         engine::Field("_Relative", &ObFloat::_Relative), engine::Field("_Sync", &ObFloat::_Sync),
                                         engine::Field("_RandomDelay", &ObFloat::_RandomDelay)});
  registry.Register<ObLockRotation>("ObLockRotation", {engine::Field("_Parent", &ObLockRotation::_Parent)});
  registry.Register<ObRotate>("ObRotate", {engine::Field("_Speed", &ObRotate::_Speed)});
  registry.Register<ObjectRotator>("ObjectRotator", {engine::Field("_Sensitivity", &ObjectRotator::_Sensitivity),
                                                     engine::Field("_Target", &ObjectRotator::_Target)});
  registry.Register<UiRotate>("UiRotate", {engine::Field("_RotationStep", &UiRotate::_RotationStep), engine::Field("_Time", &UiRotate::_Time)});
  registry.Register<UiScrollUV>("UiScrollUV", {engine::Field("_Direction", &UiScrollUV::_Direction), engine::Field("_Image", &UiScrollUV::_Image),
                                               engine::Field("_Speed", &UiScrollUV::_Speed),
                                               engine::Field("_UseUnscaledTime", &UiScrollUV::_UseUnscaledTime),
                                               engine::Field("_PropertyName", &UiScrollUV::_PropertyName)});
  registry.Register<UiShinyEffect>("UiShinyEffect", {engine::Field("_Container", &UiShinyEffect::_Container),
                                                     engine::Field("_Speed", &UiShinyEffect::_Speed),
                                                     engine::Field("_ScrollDirection", &UiShinyEffect::_ScrollDirection)});
  using Anim = UiSpriteAnim;
  registry.Register<Anim>("UiSpriteAnim", {engine::Field("_SpriteSheetName", &Anim::_SpriteSheetName), engine::Field("_StartFrame", &Anim::_StartFrame),
                                           engine::Field("_FrameRate", &Anim::_FrameRate), engine::Field("_Loop", &Anim::_Loop),
                                           engine::Field("_PlayOnAwake", &Anim::_PlayOnAwake),
                                           engine::Field("_IgnoreTimeScale", &Anim::_IgnoreTimeScale), engine::Field("_Speed", &Anim::_Speed)});
  using Switcher = UiSpriteSwitcher;
  // The key here is _PlayonAwake, with a small o, while UiSpriteAnim above uses _PlayOnAwake. The
  // two strings differ, so data must use the spelling of the type it configures.
  registry.Register<Switcher>("UiSpriteSwitcher", {engine::Field("_TargetImage", &Switcher::_TargetImage),
                                                   engine::Field("_CanShuffle", &Switcher::_CanShuffle),
                                                   engine::Field("_FrameRate", &Switcher::_FrameRate),
                                                   engine::Field("_PlayonAwake", &Switcher::_PlayonAwake),
                                                   engine::Field("_IgnoreTimeScale", &Switcher::_IgnoreTimeScale)});
  using Marquee = UiTextScroller;
  registry.Register<Marquee>("UiTextScroller", {engine::Field("_TextItem", &Marquee::_TextItem), engine::Field("_Parent", &Marquee::_Parent),
                                                engine::Field("_Speed", &Marquee::_Speed), engine::Field("_Offset", &Marquee::_Offset),
                                                engine::Field("_StartDelay", &Marquee::_StartDelay)});
  registry.Register<ReplaceMaterial>("ReplaceMaterial", {engine::Field("_Delay", &ReplaceMaterial::_Delay),
                                                         engine::Field("_Recursive", &ReplaceMaterial::_Recursive)});
  using SpinWheel::AddTorqueOnTrigger;
  // The string leaves out the SpinWheel namespace. Registered names form one flat set, so two
  // types with the same name in different namespaces would need different strings.
  registry.Register<AddTorqueOnTrigger>("AddTorqueOnTrigger", {engine::Field("_AudioVars", &AddTorqueOnTrigger::_AudioVars),
                                                               engine::Field("_Torque", &AddTorqueOnTrigger::_Torque)});
  using Relay = TriggerAnimEvent;
  // Relay is just a local alias; the registered name remains TriggerAnimEvent, so renaming the
  // alias affects no template.
  registry.Register<Relay>("TriggerAnimEvent", {engine::Field("_EventListeners", &Relay::_EventListeners),
                                                engine::Field("_DisableAnimator", &Relay::_DisableAnimator),
                                                engine::Field("_DisableGameObject", &Relay::_DisableGameObject),
                                                engine::Field("_EnableAnimatorOnDisable", &Relay::_EnableAnimatorOnDisable),
                                                engine::Field("_Mode", &Relay::_Mode), engine::Field("_WaitTime", &Relay::_WaitTime)});
  registry.Register<AnimatorController>("AnimatorController", {engine::Field("_TimeRange", &AnimatorController::_TimeRange),
                                                               engine::Field("_StartEnabled", &AnimatorController::_StartEnabled)});
}

// The on-screen keyboards, input helpers, gestures, the picture viewer and the bundle downloader.
void RegisterKeyboardsAndInputs(engine::ComponentRegistry& registry) {
  // The records behind the keyboard's layout data, KeyMap and VKeyboardMap, have their field lists
  // in the RecordType specialisations at the top. A member added to one of those records must be
  // added there before data can fill it.
  registry.Register<VKeyboard>(
      "VKeyboard", {engine::Field("animationTime", &VKeyboard::animationTime), engine::Field("panel", &VKeyboard::panel),
                    engine::Field("canvasGroup", &VKeyboard::canvasGroup),
                    engine::Field("keyboardMap", &VKeyboard::keyboardMap),
                    engine::Field("keyboardOrientation", &VKeyboard::keyboardOrientation)});
  registry.Register<VKeyboardKey>(
      "VKeyboardKey", {engine::Field("keyMap", &VKeyboardKey::keyMap), engine::Field("keyText", &VKeyboardKey::keyText),
                       engine::Field("keyObject", &VKeyboardKey::keyObject), engine::Field("capsLock", &VKeyboardKey::capsLock),
                       engine::Field("keyButton", &VKeyboardKey::keyButton),
                       engine::Field("keyMapIndex", &VKeyboardKey::keyMapIndex)});
  registry.Register<VKeyboardInputField>(
      "VKeyboardInputField", {engine::Field("assetBundlePath", &VKeyboardInputField::assetBundlePath),
                              engine::Field("currentInputField", &VKeyboardInputField::currentInputField)});
  registry.Register<VKeyboardFocusController>("VKeyboardFocusController",
                                              {engine::Field("hideKeyboard", &VKeyboardFocusController::hideKeyboard)});
  // The last three fields name the class explicitly. For an inherited member, the expression
  // &VInputField::lineType has the type of a pointer to a member of the base that declares it, and
  // deduction would pick that base; the template argument makes the field belong to VInputField.
  // _ID is left to deduction.
  registry.Register<VInputField>("VInputField", {engine::Field("_ID", &VInputField::_ID),
                                                 engine::Field<VInputField>("lineType", &VInputField::lineType),
                                                 engine::Field<VInputField>("contentType", &VInputField::contentType),
                                                 engine::Field<VInputField>("characterLimit", &VInputField::characterLimit)});

  // Composed as a list screen, unlike VKeyboard above, which lists just its own five fields. The
  // two keyboards also have separate key and input field types, so a field added for one does not
  // appear in the other.
  registry.Register<PGKeyboard>("PGKeyboard", Join(Join(ScreenFields(), ListFieldsOf<PGKeyboard>()),
                                                   {engine::Field("mKeyboardPanel", &PGKeyboard::mKeyboardPanel)}));
  // Names the class explicitly for the same reason as VInputField: deduction on an inherited
  // member would yield the base.
  registry.Register<PGInputField>("PGInputField", {engine::Field<PGInputField>("lineType", &PGInputField::lineType),
                                                   engine::Field<PGInputField>("contentType", &PGInputField::contentType),
                                                   engine::Field<PGInputField>("characterLimit", &PGInputField::characterLimit)});
  registry.Register<UiPGInputFieldItem>(
      "UiPGInputFieldItem", Join(ItemFields(), {engine::Field("_keyboardType", &UiPGInputFieldItem::_keyboardType),
                                                engine::Field("_keyboardpos", &UiPGInputFieldItem::_keyboardpos),
                                                engine::Field("UseDeviceKeyboard", &UiPGInputFieldItem::UseDeviceKeyboard)}));
  // Key types that add no fields still get their own registration, because the template argument
  // ties the name to the concrete class; equal field lists do not make the types interchangeable.
  // ShiftKey and NumSpecialCharHolder are the ones here that add members after the item fields.
  registry.Register<Key>("Key", ItemFields());
  registry.Register<MagicCharKey>("MagicCharKey", ItemFields());
  registry.Register<SpecialKey>("SpecialKey", ItemFields());
  registry.Register<ShiftKey>("ShiftKey", Join(ItemFields(), {engine::Field("mText", &ShiftKey::mText),
                                                             engine::Field("mImage", &ShiftKey::mImage)}));
  registry.Register<NumKey>("NumKey", ItemFields());
  registry.Register<NumSpecialCharHolder>(
      "NumSpecialCharHolder", Join(ItemFields(), {engine::Field("AlphabetContainer", &NumSpecialCharHolder::AlphabetContainer),
                                                  engine::Field("NumContainer", &NumSpecialCharHolder::NumContainer),
                                                  engine::Field("SpecialCharContainer",
                                                                &NumSpecialCharHolder::SpecialCharContainer)}));
  registry.Register<DoneKey>("DoneKey", ItemFields());

  registry.Register<UiInputItem>(
      "UiInputItem", {engine::Field("_IsRequiredField", &UiInputItem::_IsRequiredField),
                      engine::Field("_LinkedButton", &UiInputItem::_LinkedButton),
                      engine::Field("_MinLength", &UiInputItem::_MinLength), engine::Field("_ErrorText", &UiInputItem::_ErrorText)});
  // These four list no settings. One that gains a configurable member needs it listed here before
  // a template can set it.
  registry.Register<UiDragEvents>("UiDragEvents", {});
  registry.Register<DragThresholdUtil>("DragThresholdUtil", {});
  registry.Register<DoubleClickEvent>("DoubleClickEvent", {});
  registry.Register<EnterKeyEvent>("EnterKeyEvent", {});
  registry.Register<PinchZoom>(
      "PinchZoom", {engine::Field("_PerspectiveZoomSpeedTouch", &PinchZoom::_PerspectiveZoomSpeedTouch),
                    engine::Field("_PerspectiveZoomSpeedMouse", &PinchZoom::_PerspectiveZoomSpeedMouse),
                    engine::Field("_OrthoZoomSpeed", &PinchZoom::_OrthoZoomSpeed), engine::Field("_Camera", &PinchZoom::_Camera)});
  registry.Register<UiFollow>("UiFollow", {engine::Field("_Target", &UiFollow::_Target), engine::Field("_Side", &UiFollow::_Side)});
  registry.Register<UiOrientationMock>("UiOrientationMock", {});
  registry.Register<UiZoomAndPan>("UiZoomAndPan", Join(ScreenFields(), {engine::Field("_Image", &UiZoomAndPan::_Image),
                                                                         engine::Field("_Url", &UiZoomAndPan::_Url),
                                                                         engine::Field("_RotateBtn", &UiZoomAndPan::_RotateBtn),
                                                                         engine::Field("_DownloadBtn", &UiZoomAndPan::_DownloadBtn)}));
  registry.Register<UiAssetBundleDownloader>(
      "UiAssetBundleDownloader", {engine::Field("_ProgressBar", &UiAssetBundleDownloader::_ProgressBar),
                                  engine::Field("_TickMark", &UiAssetBundleDownloader::_TickMark),
                                  engine::Field("_Arrow", &UiAssetBundleDownloader::_Arrow),
                                  engine::Field("_HideDelay", &UiAssetBundleDownloader::_HideDelay),
                                  engine::Field("_UnloadBundles", &UiAssetBundleDownloader::_UnloadBundles)});
}

void RegisterComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // UiMenu serves as the marker for the whole set: on a first call it is not found and everything
  // below is registered, on a second call the function returns at once. The marker is itself
  // registered further down, so renaming it, or registering it somewhere else beforehand, would
  // break this test: the set would be registered twice or not at all.
  if (registry.Find("UiMenu")) return;
  // The helpers hold no check of their own and rely on the guard above, so they must be called
  // from behind it.
  RegisterChoiceWidgets(registry);
  RegisterArrangementWidgets(registry);
  RegisterMotionAndEffects(registry);
  registry.Register<UiMenu>("UiMenu", Join(ScreenFields(), ListFieldsOf<UiMenu>()));
  // Has the list part without the screen part, whereas UiMenu above has both: a type can hold a
  // list without carrying the fields of a screen.
  registry.Register<UiContainer>("UiContainer", ListFieldsOf<UiContainer>());
  registry.Register<UiItem>("UiItem", ItemFields());

  using UI::Animations::UiAnim;
  // The animation types live in the UI::Animations namespace but are registered by their short
  // names. UiAnim and UiAnimSequencer both use the key _Anims, bound to different members; a key
  // belongs to its type's list, so such repeats across types do not clash.
  registry.Register<UiAnim>("UiAnim", {engine::Field("_DefaultAnim", &UiAnim::_DefaultAnim),
                                       engine::Field("_PlayOnAwake", &UiAnim::_PlayOnAwake),
                                       engine::Field("_Anims", &UiAnim::_Anims)});
  using UI::Animations::UiAnimSequencer;
  registry.Register<UiAnimSequencer>(
      "UiAnimSequencer",
      {engine::Field("_SequenceDelay", &UiAnimSequencer::_SequenceDelay),
       engine::Field("_AnimName", &UiAnimSequencer::_AnimName), engine::Field("_EventType", &UiAnimSequencer::_EventType),
       engine::Field("_Anims", &UiAnimSequencer::_Anims)});
  using UI::Animations::UiAnimLoopDelay;
  registry.Register<UiAnimLoopDelay>(
      "UiAnimLoopDelay",
      {engine::Field("_UiAnim", &UiAnimLoopDelay::_UiAnim), engine::Field("_LoopDelay", &UiAnimLoopDelay::_LoopDelay),
       engine::Field("_IsInitialDelayRequired", &UiAnimLoopDelay::_IsInitialDelayRequired),
       engine::Field("_InitialDelay", &UiAnimLoopDelay::_InitialDelay),
       engine::Field("_AnimName", &UiAnimLoopDelay::_AnimName)});
  // The component holds a skin name and its override fields. The table of skins is not part of the
  // template; LoadSkins builds it from the built-in resources for UiSkinData.
  registry.Register<UiSkinHandler>(
      "UiSkinHandler",
      {engine::Field("_SkinName", &UiSkinHandler::_SkinName), engine::Field("_OverrideFont", &UiSkinHandler::_OverrideFont),
       engine::Field("_OverrideFontColor", &UiSkinHandler::_OverrideFontColor),
       engine::Field("_OverrideFontSize", &UiSkinHandler::_OverrideFontSize),
       engine::Field("_OverrideFontStyle", &UiSkinHandler::_OverrideFontStyle)});
  // Just _Id comes from the template. The handler's text and the device model reach it through the
  // two sources set in RegisterUiToolkitContent.
  registry.Register<UiNotchHandler>("UiNotchHandler", {engine::Field("_Id", &UiNotchHandler::_Id)});
  registry.Register<GameObjectStateController>("GameObjectStateController",
                                               {engine::Field("_StateData", &GameObjectStateController::_StateData)});
  registry.Register<Audio::PlayAudio>(
      "PlayAudio", {engine::Field("_Audio", &Audio::PlayAudio::_Audio), engine::Field("_Trigger", &Audio::PlayAudio::_Trigger)});
  registry.Register<UITextureDownloader>("UITextureDownloader", {engine::Field("_URL", &UITextureDownloader::_URL)});
  registry.Register<UiVisibilityChangeNotify>("UiVisibilityChangeNotify",
                                              {engine::Field("_ScrollRect", &UiVisibilityChangeNotify::_ScrollRect)});
  using Masked = UiVisibilityChangeNotifyMasked;
  // The masked variant lists a scroll direction and a masked rectangle, and not the _ScrollRect of
  // the type above, so the two names need different fields in a template.
  registry.Register<Masked>("UiVisibilityChangeNotifyMasked", {engine::Field("_ScrollDirection", &Masked::_ScrollDirection),
                                                               engine::Field("_MaskedRectTransform", &Masked::_MaskedRectTransform)});
  registry.Register<UiCanvasCamera>("UiCanvasCamera", {});
  registry.Register<UiAttachCamera>("UiAttachCamera", {engine::Field("_Camera", &UiAttachCamera::_Camera)});
  registry.Register<DestroyGameObject>("DestroyGameObject", {});
  registry.Register<UiSeekBarEvents>("UiSeekBarEvents", {});
  registry.Register<UiAudioPlayer>(
      "UiAudioPlayer",
      Join(ScreenFields(), {engine::Field("_PlayBtn", &UiAudioPlayer::_PlayBtn), engine::Field("_PauseBtn", &UiAudioPlayer::_PauseBtn),
                            engine::Field("_TotalTime", &UiAudioPlayer::_TotalTime),
                            engine::Field("_CurrentTime", &UiAudioPlayer::_CurrentTime),
                            engine::Field("_DownloadProgressBar", &UiAudioPlayer::_DownloadProgressBar),
                            engine::Field("_Slider", &UiAudioPlayer::_Slider)}));

  // mBtnOk and mBtnOkay are two separate members with separate keys, so filling one does not fill
  // the other. Merging them would cut off templates that use the dropped key.
  registry.Register<UiDialogBox>(
      "UiDialogBox",
      Join(ScreenFields(),
           {engine::Field("mBtnClose", &UiDialogBox::mBtnClose), engine::Field("mBtnYes", &UiDialogBox::mBtnYes),
            engine::Field("mBtnNo", &UiDialogBox::mBtnNo), engine::Field("_AutoHide", &UiDialogBox::_AutoHide),
            engine::Field("mBtnOk", &UiDialogBox::mBtnOk), engine::Field("mBtnOkay", &UiDialogBox::mBtnOkay),
            engine::Field("mBtnCancel", &UiDialogBox::mBtnCancel),
            engine::Field("mTxtMessage", &UiDialogBox::mTxtMessage),
            engine::Field("mTxtHeader", &UiDialogBox::mTxtHeader),
            engine::Field("_WarningMessage", &UiDialogBox::_WarningMessage),
            engine::Field("_ErrorMessage", &UiDialogBox::_ErrorMessage),
            engine::Field("_InfoMessage", &UiDialogBox::_InfoMessage)}));
  // The key is mColorPallete, spelled like the member, and BlockPanel has no prefix at all.
  // Correcting either string alone would stop existing data from matching it.
  registry.Register<UiNotification>(
      "UiNotification", Join(ScreenFields(), {engine::Field("mHoldTime", &UiNotification::mHoldTime),
                                              engine::Field("mNotificationUI", &UiNotification::mNotificationUI),
                                              engine::Field("BlockPanel", &UiNotification::BlockPanel),
                                              engine::Field("mColorPallete", &UiNotification::mColorPallete)}));
  registry.Register<NotificationController>("NotificationController", {});
  using Tutorials::TutorialManager;
  registry.Register<TutorialManager>(
      "TutorialManager",
      Join(ScreenFields(),
           {engine::Field("_MaskedUI", &TutorialManager::_MaskedUI),
            engine::Field("_SquareClickableArea", &TutorialManager::_SquareClickableArea),
            engine::Field("_CircularClickableArea", &TutorialManager::_CircularClickableArea),
            engine::Field("_MaskedSquareClickableArea", &TutorialManager::_MaskedSquareClickableArea),
            engine::Field("_ArrowLeftRight", &TutorialManager::_ArrowLeftRight),
            engine::Field("_ArrowUpDown", &TutorialManager::_ArrowUpDown), engine::Field("_Message", &TutorialManager::_Message),
            engine::Field("_SkipBtn", &TutorialManager::_SkipBtn),
            engine::Field("_HandAnimation", &TutorialManager::_HandAnimation),
            engine::Field("_DefaultMaskColor", &TutorialManager::_DefaultMaskColor),
            engine::Field("_TopCanvas", &TutorialManager::_TopCanvas),
            engine::Field("_PointAnimName", &TutorialManager::_PointAnimName),
            engine::Field("_BundleName", &TutorialManager::_BundleName)}));
  using SpinWheel::SpinWheelBehaviour;
  registry.Register<SpinWheelBehaviour>("SpinWheelBehaviour",
                                        {engine::Field("_RotationTime", &SpinWheelBehaviour::_RotationTime),
                                         engine::Field("_NumOfSpokes", &SpinWheelBehaviour::_NumOfSpokes)});
  registry.Register<SpinWheel::Spoke>("Spoke", {engine::Field("Amount", &SpinWheel::Spoke::Amount)});
  using SlotMachine::UiReelBehaviour;
  using SlotMachine::UiSlotBehaviour;
  using SlotMachine::UiSlotMachine;
  // The slot types use different shared parts: the machine and the reel are both list screens,
  // while UiSlotBehaviour starts from the item fields. The machine adds its spin settings; the
  // reel has no fields beyond the shared ones.
  registry.Register<UiSlotMachine>(
      "UiSlotMachine", Join(Join(ScreenFields(), ListFieldsOf<UiSlotMachine>()),
                            {engine::Field("_SpinTime", &UiSlotMachine::_SpinTime),
                             engine::Field("_TimeOffset", &UiSlotMachine::_TimeOffset),
                             engine::Field("_SpaceBetweenTwoSymbolsInSameReel",
                                           &UiSlotMachine::_SpaceBetweenTwoSymbolsInSameReel),
                             engine::Field("_SpritesPerReel", &UiSlotMachine::_SpritesPerReel)}));
  registry.Register<UiReelBehaviour>("UiReelBehaviour", Join(ScreenFields(), ListFieldsOf<UiReelBehaviour>()));
  // _AnimationCurve goes through ToolkitRecords::CurveField instead of engine::Field, with the
  // class given explicitly. Its result stands in the same braced list as the others, so it has to
  // yield a field entry of the same kind.
  registry.Register<UiSlotBehaviour>(
      "UiSlotBehaviour", Join(ItemFields(), {engine::Field("_UiReelBehaviour", &UiSlotBehaviour::_UiReelBehaviour),
                                             engine::Field("_HasSpringEffect", &UiSlotBehaviour::_HasSpringEffect),
                                             engine::Field("_SpringEffectDistance", &UiSlotBehaviour::_SpringEffectDistance),
                                             engine::Field("_SpringEffectDuration", &UiSlotBehaviour::_SpringEffectDuration),
                                             engine::Field("_SpringEffectSpeed", &UiSlotBehaviour::_SpringEffectSpeed),
                                             ToolkitRecords::CurveField<UiSlotBehaviour>(
                                                 "_AnimationCurve", &UiSlotBehaviour::_AnimationCurve)}));
  // Called apart from the other three helpers, but still behind the guard, so it too runs once.
  // Its types share no name with the ones registered in this function.
  RegisterKeyboardsAndInputs(registry);
  registry.Register<Tutorials::TutorialHandEvents>("TutorialHandEvents",
                                                   {engine::Field("_Manager", &Tutorials::TutorialHandEvents::_Manager)});

  registry.Register<UiTimer>(
      "UiTimer", {engine::Field("_TextItem", &UiTimer::_TextItem), engine::Field("_TimeFormat", &UiTimer::_TimeFormat),
                  engine::Field("_DefaultColor", &UiTimer::_DefaultColor),
                  engine::Field("_WarningColor", &UiTimer::_WarningColor),
                  engine::Field("_WarningTime", &UiTimer::_WarningTime),
                  engine::Field("_WarningSFX", &UiTimer::_WarningSFX)});
  registry.Register<UiIntCounter>("UiIntCounter", {engine::Field("_TextItem", &UiIntCounter::_TextItem)});
  // Adds the number of decimal places to what UiIntCounter has; the common _TextItem is listed in
  // both, since the counters share no field list.
  registry.Register<UiFloatCounter>("UiFloatCounter", {engine::Field("_TextItem", &UiFloatCounter::_TextItem),
                                                       engine::Field("_NoOfDecimalPlaces", &UiFloatCounter::_NoOfDecimalPlaces)});
  // Three layers again: the item fields, the part from ProgressBarFields, then _Bar. Another kind
  // of bar could reuse the first two and add its own fields last.
  registry.Register<UiProgressBar>(
      "UiProgressBar", Join(Join(ItemFields(), ProgressBarFields()), {engine::Field("_Bar", &UiProgressBar::_Bar)}));
  registry.Register<UiSliderItem>(
      "UiSliderItem",
      Join(ItemFields(), {engine::Field("_MinText", &UiSliderItem::_MinText),
                          engine::Field("_MaxText", &UiSliderItem::_MaxText),
                          engine::Field("_ValueText", &UiSliderItem::_ValueText),
                          engine::Field("_NeedToUpdateValueTextPosition", &UiSliderItem::_NeedToUpdateValueTextPosition),
                          engine::Field("_Slider", &UiSliderItem::_Slider)}));

  // Both animator setters have these five fields, so one generic lambda lists them for either. The
  // parameter exists for its type alone: remove_pointer_t turns SetAnimatorBoolValue* into the
  // class, and the pointer is not dereferenced, which is why the calls below may pass a null one.
  const auto animatorSetterFields = [](auto* setter) {
    using Setter = std::remove_pointer_t<decltype(setter)>;
    return Fields{engine::Field("_Name", &Setter::_Name), engine::Field("_Delay", &Setter::_Delay),
                  engine::Field("_EventType", &Setter::_EventType), engine::Field("_Audio", &Setter::_Audio),
                  engine::Field("_MaxCount", &Setter::_MaxCount)};
  };
  using AnimatorUtils::SetAnimatorBoolValue;
  using AnimatorUtils::SetAnimatorTrigger;
  // Here Setter is SetAnimatorBoolValue, so the result is the five shared fields followed by
  // _Value, six in all. The trigger below uses the five as they are.
  registry.Register<SetAnimatorBoolValue>(
      "SetAnimatorBoolValue",
      Join(animatorSetterFields(static_cast<SetAnimatorBoolValue*>(nullptr)), {engine::Field("_Value", &SetAnimatorBoolValue::_Value)}));
  registry.Register<SetAnimatorTrigger>("SetAnimatorTrigger", animatorSetterFields(static_cast<SetAnimatorTrigger*>(nullptr)));
}

}  // namespace

// Must run before a template that names these components is loaded, and once the built-in
// resources can be read, because ApplyAudioSettings reads them at once. A second call skips the
// toolkit components through the guard in RegisterComponents, but it sets the sources again and
// reapplies the audio settings from the record, overwriting changes made to them in between.
void RegisterUiToolkitContent() {
  RegisterEngineUiComponents();
  RegisterComponents();
  // Gives ListRows its way to copy an object under a parent. The lambda captures nothing, so it
  // depends on no object that could be destroyed before it is called.
  ListRows::SetObjectCopier([](const engine::GameObject& source, engine::GameObject* parent) {
    return engine::CopyObject(source, parent);
  });
  // Hands over the function's address without calling it, so no font or skin table is read at this
  // point. LoadFonts and LoadSkins have internal linkage, and these pointers are how code outside
  // reaches them.
  FontManager::SetAssetSource(&LoadFonts);
  UiSkinData::SetAssetSource(&LoadSkins);
  UiNotchHandler::SetTextSource(&BuiltinText);
  // The model is asked for when the source is called, not captured at registration.
  UiNotchHandler::SetModelSource([] { return engine::DeviceInfo::deviceModel(); });
  UI::Animations::UiAnimLibrary::SetTemplateSource(&MakeAnimLibrary);
  // LoadSoundBundle fetches the controller instance when it is called, so no controller needs to
  // exist yet.
  AudioController::SetBundleLoader(&LoadSoundBundle);
  // Runs in place, unlike the sources above, and writes the settings through a static accessor, so
  // it does not need a controller instance either.
  ApplyAudioSettings();
}

}  // namespace VantrelGames
