#pragma once
// One step of the first-time tutorial at the table, as the tutorial's template sets it. The step
// player reads the kind, hold time, delay, skip flag, mask flag and the objects to switch on entry
// and exit; the message key, target path, arrow flag and offset are for the template's own
// presentation. A step made in code holds 3 s, waits nothing first and has a zero offset.
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/math/Vector3.h"
#include "framework/ui/GameObjectStateController.h"
#include "game/core/FTUEStep.h"

namespace PelorinGames::Rummy {

struct FTUEStepData {
  FTUEStep _StepType = FTUEStep::None;
  std::string _MessageKey;
  std::string _TargetPath;
  float _HoldTime = 3.0f;
  float _Delay = 0.0f;
  bool _Skip = false;
  bool _ShowMask = false;
  bool _ShowArrow = false;
  engine::Vector3 _Offset{0, 0, 0};
  std::vector<VantrelGames::GameObjectData> _OnEnterObjects;
  std::vector<VantrelGames::GameObjectData> _OnExitObjects;
};

}  // namespace PelorinGames::Rummy

// In template JSON: {"_Object": {"ref": "arrow"}, "_Enable": true}.
template <>
struct engine::RecordType<VantrelGames::GameObjectData> {
  static std::vector<FieldInfo> Fields() {
    using D = VantrelGames::GameObjectData;
    return {Field<D>("_Object", &D::_Object), Field<D>("_Enable", &D::_Enable)};
  }
};

template <>
struct engine::RecordType<PelorinGames::Rummy::FTUEStepData> {
  static std::vector<FieldInfo> Fields() {
    using S = PelorinGames::Rummy::FTUEStepData;
    return {Field<S>("_StepType", &S::_StepType),     Field<S>("_MessageKey", &S::_MessageKey),
            Field<S>("_TargetPath", &S::_TargetPath), Field<S>("_HoldTime", &S::_HoldTime),
            Field<S>("_Delay", &S::_Delay),           Field<S>("_Skip", &S::_Skip),
            Field<S>("_ShowMask", &S::_ShowMask),     Field<S>("_ShowArrow", &S::_ShowArrow),
            Field<S>("_Offset", &S::_Offset),         Field<S>("_OnEnterObjects", &S::_OnEnterObjects),
            Field<S>("_OnExitObjects", &S::_OnExitObjects)};
  }
};
