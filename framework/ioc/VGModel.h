#pragma once
// Bases of plain (non-component) objects that receive injection. VGBase's construction injects: each
// signal or model field the object declares is filled from the current binding manager as it is
// built, so a constructor body already sees them. Models, the shared state objects that a binding
// manager binds once per class, derive from VGModel.
//
//   class TutorialModel : public VGModel {
//     InjectSignal<SigTutorialComplete> mSigTutorialComplete{this};
//   };
//
// Without a current binding manager the construction reports it once and the fields stay empty.
// A field that finds nothing is reported under the object's class when the object is built by
// IOC::InjectBindings::Construct<T>() (as binders build models); built in place, only the field's
// declaring class is known while it is built, and that is named.
#include "framework/ioc/Injectable.h"

namespace VantrelGames {

class VGBase : public IOC::Injectable {
protected:
  VGBase();
};

class VGModel : public VGBase {};

}  // namespace VantrelGames
