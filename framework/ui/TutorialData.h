#pragma once
// A tutorial as its settings asset describes it: the steps in order, with what each shows (a dim
// layer, a hole over a target widget, an arrow, a message bubble, a tapping hand) and what moves it
// on. The asset is the JSON text "<name>.json" in the "tutorials" content bundle; its keys are the
// field names below, and absent keys keep the defaults given here. Targets are scene paths of live
// widgets, looked up when a step runs. Plain data, read on the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/data/JsonRecord.h"
#include "framework/ui/AudioVars.h"
#include "framework/ui/UiDialogBox.h"

namespace VantrelGames::Tutorials {

enum class StepType : int32_t {
  None = 0,
  Interactive = 1,
  DialogBox = 2,
  Video = 3,
  LoadAsset = 4,
  Highlight = 5,
  Mask = 6,
  PlayTutorial = 7,
  InstantiatePrefab = 8,
};
enum class ClickAreaType : int32_t { None = 0, Square = 1, Circle = 2, MaskedSquare = 3 };
enum class ArrowType : int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// The JSON forms of the engine's vectors and colours.
struct Vec2Record {
  float x = 0, y = 0;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("x", "x", &Vec2Record::x), Json::Field("y", "y", &Vec2Record::y));
  }
  engine::Vector2 Get() const { return {x, y}; }
};
struct Vec3Record {
  float x = 0, y = 0, z = 0;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("x", "x", &Vec3Record::x), Json::Field("y", "y", &Vec3Record::y),
                        Json::Field("z", "z", &Vec3Record::z));
  }
  engine::Vector3 Get() const { return {x, y, z}; }
};
struct ColorRecord {
  float r = 0, g = 0, b = 0, a = 1;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("r", "r", &ColorRecord::r), Json::Field("g", "g", &ColorRecord::g),
                        Json::Field("b", "b", &ColorRecord::b), Json::Field("a", "a", &ColorRecord::a));
  }
  engine::Color Get() const { return {r, g, b, a}; }
};
// The sound a step plays when its target is shown (the fields of AudioVars that a text can carry).
struct StepAudioRecord {
  std::string _SoundName;
  int32_t _Category = int32_t(Audio::Category::SFX);
  float _Delay = 0;
  float _Volume = 1;
  float _Pitch = 1;
  bool _Loop = false;
  static constexpr auto Fields() {
    using S = StepAudioRecord;
    return Json::Fields(Json::Field("_SoundName", "_SoundName", &S::_SoundName),
                        Json::Field("_Category", "_Category", &S::_Category), Json::Field("_Delay", "_Delay", &S::_Delay),
                        Json::Field("_Volume", "_Volume", &S::_Volume), Json::Field("_Pitch", "_Pitch", &S::_Pitch),
                        Json::Field("_Loop", "_Loop", &S::_Loop));
  }
};

// A widget switched interactive or not.
struct InteractiveState {
  std::string _Path;
  bool _IsInteractive = true;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("_Path", "_Path", &InteractiveState::_Path),
                        Json::Field("_IsInteractive", "_IsInteractive", &InteractiveState::_IsInteractive));
  }
};

// A node switched on or off.
struct GameObjectData {
  std::string _ObjectPath;
  bool _Enable = false;
  static constexpr auto Fields() {
    return Json::Fields(Json::Field("_ObjectPath", "_ObjectPath", &GameObjectData::_ObjectPath),
                        Json::Field("_Enable", "_Enable", &GameObjectData::_Enable));
  }
};

struct TutorialStep {
  std::string _StepName;
  StepType _StepType = StepType::None;
  ClickAreaType _ClickAreaType = ClickAreaType::Square;
  Vec3Record _ClickAreaOffset;
  ColorRecord _MaskColor{0, 0, 0, 0.4f};
  bool _ChangeMaskColor = false;
  bool _AllowMaskClickThrough = false;
  ArrowType _ArrowType = ArrowType::None;
  Vec3Record _ArrowOffset;
  bool _ShowHandAnim = false;
  bool _MarkTutorialComplete = false;
  bool _UseCamaraSpace = false;
  Vec2Record _BoxScale{1, 1};
  float _CircleSize = 200;
  Vec3Record _MessagePositionOffset;
  std::string _Mask;  // sprite name for the masked-square hole; empty for none
  float _HoldTime = 0;
  float _Delay = 0;
  std::string _StartAnim;
  std::string _StopAnim;
  bool _ResetAnim = false;
  bool _Skip = false;
  bool _PauseTutorial = false;
  std::string _TargetPath;
  bool _ShowLoadingGear = false;
  bool _IsView = false;  // not used by the player
  bool _FollowTarget = false;
  DialogBoxType _DialogBoxType = DialogBoxType::YES_NO;
  std::string _HeaderKey;
  std::string _MessageKey;
  float _MessageRotation = 0;  // not used by the player
  bool _FlipMessagePointer = false;
  std::string _Prefab;  // "bundle/asset" of the template to create; empty for none
  std::string _InteractiveAssetPath;
  std::string _ParentPath;
  Vec3Record _Position;
  Vec3Record _Scale{1, 1, 1};
  std::vector<GameObjectData> _GameObjectsOnEnter;
  std::vector<GameObjectData> _GameObjectsOnExit;
  StepAudioRecord _Audio;
  std::vector<std::string> _HighlightObjects;
  std::vector<InteractiveState> OnEnterInteractiveState;
  std::vector<InteractiveState> OnExitInteractiveState;

  static constexpr auto Fields() {
    using S = TutorialStep;
    return Json::Fields(
        Json::Field("_StepName", "_StepName", &S::_StepName), Json::Field("_StepType", "_StepType", &S::_StepType),
        Json::Field("_ClickAreaType", "_ClickAreaType", &S::_ClickAreaType),
        Json::Field("_ClickAreaOffset", "_ClickAreaOffset", &S::_ClickAreaOffset),
        Json::Field("_MaskColor", "_MaskColor", &S::_MaskColor),
        Json::Field("_ChangeMaskColor", "_ChangeMaskColor", &S::_ChangeMaskColor),
        Json::Field("_AllowMaskClickThrough", "_AllowMaskClickThrough", &S::_AllowMaskClickThrough),
        Json::Field("_ArrowType", "_ArrowType", &S::_ArrowType), Json::Field("_ArrowOffset", "_ArrowOffset", &S::_ArrowOffset),
        Json::Field("_ShowHandAnim", "_ShowHandAnim", &S::_ShowHandAnim),
        Json::Field("_MarkTutorialComplete", "_MarkTutorialComplete", &S::_MarkTutorialComplete),
        Json::Field("_UseCamaraSpace", "_UseCamaraSpace", &S::_UseCamaraSpace),
        Json::Field("_BoxScale", "_BoxScale", &S::_BoxScale), Json::Field("_CircleSize", "_CircleSize", &S::_CircleSize),
        Json::Field("_MessagePositionOffset", "_MessagePositionOffset", &S::_MessagePositionOffset),
        Json::Field("_Mask", "_Mask", &S::_Mask), Json::Field("_HoldTime", "_HoldTime", &S::_HoldTime),
        Json::Field("_Delay", "_Delay", &S::_Delay), Json::Field("_StartAnim", "_StartAnim", &S::_StartAnim),
        Json::Field("_StopAnim", "_StopAnim", &S::_StopAnim), Json::Field("_ResetAnim", "_ResetAnim", &S::_ResetAnim),
        Json::Field("_Skip", "_Skip", &S::_Skip), Json::Field("_PauseTutorial", "_PauseTutorial", &S::_PauseTutorial),
        Json::Field("_TargetPath", "_TargetPath", &S::_TargetPath),
        Json::Field("_ShowLoadingGear", "_ShowLoadingGear", &S::_ShowLoadingGear),
        Json::Field("_IsView", "_IsView", &S::_IsView), Json::Field("_FollowTarget", "_FollowTarget", &S::_FollowTarget),
        Json::Field("_DialogBoxType", "_DialogBoxType", &S::_DialogBoxType),
        Json::Field("_HeaderKey", "_HeaderKey", &S::_HeaderKey), Json::Field("_MessageKey", "_MessageKey", &S::_MessageKey),
        Json::Field("_MessageRotation", "_MessageRotation", &S::_MessageRotation),
        Json::Field("_FlipMessagePointer", "_FlipMessagePointer", &S::_FlipMessagePointer),
        Json::Field("_Prefab", "_Prefab", &S::_Prefab),
        Json::Field("_InteractiveAssetPath", "_InteractiveAssetPath", &S::_InteractiveAssetPath),
        Json::Field("_ParentPath", "_ParentPath", &S::_ParentPath), Json::Field("_Position", "_Position", &S::_Position),
        Json::Field("_Scale", "_Scale", &S::_Scale),
        Json::Field("_GameObjectsOnEnter", "_GameObjectsOnEnter", &S::_GameObjectsOnEnter),
        Json::Field("_GameObjectsOnExit", "_GameObjectsOnExit", &S::_GameObjectsOnExit),
        Json::Field("_Audio", "_Audio", &S::_Audio),
        Json::Field("_HighlightObjects", "_HighlightObjects", &S::_HighlightObjects),
        Json::Field("OnEnterInteractiveState", "OnEnterInteractiveState", &S::OnEnterInteractiveState),
        Json::Field("OnExitInteractiveState", "OnExitInteractiveState", &S::OnExitInteractiveState));
  }
};

class TutorialData {
public:
  std::string name;  // the asset's name: the tutorial's name
  std::vector<TutorialStep> _Steps;
  std::vector<InteractiveState> OnStartInteractiveState;
  std::vector<InteractiveState> OnEndInteractiveState;
  std::vector<GameObjectData> _GameObjectsOnEnter;
  std::vector<GameObjectData> _GameObjectsOnExit;
  bool _DoNotMarkTutorialComplete = false;
  bool _CanBeSkipped = false;
  std::vector<std::string> _TutorialsToSkip;

  static constexpr auto Fields() {
    using S = TutorialData;
    return Json::Fields(Json::Field("_Steps", "_Steps", &S::_Steps),
                        Json::Field("OnStartInteractiveState", "OnStartInteractiveState", &S::OnStartInteractiveState),
                        Json::Field("OnEndInteractiveState", "OnEndInteractiveState", &S::OnEndInteractiveState),
                        Json::Field("_GameObjectsOnEnter", "_GameObjectsOnEnter", &S::_GameObjectsOnEnter),
                        Json::Field("_GameObjectsOnExit", "_GameObjectsOnExit", &S::_GameObjectsOnExit),
                        Json::Field("_DoNotMarkTutorialComplete", "_DoNotMarkTutorialComplete", &S::_DoNotMarkTutorialComplete),
                        Json::Field("_CanBeSkipped", "_CanBeSkipped", &S::_CanBeSkipped),
                        Json::Field("_TutorialsToSkip", "_TutorialsToSkip", &S::_TutorialsToSkip));
  }

  // The tutorial read from its asset's text; none (the failure logged) when it is not readable.
  static std::shared_ptr<TutorialData> Read(const std::string& name, const std::string& text);
};

}  // namespace VantrelGames::Tutorials
