/*
 * Gives each service interface its `Inst()`, which looks up the object registered under that
 * interface's type. Nothing is created on demand, so an implementation has to be installed before
 * the first call.
 */
#include <stdexcept>

#include "engine/core/Singles.h"
#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "platform/LinkOpener.h"
#include "platform/MailComposer.h"
#include "platform/PhoneInfoWrapper.h"
#include "platform/PushMessaging.h"
#include "platform/ShareSheet.h"

namespace platform {
namespace {

template <class Service>
Service& Installed() {
  Service* service = engine::FindSingle<Service>();
  // A missing service ends here with its type's name in the message, so callers of `Inst()` get a
  // reference and need no null check.
  if (!service) throw std::logic_error("the app has installed no " + std::string(engine::TypeName<Service>()));
  return *service;
}

}  // namespace

AdMediation& AdMediation::Inst() { return Installed<AdMediation>(); }
Attribution& Attribution::Inst() { return Installed<Attribution>(); }
LinkOpener& LinkOpener::Inst() { return Installed<LinkOpener>(); }
MailComposer& MailComposer::Inst() { return Installed<MailComposer>(); }
PhoneInfoWrapper& PhoneInfoWrapper::Inst() { return Installed<PhoneInfoWrapper>(); }
PushMessaging& PushMessaging::Inst() { return Installed<PushMessaging>(); }
ShareSheet& ShareSheet::Inst() { return Installed<ShareSheet>(); }

}  // namespace platform
