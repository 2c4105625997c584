#pragma once

#include "engine/core/Ref.h"
#include "engine/storage/OrderedMap.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::View {

class BaseView;

/// The open views by name, hidden ones included.
using ViewRegistry = engine::OrderedMap<engine::Ref<BaseView>>;

}  // namespace Quobin::SDK::View
