/*
 * Gathers small independent scene helpers: some fit a camera or object to the screen once at
 * start, some step animations or pictures from a timer in Update, and others answer buttons by
 * showing objects, pausing the game or changing saved keys. They share little beyond screen(),
 * which supplies the size to fit, and playOn(), which plays a sound on an object.
 */
#include "career/small_behaviours.h"

#include "career/menu_keys.h"
#include "career/screen_shape.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/host/outside_settings.h"
#include "platform/render/components.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace career {

namespace {
constexpr float kSixteenNine = 1.7777778f;

glm::vec2 screen(eng::World& w) {
  if (auto* cam = eng::Camera::main(w)) return glm::vec2(cam->pixelSize());
  return glm::vec2(w.screenSize());
}

// Keeps to one audio source per object, adding it on first use, so a new clip replaces the one set
// before.
void playOn(eng::Object& o, const std::string& clip) {
  auto* src = o.get<eng::AudioSource>();
  if (!src) src = &o.add<eng::AudioSource>();
  src->setClip(clip);
  src->play();
}
}  // namespace

// Returns x, y, width and height as fractions of the screen. At 1024x768, a is 0.75, giving {0,
// 0.125, 1, 0.75} with bars above and below; at 2560x1080, a is 1.333, giving {0.125, 0, 0.75, 1}
// with bars at the sides.
glm::vec4 letterboxViewport(float w, float h) {
  float a = (w / h) / kSixteenNine;
  if (a < 1) return {0, (1 - a) / 2, 1, a};
  return {(1 - 1 / a) / 2, 0, 1 / a, 1};
}

void AspectUtility::Start() {
  if (auto* cam = object().get<eng::Camera>()) {
    glm::vec2 s = world().screenSize();
    cam->viewport = letterboxViewport(s.x, s.y);
  }
}

void BGScaleXScript::Start() {
  glm::vec2 s = screen(world());
  auto& sc = object().local().scale;
  // On 16:9 the factor is 1 and the height grows by 1.1; on 4:3 it is about 1.444, so the height
  // shrinks to about 0.76.
  sc.y = sc.y / screenShapeFactor(s.x, s.y) * 1.1f;
}

void ReScaleGO::Start() {
  glm::vec2 s = screen(world());
  float k = kSixteenNine / (s.x / s.y);
  for (auto& r : RescaleGOS)
    if (auto* o = r.get()) o->local().scale *= k;
}

void reziseSceene::Awake() {
  if (auto* cam = eng::Camera::main(world())) {
    glm::vec2 s = screen(world());
    // Orthographic size measures height, so multiplying by the set-up ratio over the current one
    // keeps the visible width constant.
    cam->orthographicSize *= (SetUpX / SetUpY) / (s.x / s.y);
  }
}

CoachScript::CoachScript() {
  expose("StartYelling", &CoachScript::StartYelling);
  expose("StartWaving", &CoachScript::StartWaving);
}

void CoachScript::Update() {
  timer += world().deltaTime();
  if (timer > 28) {
    if (animator) animator->Play(WavingYellingCounter % 2 == 0 ? "CoachArmShake" : "CoachScream");
    ++WavingYellingCounter;
    timer = 0;
  }
}
void CoachScript::say(const std::string& clip) { playOn(object(), clip); }
void CoachScript::StartYelling() {
  // Even counts play the first clip and odd ones Yes; waving keeps its own count, so the two
  // alternate independently.
  say(YellCounter % 2 == 0 ? ComeOnUCanDoIt : Yes);
  ++YellCounter;
}
void CoachScript::StartWaving() {
  say(WaveCounter % 2 == 0 ? YouGotIT : Yes);
  ++WaveCounter;
}

void FansRandomAnim::playRandom() {
  static const char* const kStates[] = {"ArmWave", "Yelling", "HandsUp"};
  // The result indexes kStates directly, so the upper bound must follow the number of states.
  RandomAnimtation = eng::Random::game().range(0, 3);
  if (FanAnimC) FanAnimC->Play(kStates[RandomAnimtation]);
}
void FansRandomAnim::Start() { playRandom(); }
void FansRandomAnim::Update() {
  timer += world().deltaTime();
  if (timer > IntervallTime) {
    timer = 0;
    playRandom();
  }
}

FireWorks::FireWorks() { expose("PlayFireWorksSound", &FireWorks::PlayFireWorksSound); }
void FireWorks::Start() { PlayFireWorksSound(); }
void FireWorks::PlayFireWorksSound() { playOn(object(), FireWorksSound); }
void FireWorks::Update() {
  timer += world().deltaTime();
  if (timer > 0.2f) {
    // Counts 0 to 8 and wraps; a step beyond the end of FireWorksPics leaves the last texture in
    // place.
    Counter = Counter >= 8 ? 0 : Counter + 1;
    if (auto* r = object().get<eng::MeshRenderer>();
        r && Counter < static_cast<int>(FireWorksPics.size()))
      r->setTexture("_MainTex", FireWorksPics[Counter], 0);
    timer = 0;
  }
}

void HideAfterSomeTime::Update() {
  Timer += world().deltaTime();
  if (Timer > 2.5f) object().setActive(false);
}

void LookAtScript::Start() {
  if (auto* p = PlayerGO.get()) object().lookAt(p->position());
}

AskBack::AskBack() {
  expose("QuestionBorderFunction", &AskBack::QuestionBorderFunction);
  expose("HideQuestionBorderFunc", &AskBack::HideQuestionBorderFunc);
}
void AskBack::QuestionBorderFunction() {
  // A second press while open keeps the speed of the first.
  if (world().timeScale() > 0) resumeScale_ = world().timeScale();
  QuestionBorder.setActive(true);
  world().setTimeScale(0);
}
void AskBack::HideQuestionBorderFunc() {
  QuestionBorder.setActive(false);
  // Brings back the speed from before the question, or 1 if no positive speed was noted, so
  // closing it cannot leave the game stopped.
  world().setTimeScale(resumeScale_ > 0 ? resumeScale_ : 1);
}

void ShowGameObject::Show() {
  // Hiding comes first, so an object in both lists ends up shown.
  for (auto& o : HideGameObjectsGO) o.setActive(false);
  for (auto& o : ShowGameObjectGO) o.setActive(true);
}

void ShowBlackScreen::ShowBlackScrren() {
  if (BlackscrrenGO) BlackscrrenGO->object().setActive(true);
  PannelGO.setActive(true);
}

void EnableScripts::ActiavateInactaive() {
  if (auto* o = Aktivate.get())
    for (auto* b : o->getAll<eng::Behaviour>())
      if (behaviourName == b->typeName()) b->setEnabled(true);
}

void EXITgame::ExitGame() { world().requestQuit(); }

Links::Links() { expose("OpenLink", &Links::OpenLink); }
void Links::Start() {
  url_ = eng::outsideSetting("LinksStoreUrl");
  if (url_.empty()) object().setActive(false);
}
void Links::OpenLink() { eng::openUrl(url_); }

void TrackPlayerScene::TrackData() {
  if (!ClickedONString.empty()) world().store().addInt(ClickedONString, 1);
}

void resetall::ResetAll() {
  auto& s = world().store();
  // Must come first, or it would wipe the three values set below. Champion at 1 also passes
  // LoadMenuScene's league check.
  s.deleteAll();
  s.set(keys::Gold, 25000);
  s.set(keys::GameDays, 11);
  s.set(keys::Champion, 1);
}

// Returns true once the sum exceeds the threshold, not when it equals it: with threshold 1 and
// steps of 0.5, the third call fires. Auto-rewind then drops the excess, and without rewind or
// auto-stop further non-negative steps keep returning true.
bool Counter::Update(float v) {
  if (!m_bRunning) return false;
  m_val += v;
  if (m_val > m_Thres) {
    if (m_bAutoRewind) m_val = 0;
    if (m_bAutoStop) m_bRunning = false;
    return true;
  }
  return false;
}
// Hands back the previous state so that a caller can restore it.
bool Counter::SetRunning(bool b) {
  bool old = m_bRunning;
  m_bRunning = b;
  return old;
}
void Counter::Stop() {
  m_val = 0;
  m_bRunning = true;
}

}  // namespace career
