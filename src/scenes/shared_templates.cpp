// Templates that several scenes instantiate.
#include "career/options.h"
#include "platform/audio/audio.h"
#include "scenes/game.h"
#include "platform/scene/world.h"

namespace game {

void registerSharedTemplates() {
  // The menu music loop; its copy "LoopSound(Clone)" outlives the scenes that keep it.
  eng::World::registerTemplate("LoopSound", [](eng::Object& o) {
    auto& src = o.add<eng::AudioSource>();
    src.setClip("Music/MenuLoop");
    src.loop = true;
    src.isMusic = true;
    src.volume = 0.7f;
    src.playOnShow = true;
    o.add<career::MusicOFFCheck>();
  });
}

}  // namespace game
