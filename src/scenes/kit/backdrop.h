// The menus' backdrop as part of the 3D scene: a picture on a quad that fills the camera's view
// behind the fighters, so the lit models stand in front of it (interface images draw over 3D).
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/object.h"

namespace eng {
class Camera;
class World;
}  // namespace eng

namespace kit {

// A quad `distance` in front of the camera, carried by it, covering its view on every screen
// shape (a wide screen crops the picture's top and bottom).
eng::Object& backdrop(eng::Camera& camera, const std::string& sprite, float distance = 12);

}  // namespace kit

namespace kit {

// The lit set of a menu that shows fighters: the main camera at `eye` looking at `target`,
// the backdrop behind, a warm key light with shadows, a cool rim and a soft fill.
eng::Camera& menuStage(eng::World& world, glm::vec3 eye, glm::vec3 target, float fieldOfView,
                       const std::string& backdropSprite = "UI/MenuBackdrop");

}  // namespace kit
