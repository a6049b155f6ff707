/*
 * Fills a component's injected fields on creation and, on destruction, hands its content path to
 * the one release function that all components share.
 */
#include "framework/ioc/ComponentBases.h"

#include "framework/ioc/InjectBindings.h"

namespace VantrelGames {

BaseBehaviour::ContentRelease BaseBehaviour::sContentRelease = nullptr;

void BaseBehaviour::SetContentRelease(ContentRelease release) { sContentRelease = release; }

void BaseBehaviour::OnCreate() { IOC::InjectBindings::Inject(*this); }

void BaseBehaviour::OnDestroy() {
  // Until SetContentRelease has been called, nothing is released.
  if (!_UnloadContentBundle || _ContentBundle.empty() || sContentRelease == nullptr) return;
  sContentRelease(_ContentBundle, false, true, true);
}

}  // namespace VantrelGames
