#pragma once

// What nearly every feature uses of the core, on top of the framework. Ads, the device and the facade have
// their own headers.

#include "sdk/core/SaveKey.h"
#include "sdk/core/VPath.h"
#include "sdk/core/facade/AdScene.h"
#include "sdk/core/facade/DataSource.h"
#include "sdk/core/facade/EntranceGate.h"
#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/framework/Framework.h"
