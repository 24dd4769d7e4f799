/*
 * Names the menus' backdrop, loading picture and fighter model for preloading, and creates the
 * logic object that carries the music behaviour.
 */
#include "scenes/kit/menu_scene.h"

#include "career/options.h"

namespace kit {

void menuPreload(eng::Preload& p) {
  p.textures = {"UI/MenuBackdrop", "UI/Loading"};
  p.models = {"Models/Fighter"};
}

eng::Object& menuLogic(eng::World& w, const std::string& name) {
  auto& logic = w.create(name);
  logic.add<career::MusicBetweenScenes>().MusicLoopSceneBool = true;
  return logic;
}

}  // namespace kit
