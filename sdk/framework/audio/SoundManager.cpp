#include "sdk/framework/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "sdk/framework/util/Singletion.h"
#include "sdk/framework/util/TimeUtlis.h"

namespace Quobin::SDK {

using namespace engine;

SoundManager& SoundManager::_ins() { return SceneSingle<SoundManager>(); }
void SoundManager::OnCreate() { Instance<SoundManager>() = this; }

void SoundManager::PlayAudio() {
  const SoundPtr click = Resources::Find<Sound>("Common/Audio/ButtonClick");
  if (!click) return;
  Node& speaker = Node::Create({});
  speaker.Add<AudioSource>().PlayOneShot(click);
  StartRoutine(TimeUtlis::Delay(click->Length(), speaker.WhileAlive(&Node::Destroy)));
}

}  // namespace Quobin::SDK
