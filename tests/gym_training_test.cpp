// The gym's training entry, the three exercises' rules and ends, and the practice mode's
// guarantees (no knock-out, no ending, nothing of the next fight used up).
#include <gtest/gtest.h>

#include <memory>

#include "career/progress_keys.h"
#include "career/scene_loaders.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/keys.h"
#include "fighter/gym.h"
#include "fighter/training.h"
#include "fighter/training_keys.h"
#include "fighter/training_rules.h"
#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"

namespace {

using namespace fighter;

// A world with a store in memory, stepped by hand. The exercises' fixtures derive from it, so the
// world exists before their own members are created in it.
struct TrainingWorld {
  std::unique_ptr<eng::World> world =
      std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
  eng::SavedKeys& store() { return world->store(); }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world->step();
  }
  // Makes an image of the given width. The exercises remember the width they find as the full bar,
  // so it has to be set before they start.
  eng::RectTransform& bar(const std::string& name, float width) {
    auto& o = world->create(name);
    auto& r = *o.add<eng::ImageWidget>().rect().object().get<eng::RectTransform>();
    r.sizeDelta = {width, 20};
    return r;
  }
  eng::TextWidget& text(const std::string& name) {
    return world->create(name).add<eng::TextWidget>();
  }
};

TEST(TrainingRules, PointsOfEachExercise) {
  struct Case {
    const char* what;
    int got, want;
  };
  // The cases sit on or near the edges: 42 is fourteen perfect hits at 3 each, 99 of 100 must not
  // yet pay like a full bar, and the sparring goes from nothing at 14 hits to 4 points for 60 and
  // more.
  const Case cases[] = {
      {"bag: 19 goods", training::bagPoints(19), 1},
      {"bag: full bar after 14 perfects", training::bagPoints(42), 3},
      {"bag: all missed", training::bagPoints(0), 0},
      {"cardio: 70 % at the time-out", training::cardioPoints(70, 100), 2},
      {"cardio: a full bar", training::cardioPoints(512, 512), 3},
      {"cardio: just short of full", training::cardioPoints(99, 100), 2},
      {"sparring: 14 hits", training::sparringPoints(14), 0},
      {"sparring: the full bar's 37", training::sparringPoints(37), 2},
      {"sparring: 60 and more", training::sparringPoints(75), 4},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // When the marker is in both zones, perfect wins over good.
  EXPECT_EQ(training::grade(true, true), training::Grade::Perfect);
  EXPECT_EQ(training::grade(false, true), training::Grade::Good);
  EXPECT_EQ(training::grade(false, false), training::Grade::Miss);
}

TEST(TrainingRules, DrawnAttacksStayInTheNamesAndSixIsRare) {
  eng::Random r(7);
  int sixes = 0, ones = 0;
  for (int round = 0; round < 200; ++round)
    for (int a : training::drawAttacks(r, 6498)) {
      // The attack is used as an index into seven names, so 0 to 6 are the only values allowed.
      ASSERT_GE(a, 0);
      ASSERT_LE(a, 6);
      sixes += a == 6;
      ones += a == 1;
    }
  EXPECT_LT(sixes * 10, ones * 7);  // 6 only from 6000 to 6498, half the others' span
  // The trainee's numbers leave 0 for a miss, so the high kick, index 6 in the list of names, is 7
  // here.
  EXPECT_EQ(training::traineeAttack("High Kick"), 7);
  EXPECT_EQ(training::traineeAttack("Miss"), 0);
}

// The bag game with its bar and texts, the slider and trainee left out.
struct Bag : TrainingWorld {
  // The members are initialised in this order, and game needs o to exist already.
  eng::Object& o = world->create("BagUI");
  TraingMiniGame& game = o.add<TraingMiniGame>();
  NewTrainingPoints& credit = world->create("Points").add<NewTrainingPoints>();
  Bag() {
    game.ProgressBar = &bar("ProgressBar", 400);
    game.ProgressText = &text("ProgressText");
    game.TextInfo = &text("TextInfo");
    // Seven names, one for each attack number from 0 to 6.
    game.AttackStrings = {"Jab",      "Left Hook", "Right Hook", "Uppercut",
                          "Low Kick", "Mid Kick",  "High Kick"};
    game.GesTrainingPointsGO = &credit.object();
    frames(2);
  }
  // One hit with the marker where the flags say, then the next attack's 1 s.
  void hit(bool perfect, bool good) {
    // With the slider left out nothing else sets these flags, so the test decides how the hit is
    // graded.
    game.PerfectBool = perfect;
    game.GoodBool = good;
    game.JabLeftPressed();
    // 60 frames are the one second of waiting, and two more make sure that the next attack is
    // ready.
    frames(62);
  }
};

TEST(PunchingBag, AllPerfectFillsTheBarOnTheFourteenthHit) {
  Bag b;
  // The loop stops at 19 hits as well, so a bar that does not fill fails the count below and does
  // not loop for ever.
  int hits = 0;
  while (b.game.running() && hits < 19) b.hit(true, true), ++hits;
  EXPECT_EQ(hits, 14);
  EXPECT_EQ(b.store().get(keys::Training), 3);
  EXPECT_EQ(b.game.ProgressText->text, "3/35");
  EXPECT_EQ(b.world->timeScale(), 0);
}

// Nineteen goods at 1 each make 19 and pay one point, nineteen misses make 0 and pay nothing. Each
// pass has its own world, so the credits do not add up.
TEST(PunchingBag, GoodsAndMissesPayByTheirHits) {
  for (bool good : {true, false}) {
    Bag b;
    for (int i = 0; i < 19; ++i) b.hit(false, good);
    EXPECT_FALSE(b.game.running());
    EXPECT_EQ(b.store().get(keys::Training), good ? 1 : 0);
  }
}

TEST(PunchingBag, ASecondExerciseStartsAfreshOnTheLaidOutBar) {
  Bag b;
  // Ends the first exercise early, with a full bar and time stopped, which is the state the
  // restart has to undo.
  for (int i = 0; i < 14; ++i) b.hit(true, true);
  ASSERT_FALSE(b.game.running());
  b.game.StartPunchingBag();
  // Time runs, the steps begin again, and the full bar is the one laid out, not the filled one.
  EXPECT_EQ(b.world->timeScale(), 1);
  EXPECT_EQ(b.game.StageInt, 0);
  EXPECT_FLOAT_EQ(b.game.StartSizeProgressBar, 400);
  b.hit(false, true);
  EXPECT_TRUE(b.game.running());
  EXPECT_EQ(b.game.StageInt, 1);
  EXPECT_EQ(b.game.ProgressText->text, "1/35");
  // The old exercise's waiting step never wakes in the new one.
  b.frames(200);
  EXPECT_TRUE(b.game.running());
}

struct Cardio : TrainingWorld {
  eng::Object& o = world->create("Cardio");
  CardioTraining& game = o.add<CardioTraining>();
  eng::RectTransform* marker = nullptr;
  Cardio() {
    // Only the x position of these marks matters, so they get no width. The best zone, 520 to 640,
    // lies inside the second best, 420 to 720, on a slider from 0 to 800.
    auto at = [&](const std::string& n, float x) -> eng::RectTransform& {
      auto& r = bar(n, 0);
      r.anchoredPosition.x = x;
      return r;
    };
    game.SliderMin = &at("Min", 0);
    game.SliderMax = &at("Max", 800);
    game.SubOptimal1 = &at("S1", 420);
    game.SubOptimal2 = &at("S2", 720);
    game.Optimal1 = &at("O1", 520);
    game.Optimal2 = &at("O2", 640);
    marker = &bar("Marker", 40);
    game.Slider = marker;
    game.CadioProgressBar = &bar("Bar", 300);
    // Switched off so that the exercise waits for AcitaveThis() and does not start with the first
    // frame.
    game.setEnabled(false);
    frames(1);
  }
};

TEST(CardioGame, OnlyAlternatingPressesPush) {
  Cardio c;
  c.game.AcitaveThis();
  const float start = c.marker->anchoredPosition.x;
  // Two presses on the same side move nothing, the first included; the push comes with the first
  // press on the other side, and repeating that side adds nothing.
  c.game.ButtonLeft();
  c.game.ButtonLeft();
  EXPECT_FLOAT_EQ(c.marker->anchoredPosition.x, start);
  c.game.ButtonRight();
  EXPECT_GT(c.marker->anchoredPosition.x, start);
  const float once = c.marker->anchoredPosition.x;
  c.game.ButtonRight();
  EXPECT_FLOAT_EQ(c.marker->anchoredPosition.x, once);
}

TEST(CardioGame, IdleForTheMinutePaysNothingAndAgainStartsAfresh) {
  Cardio c;
  c.game.AcitaveThis();
  // 3600 frames are the full minute of the exercise.
  c.frames(60 * 60);
  EXPECT_FALSE(c.game.enabled());
  EXPECT_EQ(c.store().get(keys::Training), 0);
  EXPECT_EQ(c.world->timeScale(), 0);
  c.game.AcitaveThis();
  EXPECT_EQ(c.world->timeScale(), 1);
  // Read before any frame has passed, so the restart itself must have put back the timer, the
  // marker and the full width of the bar.
  EXPECT_FLOAT_EQ(c.game.GameTimer, 59);
  EXPECT_FLOAT_EQ(c.marker->anchoredPosition.x, c.game.StartX);
  EXPECT_FLOAT_EQ(c.game.StartSizeProgressBar, 300);
}

TEST(SparringBout, TheFullBarCreditsTwiceAndAnotherBoutStartsFromNought) {
  TrainingWorld t;
  auto& logic = t.world->create("Logic");
  auto& fighterObject = t.world->create("Player1");
  auto& in = fighterObject.add<fight::InputScript>();
  // The input script is only needed for its hit counter here, so it does not run.
  in.setEnabled(false);
  auto& spar = logic.add<Sparring>();
  // Off while the references are filled in, because switching it on is what begins a bout.
  spar.setEnabled(false);
  spar.Player1GO = &fighterObject;
  spar.SparringProgress = &t.bar("SparringProgress", 370);
  auto& end = t.world->create("End").add<NewTrainingPoints>();
  auto& tally = t.world->create("Tally").add<NewTrainingPoints>();
  spar.ShowEndOfTrainingGO = &end.object();
  spar.GesTrainingPointsGO = &tally.object();
  t.frames(1);
  spar.setEnabled(true);
  t.frames(1);
  // 37 hits fill the bar. They are worth 2 points, and credited twice they make the 4 expected
  // below.
  in.RoundHits = 37;
  t.frames(1);
  EXPECT_FALSE(spar.enabled());
  EXPECT_EQ(t.store().get(keys::Training), 4);
  EXPECT_EQ(t.world->timeScale(), 0);
  // Enabling again resets the hits and the time at once, without a frame in between.
  spar.setEnabled(true);
  EXPECT_EQ(in.RoundHits, 0);
  EXPECT_EQ(t.world->timeScale(), 1);
  // Ten frames without a hit show that the full bar of the last bout does not end this one.
  t.frames(10);
  EXPECT_TRUE(spar.enabled());
  EXPECT_FLOAT_EQ(spar.SparringProgress->sizeDelta.x, 0);
}

TEST(SparringBout, FourteenHitsAtTheTimeOutCreditNothing) {
  TrainingWorld t;
  auto& logic = t.world->create("Logic");
  auto& fighterObject = t.world->create("Player1");
  auto& in = fighterObject.add<fight::InputScript>();
  auto& spar = logic.add<Sparring>();
  spar.setEnabled(false);
  spar.Player1GO = &fighterObject;
  spar.SparringProgress = &t.bar("SparringProgress", 370);
  spar.RoundTimerText = &t.text("Clock");
  spar.setEnabled(true);
  t.frames(1);
  // Set after the bout was started, since starting puts the counter back to 0. Fourteen hits are
  // still below the first paying step.
  in.RoundHits = 14;
  EXPECT_EQ(spar.RoundTimerText->text, "0:59");
  // 50 seconds bring the clock from 0:59 to 0:09, and ten more run it out.
  t.frames(60 * 50);
  EXPECT_EQ(spar.RoundTimerText->text, "0:09");
  t.frames(60 * 10);
  EXPECT_FALSE(spar.enabled());
  EXPECT_EQ(t.store().get(keys::Training), 0);
}

TEST(TrainingEntry, TakesTheExperienceOnlyWhenThereAndOnce) {
  // One below the price of 1000, exactly the price, and enough for two entries.
  for (float have : {999.0f, 1000.0f, 2500.0f}) {
    TrainingWorld t;
    t.store().set(keys::PlayerPoints, have);
    auto& o = t.world->create("Entry");
    auto& button = o.add<eng::Button>();
    auto& load = o.add<career::LoadLevel>();
    (void)load;
    auto& entry = o.add<CheckEpexerienceHide>();
    entry.button = &button;
    entry.TrainingScene = "GymEntryTestTarget";
    // An empty scene gives the entry somewhere to go, without loading the real gym.
    eng::World::registerScene("GymEntryTestTarget", {nullptr, [](eng::World&) {}});
    t.frames(1);
    EXPECT_EQ(button.interactable, have >= 1000) << have;
    // Called twice, as by a double tap. From 2500 only one price may go, leaving 1500; from 999
    // nothing is taken even though the method is called past the locked button.
    entry.Training();
    entry.Training();
    EXPECT_FLOAT_EQ(t.store().get(keys::PlayerPoints), have >= 1000 ? have - 1000 : have) << have;
  }
}

// Counts the endings a knock-out would call.
class Endings : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(Endings)
  Endings() { expose("Win", &Endings::Win); }
  int calls = 0;
  // Win is exposed by name, so a script that calls it by name on the logic object ends up here and
  // is counted.
  void Win(int) { ++calls; }
};

TEST(PracticeMode, NoBlowKnocksOutOrCallsAnEnding) {
  TrainingWorld t;
  t.store().set(keys::PunchesPerk, 2.0f);
  auto& logic = t.world->create("GameLogic");
  auto& endings = logic.add<Endings>();
  auto& f = t.world->create("Player1");
  auto& in = f.add<fight::InputScript>();
  in.Player1Bool = true;
  // Practice is switched on in both scripts, the input and the health, as each has its own flag.
  in.PracticeBool = true;
  auto& h = f.add<fight::HealthScript>();
  h.PracticeBool = true;
  h.Player1Bool = true;
  h.GameLogicGO = &logic;
  t.frames(2);
  // Fifty blows of 5000 take far more than a full life, so the life must be held at 1 or above on
  // every one.
  for (int i = 0; i < 50; ++i) h.GetLife(-5000, 1);
  EXPECT_GE(h.life, 1);
  EXPECT_EQ(endings.calls, 0);
  t.frames(120);  // healing stays within full life
  EXPECT_LE(h.life, h.StartLife);
  EXPECT_FLOAT_EQ(t.store().get(keys::PunchesPerk), 2);  // still armed for the next fight
}

TEST(GymStats, APermanentBoostRaisesEveryShownStat) {
  // Ten percent on each value: 80 becomes 88, and the sum of 260 becomes 286.
  const GymStats s = boostedStats({{50, 80, 60, 40, 30}}, 10);
  EXPECT_FLOAT_EQ(s.values[1], 88);
  EXPECT_FLOAT_EQ(s.total(), 286);
}

}  // namespace
