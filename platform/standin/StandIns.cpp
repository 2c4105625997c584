#include "platform/standin/StandIns.h"

#include "engine/core/Singles.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/standin/AdStandIn.h"
#include "platform/standin/AttributionStandIn.h"
#include "platform/standin/DeviceStandIn.h"
#include "platform/standin/LinkStandIn.h"
#include "platform/standin/MailStandIn.h"
#include "platform/standin/PushStandIn.h"
#include "platform/standin/ShareStandIn.h"
#include "platform/standin/TestAd.h"

namespace platform {
namespace {

template <class Service, class StandIn>
void Install() {
  const auto standIn = std::make_shared<StandIn>();
  // One object goes under two types: the app finds it by its interface, and code that steers or
  // inspects it by its own class, with the same state behind both.
  engine::SetSingle<Service>(standIn);
  engine::SetSingle<StandIn>(standIn);
}

}  // namespace

void InstallStandIns() {
  // `AdStandIn` requires this component on its card, so its type has to be known before an ad is
  // shown.
  engine::ComponentRegistry::Register<TestAd>();
  Install<AdMediation, AdStandIn>();
  Install<Attribution, AttributionStandIn>();
  Install<LinkOpener, LinkStandIn>();
  Install<MailComposer, MailStandIn>();
  Install<PhoneInfoWrapper, DeviceStandIn>();
  Install<PushMessaging, PushStandIn>();
  Install<ShareSheet, ShareStandIn>();
}

}  // namespace platform
