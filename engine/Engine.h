#pragma once

// The vocabulary that nearly every piece of game code speaks. Widgets, tweens and services have their own headers.

#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

namespace engine {

class Animator;
class AudioSource;
class Button;
class Image;
class InputField;
class Particles;
class ScrollView;
class Slider;
class Text;
class Toggle;

}  // namespace engine
