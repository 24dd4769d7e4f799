// "Training": the gym hall with three exercises that earn training points. A menu picks one:
// the punching bag (hit when the marker crosses the zone), cardio (alternate left and right to
// keep the marker in the zone) or sparring in the ring. Each ends on a results panel from which
// the player goes again, picks another exercise or leaves for the gym.
#include <algorithm>
#include <cmath>
#include <functional>

#include "career/options.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "fight/input_script.h"
#include "fighter/fighter_model.h"
#include "fighter/model_builder.h"
#include "fighter/training.h"
#include "fighter/training_rules.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/scene/world.h"
#include "scenes/arena/arena.h"
#include "scenes/game.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/practice/practice_ring.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;

// Interface objects that clips move by their local pose (the slider's marker, the heart):
// the pose is carried over to the placement the interface lays out.
class PoseToRect : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PoseToRect)
  bool position = false, scale = false;
  // Added to the clip's x. It is left at zero in this scene, so the clip's x is simply the
  // marker's distance from its anchor in the middle of the slider.
  glm::vec2 base{0};
  void Update() override {
    auto* r = object().get<eng::RectTransform>();
    if (!r) return;
    // Takes x alone from the clip; y stays at base.y, so any vertical movement in the clip is
    // dropped. A flag left off keeps the laid-out value, which lets one class serve the marker
    // (position) and the heart (scale).
    if (position) r->anchoredPosition = base + glm::vec2(object().local().position.x, 0);
    if (scale) r->scale = {object().local().scale.x, object().local().scale.y};
  }
};

// A results panel's line: the points of the exercise just ended, read when it shows.
class PointsLine : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(PointsLine)
  std::function<int()> points;
  eng::Ref<eng::TextWidget> text;
  // Runs each time the panel goes from hidden to shown, so the line is rebuilt for every exercise.
  // The points must therefore be final before the panel is switched on; a change while it shows is
  // not picked up.
  void OnEnable() override {
    if (text && points) text->text = "+" + std::to_string(points()) + " 训练点";
  }
};

// The landed punches of the bout as a count beside its bar.
class HitsReadout : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(HitsReadout)
  eng::Ref<fighter::Sparring> sparring;
  eng::Ref<eng::TextWidget> text;
  void Update() override {
    // The text stops at the full bar even if HitCounter goes on counting, so the first number
    // never passes the second.
    if (sparring && text)
      text->text =
          std::to_string(std::min(sparring->HitCounter, fighter::training::kSparringBarUnits)) +
          " / " + std::to_string(fighter::training::kSparringBarUnits);
  }
};

// Which exercise runs: shows its station and camera and starts it.
class TrainingMenu : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TrainingMenu)
  TrainingMenu() {
    // Buttons reach these operations by string, so the names must match the ones given to onClick
    // in buildTraining. The compiler does not check a misspelt one.
    expose("ShowMenu", &TrainingMenu::ShowMenu);
    expose("PunchingBag", &TrainingMenu::PunchingBag);
    expose("Cardio", &TrainingMenu::Cardio);
    expose("StartSparring", &TrainingMenu::StartSparring);
  }
  eng::ObjectRef menu, menuCamera;
  eng::ObjectRef bagStation, bagCamera, bagUi, bagResults;
  // This class hides cardioUi but has no line that shows it; the cardio exercise is handed the
  // same object as its CardioUI.
  eng::ObjectRef cardioCamera, cardioUi, cardioResults, cardioRunner;
  eng::ObjectRef ringCamera, fightCanvas, sparringUi, hud;
  eng::Ref<fighter::TraingMiniGame> bag;
  eng::Ref<fighter::CardioTraining> cardio;
  eng::Ref<career::EnableScripts> sparring;
  eng::Ref<fighter::Sparring> sparringGame;

  void Start() override { ShowMenu(); }
  void ShowMenu() {
    // Puts time back to normal speed, whatever the exercise being left had set.
    world().setTimeScale(1);
    hideAll();
    // hideAll leaves the bag station and the runner as they are, and a bout switches both off, so
    // every other choice has to switch them on again.
    bagStation.setActive(true);
    cardioRunner.setActive(true);
    menu.setActive(true);
    show(menuCamera);
  }
  void PunchingBag() {
    hideAll();
    cardioRunner.setActive(true);
    bagStation.setActive(true);
    // The mini-game sits on this object, so showing it is what wakes the game. It comes before the
    // restart below, which then finds the game already active.
    bagUi.setActive(true);
    show(bagCamera);
    // The first exercise starts with its station; later ones start afresh.
    if (bag && bagStarted_) bag->StartPunchingBag();
    bagStarted_ = true;
  }
  void Cardio() {
    hideAll();
    bagStation.setActive(true);
    cardioRunner.setActive(true);
    show(cardioCamera);
    // hideAll has just disabled the exercise and nothing in this method enables it, so this call
    // is the one step that sets cardio going, on the first go and on "Again" alike.
    if (cardio) cardio->AcitaveThis();
  }
  void StartSparring() {
    hideAll();
    // The ring camera looks across the hall: the other stations' trainees step aside.
    bagStation.setActive(false);
    cardioRunner.setActive(false);
    // Has to follow hideAll, which switches the hud on.
    hud.setActive(false);
    fightCanvas.setActive(true);
    sparringUi.setActive(true);
    show(ringCamera);
    if (sparringGame) {
      // Switched off first, so the call below always takes the bout from off to on. When the
      // player goes again the behaviour could still be enabled, and enabling it then would change
      // nothing.
      sparringGame->setEnabled(false);
      if (sparring) sparring->ActiavateInactaive();
    }
  }

 private:
  // Adds a camera without touching the others, so hideAll has to run first; otherwise two could be
  // active together.
  void show(const eng::ObjectRef& camera) { camera.setActive(true); }
  // The first step of each choice: it clears the listed views and interfaces and brings the hud
  // back. Calling it after a show would undo that show. The bag station and the runner are not in
  // the list, so each caller sets them itself.
  void hideAll() {
    for (auto* o : {&menu, &menuCamera, &bagUi, &bagResults, &bagCamera, &cardioCamera, &cardioUi,
                    &cardioResults, &ringCamera, &fightCanvas, &sparringUi})
      o->setActive(false);
    hud.setActive(true);
    // Cardio sits on the logic object, which stays active, so hiding its interface would not stop
    // it. The bag game needs no such line, as it sits on bagUi and goes off with it.
    if (cardio) cardio->setEnabled(false);
  }
  bool bagStarted_ = false;
};

eng::Object& camera(eng::World& w, const std::string& name, glm::vec3 eye, glm::vec3 target,
                    float fov) {
  auto& o = w.create(name);
  auto& c = o.add<eng::Camera>();
  c.fieldOfView = fov;
  c.nearPlane = 0.1f;
  c.farPlane = 80;
  o.setPosition(eye);
  // The position is set before this, as the direction to the target is taken from where the camera
  // stands.
  o.lookAt(target);
  // Cameras start switched off; TrainingMenu turns on the one the current choice needs.
  o.setActive(false);
  return o;
}

// A heavy bag: a padded cylinder hanging below its origin, which sits where the chain holds it.
std::shared_ptr<eng::Model> bagModel() {
  auto mesh = std::make_shared<eng::MeshData>();
  mesh->name = "PunchingBag";
  const int sides = 20;
  const float r = 0.22f, top = -0.08f, bottom = -1.3f;
  // Two rings of 21 points: the top one is 0 to 20, the bottom one 21 to 41. The last point of a
  // ring stands where the first does but has u = 1 instead of 0, so a texture closes round the bag
  // without running backwards over the last strip.
  for (int ring = 0; ring < 2; ++ring)
    for (int i = 0; i <= sides; ++i) {
      // The angle starts at +z and turns towards +x: i = 5 is a quarter turn, which gives n = (1,
      // 0, 0). The same vector serves as the direction from the axis and as the normal.
      const float a = float(i) / sides * 6.2831853f;
      const glm::vec3 n{std::sin(a), 0, std::cos(a)};
      mesh->positions.push_back(n * r + glm::vec3(0, ring ? bottom : top, 0));
      mesh->normals.push_back(n);
      mesh->uvs.emplace_back(float(i) / sides, float(ring));
    }
  for (int i = 0; i < sides; ++i) {
    // One rectangle of the side as two triangles, a and b on the top ring, c and d below them. For
    // i = 0 they are 0, 1, 21 and 22. At i = 19, b is 20 and d is 41, the doubled points, so no
    // wrap-around is needed.
    const uint32_t a = uint32_t(i), b = a + 1, c = a + sides + 1, d = c + 1;
    mesh->indices.insert(mesh->indices.end(), {a, d, b, a, c, d});
  }
  // The caps.
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap ? bottom : top;
    // Read before the centre is added, so it is the centre's own index: 42 for the top cap and 43
    // for the bottom one.
    const uint32_t centre = uint32_t(mesh->positions.size());
    mesh->positions.emplace_back(0, y, 0);
    mesh->normals.emplace_back(0, cap ? -1.0f : 1.0f, 0);
    mesh->uvs.emplace_back(0.5f, 0.5f);
    for (int i = 0; i < sides; ++i) {
      // The caps reuse the rim points of the side: for i = 0 the top takes 0 and 1, the bottom 21
      // and 22. The bottom cap swaps its last two corners because it is seen from below; without
      // the swap it would face into the bag.
      const uint32_t a = uint32_t(i + cap * (sides + 1)), b = a + 1;
      if (cap)
        mesh->indices.insert(mesh->indices.end(), {centre, b, a});
      else
        mesh->indices.insert(mesh->indices.end(), {centre, a, b});
    }
  }
  // One submesh over all 240 indices, 120 for the side and 60 for each cap, so the single material
  // set on the renderer covers the whole bag.
  mesh->submeshes.push_back({0, uint32_t(mesh->indices.size()), 0});
  // The bounds come from the same constants as the points. Reshape the bag through r, top and
  // bottom and both stay in step.
  mesh->boundsMin = {-r, bottom, -r};
  mesh->boundsMax = {r, top, r};
  auto model = std::make_shared<eng::Model>();
  // A label, not a file to load: the mesh exists only in memory.
  model->path = "(punching bag)";
  model->meshes.push_back(mesh);
  return model;
}

// A results panel with its points line and the three ways on.
struct Results {
  // The root of the panel. Activating it shows the whole panel and makes its points line read the
  // score.
  eng::Object* shade = nullptr;
  // Handed back unwired, because what "Again" starts differs between the exercises; the other two
  // buttons do the same on each panel and are wired in resultsPanel.
  eng::Button* again = nullptr;
};
// The score comes as a function, not a number, because the panel is built long before there is a
// score to show.
Results resultsPanel(eng::Object& root, const std::string& name, const kit::Words& title,
                     std::function<int()> points, TrainingMenu& menu, eng::Behaviour& leave) {
  Results r;
  auto& shade = kit::modal(root, name);
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 700, 380));
  kit::text(box.object(), "Title", at(0.5f, 1, 0, -22, 620, 54, 0.5f, 1), title, 44, theme::kGold,
            "display");
  auto& line = kit::text(box.object(), "Points", at(0.5f, 0.62f, 0, 0, 560, 70), {"", ""}, 48,
                         theme::kGold, "display");
  auto& p = shade.add<PointsLine>();
  p.points = std::move(points);
  p.text = &line;
  kit::text(box.object(), "Coach", at(0.5f, 0.44f, 0, 0, 600, 40),
            {"Coach: keep working, champion!", "training.coach"}, 24, theme::kText);
  r.again = &kit::button(box.object(), name + "Again", at(0.5f, 0, -225, 30, 200, 72, 0.5f, 0),
                         {"Again", "training.again"}, kit::Style::Primary);
  auto& other = kit::button(box.object(), name + "Menu", at(0.5f, 0, 0, 30, 220, 72, 0.5f, 0),
                            {"Exercises", "training.exercises"}, kit::Style::Secondary);
  other.onClick(&menu, "ShowMenu");
  auto& out = kit::button(box.object(), name + "Leave", at(0.5f, 0, 225, 30, 200, 72, 0.5f, 0),
                          {"Leave", "training.leave"}, kit::Style::Secondary);
  // leave arrives as a plain Behaviour, so it must be one that answers to LoadLevelFunc with a
  // scene name; the compiler cannot check this.
  out.onClick(&leave, "LoadLevelFunc", std::string("Gym"));
  shade.setActive(false);
  r.shade = &shade;
  return r;
}

// A big pad of a button: a label to its size over a caption that stays small.
void padWords(eng::Button& b) {
  // A button without one of these children keeps that part as it is; a child that is found is
  // expected to carry a TextWidget.
  if (auto* label = b.object().findChild("Label")) label->get<eng::TextWidget>()->fontSize = 46;
  if (auto* caption = b.object().findChild("Caption"))
    caption->get<eng::TextWidget>()->fontSize = 20;
}

// Returns the rectangle of the fill, not of the frame, since the fill is what an exercise changes
// as it progresses. The fill is held by its left edge, 4 in from the frame, and is 8 smaller both
// ways: a 520 by 30 bar gets a fill of 512 by 22. A change of width therefore moves the right end
// only.
eng::RectTransform& bar(eng::Object& parent, const std::string& name, const kit::Place& p,
                        glm::vec4 colour) {
  auto& frame = kit::image(parent, name + "Frame", p, {0.08f, 0.08f, 0.1f, 0.9f});
  frame.slant = theme::kSlant * 0.6f;
  auto& fill = kit::image(frame.object(), name,
                          at(0, 0.5f, 4, 0, p.size.x - 8, p.size.y - 8, 0, 0.5f), colour);
  fill.slant = theme::kSlant * 0.6f;
  return fill.rect();
}

void buildTraining(eng::World& w) {
  // The ring with the user's fighter and the sparring partner: the practice set-up.
  PracticeRing ring = buildPracticeRing(w, "GameLogic");
  // The ring's own logic object also carries the menu, cardio, the bout and the scene loader, so
  // it must stay active for as long as the scene runs.
  eng::Object& logic = *ring.logic;
  logic.add<career::MusicBetweenScenes>().MusicLoopSceneBool = false;
  auto& root = kit::canvas(w, "Canvas", 2);
  auto& leave = logic.add<career::LoadLevel>();
  leave.LoadingScreen = ring.loading.screen;
  leave.LoadingCircle = ring.loading.circle;
  auto& menu = logic.add<TrainingMenu>();

  // The workout's points, top right, and the heading, both off while the ring's display shows.
  // The caption comes first, in the player's own language, so the tally under it reads as a
  // count; the tally's English stays as it is written, in the body face, whose 0 is no O.
  auto& hud = kit::fill(root, "TrainingHud");
  auto& counts =
      kit::text(hud, "TrainingPointsLabel", at(1, 1, -theme::kMargin, -22, 360, 28, 1, 1),
                {"Training points this session", "training.points.session"}, 20, theme::kText);
  counts.align = eng::TextWidget::Align::Right;
  counts.outline = {0, 0, 0, 0.8f};
  auto& workout = kit::text(hud, "TrainingPtxt", at(1, 1, -theme::kMargin, -52, 360, 40, 1, 1),
                            {"X0 Training Points", ""}, 28, theme::kGold);
  workout.align = eng::TextWidget::Align::Right;
  workout.outline = {0, 0, 0, 0.8f};  // gold on the gym's light walls
  // One tally serves the whole visit: the bag, cardio and sparring are each given this text's
  // object as GesTrainingPointsGO.
  auto& credits = workout.object().add<fighter::NewTrainingPoints>();
  credits.TrainingPtxt = &workout;
  kit::heading(hud, {"Training", "training.title"});
  menu.hud = &hud;

  // ---- the menu
  const glm::vec3 hallEye{0, 3.2f, -8.2f};
  menu.menuCamera = &camera(w, "MenuCamera", hallEye, {0, 1.1f, 0}, 50);
  auto& menuPanel = kit::node(root, "TrainingMenuPanel",
                              at(0, 0.5f, theme::kMargin + 10, -30, 380, 470, 0, 0.5f));
  kit::panel(menuPanel, "Back", at(0.5f, 0.5f, 0, 0, 380, 470), false);
  kit::text(menuPanel, "Title", at(0.5f, 1, 0, -18, 340, 44, 0.5f, 1),
            {"Choose an exercise", "training.choose"}, 32, theme::kGold, "display");
  struct Entry {
    const char* object;
    kit::Words words;
    const char* op;
  };
  const Entry entries[] = {{"PunchingBagButton", {"Punching bag", "training.bag"}, "PunchingBag"},
                           {"CardioButton", {"Cardio", "training.cardio"}, "Cardio"},
                           {"SparringButton", {"Sparring", "training.sparring"}, "StartSparring"}};
  // The buttons land at -90, -182 and -274: 76 high with a gap of 16. The start value also picks
  // out the first entry, the one drawn as Primary, so changing it means changing the comparison in
  // the loop too.
  float y = -90;
  for (const Entry& e : entries) {
    auto& b = kit::button(menuPanel, e.object, at(0.5f, 1, 0, y, 320, 76, 0.5f, 1), e.words,
                          y == -90 ? kit::Style::Primary : kit::Style::Secondary);
    b.onClick(&menu, e.op);
    y -= 92;
  }
  auto& leaveMenu = kit::button(menuPanel, "LeaveTraining", at(0.5f, 0, 0, 22, 320, 64, 0.5f, 0),
                                {"Leave", "training.leave"}, kit::Style::Secondary);
  leaveMenu.onClick(&leave, "LoadLevelFunc", std::string("Gym"));
  menu.menu = &menuPanel;

  // ---- the punching bag, at the free spot by the right wall
  const glm::vec3 bagAt{7.6f, 0, 0};
  // Parent of both the trainee and the bag, so TrainingMenu shows or hides the pair with one
  // switch.
  auto& station = w.create("BagStation");
  auto& trainee = fighter::buildFighterModel(w, "Trainee", &station, "Trainee");
  // Stands 0.78 short of the bag along x; the quarter turn then makes the trainee face it.
  trainee.object().setPosition(bagAt - glm::vec3(0.78f, 0, 0));
  trainee.object().setRotation(eng::yawRotation(90));
  auto& dress = trainee.object().add<fighter::CreatePrefabPlayer>();
  dress.Player1 = &trainee;
  dress.YourPlayerOnStart = true;
  auto& bagObject = w.create("PunchingBagGO", &station);
  // The mesh hangs below its origin, so with the origin at 1.92 the bag reaches from 1.84 down to
  // 0.62 above the level the trainee stands on.
  bagObject.setPosition(bagAt + glm::vec3(0, 1.92f, 0));  // where the chain holds it
  auto& bagRenderer = bagObject.add<eng::MeshRenderer>();
  auto model = bagModel();
  bagRenderer.model = model;
  // A bare pointer into the model, so the model set on the line above has to stay with the
  // renderer for as long as this mesh is used.
  bagRenderer.mesh = model->meshes[0].get();
  eng::MaterialDesc leather;
  leather.shader = "lit";
  leather.colors["_Color"] = {0.62f, 0.07f, 0.07f, 1};
  leather.floats["_Glossiness"] = 0.5f;
  bagRenderer.materials = {leather};
  bagObject.add<eng::Animator>().setController("PunchingBag");
  trainee.object().add<eng::AudioSource>();
  auto& cancel = trainee.object().add<fighter::CancleAnimation>();
  cancel.JabSound = "Sounds/BagHit";
  cancel.PunchingBagGO = &bagObject;
  menu.bagStation = &station;
  menu.bagCamera = &camera(w, "BagCamera", bagAt + glm::vec3(-0.55f, 1.55f, -3.1f),
                           bagAt + glm::vec3(-0.45f, 1.15f, 0), 40);

  auto& bagUi = kit::fill(root, "BagUI");
  auto& game = bagUi.add<fighter::TraingMiniGame>();
  bagUi.add<eng::AudioSource>();
  // The first marker runs at 0.4 and every attack adds 0.1: a player who times his blows
  // within 50 ms of the green centre still earns the top reward.
  game.NextStage = -1.6f;
  game.Player1GO = &trainee.object();
  game.AttackStrings = {"Jab",      "Left Hook", "Right Hook", "Uppercut",
                        "Low Kick", "Mid Kick",  "High Kick"};
  game.TrainerSounds = "Sounds/TrainerGood";
  game.TrainerSoundsPerfect = "Sounds/TrainerPerfect";
  game.GesTrainingPointsGO = &workout.object();
  auto& sliderPanel =
      kit::panel(bagUi, "SliderPanel", at(0.5f, 0, 0, 34, 760, 120, 0.5f, 0), false);
  auto& track = kit::image(sliderPanel.object(), "Track", at(0.5f, 0.5f, 0, -10, 640, 18),
                           {0.2f, 0.2f, 0.24f, 1});
  // Both zones are centred on the track: the good one reaches 60 to each side of the middle, the
  // perfect one 20. These widths are not passed to the mini-game here, so before changing them
  // check how it judges a hit.
  kit::image(track.object(), "GoodZone", at(0.5f, 0.5f, 0, 0, 120, 30), {0.95f, 0.7f, 0.15f, 1});
  kit::image(track.object(), "PerfectZone", at(0.5f, 0.5f, 0, 0, 40, 34), {0.2f, 0.85f, 0.3f, 1});
  auto& slider = kit::node(track.object(), "Slider", at(0.5f, 0.5f, 0, 0, 600, 60));
  auto& marker = kit::image(slider, "Marker", at(0.5f, 0.5f, 0, 0, 14, 64), theme::kText);
  // Scale stays off, so the clip can move the marker but not resize it.
  marker.object().add<PoseToRect>().position = true;
  marker.raycastTarget = false;
  slider.add<eng::Animator>().setController("TrainingSlider 1");
  slider.add<fighter::SliderCollider>().MiniGameGO = &game;
  game.SliderGameGO = &slider;
  auto& info = kit::text(bagUi, "TextInfo", at(0.5f, 1, 0, -140, 600, 80, 0.5f, 1), {"", ""}, 60,
                         theme::kGold, "display");
  info.outline = {0, 0, 0, 0.8f};
  game.TextInfo = &info;
  kit::text(sliderPanel.object(), "Hint", at(0.5f, 1, 0, -4, 700, 30, 0.5f, 1),
            {"Hit when the marker crosses the green zone", "training.bag.hint"}, 22, theme::kText);
  game.ProgressBar =
      &bar(bagUi, "ProgressBar", at(0.5f, 1, 0, -100, 520, 30, 0.5f, 1), theme::kGold);
  auto& progress = kit::text(bagUi, "ProgressText", at(0.5f, 1, 320, -98, 120, 34, 0.5f, 1),
                             {"0/35", ""}, 28, theme::kText, "display");
  progress.outline = {0, 0, 0, 0.8f};  // over the gym's light walls
  game.ProgressText = &progress;
  auto& hit = kit::button(bagUi, "HitButton", at(1, 0, -theme::kMargin, 180, 240, 170, 1, 0),
                          {"Hit!", "training.hit"}, kit::Style::Red);
  hit.onClick(&game, "JabLeftPressed");
  padWords(hit);
  // The function keeps a reference to the game after this builder has returned. That works because
  // the game is a component of bagUi, not a local object.
  auto bagResults = resultsPanel(
      root, "BagResults", {"Bag work done", "training.bag.done"},
      [&game] { return game.LastPoints; }, menu, leave);
  // Goes through the menu rather than straight to the game: PunchingBag hides this results panel,
  // brings the view back and then restarts the game.
  bagResults.again->onClick(&menu, "PunchingBag");
  game.ShowCoach = bagResults.shade;
  menu.bagUi = &bagUi;
  menu.bagResults = bagResults.shade;
  menu.bag = &game;
  bagUi.setActive(false);  // the game wakes and starts when the bag is chosen

  // ---- cardio, by the left wall
  const glm::vec3 cardioAt{-7.2f, 0, 1.8f};
  auto& runner = fighter::buildFighterModel(w, "CardioTrainee", nullptr, "CardioTrainee");
  runner.object().setPosition(cardioAt);
  runner.object().setRotation(eng::yawRotation(135));
  auto& dressRunner = runner.object().add<fighter::CreatePrefabPlayer>();
  dressRunner.Player1 = &runner;
  dressRunner.YourPlayerOnStart = true;
  menu.cardioRunner = &runner.object();
  menu.cardioCamera = &camera(w, "CardioCamera", cardioAt + glm::vec3(2.4f, 1.6f, -2.6f),
                              cardioAt + glm::vec3(0, 1.0f, 0), 40);
  auto& cardioUi = kit::fill(root, "CardioUI");
  auto& cardio = logic.add<fighter::CardioTraining>();
  // Off until cardio is chosen; being on the always active logic object, it would otherwise run
  // behind the menu.
  cardio.setEnabled(false);
  cardio.PlayerAnimator = runner.animator.get();
  cardio.GesTrainingPointsGO = &workout.object();
  cardio.Interval = 100;
  cardio.Speed = 25;
  cardio.ReduceBarTimeIntervall = 0.5f;
  cardio.reduceIntervall = 1;
  cardio.AddIntervall = 1;
  cardio.AddIntervallOptimal = 1;
  auto& trackPanel =
      kit::panel(cardioUi, "CardioTrack", at(0.5f, 0, 0, 30, 820, 110, 0.5f, 0), false);
  // Positions on the track run from its left end (0) to its right end (800).
  auto& lane = kit::node(trackPanel.object(), "Lane", at(0.5f, 0.5f, 0, -12, 800, 24));
  // Places a strip by its left edge on the lane's 0 to 800 scale and returns its rectangle, which
  // the exercise keeps. With no width and no colour it is an invisible point that only marks a
  // position.
  auto mark = [&](const char* name, float x, float width, glm::vec4 c,
                  float h) -> eng::RectTransform& {
    auto& i = kit::image(lane, name, at(0, 0.5f, x, 0, width, h, 0, 0.5f), c);
    i.raycastTarget = false;
    return i.rect();
  };
  mark("LaneBack", 0, 800, {0.2f, 0.2f, 0.24f, 1}, 18);
  // Each zone is a visible strip plus an invisible mark where it ends: 420 + 300 = 720 for the
  // outer zone and 520 + 120 = 640 for the inner one. Move or widen a strip and its end mark has
  // to move with it.
  cardio.SubOptimal1 = &mark("SubOptimal1", 420, 300, {0.95f, 0.7f, 0.15f, 1}, 26);
  cardio.SubOptimal2 = &mark("SubOptimal2", 720, 0, {0, 0, 0, 0}, 26);
  cardio.Optimal1 = &mark("Optimal1", 520, 120, {0.2f, 0.85f, 0.3f, 1}, 30);
  cardio.Optimal2 = &mark("Optimal2", 640, 0, {0, 0, 0, 0}, 30);
  // The two ends of the marker's range, equal to the lane's left and right edges; a lane of
  // another width needs another value for SliderMax.
  cardio.SliderMin = &mark("SliderMin", 0, 0, {0, 0, 0, 0}, 1);
  cardio.SliderMax = &mark("SliderMax", 800, 0, {0, 0, 0, 0}, 1);
  // Starts with its left edge at 300, which is 120 short of the outer zone, so the player first
  // has to bring it up.
  cardio.Slider = &mark("Marker", 300, 40, theme::kText, 56);
  kit::text(trackPanel.object(), "Hint", at(0.5f, 1, 0, -4, 780, 30, 0.5f, 1),
            {"Left, right, left, right: keep the marker in the green", "training.cardio.hint"}, 22,
            theme::kText);
  cardio.CadioProgressBar =
      &bar(cardioUi, "CardioBar", at(0.5f, 1, 0, -100, 520, 30, 0.5f, 1), theme::kGold);
  auto& clock = kit::text(cardioUi, "CardioTimer", at(0.5f, 1, 350, -90, 140, 50, 0.5f, 1),
                          {"0:59", ""}, 44, theme::kText, "display");
  clock.outline = {0, 0, 0, 0.8f};  // over the gym's windows
  cardio.TimerText = &clock;
  auto& heart = kit::text(cardioUi, "Heart", at(0.5f, 1, -330, -90, 70, 70, 0.5f, 1),
                          {"\xef\x80\x84", ""}, 52, theme::kRed, "icons");
  // Scale only, so the heart beats in place and keeps its laid-out position.
  heart.object().add<PoseToRect>().scale = true;
  cardio.HeartBeatAnimator = &heart.object().add<eng::Animator>();
  cardio.HeartBeatAnimator->setController("HeartBeat");
  auto& left =
      kit::button(cardioUi, "CardioLeft", at(0, 0, theme::kMargin, theme::kMargin, 190, 150, 0, 0),
                  {"Left", "training.left"}, kit::Style::Blue);
  left.onClick(&cardio, "ButtonLeft");
  padWords(left);
  auto& right = kit::button(cardioUi, "CardioRight",
                            at(1, 0, -theme::kMargin, theme::kMargin, 190, 150, 1, 0),
                            {"Right", "training.right"}, kit::Style::Red);
  right.onClick(&cardio, "ButtonRight");
  padWords(right);
  auto cardioResults = resultsPanel(
      root, "CardioResults", {"Cardio done", "training.cardio.done"},
      [&cardio] { return cardio.LastPoints; }, menu, leave);
  cardioResults.again->onClick(&menu, "Cardio");
  cardio.CoachGO = cardioResults.shade;
  cardio.CardioUI = &cardioUi;
  // Unlike bagUi, this interface is not switched off while building; the menu does it when it
  // starts, through hideAll. The same goes for sparUi.
  menu.cardioUi = &cardioUi;
  menu.cardioResults = cardioResults.shade;
  menu.cardio = &cardio;

  // ---- sparring in the ring
  auto& spar = logic.add<fighter::Sparring>();
  // Waits for StartSparring; enabled here, the bout would begin as soon as the scene opens.
  spar.setEnabled(false);
  spar.SpeedTime = 1;
  spar.RoundTimerText = ring.d.clock;
  spar.SoundsGO = ring.sounds;
  spar.Player1GO = ring.p1.o;
  spar.Player2GO = ring.p2.o;
  spar.ComboBtnGO = ring.d.comboZone;
  spar.HealthBorderPlayerGO = ring.d.top;
  spar.RingMaterial = ring.ringCanvas;
  spar.GesTrainingPointsGO = &workout.object();
  auto& sparUi = kit::fill(root, "SparringUI");
  auto& sparBorder = kit::node(sparUi, "SparringBorder", at(0.5f, 1, 0, -178, 560, 60, 0.5f, 1));
  auto& hitsLabel =
      kit::text(sparBorder, "Label", at(0.5f, 1, 0, 0, 540, 26, 0.5f, 1),
                {"Landed punches", "training.sparring.hits"}, 20, theme::kText, "display");
  hitsLabel.outline = {0, 0, 0, 0.8f};  // white on the gym's light walls
  spar.SparringProgress =
      &bar(sparBorder, "SparringProgress", at(0.5f, 0, 0, 0, 520, 26, 0.5f, 0), theme::kGold);
  // Held by its right edge, 96 beyond the border's right side, and 90 wide, so the count begins 6
  // clear of the border.
  auto& hits = kit::text(sparBorder, "SparringHits", at(1, 0, 96, -4, 90, 34, 1, 0), {"", ""}, 28,
                         theme::kText, "display");
  hits.align = eng::TextWidget::Align::Right;
  hits.outline = {0, 0, 0, 0.8f};
  auto& readout = sparBorder.add<HitsReadout>();
  readout.sparring = &spar;
  readout.text = &hits;
  spar.SparringBorder = &sparBorder;
  auto sparResults = resultsPanel(
      root, "SparringResults", {"Sparring over", "training.sparring.done"},
      // A bout is credited twice (once by the panel, once by the workout): the panel tells
      // what reached the training points.
      [&spar] { return 2 * spar.LastPoints; }, menu, leave);
  sparResults.again->onClick(&menu, "StartSparring");
  // The panel's half of the double credit described above. Take it away and the factor 2 in the
  // points line has to go as well: a bout with LastPoints of 3 now reads +6.
  auto& endCredit = sparResults.shade->add<fighter::NewTrainingPoints>();
  (void)endCredit;
  spar.ShowEndOfTrainingGO = sparResults.shade;
  auto& enable = logic.add<career::EnableScripts>();
  enable.Aktivate = &logic;
  // The bout is named by string, not by pointer, so this has to match the behaviour's registered
  // name. Together with Aktivate it directs ActiavateInactaive to the Sparring component on the
  // logic object.
  enable.behaviourName = "Sparring";
  menu.sparring = &enable;
  menu.sparringGame = &spar;
  menu.ringCamera = ring.mainCamera;
  menu.fightCanvas = ring.d.canvas;
  menu.sparringUi = &sparUi;
  // The fight display's pause leaves for the menu of exercises.
  auto& pause = logic.add<career::AskBack>();
  // The ring display's pause panel serves as the question box: the pause button opens it and
  // resume closes it.
  pause.QuestionBorder = ring.d.pausePanel;
  ring.d.pause->onClick(&pause, "QuestionBorderFunction");
  ring.d.resume->onClick(&pause, "HideQuestionBorderFunc");
  // Giving up calls the bout's own ending instead of loading the gym, as the Leave buttons do.
  ring.d.giveUp->onClick(&spar, "EndPunshingTraining");
  ring.d.options->object().setActive(false);
  // The fighters only move in the ring while a bout runs.
  ring.p1.in->setEnabled(false);
  ring.p2.in->setEnabled(false);
}

}  // namespace

void registerTraining() {
  // The first function names what to load ahead, the second builds the scene. The names are plain
  // strings: "Sounds/BagHit" is also the one given to the trainee's JabSound, so a renamed sound
  // has to change in both places.
  eng::World::registerScene("Training", {[](eng::Preload& p) {
                                           p.texts = {"fight_tuning", "roster"};
                                           p.models = {"Models/Fighter", "Models/Gym"};
                                           p.sounds = {"Sounds/BagHit", "Sounds/GymLoop"};
                                         },
                                         buildTraining});
}

}  // namespace game
