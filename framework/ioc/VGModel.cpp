/*
 * Turns injection on from the base constructor, ahead of the derived object's field initialisers.
 */
#include "framework/ioc/VGModel.h"

namespace VantrelGames {

VGBase::VGBase() { InjectFieldsAsConstructed(); }

}  // namespace VantrelGames
