#pragma once
// Two components kept for scenes made in the editor that have no behaviour on a device:
// `StoredSettingsEditor` (the editor's view of the stored settings) only logs, when created, that it
// is meant for the editor; `WriteEXIF` does nothing at all.
#include "framework/ioc/ComponentBases.h"

namespace VantrelGames::EditorTools {

class StoredSettingsEditor : public BaseBehaviour {
public:
  void OnCreate() override;
};

class WriteEXIF : public engine::Component {};

}  // namespace VantrelGames::EditorTools
