#pragma once
// Every record family's list joined into one: the single list that the record catalogue (readable
// logs) and the outgoing record writers walk. A new family header adds its list here.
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

template <class... Lists>
struct JoinedRecordTypes;

template <class... A>
struct JoinedRecordTypes<RecordTypes<A...>> {
  using type = RecordTypes<A...>;
};

template <class... A, class... B, class... Rest>
struct JoinedRecordTypes<RecordTypes<A...>, RecordTypes<B...>, Rest...>
    : JoinedRecordTypes<RecordTypes<A..., B...>, Rest...> {};

using AllRecordTypes =
    JoinedRecordTypes<ConnectionRecordTypes, PlayerRecordTypes, DealRecordTypes, GameStateRecordTypes,
                      FinalHandRecordTypes, RetiredRecordTypes, ResultRecordTypes, TournamentRecordTypes,
                      SocialRecordTypes, ClientRequestTypes, ClientLogRecordTypes, DeclaredRequestTypes>::type;

}  // namespace PelorinGames::Rummy
