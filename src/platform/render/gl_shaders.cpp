/*
 * Reads shader text from disk and builds linked GL programs on demand. load fills the source table
 * and has to run before the first get, which joins a vertex file, a fragment file and a block of
 * defines into one cached program. A fresh program has its uniform locations looked up and its
 * samplers and joint block tied to fixed slots, so drawing code need not repeat that. Building and
 * destroying programs needs a current GL context.
 */
#include "platform/render/gl_shaders.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace eng::gl {

namespace {

constexpr const char* kFiles[] = {"mesh.vert", "mesh.frag", "depth.frag", "ui.vert", "ui.frag"};

// Same order as the Uniform enum, since get stores the location of name i in loc[i]; the assert
// below compares only the counts.
constexpr const char* kUniformNames[] = {
    "uViewProj",   "uShadowMatrix", "uShadowNormalOffset", "uAlbedoTex",   "uNormalTex",
    "uOverlayTex", "uOverlay2Tex",  "uShadowTex",          "uShadowTexel", "uTint",
    "uGloss",      "uSweat",        "uCameraPos",          "uSkyAmbient",  "uGroundAmbient",
    "uRimColor",   "uLightPos",     "uLightColor",         "uLightSpot",   "uScreen",
    "uMode",       "uTex"};
static_assert(std::size(kUniformNames) == static_cast<size_t>(Uniform::Count));

struct SamplerUnit {
  Uniform uniform;
  int unit;
};
constexpr SamplerUnit kSamplers[] = {
    {Uniform::AlbedoTex, kAlbedoUnit},   {Uniform::NormalTex, kNormalUnit},
    {Uniform::OverlayTex, kOverlayUnit}, {Uniform::Overlay2Tex, kOverlay2Unit},
    {Uniform::ShadowTex, kShadowUnit},   {Uniform::Tex, kUiUnit}};

// GL counts the closing NUL in the length and reports 0 for no log; the minimum of 1 keeps the
// buffer non-empty.
std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string text(size_t(std::max(length, 1)), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.c_str();  // NOLINT(readability-redundant-string-cstr): ends at the log's NUL
}

GLuint compile(GLenum stage, const std::string& source, const std::string& name,
               std::string& error) {
  GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = name + ": " + infoLog(s, false);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

ShaderLibrary::~ShaderLibrary() {
  for (auto& [key, p] : programs_)
    if (p) glDeleteProgram(p->id);
}

// Each file is searched for separately, so an earlier root can replace one shader and leave the
// rest to later roots. The first file found in no root ends the load.
bool ShaderLibrary::load(const std::vector<std::filesystem::path>& roots, std::string* error) {
  for (const char* file : kFiles) {
    bool found = false;
    for (auto& root : roots) {
      std::ifstream in(root / "shaders" / file, std::ios::binary);
      if (!in) continue;
      std::stringstream ss;
      ss << in.rdbuf();
      sources_[file] = ss.str();
      found = true;
      break;
    }
    if (!found) {
      if (error) *error = std::string("shader file shaders/") + file + " is missing";
      return false;
    }
  }
  return true;
}

Program* ShaderLibrary::get(const std::string& vertexFile, const std::string& fragmentFile,
                            const std::string& defines) {
  std::string key = vertexFile + "|" + fragmentFile + "|" + defines;
  if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();
  auto& slot = programs_[key];  // a failed build stays null, so it is reported once

  std::string head = "#version 300 es\n" + defines;
  std::string where = " [" + defines.substr(0, defines.empty() ? 0 : defines.size() - 1) + "]";
  GLuint vs = compile(GL_VERTEX_SHADER, head + "#line 1\n" + sources_[vertexFile],
                      vertexFile + where, error_);
  GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, head + "#line 1\n" + sources_[fragmentFile],
                           fragmentFile + where, error_)
                 : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    log::error("shader: {}", error_);
    return nullptr;
  }
  GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    error_ = vertexFile + " + " + fragmentFile + where + ": " + infoLog(id, true);
    log::error("shader: {}", error_);
    glDeleteProgram(id);
    return nullptr;
  }
  auto p = std::make_unique<Program>();
  p->id = id;
  for (int i = 0; i < static_cast<int>(Uniform::Count); ++i)
    p->loc[i] = glGetUniformLocation(id, kUniformNames[i]);
  GLuint joints = glGetUniformBlockIndex(id, "Joints");
  if (joints != GL_INVALID_INDEX) glUniformBlockBinding(id, joints, kJointBlock);
  // glUniform1i writes to the program in use. Sampler units are program state, so setting them
  // here lasts for its lifetime; the program stays bound on return.
  glUseProgram(id);
  for (auto& s : kSamplers)
    if ((*p)[s.uniform] >= 0) glUniform1i((*p)[s.uniform], s.unit);
  slot = std::move(p);
  return slot.get();
}

}  // namespace eng::gl
