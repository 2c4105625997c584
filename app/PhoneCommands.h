#pragma once

namespace engine {
class Console;
}

namespace app {

/// Adds the driver's commands for the phone's stand-ins: `ad` and `events`.
void AddPhoneCommands(engine::Console& console);

}  // namespace app
