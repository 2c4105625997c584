#pragma once

namespace platform {

/// Makes the desktop's stand-ins the runtime's phone services. Each is also a single under its own class, for whoever
/// wants to steer it or to see what it was asked: `Single<AdStandIn>().ending = AdEnding::skip`.
void InstallStandIns();

}  // namespace platform
