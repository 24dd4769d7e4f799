// Life cycle, sequences and time scale of the scene core.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"

using namespace eng;

namespace {
// Drives a real world from outside and judges it by what small recording components saw. A test
// builds its objects in a scene registered under a name or directly in the world, then moves time
// on by calling step() and, for draw hooks, beforeDraw(). Scene loading runs the wakes, the first
// step the starts, and later steps updates and sequences, so a test's calls must come in that
// order. The recorders keep counts, marks or a shared log, which show both how often and in what
// order callbacks came.
std::unique_ptr<World> makeWorld() {
  return std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
}

// Several probes write into one log, so it shows how their callbacks interleave. The log is not
// owned and must outlive the world holding the probes, which is why the test declares it first.
struct Probe : Behaviour {
  BEHAVIOUR_NAME(Probe)
  std::vector<std::string>* log;
  std::string id;
  explicit Probe(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void Awake() override { log->push_back(id + ".awake"); }
  void Start() override { log->push_back(id + ".start"); }
  void Update() override { log->push_back(id + ".update"); }
};

// The number of marks tells how far the sequence got: one on entry, two after the first wait,
// three at the end.
struct Timed : Behaviour {
  BEHAVIOUR_NAME(Timed)
  std::vector<double> marks;
  Sequence Run() {
    marks.push_back(world().time().realTime);
    // The wait counts scaled time while the marks take realTime, so at scale 0 the sequence is
    // held here and no mark is added.
    co_await Seconds{0.5f};
    marks.push_back(world().time().realTime);
    co_await Seconds{0.5f};
    marks.push_back(world().time().realTime);
  }
  void Start() override { StartCoroutine(Run()); }
};
}  // namespace

TEST(SceneCore, AllWakesComeBeforeAnyStartAndStartBeforeUpdate) {
  std::vector<std::string> log;
  // The builder captures the log by reference, so this scene may be loaded only while the log is
  // alive.
  World::registerScene("CoreOrder", {nullptr, [&](World& w) {
                                       auto& a = w.create("a");
                                       a.add<Probe>(&log, "a");
                                       auto& b = w.create("b");
                                       b.add<Probe>(&log, "b").setEnabled(false);
                                       auto& c = w.create("c");
                                       c.add<Probe>(&log, "c");
                                       // Only c is listed; a and b follow it in creation order.
                                       w.setWakeOrder({&c});
                                     }});
  auto w = makeWorld();
  // Loading alone runs the wakes; starts wait for the first step.
  w->loadScene("CoreOrder");
  // Switched-off b still wakes; the stated order puts c first, for starts too.
  EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "a.awake", "b.awake"}));
  w->step();
  // Updates go back to creation order, a before c, although starts kept c first. Being disabled, b
  // gets neither.
  EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "a.awake", "b.awake", "c.start", "a.start",
                                           "a.update", "c.update"}));
}

TEST(SceneCore, SecondsStandStillAtTimeScaleZeroAndHidingEndsSequences) {
  World::registerScene("CoreTimed", {nullptr, [](World& w) { w.create("t").add<Timed>(); }});
  auto w = makeWorld();
  w->loadScene("CoreTimed");
  // The step that starts the component also runs its sequence up to the first wait, which gives
  // the one mark asserted below.
  w->step();
  auto* t = w->find("t")->get<Timed>();
  ASSERT_EQ(t->marks.size(), 1u);
  for (int i = 0; i < 30; ++i) w->step();
  EXPECT_EQ(t->marks.size(), 2u);  // 0.5 s at scale 1
  w->setTimeScale(0);
  // At scale 1 these steps would cover the 0.5 s wait four times over, so an unchanged count can
  // only come from the scale.
  for (int i = 0; i < 120; ++i) w->step();
  EXPECT_EQ(t->marks.size(), 2u);  // stood still
  w->setTimeScale(1);
  // The scale is back at 1 first, so that hiding is the only thing left that can hold up the third
  // mark.
  w->find("t")->setActive(false);
  for (int i = 0; i < 60; ++i) w->step();
  EXPECT_EQ(t->marks.size(), 2u);  // hiding ended it
}

TEST(SceneCore, ReferencesReadEmptyOnceDestroyedAndSceneStartsAtTimeScaleOne) {
  World::registerScene("CoreRefs", {nullptr, [](World& w) { w.create("x"); }});
  auto w = makeWorld();
  w->loadScene("CoreRefs");
  ObjectRef ref = w->find("x");
  ASSERT_TRUE(ref);
  // Set to 0 only so that the reload below has something to put back to 1.
  w->setTimeScale(0);
  w->destroy(ref.get());
  // The reference reads empty straight after destroy(), with no step in between.
  EXPECT_FALSE(ref);
  ref.setActive(true);  // harmless on an empty reference
  w->loadScene("CoreRefs");
  EXPECT_EQ(w->timeScale(), 1.0f);
}

namespace {
// Operations are exposed in the constructor, so they can be called by name as soon as the
// component is added. Each has its own argument kind, none or a string, and checkOperation
// compares against that.
struct Receiver : Behaviour {
  BEHAVIOUR_NAME(Receiver)
  int calls = 0;
  std::string last;
  Receiver() {
    expose("ReCalc", &Receiver::ReCalc);
    expose("Named", &Receiver::Named);
  }
  void ReCalc() { ++calls; }
  void Named(const std::string& s) { last = s; }
};
}  // namespace

TEST(SceneCore, MessagesReachOperationsByNameAndWrongWiringFailsAtOnce) {
  World::registerScene("CoreMessages", {nullptr, [](World& w) { w.create("r").add<Receiver>(); }});
  auto w = makeWorld();
  w->loadScene("CoreMessages");
  auto* o = w->find("r");
  EXPECT_TRUE(o->sendMessage("ReCalc"));
  // An unknown name sent as a message is only reported by false, whereas checkOperation throws for
  // it.
  EXPECT_FALSE(o->sendMessage("Nobody"));
  EXPECT_EQ(o->get<Receiver>()->calls, 1);
  o->get<Receiver>()->call("Named", std::string("x"));
  EXPECT_EQ(o->get<Receiver>()->last, "x");
  EXPECT_THROW(o->get<Receiver>()->checkOperation("Missing", ArgKind::None), WiringError);
  // The name exists here; the int in place of a string is enough to throw.
  EXPECT_THROW(o->get<Receiver>()->checkOperation("Named", ArgKind::Int), WiringError);
}

TEST(SceneCore, TemplatesCloneAndKeptObjectsOutliveTheScene) {
  World::registerTemplate("CoreLoop", [](Object& o) { o.add<Receiver>(); });
  World::registerScene("CoreKeep", {nullptr, [](World& w) {
                                      // The builder runs on each load. On the second one it finds
                                      // the clone kept from the first and makes no other; the
                                      // search includes hidden objects so that a switched-off
                                      // clone counts too.
                                      if (!w.findIncludingHidden("CoreLoop(Clone)"))
                                        w.keepAcrossLoads(&w.instantiate("CoreLoop"));
                                      w.create("plain");
                                    }});
  auto w = makeWorld();
  w->loadScene("CoreKeep");
  // References rather than raw pointers, because the second load removes one of these objects and
  // the test must still be able to ask about it.
  ObjectRef kept = w->find("CoreLoop(Clone)");
  ObjectRef plain = w->find("plain");
  ASSERT_TRUE(kept);
  ASSERT_TRUE(kept->get<Receiver>());
  w->loadScene("CoreKeep");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
  EXPECT_EQ(w->findAll<Receiver>().size(), 1u);  // one loop, never two
}

TEST(SceneCore, BackgroundLoadReportsProgressAndSwitchesAtAFrameEnd) {
  World::registerScene("CoreTarget", {[](Preload& p) { p.texts = {"localization"}; },
                                      [](World& w) { w.create("arrived"); }});
  auto w = makeWorld();
  w->setBackgroundLoads(true);
  auto load = w->loadSceneAsync("CoreTarget");
  // Asking again while the first load is under way still gives a handle that names its scene.
  EXPECT_FALSE(w->loadSceneAsync("CoreTarget")->scene.empty());
  // Steps take hardly any real time, so the sleep gives the load a chance to get on. The bound of
  // 600 makes a stuck load fail the test instead of hanging it.
  for (int i = 0; i < 600 && !load->done; ++i) {
    w->step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(load->done);
  EXPECT_EQ(load->progress, 1.0f);
  EXPECT_NE(w->find("arrived"), nullptr);
  // An unknown scene is marked failed in the returned handle at once, without a step.
  EXPECT_TRUE(w->loadSceneAsync("NoSuchScene")->failed);
}

namespace {
struct ShownCounter : Component {
  int shown = 0, hidden = 0;
  void onShownChanged(bool s) override { (s ? shown : hidden) += 1; }
};
}  // namespace

TEST(SceneCore, ComponentsHearEveryShowAndHide) {
  auto w = makeWorld();
  auto& o = w->create("o");
  auto& c = o.add<ShownCounter>();
  o.setActive(false);
  o.setActive(true);
  o.setActive(false);
  // Being added to an active object counts as the first show, so hide, show, hide ends at two of
  // each.
  EXPECT_EQ(c.shown, 2);
  EXPECT_EQ(c.hidden, 2);
}

namespace {
// BeforeDraw is called only because Awake registers the object with drawHook(). The total is
// static and is not reset between tests, so compare differences, not its absolute value.
struct Painter : Behaviour {
  BEHAVIOUR_NAME(Painter)
  int draws = 0;
  static inline int all = 0;  // every painter's draws, readable after one has gone
  Object* toDestroy = nullptr;
  void Awake() override { drawHook(); }
  // Starts at 99 so that a hook that never ran cannot pass for a count of 0.
  size_t countersLeft = 99;  // ShownCounters found right after the destruction
  void BeforeDraw() override;
};
}  // namespace

void Painter::BeforeDraw() {
  ++draws;
  ++all;
  if (!toDestroy) return;
  // The pointer is cleared as it is handed over, so a later draw neither destroys twice nor uses a
  // dead object.
  world().destroy(std::exchange(toDestroy, nullptr));
  countersLeft = world().findAll<ShownCounter>().size();
}

TEST(SceneCore, DrawHooksRunPerDrawnFrameOnlyWhileLive) {
  auto w = makeWorld();
  auto& a = w->create("a").add<Painter>();
  auto& b = w->create("b").add<Painter>();
  // Both have woken but not started, and hooks wait for the start, so this call adds no draw.
  w->beforeDraw();  // not started yet
  for (int i = 0; i < 3; ++i) w->step();
  EXPECT_EQ(a.draws, 0);  // steps alone draw nothing
  w->beforeDraw();
  EXPECT_EQ(a.draws, 1);
  b.setEnabled(false);
  a.object().setActive(false);
  w->beforeDraw();
  // One is disabled and the other's object hidden; either is enough to silence a hook, so the sum
  // stays at the one earlier draw each.
  EXPECT_EQ(a.draws + b.draws, 2);
  // A hook may destroy another hooked object: as in updates, that one is skipped at once.
  a.object().setActive(true);
  b.setEnabled(true);
  a.toDestroy = &b.object();
  ObjectRef gone = &b.object();
  // The shared total is needed because b, and its own counter with it, is gone after the next
  // draw.
  int before = Painter::all;
  w->beforeDraw();
  EXPECT_EQ(Painter::all, before + 1);  // a only
  EXPECT_FALSE(gone);
  w->beforeDraw();
  EXPECT_EQ(a.draws, 3);
}

TEST(SceneCore, FindAllKeepsUpWithComponentsAddedAndObjectsDestroyed) {
  auto w = makeWorld();
  auto& a = w->create("a");
  auto& b = w->create("b");
  auto* pb = &b.add<ShownCounter>();
  EXPECT_EQ(w->findAll<ShownCounter>(), std::vector<ShownCounter*>{pb});
  // Added later to an older object: found in creation order; hidden ones count.
  auto* pa = &a.add<ShownCounter>();
  a.setActive(false);
  EXPECT_EQ(w->findAll<ShownCounter>(), (std::vector<ShownCounter*>{pa, pb}));
  // Gone at once, even while the destruction waits.
  World::registerScene("CoreFindAll", {nullptr, [](World& w) {
                                         w.create("c").add<ShownCounter>();
                                         w.create("d").add<Painter>();
                                       }});
  w->loadScene("CoreFindAll");
  EXPECT_EQ(w->findAll<ShownCounter>().size(), 1u);
  auto* d = w->find("d")->get<Painter>();
  d->toDestroy = w->find("c");
  // Starts d; without this step its draw hook would not run yet.
  w->step();
  w->beforeDraw();  // the hook destroys "c": it stands till the hooks end, yet reads as gone
  EXPECT_EQ(d->countersLeft, 0u);
  EXPECT_TRUE(w->findAll<ShownCounter>().empty());
  EXPECT_EQ(w->findAll<Painter>(), std::vector<Painter*>{d});
}

namespace {
struct Destroyer : Behaviour {
  BEHAVIOUR_NAME(Destroyer)
  std::vector<std::string> names;
  void Awake() override {
    // Looks objects up by name, hidden ones included, at the moment of waking.
    for (auto& n : names) world().destroy(world().findIncludingHidden(n));
  }
};
}  // namespace

TEST(SceneCore, AWakeMayDestroyObjectsNotWokenYet) {
  std::vector<std::string> log;
  World::registerScene("CoreWakeDestroys", {nullptr, [&](World& w) {
                                              auto& a = w.create("a");
                                              // The names are filled in after add(), which works
                                              // because wakes wait until the whole scene has been
                                              // built.
                                              a.add<Destroyer>().names = {"child", "b"};
                                              w.create("child", &a).add<Probe>(&log, "child");
                                              w.create("b").add<Probe>(&log, "b");
                                              w.create("c").add<Probe>(&log, "c");
                                            }});
  auto w = makeWorld();
  w->loadScene("CoreWakeDestroys");
  w->step();
  EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "c.start", "c.update"}));
}
