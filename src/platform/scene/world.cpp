/*
 * Owns the objects, builds and tears down scenes from registered builders, and advances the game
 * by one fixed step at a time. A step runs input, starts, physics, updates, sequences, animation
 * and late update, then frees what was destroyed, and switches scenes last. Freeing waits while a
 * frame runs, so pointers taken during the frame stay usable; ids are used where a callback may
 * have destroyed the object. Standard exceptions from behaviour callbacks are logged and kept as
 * the last error, so one failing behaviour does not stop the others.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"
#include "platform/store/saved_keys.h"

namespace eng {

namespace {
// Lets a wait record the frame it began in without knowing its world. It is set in step() and
// again before each resume.
thread_local uint64_t tCurrentFrame = 0;

// A function-local static is built on first use, so scenes can be registered during static
// initialization. The table is shared by all worlds of the process.
std::map<std::string, SceneDefinition>& sceneTable() {
  static std::map<std::string, SceneDefinition> t;
  return t;
}
std::map<std::string, std::function<void(Object&)>>& templateTable() {
  static std::map<std::string, std::function<void(Object&)>> t;
  return t;
}

template <class F>
void guarded(World& w, const char* what, F&& f, std::string& lastError) {
  try {
    f();
  } catch (const std::exception& e) {
    lastError = std::string(what) + ": " + e.what();
    log::error("{}", lastError);
  }
  (void)w;
}
}  // namespace

namespace detail {
uint64_t currentFrame() { return tCurrentFrame; }
}  // namespace detail

// Owns the coroutine frame in handle. Ending a sequence only sets dead; the frame is destroyed
// later, as the sequence may be the one running. Entries live on the heap, so a reference to one
// survives growth of the list.
struct World::Running {
  Behaviour* owner;
  Object* object;
  Sequence::Handle handle;
  bool dead = false;
};

World::World(std::unique_ptr<SavedKeys> store, std::unique_ptr<Resources> resources)
    : store_(std::move(store)),
      input_(std::make_unique<Input>()),
      resources_(std::move(resources)) {}

World::~World() {
  if (pendingLoad_ && pendingLoad_->prepared.load() == false) {
    // The worker only touches the resource cache; wait for it before the cache goes.
    while (!pendingLoad_->prepared.load() && !pendingLoad_->failed) std::this_thread::yield();
  }
  // Coroutine frames go before the objects, since their locals may refer to objects and
  // components.
  for (auto& r : sequences_)
    if (r->handle) r->handle.destroy();
  sequences_.clear();
  for (auto* s : systemOrder_) s->sceneUnloading(*this);
  // Children first, so that components never see a freed parent.
  while (!objects_.empty()) {
    auto& o = objects_.back();
    for (auto& c : o->components_) c->onDetach();
    // The id goes before the memory does, so a reference looked up from a component's destructor
    // reads as empty.
    byId_.erase(o->id());
    objects_.pop_back();
    componentsChanged();
  }
}

// ---------------------------------------------------------------- scenes

void World::registerScene(const std::string& name, SceneDefinition def) {
  sceneTable()[name] = std::move(def);
}
bool World::sceneExists(const std::string& name) { return sceneTable().count(name) > 0; }
std::vector<std::string> World::sceneNames() {
  std::vector<std::string> out;
  for (auto& [n, d] : sceneTable()) out.push_back(n);
  return out;
}

void World::loadScene(const std::string& name) {
  if (!sceneExists(name)) {
    log::error("scene \"{}\" does not exist", name);
    return;
  }
  // Within a frame only the name is noted, and a later call replaces it; step() makes the switch
  // after the frame. Outside a frame the switch happens before this returns.
  if (inFrame_)
    pendingScene_ = name;
  else
    switchScene(name);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene = name;
  if (!sceneExists(name)) {
    log::error("scene \"{}\" does not exist", name);
    load->failed = true;
    return load;
  }
  // One load at a time: a second request comes back at once with failed set, and the first goes on
  // undisturbed.
  if (pendingLoad_ && !pendingLoad_->done && !pendingLoad_->failed) {
    log::warn("a load of \"{}\" is already under way", pendingLoad_->scene);
    load->failed = true;
    return load;
  }
  Preload pre;
  // The lists are gathered on the calling thread and copied into the job, so the worker never
  // reads the scene table.
  if (auto& p = sceneTable()[name].preload) p(pre);
  pendingLoad_ = load;
  Resources* res = resources_.get();
  auto work = [load, pre, res] {
    size_t total = pre.textures.size() + pre.models.size() + pre.sounds.size() + pre.texts.size();
    size_t done = 0;
    // With three textures and one sound the progress goes 0.25, 0.5, 0.75, 1. With nothing to load
    // no tick runs, and the line after the loops sets 1.
    auto tick = [&] { load->progress = total ? float(++done) / float(total) : 1.0f; };
    // All handed to the resource workers at once; the progress follows them in order.
    for (auto& t : pre.models) res->prefetchModel(t);
    for (auto& t : pre.textures) res->prefetchImage(t);
    for (auto& t : pre.sounds) res->prefetchSound(t);
    for (auto& t : pre.textures) res->image(t), tick();
    for (auto& t : pre.texts) res->text(t), tick();
    for (auto& t : pre.models) res->preloadModel(t), tick();
    for (auto& t : pre.sounds) res->preloadSound(t), tick();
    load->progress = 1.0f;
    // Must stay the last statement: once it is set, step() may switch scenes and the destructor
    // stops waiting, after which the resources can be gone.
    load->prepared = true;
  };
  // Without background loading the work is finished on return, yet the switch still waits for the
  // end of a step.
  if (backgroundLoads_)
    std::thread(work).detach();
  else
    work();
  return load;
}

// Has to be called from within a scene's build: switchScene clears the list just before building
// and again after the wakes. Ids are stored so that an object destroyed in between is simply
// skipped.
void World::setWakeOrder(const std::vector<Object*>& first) {
  wakeOrder_.clear();
  for (Object* o : first)
    if (o) wakeOrder_.push_back(o->id());
}

void World::switchScene(const std::string& name) {
  for (auto* s : systemOrder_) s->sceneUnloading(*this);
  // Everything that is not kept goes, children with their roots.
  std::vector<Object*> doomed;
  // Only roots are gathered, because destroyNow takes the children along. A child of a kept root
  // therefore survives too, whatever its own flag says.
  for (auto& o : objects_)
    if (!o->persistent_ && !o->parent_) doomed.push_back(o.get());
  for (auto* o : doomed) {
    // Marked first, so references to the root already read as empty while its components detach.
    o->destroyed_ = true;
    destroyNow(o);
  }
  pendingDestroy_.clear();
  pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(),
                                      [&](Behaviour* b) { return !resolve(b->object().id()); }),
                       pendingStarts_.end());
  // Every scene starts with time running.
  time_.timeScale = 1;
  // The frame count and real time run on, so waits held by sequences on kept objects still compare
  // correctly.
  time_.time = 0;
  sceneName_ = name;
  log::info("scene {}", name);

  // What the scene says it needs loads on the resource workers while it builds (after a
  // background load it is all there already).
  if (auto& preload = sceneTable()[name].preload) {
    Preload pre;
    preload(pre);
    for (auto& m : pre.models) resources_->prefetchModel(m);
    for (auto& t : pre.textures) resources_->prefetchImage(t);
    for (auto& t : pre.sounds) resources_->prefetchSound(t);
  }

  // Kept objects sit below this index and have been through their wake; those from here on belong
  // to the new scene.
  size_t firstNew = objects_.size();
  building_ = true;
  wakeOrder_.clear();
  // If the build throws a standard exception, the objects made up to that point stay and are woken
  // as usual.
  guarded(
      *this, name.c_str(), [&] { sceneTable()[name].build(*this); }, lastError_);
  building_ = false;
  // The scene's wakes, all before any start: its stated order, then creation order. By id,
  // since a wake may destroy objects further down the list.
  std::vector<uint64_t> order = wakeOrder_;
  // An object named in the wake order appears twice in this list. That is harmless, as wakeTree
  // skips the Awake and OnEnable calls already made.
  for (size_t i = firstNew; i < objects_.size(); ++i) order.push_back(objects_[i]->id());
  for (uint64_t id : order)
    if (Object* o = resolve(id); o && o->activeInHierarchy()) wakeTree(o);
  wakeOrder_.clear();
}

// ---------------------------------------------------------------- objects

Object& World::create(std::string name, Object* parent) {
  // Ids only count up, so an old reference cannot come to mean a newer object.
  auto o = std::make_unique<Object>(*this, nextId_++, std::move(name));
  Object& ref = *o;
  byId_[ref.id()] = &ref;
  objects_.push_back(std::move(o));
  if (parent) ref.setParent(parent);
  // Set directly, since there are no components to tell yet; attach() informs each one as it is
  // added.
  ref.wasShown_ = ref.activeInHierarchy();
  return ref;
}

void World::registerTemplate(const std::string& name, std::function<void(Object&)> build) {
  templateTable()[name] = std::move(build);
}
bool World::templateExists(const std::string& name) { return templateTable().count(name) > 0; }

// The pose is in world space even when a parent is given, and is set before the template runs so
// that its builder can read it. An unknown name still yields an object, with no components.
Object& World::instantiate(const std::string& templateName, glm::vec3 position, glm::quat rotation,
                           Object* parent) {
  Object& root = create(templateName + "(Clone)", parent);
  root.setPosition(position);
  root.setRotation(rotation);
  auto it = templateTable().find(templateName);
  if (it == templateTable().end()) {
    log::error("template \"{}\" does not exist", templateName);
    return root;
  }
  // Inside another build the flag stays true afterwards, which leaves the waking to that outer
  // build.
  bool wasBuilding = building_;
  building_ = true;
  guarded(
      *this, templateName.c_str(), [&] { it->second(root); }, lastError_);
  building_ = wasBuilding;
  if (!building_ && root.activeInHierarchy()) wakeTree(&root);
  return root;
}

// Awake runs once, even for a disabled behaviour; OnEnable and Start need it enabled. Each flag is
// set before its call, so a callback that leads back here does not run twice.
void World::wakeTree(Object* o) {
  if (!o->activeInHierarchy()) return;
  for (auto& c : o->components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      if (!b->awoken_) {
        b->awoken_ = true;
        guarded(
            *this, b->typeName(), [&] { b->Awake(); }, lastError_);
      }
      // The hierarchy is checked again because Awake may have hidden the object.
      if (b->enabled_ && !b->live_ && o->activeInHierarchy()) {
        b->live_ = true;
        guarded(
            *this, b->typeName(), [&] { b->OnEnable(); }, lastError_);
      }
      if (b->enabled_ && !b->started_) queueStart(b);
    }
  std::vector<uint64_t> children;  // by id: a wake may destroy a later sibling
  for (Object* ch : o->children_) children.push_back(ch->id());
  for (uint64_t id : children)
    if (Object* ch = resolve(id)) wakeTree(ch);
}

void World::objectShown(Object* o) {
  if (building_) return;  // the build wakes everything when it ends
  wakeTree(o);
}

// Marks the whole subtree at once, so lookups stop finding it, but frees it at the end of the
// frame if one is running. Outside a frame the pointer is dead when this returns.
void World::destroy(Object* o) {
  if (!o || o->destroyed_) return;
  std::vector<Object*> stack{o};
  while (!stack.empty()) {
    Object* x = stack.back();
    stack.pop_back();
    // Normally true only for the object passed in. Once it is marked, its descendants count as
    // hidden, and its shownChanged call has already told them all.
    if (!x->destroyed_ && x->activeInHierarchy()) {
      x->destroyed_ = true;
      componentsChanged();  // before the hide calls, which may look
      x->shownChanged(false);
    }
    x->destroyed_ = true;
    componentsChanged();
    stopSequencesOf(x);
    for (auto* c : x->children_) stack.push_back(c);
  }
  pendingDestroy_.push_back(o);
  if (!inFrame_) {
    destroyNow(o);
    pendingDestroy_.clear();
  }
}

void World::destroyNow(Object* o) {
  if (!resolve(o->id()) && !o->destroyed_) return;
  // Children go first, over a copy, because each one removes itself from this list.
  for (auto* ch : std::vector<Object*>(o->children_)) destroyNow(ch);
  if (o->parent_) {
    auto& sib = o->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    o->parent_ = nullptr;
  }
  stopSequencesOf(o);
  // Frees the coroutine frames before the components they may use. The entries stay, dead and with
  // an empty handle, until runSequences drops them.
  for (auto& r : sequences_)
    if (r->object == o && r->handle && r->dead) {
      r->handle.destroy();
      r->handle = {};
    }
  // Components detach while the object still exists and before any of them is freed, so they can
  // still reach each other.
  for (auto& c : o->components_) c->onDetach();
  pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(),
                                      [&](Behaviour* b) { return &b->object() == o; }),
                       pendingStarts_.end());
  byId_.erase(o->id());
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const std::unique_ptr<Object>& p) { return p.get() == o; });
  if (it != objects_.end()) objects_.erase(it);
  componentsChanged();  // also after a look from a leaving component's onDetach
}

void World::keepAcrossLoads(Object* o) {
  if (!o) return;
  // A scene switch destroys whole trees from the root, so a kept object must become a root itself;
  // its world pose is preserved.
  if (o->parent_) o->setParent(nullptr, true);
  o->persistent_ = true;
}

// Objects are held in creation order, so among equal names the oldest one shown wins.
Object* World::find(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}
Object* World::findIncludingHidden(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name() == name) return o.get();
  return nullptr;
}
Object* World::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}
std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}
// An object marked destroyed resolves to null even though its memory lasts until the end of the
// frame.
Object* World::resolve(uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() || it->second->destroyed_ ? nullptr : it->second;
}
// Scans all objects only when the component generation has moved since the last scan for this
// type; otherwise the stored list is returned. Hidden objects are included. The result refers to
// the cache, so a later call may refill it while a caller still iterates. Each type must always
// come with the same cast, as the pointers are stored untyped.
const std::vector<void*>& World::componentsOfType(std::type_index type,
                                                  void* (*cast)(Component*)) const {
  TypeScan& scan = byType_[type];
  if (scan.generation == componentsGeneration_) return scan.found;
  scan.generation = componentsGeneration_;
  scan.found.clear();
  for (auto& o : objects_) {
    if (o->destroyed_) continue;
    for (auto& c : o->components_)
      if (void* t = cast(c.get())) scan.found.push_back(t);
  }
  return scan.found;
}

std::vector<Object*> World::allObjects() const {
  std::vector<Object*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------- time and frame

void World::setTimeScale(float s) { time_.timeScale = std::max(0.0f, s); }

void World::queueStart(Behaviour* b) {
  // A behaviour can be woken several times before its start, for instance when hidden and shown
  // again; the flag keeps it in the queue once.
  if (b->started_ || b->startQueued_) return;
  b->startQueued_ = true;
  pendingStarts_.push_back(b);
}

void World::runStarts() {
  // Starts queued by other starts run in the same phase, still before any update.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Behaviour* b = pendingStarts_[i];
    // Cleared before the test below, so a behaviour passed over while hidden or disabled can be
    // queued again at its next wake.
    b->startQueued_ = false;
    if (b->started_ || !b->enabled_ || !b->object().activeInHierarchy()) continue;
    b->started_ = true;
    guarded(
        *this, b->typeName(), [&] { b->Start(); }, lastError_);
  }
  pendingStarts_.clear();
}

void World::runUpdates() {
  // Works on the set as it stands now: a behaviour added during an update gets its first Update in
  // a later frame, after its Start.
  std::vector<Behaviour*> live = findAll<Behaviour>();
  std::erase_if(live, [](Behaviour* b) {
    return !b->enabled_ || !b->started_ || !b->object().activeInHierarchy();
  });
  for (auto* b : live) {
    // An earlier update may have hidden, switched off or destroyed this one.
    if (!b->enabled_ || b->object().destroyed_ || !b->object().activeInHierarchy()) continue;
    guarded(
        *this, b->typeName(), [&] { b->Update(); }, lastError_);
  }
}

void World::addDrawHook(Behaviour* b) { drawHooks_.push_back(b); }
void World::dropDrawHook(Behaviour* b) { std::erase(drawHooks_, b); }

void World::beforeDraw() {
  // As in a step, what a hook destroys goes once all hooks ran; hooks it adds wait a frame.
  bool wasInFrame = std::exchange(inFrame_, true);
  // Nothing leaves the list while hooks run (destruction waits), so indices hold.
  for (size_t i = 0, n = drawHooks_.size(); i < n; ++i) {
    Behaviour* b = drawHooks_[i];
    if (!b->enabled_ || !b->started_ || b->object().destroyed_ || !b->object().activeInHierarchy())
      continue;
    guarded(
        *this, b->typeName(), [&] { b->BeforeDraw(); }, lastError_);
  }
  // When called inside a step, the pending objects are left for that step to free.
  inFrame_ = wasInFrame;
  if (inFrame_) return;
  for (auto* o : std::vector<Object*>(pendingDestroy_)) destroyNow(o);
  pendingDestroy_.clear();
}

// Takes over the coroutine frame: it is either stored or destroyed here. The coroutine begins
// suspended, so the resume below is what runs it to its first wait.
void World::startSequence(Behaviour* owner, Sequence s) {
  auto h = s.release();
  if (!h) return;
  if (owner->object().destroyed_ || !owner->object().activeInHierarchy()) {
    log::warn("{} cannot start a sequence while its object \"{}\" is hidden", owner->typeName(),
              owner->object().name());
    h.destroy();
    return;
  }
  auto r = std::make_unique<Running>(Running{owner, &owner->object(), h});
  Running& ref = *r;
  sequences_.push_back(std::move(r));
  // Only marked, not erased, since runSequences may be walking the list when a sequence starts
  // another.
  if (!resumeSequence(ref)) ref.dead = true;
}

bool World::resumeSequence(Running& r) {
  tCurrentFrame = time_.frame;
  // Clears the finished wait; the next co_await fills in a new one during the resume.
  r.handle.promise().wait = {};
  r.handle.resume();
  // An exception in a coroutine is stored in its promise instead of leaving resume(), so it has to
  // be looked for here. It ends the sequence.
  if (auto err = r.handle.promise().error) {
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& e) {
      lastError_ = std::string(r.owner->typeName()) + " sequence: " + e.what();
      log::error("{}", lastError_);
    }
    return false;
  }
  return !r.handle.done();
}

void World::stopSequences(Behaviour* owner) {
  for (auto& r : sequences_)
    if (r->owner == owner) r->dead = true;
}
void World::stopSequencesOf(Object* o) {
  for (auto& r : sequences_)
    if (r->object == o) r->dead = true;
}

void World::runSequences() {
  // Sequences started during this pass have already run to their first wait and are first checked
  // in the next frame.
  size_t n = sequences_.size();
  for (size_t i = 0; i < n; ++i) {
    Running& r = *sequences_[i];
    if (r.dead || !r.handle) continue;
    WaitState& w = r.handle.promise().wait;
    bool due = false;
    bool laterFrame = time_.frame > w.sinceFrame;
    switch (w.kind) {
      case WaitState::Kind::None:
      case WaitState::Kind::Frame:
        due = laterFrame;
        break;
      case WaitState::Kind::Seconds:
        // With a delta of 0.02, a wait of 0.05 begun in frame 10 has 0.03 left in frame 11 and
        // 0.01 in frame 12, and resumes in frame 13. The small tolerance absorbs rounding that
        // would cost an extra frame.
        if (laterFrame) w.remaining -= time_.deltaTime;
        due = laterFrame && w.remaining <= 1e-6f;
        break;
      case WaitState::Kind::RealSeconds:
        if (laterFrame) w.remaining -= time_.unscaledDeltaTime;
        due = laterFrame && w.remaining <= 1e-6f;
        break;
      case WaitState::Kind::Until:
        due = laterFrame && w.until && w.until();
        break;
    }
    // The condition of an Until is game code and may have just ended this very sequence, hence the
    // second look at dead.
    if (due && !r.dead && !resumeSequence(r)) r.dead = true;
  }
  // Free what ended; a sequence is never freed while it runs, since only this loop resumes.
  std::erase_if(sequences_, [](const std::unique_ptr<Running>& r) {
    if (!r->dead) return false;
    if (r->handle) r->handle.destroy();
    return true;
  });
}

void World::step() {
  inFrame_ = true;
  time_.frame += 1;
  tCurrentFrame = time_.frame;
  time_.unscaledDeltaTime = kStep;
  time_.deltaTime = kStep * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realTime += kStep;

  input_->beginFrame(screen_);
  // Systems are walked over a copy in each phase, so a change to the list during a phase counts
  // from the next one.
  for (auto* s : std::vector<System*>(systemOrder_)) s->input(*this);
  runStarts();
  for (auto* s : std::vector<System*>(systemOrder_)) s->physics(*this);
  runUpdates();
  // Sequences come after updates, so a wait begun in an Update is first seen here in the same
  // frame and the frame test holds it back.
  runSequences();
  for (auto* s : std::vector<System*>(systemOrder_)) s->animate(*this);
  for (auto* s : std::vector<System*>(systemOrder_)) s->lateUpdate(*this);

  for (auto* o : std::vector<Object*>(pendingDestroy_)) destroyNow(o);
  pendingDestroy_.clear();
  // Frees the frames of sequences that ended after runSequences, for example when late update hid
  // their object.
  std::erase_if(sequences_, [](const std::unique_ptr<Running>& r) {
    if (!r->dead || !r->handle) return false;
    r->handle.destroy();
    return true;
  });

  store_->commit();
  input_->endFrame();
  // Cleared before a scene switch, so that destroying from the new scene's build takes effect at
  // once.
  inFrame_ = false;

  // A finished background load goes ahead of a plain request, which stays noted for a later step.
  // done is set after the switch, so whoever holds the load sees it only once the scene is built.
  if (pendingLoad_ && pendingLoad_->prepared && !pendingLoad_->done) {
    auto load = pendingLoad_;
    switchScene(load->scene);
    load->done = true;
    pendingLoad_.reset();
  } else if (!pendingScene_.empty()) {
    // Emptied before the switch, so the next step does not load the scene again.
    std::string next = std::exchange(pendingScene_, {});
    switchScene(next);
  }
}

}  // namespace eng
