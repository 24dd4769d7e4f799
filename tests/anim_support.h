// Shared set-up of the animation tests: a world whose resources live in a fresh folder, so each
// test writes the clips and controllers it plays; a small skeleton; a behaviour that records
// the animation events it receives.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

namespace animtest {

class AnimTest : public ::testing::Test {
 protected:
  AnimTest() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("anim_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
    world = std::make_unique<eng::World>(
        eng::SavedKeys::inMemory(),
        std::make_unique<eng::Resources>(std::vector<std::filesystem::path>{root_}));
  }
  ~AnimTest() override {
    world.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Writes a resource file ("Clips/Jab" -> <root>/Clips/Jab.json).
  void write(const std::string& path, const std::string& text) {
    auto file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::string file(const std::string& path) const { return (root_ / (path + ".json")).string(); }
  // Advances by n steps of dt seconds.
  static void run(eng::Animator& a, int n, float dt) {
    for (int i = 0; i < n; ++i) a.advance(dt);
  }

  std::unique_ptr<eng::World> world;

 private:
  std::filesystem::path root_;
};

// Root -> Spine -> ArmL -> HandL, Spine -> ArmR -> HandR; each joint one unit above its parent.
inline std::shared_ptr<eng::Skeleton> testSkeleton() {
  auto s = std::make_shared<eng::Skeleton>();
  const std::pair<const char*, int> joints[] = {{"Root", -1}, {"Spine", 0}, {"ArmL", 1},
                                                {"HandL", 2}, {"ArmR", 1},  {"HandR", 4}};
  for (auto [name, parent] : joints) {
    s->names.emplace_back(name);
    s->parents.push_back(parent);
    eng::JointPose p;
    p.position = parent < 0 ? glm::vec3(0) : glm::vec3(0, 1, 0);
    s->bindPose.push_back(p);
    s->inverseBind.emplace_back(1);
  }
  return s;
}

// Records the events that reach it.
class Recorder : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Recorder)
  Recorder() {
    expose("Hit", &Recorder::Hit);
    expose("Code", &Recorder::Code);
    expose("Delay", &Recorder::Delay);
    expose("Say", &Recorder::Say);
  }
  void Hit() { calls.emplace_back("Hit"); }
  void Code(int v) { calls.push_back("Code " + std::to_string(v)); }
  void Delay(float v) { calls.push_back("Delay " + std::to_string(v)); }
  void Say(const std::string& v) { calls.push_back("Say " + v); }
  int count(const std::string& call) const {
    int n = 0;
    for (auto& c : calls) n += c == call;
    return n;
  }
  std::vector<std::string> calls;
};

}  // namespace animtest
