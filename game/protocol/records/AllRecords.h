#pragma once
// Every record family's list, kept once: the record catalogue (readable logs) and the outgoing
// record writers walk it. A new family header adds its list here.
#include "game/protocol/QelPacket.h"
#include "game/protocol/records/ClientLogRecords.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/protocol/records/ConnectionRecords.h"
#include "game/protocol/records/DealRecords.h"
#include "game/protocol/records/DeclaredRequests.h"
#include "game/protocol/records/FinalHandRecords.h"
#include "game/protocol/records/GameStateRecords.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/protocol/records/ResultRecords.h"
#include "game/protocol/records/RetiredRecords.h"
#include "game/protocol/records/SocialRecords.h"
#include "game/protocol/records/TournamentRecords.h"

namespace PelorinGames::Rummy {

// The family lists, in order; `ForEachRecordFamily` hands each to `visit` (a family at a time keeps
// every expansion within the compilers' nesting limits).
template <class... Families>
struct RecordFamilies {};

using AllRecordFamilies =
    RecordFamilies<ConnectionRecordTypes, PlayerRecordTypes, DealRecordTypes, GameStateRecordTypes,
                   FinalHandRecordTypes, RetiredRecordTypes, ResultRecordTypes, TournamentRecordTypes,
                   SocialRecordTypes, ClientRequestTypes, ClientLogRecordTypes, DeclaredRequestTypes>;

template <class Visit, class... Families>
void ForEachRecordFamily(RecordFamilies<Families...>, Visit&& visit) {
  (visit(Families{}), ...);
}

}  // namespace PelorinGames::Rummy
