// The camera of a directional light's shadow map, fitted around the part of the view that
// receives shadows, so a fixed-size map spends its texels where the player looks.
#pragma once
#include <glm/glm.hpp>

#include "platform/render/frame.h"

namespace eng {

struct ShadowCamera {
  glm::mat4 viewProj{1};  // world to the map's clip space (-1..1 on every axis)
  float texelSize = 0;    // world units per texel
};

// Covers the view of `camera` from its near plane to `distance` (or its far plane when nearer),
// seen along `lightDirection` (where the light shines). The covered sphere depends only on the
// camera's lens, and its centre is snapped to whole texels, so the shadow edges hold still
// while the camera turns or moves. Casters up to `reach` units towards the light are kept.
ShadowCamera fitShadowCamera(const CameraDesc& camera, float aspect, glm::vec3 lightDirection,
                             float distance, int mapSize, float reach = 40);

}  // namespace eng
