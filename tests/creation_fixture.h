// A world for the creation screens' tests: an in-memory save, the baked resources, and a
// preview fighter model the look pages dress.
#pragma once
#include <memory>

#include "fighter/fighter_model.h"
#include "platform/render/components.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace creationtest {

struct CreationWorld {
  std::unique_ptr<eng::World> world =
      std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
  eng::Object& logic = world->create("Logic");
  eng::SavedKeys& store() { return world->store(); }
  // Runs frames so that wakes and starts happen.
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world->step();
  }
  fighter::FighterModel& preview() {
    if (!model_) model_ = &fighter::buildFighterModel(*world, "PlayerGO", nullptr, "");
    return *model_;
  }
  // The texture on a property of the preview body's skin or shorts material (null: none).
  const eng::Image* texture(const char* material, const char* property) {
    auto* m = fighter::FighterModel::material(*preview().body(), material);
    if (!m || !m->textures.count(property)) return nullptr;
    return m->textures.at(property).get();
  }
  const eng::Image* image(const std::string& path) { return world->resources().image(path).get(); }

 private:
  fighter::FighterModel* model_ = nullptr;
};

}  // namespace creationtest
