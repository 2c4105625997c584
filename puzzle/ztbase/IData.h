#pragma once

namespace ZTBASE {

/// Marks what may be handed to a listener, a view or the save file.
struct IData {};

}  // namespace ZTBASE
