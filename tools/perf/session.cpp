#include "session.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/host/game_setup.h"
#include "platform/render/components.h"
#include "platform/render/frame.h"
#include "platform/render/render_system.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/text_engine.h"
#include "platform/ui/widgets.h"
#include "probes.h"
#include "scenes/game.h"

namespace perf {

std::string FirstTimes::text() const {
  std::string s;
  auto add = [&](int n, const char* what) {
    if (n) s += (s.empty() ? "" : ", ") + std::to_string(n) + " " + what;
  };
  add(programs, "programs built");
  add(textures, "textures uploaded");
  add(meshes, "meshes uploaded");
  add(glyphs, "glyphs rasterised");
  if (!sounds.empty()) s += (s.empty() ? "first play of " : ", first play of ") + sounds;
  return s;
}

Session::Session(glm::ivec2 size, uint64_t seed, bool sound, bool shadows, bool coldShaders)
    : shadows_(shadows) {
  if (sound) {
    // A device that takes the mixer's output and throws it away, at the real pace.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::openAudio();
  } else {
    eng::forceNoAudio(true);
  }
  std::string tmpl = (std::filesystem::temp_directory_path() / "measure-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary save folder");
  folder_ = tmpl;
  // The GL driver keeps the code it builds for each shader on disk between runs; an empty
  // cache of our own measures what a first run (a player's first fight) pays.
  if (coldShaders) setenv("MESA_SHADER_CACHE_DIR", (folder_ / "shader-cache").c_str(), 1);
  std::string error;
  renderer_ = eng::Renderer::createOffscreen(size.x, size.y, &error);
  if (!renderer_) throw std::runtime_error("no offscreen renderer: " + error);
  eng::Random::game().reseed(seed);
  const eng::GameSetup& setup = game::setup();
  world_ = eng::makeWorld(setup, folder_);
  world_->setScreenSize(size);
  // As in the window: scenes load on a worker while the old one goes on drawing.
  world_->setBackgroundLoads(true);
  auto& s = world_->store();
  s.setInt("FirstTime", 1);  // past the first start's tutorial
  s.setText("PlayerSurName", "Brenner");
  s.setText("CountryName", "GERMANY");
  for (const char* a : {"Health", "Power", "Stamina", "Speed", "Defense"})
    s.setFloat(std::string("Player") + a, 60);
  world_->loadScene(setup.firstScene);
  counters_ = renderer_->counters();
}

Session::~Session() {
  world_.reset();
  renderer_.reset();
  eng::closeAudio();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

FrameTime Session::frame() {
  FrameTime t;
  const double w0 = wallMs(), c0 = threadCpuMs(), p0 = processCpuMs();
  world_->step();
  const double w1 = wallMs();
  if (!shadows_) eng::renderSettings(*world_).shadowDistance = 0;
  eng::FrameDesc f;
  eng::buildFrame(*world_, f);
  const double w2 = wallMs();
  renderer_->draw(f);
  const double w3 = wallMs();
  eng::Image pixels = renderer_->readPixels();
  const double w4 = wallMs();
  t.step = w1 - w0;
  t.gather = w2 - w1;
  t.draw = w3 - w2;
  t.read = w4 - w3;
  t.total = w4 - w0;
  t.threadCpu = threadCpuMs() - c0;
  t.processCpu = processCpuMs() - p0;
  return t;
}

FirstTimes Session::firstTimes() {
  FirstTimes f;
  eng::Renderer::Counters c = renderer_->counters();
  f.programs = int(c.programsBuilt - counters_.programsBuilt);
  f.textures = int(c.texturesUploaded - counters_.texturesUploaded);
  f.meshes = int(c.meshesUploaded - counters_.meshesUploaded);
  counters_ = c;
  uint64_t glyphs = world_->system<eng::UiSystem>().text(*world_).glyphsRasterised();
  // A new text engine (none before) starts from zero.
  f.glyphs = int(glyphs >= glyphs_ ? glyphs - glyphs_ : glyphs);
  glyphs_ = glyphs;
  for (auto* s : world_->findAll<eng::AudioSource>()) {
    if (!s->clip || !s->isPlaying()) continue;
    if (clipsPlayed_.insert(s->clip.get()).second) {
      std::string name = s->clip->file;
      name = name.substr(name.find_last_of('/') + 1);
      f.sounds += (f.sounds.empty() ? "" : " ") + name;
    }
  }
  return f;
}

bool Session::press(const std::string& button) {
  for (auto* b : eng::pressableButtons(*world_))
    if (b->object().name() == button) return eng::pressButton(*world_, b);
  return false;
}

}  // namespace perf
