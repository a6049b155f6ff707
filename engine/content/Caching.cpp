/*
 * Keeps one process-wide ready flag, true until SetReady changes it.
 */
#include "engine/content/Caching.h"

namespace engine {
namespace {
bool gReady = true;
}  // namespace

bool Caching::ready() { return gReady; }
void Caching::SetReady(bool ready) { gReady = ready; }

}  // namespace engine
