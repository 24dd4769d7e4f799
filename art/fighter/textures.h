// The fighter's textures: skins, muscle normal maps, tattoos and cuts in the body layout
// (uv_layout.h), drawn from the baked body mesh; shorts designs and the small textures of the
// gloves, wraps, eyes and hair, drawn on their own.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "model.h"

namespace fighterart {

constexpr int kBodyTextureSize = 1024;

bool bakeBodyTextures(const OutMesh& body, const std::filesystem::path& out, int threads,
                      std::string* error);
bool bakeIndependentTextures(const std::filesystem::path& out, std::string* error);

// Every shorts texture name under "Cloth/", in bake order.
std::vector<std::string> clothNames();

}  // namespace fighterart
