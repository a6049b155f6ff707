#pragma once
// The signals a card view raises for its table's touches: a click (any state), and a drag of a card
// in the hand, moved and then dropped. Each carries the card and the table id. Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ioc/Signal.h"

namespace PelorinGames::Rummy {

class UiCard;

class SigOnCardSelected : public VantrelGames::IOC::Signal<engine::Handle<UiCard>, int64_t> {};
class SigOnCardDrag : public VantrelGames::IOC::Signal<engine::Handle<UiCard>, int64_t> {};
class SigOnCardDropped : public VantrelGames::IOC::Signal<engine::Handle<UiCard>, int64_t> {};

}  // namespace PelorinGames::Rummy
