/*
 * Supplies a plain request type: missing data becomes an empty body, and no headers are added.
 */
#include "game/screens/widgets/RummyWebServices.h"

namespace PelorinGames::Rummy {

void RummyWebServices::Init() { InitWith<RummyWebServices>(); }

std::string RummyWebServices::GetRequestData() { return mWebRequestData.data.value_or(""); }

void RummyWebServices::AddHeaders(engine::HttpRequest&) {}

}  // namespace PelorinGames::Rummy
