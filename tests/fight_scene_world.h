// A world of the real game, with the scenes registered and no sound device, holding a save with
// two equal fighters (60 in every attribute) ready to open the "Fight" scene.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "scenes/game.h"

inline std::unique_ptr<eng::World> fightSceneWorld(uint32_t seed) {
  static const bool registered = [] {
    game::setup().registerScenes();
    return true;
  }();
  (void)registered;
  eng::log::setMinimumLevel(eng::log::Level::Error);
  eng::forceNoAudio(true);
  auto w = std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
  game::setup().onWorldCreated(*w);
  eng::Random::game().reseed(seed);
  auto& s = w->store();
  s.setInt("FirstTime", 1);
  s.setInt("YourFighter", 1);
  for (const char* a : {"Health", "Power", "Stamina", "Speed", "Defense"}) {
    s.setFloat(std::string("Player") + a, 60);
    s.setFloat(std::string("Enemy") + a, 60);
  }
  return w;
}
