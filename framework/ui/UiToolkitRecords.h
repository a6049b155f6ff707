#pragma once
// The toolkit's records as content: the serialised fields of each record type that screen and
// widget templates carry, declared once for loading, copying and field listing (see
// engine/content/ComponentRegistry.h). In template JSON:
//
//   sound            {"_SoundName": "ButtonTap", "_Category": 2, "_Volume": 0.8}
//   binding          {"_Name": "_Title", "_Type": 3, "_Item": {"ref": "title"}}
//   object state     {"_ObjectState": 1, "_GameObject": {"ref": "icon"}, "_TriggerState": 4}
//   switched nodes   {"stateType": 1, "_Objects": [{"ref": "glow"}, {"ref": "badge"}]}
//   banner layout    {"mNotificationtypeContainer": {"ref": "layout"}, "mButton": {"ref": "ok"}}
//   animation        {"_Name": "In", "_Category": 1, "_Mode": 1,
//                     "_ScaleData": {"_Duration": 0.25, "_Keys": [{"x": 0, "y": 0, "z": 1}, {"x": 1, "y": 1, "z": 1}]},
//                     "_ColorData": {"_Duration": 0.25, "_Keys": [{"a": 0}, {"a": 1}]}}
//
// A track's easing is "_Curve": a list of keys {"time", "value", "inTangent", "outTangent"}; left
// out, the track eases in a straight line. A reel's speed curve ("_AnimationCurve") is written the
// same way.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/data/ValueRange.h"
#include "framework/ui/AnimatorRelays.h"
#include "framework/ui/AudioVars.h"
#include "framework/ui/GameObjectStateController.h"
#include "framework/ui/UiAnimBase.h"
#include "framework/ui/UiAnimData.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiList.h"
#include "framework/ui/UiNotification.h"

template <>
struct engine::RecordType<engine::Keyframe> {
  static std::vector<FieldInfo> Fields() {
    using K = engine::Keyframe;
    return {Field<K>("time", &K::time), Field<K>("value", &K::value), Field<K>("inTangent", &K::inTangent),
            Field<K>("outTangent", &K::outTangent)};
  }
};

namespace VantrelGames::ToolkitRecords {

// A curve field of `Owner` (a track's easing, a reel's speed), read and written as its list of keys.
template <class Owner, class C>
engine::FieldInfo CurveField(std::string name, engine::AnimationCurve C::*member) {
  engine::FieldInfo info;
  info.name = std::move(name);
  info.kind = engine::FieldKind::RecordList;
  info.recordFields = engine::RecordType<engine::Keyframe>::Fields();
  // A component owner comes as its Component*, a record as itself (see engine::Field).
  using Host = std::conditional_t<std::is_base_of_v<engine::Component, Owner>, engine::Component, Owner>;
  const auto at = [member](void* owner) -> engine::AnimationCurve& {
    return static_cast<Owner&>(*static_cast<Host*>(owner)).*member;
  };
  info.load = [fields = info.recordFields, at](void* owner, const nlohmann::json& v, const engine::RefTarget& target) {
    if (!v.is_array()) return false;
    std::vector<engine::Keyframe> keys;
    bool ok = true;
    for (const auto& element : v) {
      engine::Keyframe key;
      ok = engine::detail::LoadRecord(fields, &key, element, target) && ok;
      keys.push_back(key);
    }
    at(owner) = engine::AnimationCurve(std::move(keys));
    return ok;
  };
  info.copy = [at, member](const void* from, void* to, const engine::RefTarget&) {
    at(to) = static_cast<const Owner&>(*static_cast<const Host*>(from)).*member;
  };
  return info;
}

// Duration, delay and easing of a track.
template <class Track>
std::vector<engine::FieldInfo> TimingFields() {
  return {engine::Field<Track>("_Duration", &Track::_Duration), engine::Field<Track>("_Delay", &Track::_Delay),
          CurveField<Track>("_Curve", &Track::_Curve)};
}

}  // namespace VantrelGames::ToolkitRecords

template <>
struct engine::RecordType<VantrelGames::Audio::AudioVars> {
  static std::vector<FieldInfo> Fields() {
    using A = VantrelGames::Audio::AudioVars;
    return {Field<A>("_SoundName", &A::_SoundName), Field<A>("_Category", &A::_Category),
            Field<A>("_Delay", &A::_Delay),         Field<A>("_Volume", &A::_Volume),
            Field<A>("_Pitch", &A::_Pitch),         Field<A>("_Loop", &A::_Loop)};
  }
};

template <>
struct engine::RecordType<VantrelGames::BindingData> {
  static std::vector<FieldInfo> Fields() {
    using B = VantrelGames::BindingData;
    return {Field<B>("_Name", &B::_Name), Field<B>("_Type", &B::_Type), Field<B>("_Item", &B::_Item)};
  }
};

template <>
struct engine::RecordType<VantrelGames::ObjectStateData> {
  static std::vector<FieldInfo> Fields() {
    using S = VantrelGames::ObjectStateData;
    return {Field<S>("_ObjectState", &S::_ObjectState), Field<S>("_GameObject", &S::_GameObject),
            Field<S>("_TriggerState", &S::_TriggerState)};
  }
};

template <>
struct engine::RecordType<VantrelGames::GameObjectStateController::StateData> {
  static std::vector<FieldInfo> Fields() {
    using S = VantrelGames::GameObjectStateController::StateData;
    return {Field<S>("stateType", &S::stateType), Field<S>("_Objects", &S::_Objects)};
  }
};

template <>
struct engine::RecordType<VantrelGames::NotificationUI> {
  static std::vector<FieldInfo> Fields() {
    using N = VantrelGames::NotificationUI;
    return {Field<N>("mNotificationtypeContainer", &N::mNotificationtypeContainer), Field<N>("mButton", &N::mButton),
            Field<N>("mImage", &N::mImage), Field<N>("mLoader", &N::mLoader)};
  }
};

template <>
struct engine::RecordType<VantrelGames::UI::Animations::AnimData> {
  static std::vector<FieldInfo> Fields() {
    using T = VantrelGames::UI::Animations::AnimData;
    std::vector<FieldInfo> fields = VantrelGames::ToolkitRecords::TimingFields<T>();
    fields.push_back(Field<T>("_Keys", &T::_Keys));
    return fields;
  }
};

template <>
struct engine::RecordType<VantrelGames::UI::Animations::PositionAnimData> {
  static std::vector<FieldInfo> Fields() {
    using T = VantrelGames::UI::Animations::PositionAnimData;
    std::vector<FieldInfo> fields = VantrelGames::ToolkitRecords::TimingFields<T>();
    for (FieldInfo field : {Field<T>("_Keys", &T::_Keys), Field<T>("_UsePositionAsOffset", &T::_UsePositionAsOffset),
                            Field<T>("_StartFromCurrentPos", &T::_StartFromCurrentPos),
                            Field<T>("_UseWorldPosition", &T::_UseWorldPosition)})
      fields.push_back(std::move(field));
    return fields;
  }
};

template <>
struct engine::RecordType<VantrelGames::UI::Animations::ColorData> {
  static std::vector<FieldInfo> Fields() {
    using T = VantrelGames::UI::Animations::ColorData;
    std::vector<FieldInfo> fields = VantrelGames::ToolkitRecords::TimingFields<T>();
    fields.push_back(Field<T>("_Keys", &T::_Keys));
    return fields;
  }
};

template <>
struct engine::RecordType<VantrelGames::UI::Animations::UiAnimBase> {
  static std::vector<FieldInfo> Fields() {
    using A = VantrelGames::UI::Animations::UiAnimBase;
    return {Field<A>("_Name", &A::_Name),
            Field<A>("_Mode", &A::_Mode),
            Field<A>("_LoopCount", &A::_LoopCount),
            Field<A>("_IgnoreTimeScale", &A::_IgnoreTimeScale),
            Field<A>("_SnapToStart", &A::_SnapToStart),
            Field<A>("_StartInActive", &A::_StartInActive),
            Field<A>("_Reference", &A::_Reference),
            Field<A>("_Category", &A::_Category),
            Field<A>("_Delay", &A::_Delay),
            Field<A>("_TimeMultiplier", &A::_TimeMultiplier),
            Field<A>("_PositionData", &A::_PositionData),
            Field<A>("_RotationData", &A::_RotationData),
            Field<A>("_ScaleData", &A::_ScaleData),
            Field<A>("_ColorData", &A::_ColorData),
            Field<A>("_DestroyOnComplete", &A::_DestroyOnComplete),
            Field<A>("_TriggerEventOverride", &A::_TriggerEventOverride),
            Field<A>("_AudioVars", &A::_AudioVars)};
  }
};

template <>
struct engine::RecordType<VantrelGames::FloatRange> {
  static std::vector<FieldInfo> Fields() {
    using R = VantrelGames::FloatRange;
    return {Field<R>("_Min", &R::_Min), Field<R>("_Max", &R::_Max)};
  }
};

template <>
struct engine::RecordType<VantrelGames::TriggerAnimEvent::AnimEvent> {
  static std::vector<FieldInfo> Fields() {
    using E = VantrelGames::TriggerAnimEvent::AnimEvent;
    return {Field<E>("_Listener", &E::_Listener), Field<E>("_MethodName", &E::_MethodName), Field<E>("_AnimId", &E::_AnimId)};
  }
};
