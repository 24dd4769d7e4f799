// Shader programs made from the hand-written files in the assets' shaders folder: one program
// per pair of files and set of #defines, compiled the first time it is asked for.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng::gl {

// Every uniform any of our shaders declares; a program that lacks one reads location -1.
enum class Uniform {
  ViewProj,
  ShadowMatrix,
  ShadowNormalOffset,
  AlbedoTex,
  NormalTex,
  OverlayTex,
  Overlay2Tex,
  ShadowTex,
  ShadowTexel,
  Tint,
  Gloss,
  Sweat,
  CameraPos,
  SkyAmbient,
  GroundAmbient,
  RimColor,
  LightPos,
  LightColor,
  LightSpot,
  Screen,
  Mode,
  Tex,
  Count
};

// Uniform buffer binding of the joint matrices (mesh.vert's Joints block).
constexpr unsigned kJointBlock = 0;
constexpr int kMaxJoints = 256;

// Texture units, fixed per sampler so binding never needs a lookup.
enum Unit : int { kAlbedoUnit, kNormalUnit, kOverlayUnit, kOverlay2Unit, kShadowUnit, kUiUnit };

struct Program {
  unsigned id = 0;
  int loc[static_cast<int>(Uniform::Count)];
  uint64_t globalsStamp = 0;  // the pass whose shared uniforms were last set on it
  int operator[](Uniform u) const { return loc[static_cast<int>(u)]; }
};

class ShaderLibrary {
 public:
  ShaderLibrary() = default;
  ShaderLibrary(const ShaderLibrary&) = delete;
  ShaderLibrary& operator=(const ShaderLibrary&) = delete;
  ~ShaderLibrary();  // the GL context must be current

  // Reads the shader files from the first root whose shaders/ folder holds them.
  bool load(const std::vector<std::filesystem::path>& roots, std::string* error);
  // Null, with the compiler's message in lastError(), when the program does not build.
  Program* get(const std::string& vertexFile, const std::string& fragmentFile,
               const std::string& defines);
  const std::string& lastError() const { return error_; }
  size_t programCount() const { return programs_.size(); }

 private:
  std::map<std::string, std::string> sources_;  // file name -> text
  std::map<std::string, std::unique_ptr<Program>> programs_;
  std::string error_;
};

}  // namespace eng::gl
