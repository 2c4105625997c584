#pragma once

namespace HXGame {

/// Makes the component classes of the screens and the HUD known to templates.
void RegisterScreenComponents();

}  // namespace HXGame
