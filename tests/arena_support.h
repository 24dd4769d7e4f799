// A fight as the arena pictures and the arena benchmark see it: an arena, the baked fighter
// standing in each corner's place at fighting distance, and the fight camera at the side.
#pragma once
#include <memory>

#include "platform/animation/animator.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "scenes/arena/arena.h"

namespace arenatest {

inline std::unique_ptr<eng::World> makeWorld(glm::ivec2 screen = {1280, 720}) {
  auto w = std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
  w->setScreenSize(screen);
  return w;
}

// Red on +x facing -x, blue on -x facing +x, 1.375 apart across the ring's centre.
inline void standFighters(eng::World& w) {
  struct Corner {
    const char* name;
    float x, yaw;
    glm::vec4 shorts;
  };
  for (const Corner& c : {Corner{"Player1", 0.6875f, -90, {1.0f, 0.35f, 0.32f, 1}},
                          Corner{"Player2", -0.6875f, 90, {0.35f, 0.55f, 1.0f, 1}}}) {
    eng::Object& o = w.create(c.name);
    o.setPosition({c.x, arena::kCanvasY, 0});
    o.setRotation(eng::yawRotation(c.yaw));
    auto& anim = o.add<eng::Animator>();
    auto& body = o.add<eng::MeshRenderer>();
    body.setModel("Models/Fighter", "Body");
    if (body.model) anim.setSkeleton(body.model->skeleton);
    body.animator = &anim;
    body.setColor("_Color", c.shorts, 1);
    eng::Object& hairObject = w.create("Hair", &o);
    auto& hair = hairObject.add<eng::MeshRenderer>();
    hair.setModel("Models/Fighter", c.x > 0 ? "Hair2" : "Hair5");
    hair.animator = &anim;
  }
}

// The fight camera: about 4 m from the ring's centre, 1.6 m over the canvas, looking at the
// fighters' middle.
inline eng::Object& fightCamera(eng::World& w,
                                glm::vec3 eye = {0.6f, arena::kCanvasY + 1.6f, -3.95f},
                                glm::vec3 target = {0, arena::kCanvasY + 0.95f, 0},
                                float fov = 55) {
  eng::Object& o = w.create("MainCamera");
  o.setPosition(eye);
  o.lookAt(target);
  auto& cam = o.add<eng::Camera>();
  cam.fieldOfView = fov;
  cam.farPlane = 150;
  cam.background = {0, 0, 0, 1};
  return o;
}

}  // namespace arenatest
