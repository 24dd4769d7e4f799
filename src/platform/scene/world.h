// The world: the running game's objects, scenes, time, sequences and services.
// One world runs one scene at a time (plus the objects kept across loads), advanced in fixed
// 60 Hz steps. Order inside a step: input and buttons, pending starts, trigger contacts,
// updates, due sequences, animators and their events, deferred destruction, commit of saved keys.
#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace eng {

class SavedKeys;
class Input;
class Resources;
class World;

constexpr float kStep = 1.0f / 60.0f;

// An engine service that takes part in the frame (animation, physics, interface, audio).
class System {
 public:
  virtual ~System() = default;
  virtual void input(World&) {}       // before buttons are resolved
  virtual void physics(World&) {}     // trigger contacts
  virtual void animate(World&) {}     // animators and their events
  virtual void lateUpdate(World&) {}  // after everything moved, before drawing
  virtual void sceneUnloading(World&) {}
};

struct Time {
  float deltaTime = 0;  // step x time scale
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;      // scaled seconds since the scene opened
  double realTime = 0;  // unscaled seconds since the world began
  uint64_t frame = 0;
};

// A scene load started in the background.
struct SceneLoad {
  std::string scene;
  std::atomic<float> progress{0};  // 0..1
  std::atomic<bool> prepared{false};
  bool failed = false;
  bool done = false;  // the new scene has replaced the old one
};

// What a scene builder may ask to have loaded in the background before it runs.
struct Preload {
  std::vector<std::string> textures, models, sounds, texts;
};

struct SceneDefinition {
  std::function<void(Preload&)> preload;  // optional; runs on the game thread, cheap
  std::function<void(World&)> build;      // makes the scene's objects
};

class World {
 public:
  World(std::unique_ptr<SavedKeys> store, std::unique_ptr<Resources> resources);
  ~World();

  // ---- scenes
  static void registerScene(const std::string& name, SceneDefinition def);
  static bool sceneExists(const std::string& name);
  static std::vector<std::string> sceneNames();
  // Replaces the current scene at the end of this frame (or at once when no frame runs).
  void loadScene(const std::string& name);
  // Loads the scene's resources on a worker, then switches at the end of the frame in which
  // they are ready. A scene that does not exist fails at once with a log line.
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  // A background load is under way (a second one is refused).
  bool loading() const { return pendingLoad_ && !pendingLoad_->done && !pendingLoad_->failed; }
  // Background loads run on a worker thread (the window) or at once on the game thread, so
  // that a seeded run switches scenes on the same frame every time (the driver and tests).
  void setBackgroundLoads(bool on) { backgroundLoads_ = on; }
  // During a scene's build: wakes the scene's objects in this order (the rest follow).
  void setWakeOrder(const std::vector<Object*>& first);

  // ---- objects
  Object& create(std::string name, Object* parent = nullptr);
  // Builds a registered template; its root is named name + "(Clone)".
  Object& instantiate(const std::string& templateName, glm::vec3 position = {},
                      glm::quat rotation = {1, 0, 0, 0}, Object* parent = nullptr);
  static void registerTemplate(const std::string& name, std::function<void(Object&)> build);
  static bool templateExists(const std::string& name);
  // Deferred to the end of the frame; references read empty at once.
  void destroy(Object* o);
  void keepAcrossLoads(Object* o);
  Object* find(std::string_view name) const;  // shown objects only
  Object* findIncludingHidden(std::string_view name) const;
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;
  Object* resolve(uint64_t id) const;
  std::vector<Object*> allObjects() const;  // roots first, in creation order
  // Every component of type T on objects not destroyed, hidden ones included, in creation
  // order. Kept per type until a component is added or an object destroyed, so that calling
  // this each frame does not scan the scene.
  template <class T>
  std::vector<T*> findAll() const {
    const std::vector<void*>& found =
        componentsOfType(typeid(T), [](Component* c) -> void* { return dynamic_cast<T*>(c); });
    std::vector<T*> out;
    out.reserve(found.size());
    for (void* c : found) out.push_back(static_cast<T*>(c));
    return out;
  }

  // ---- time
  const Time& time() const { return time_; }
  float deltaTime() const { return time_.deltaTime; }
  float timeScale() const { return time_.timeScale; }
  void setTimeScale(float s);
  void step();  // one fixed step of 1/60 s
  // Called by the code that gathers a frame to draw, between steps: the behaviours' BeforeDraw.
  void beforeDraw();

  // ---- services
  SavedKeys& store() { return *store_; }
  Input& input() { return *input_; }
  Resources& resources() { return *resources_; }
  template <class S>
  S& system() {
    auto& slot = systems_[std::type_index(typeid(S))];
    if (!slot) {
      slot = std::make_unique<S>();
      systemOrder_.push_back(slot.get());
    }
    return static_cast<S&>(*slot);
  }
  template <class S>
  S* findSystem() const {
    auto it = systems_.find(std::type_index(typeid(S)));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Screen size in pixels (the window, or the driver's offscreen size).
  glm::ivec2 screenSize() const { return screen_; }
  void setScreenSize(glm::ivec2 s) { screen_ = s; }

  // The host asks the game to end (the quit button).
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // The last error a frame ran into (an exception escaping a behaviour); the driver reports it.
  const std::string& lastError() const { return lastError_; }

  // ---- internals used by behaviours and objects
  void queueStart(Behaviour* b);
  void startSequence(Behaviour* owner, Sequence s);
  void stopSequences(Behaviour* owner);
  void stopSequencesOf(Object* o);
  void objectShown(Object* o);
  bool building() const { return building_; }
  void addDrawHook(Behaviour* b);
  void dropDrawHook(Behaviour* b);
  void componentsChanged() { ++componentsGeneration_; }

 private:
  struct Running;
  void switchScene(const std::string& name);
  void destroyNow(Object* o);
  void wakeTree(Object* o);
  bool resumeSequence(Running& r);
  void runSequences();
  void runStarts();
  void runUpdates();
  // Components that `cast` finds (as T*, type-erased), from the cache or a fresh scan.
  const std::vector<void*>& componentsOfType(std::type_index type, void* (*cast)(Component*)) const;

  std::unique_ptr<SavedKeys> store_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Resources> resources_;
  std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
  std::vector<System*> systemOrder_;

  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Object>> objects_;  // creation order
  std::unordered_map<uint64_t, Object*> byId_;
  std::vector<Object*> pendingDestroy_;
  std::vector<Behaviour*> pendingStarts_;
  std::vector<Behaviour*> drawHooks_;  // in the order asked
  struct TypeScan {
    uint64_t generation = 0;
    std::vector<void*> found;
  };
  uint64_t componentsGeneration_ = 1;  // bumped when a component comes or an object goes
  mutable std::unordered_map<std::type_index, TypeScan> byType_;
  std::vector<std::unique_ptr<Running>> sequences_;
  std::vector<uint64_t> wakeOrder_;  // ids
  bool building_ = false;
  std::string sceneName_;
  std::string pendingScene_;
  std::shared_ptr<SceneLoad> pendingLoad_;
  bool inFrame_ = false;
  bool backgroundLoads_ = false;
  Time time_;
  glm::ivec2 screen_{1280, 720};
  bool quitRequested_ = false;
  std::string lastError_;
};

}  // namespace eng
