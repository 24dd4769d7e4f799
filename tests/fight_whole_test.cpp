// Whole fights in the real world with the "Fight" scene and a bot for the user's fighter, no
// window: every fight reaches the results board, nobody leaves the ring or passes through the
// other, life and energy stay in range, the same seed gives the same fight, and the endings
// that overlap trouble, rage, dodges, big steps and pauses all come out whole.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "career/results_board.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/random_rage.h"
#include "fight/replay_script.h"
#include "fight/round_timer.h"
#include "fight/start_script.h"
#include "fight/touch_script.h"
#include "fight/win_script.h"
#include "fight_bot.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "scenes/arena/crowd.h"
#include "scenes/game.h"

namespace {

// Two equal fighters of middling strength, in a quick fight.
void handOver(eng::SavedKeys& s, float strength) {
  // These are the values the fight scene finds in the store, so this has to run before loadScene.
  s.setInt("LastScene", 1);
  s.setInt("YourFighter", 1);
  // Builds pairs of keys such as PlayerHealth and EnemyHealth and gives both the same strength, so
  // neither side starts with better attributes.
  for (const char* a : {"Health", "Power", "Stamina", "Speed", "Defense"}) {
    s.setFloat(std::string("Player") + a, strength);
    s.setFloat(std::string("Enemy") + a, strength);
  }
  s.setInt("Skins", 2);
  s.setText("PlayerSurName", "Brenner");
  s.setText("CountryName", "GERMANY");
  s.setInt("PlayerStandardStyle", 1);
  s.setText("EnemySurname", "Pelomdor");
  s.setText("EnemyCountryName", "NORWAY");
  s.setText("EnemySkin", "Skin5");
  s.setText("EnemyCloth", "MT39");
  s.setFloat("EnemyHeight", 1);
  s.setInt("EnemyBoxerStyle", 1);
  s.setFloat("EnemyPunchesOrKicks", -0.35f);
}

// What a fight did, frame by frame, in the numbers the checks need.
struct Report {
  // Stays false when the run stopped on a script error or used up its frames.
  bool board = false;
  int frames = 0;
  bool player1Lost = false;
  // The rounds are capped at 3 when they are copied from the clock.
  int knockDowns = 0, rounds = 0;
  float life1 = 0, life2 = 0;
  std::string trace;  // a digest of the fight for the determinism check
  // Readable lines with their frame number. The caller turns them into test failures, since the
  // class itself only collects them.
  std::vector<std::string> faults;
  // Endings and knock-downs that fell on a special moment.
  std::map<std::string, int> overlaps;
};

// Owns one world and plays a fight in it. run() drives a whole fight by itself; a test that wants
// to step in at a chosen moment drives world() on its own and uses check(), board() and
// pressNamed() along the way.
class WholeFight {
 public:
  explicit WholeFight(uint64_t seed) {
    // Scene registration is shared by the whole process while many of these objects are made, so
    // the static initialiser does it once, for the first.
    static const bool registered = [] {
      game::setup().registerScenes();
      return true;
    }();
    (void)registered;
    eng::forceNoAudio(true);
    world_ = std::make_unique<eng::World>(eng::SavedKeys::inMemory(), eng::Resources::standard());
    game::setup().onWorldCreated(*world_);
    // The seed is set last, after the world has been made and set up, so that numbers drawn during
    // the set-up cannot shift the fight's own sequence.
    eng::Random::game().reseed(seed);
  }

  eng::World& world() { return *world_; }

  // Each frame goes in a fixed order: a possible pause, the bot's input, the world's step, then
  // the checks on the result. The loop ends at the results board, at the first script error or at
  // the frame limit, and the final life, loser and rounds are read afterwards.
  Report run(const std::string& level, uint64_t seed, float strength, bool pauses) {
    Report r;
    auto& w = *world_;
    handOver(w.store(), strength);
    w.loadScene("Fight");
    // The crowd only moves for the eye; no window draws it here.
    for (auto* crowd : w.findAll<arena::CrowdMotion>()) crowd->setEnabled(false);
    auto bot = playtest::makeFightBot(level, seed);
    // The pauses have a generator of their own, so drawing them takes nothing from the game's
    // sequence. Seed 101, for example, gives it 710.
    eng::Random pauseDraw(seed * 7 + 3);
    int pauseLeft = 0;
    // 43,200 frames; a fight that hangs ends here with board still false.
    const int limit = 60 * 60 * 12;  // twelve minutes of frames
    std::ostringstream trace;
    bool wasDown1 = false, wasDown2 = false, ended = false;
    int round = 1;
    for (int f = 0; f < limit; ++f) {
      if (pauses) pauseStep(pauseDraw, pauseLeft);
      bot(w);
      w.step();
      // A script error stops the run at once, so the report shows the first error and not what
      // follows from it.
      if (!w.lastError().empty()) {
        r.faults.push_back("frame " + std::to_string(f) + ": " + w.lastError());
        break;
      }
      r.frames = f + 1;
      check(r, f);
      auto* h1 = health("Player1");
      auto* h2 = health("Player2");
      // Every 120 frames, or two seconds at 60 a second, both life values go into the digest as
      // whole numbers. Small differences can hide in the cut-off fraction, so the frame count and
      // the result are added at the end.
      if (h1 && h2 && f % 120 == 0)
        trace << static_cast<int>(h1->life) << ',' << static_cast<int>(h2->life) << ';';
      const bool down1 = downNow(1), down2 = downNow(2);
      // Only the change from up to down counts, so a fighter who stays down for many frames is one
      // knock-down. Two fighters who go down in the same frame also count as one.
      if ((down1 && !wasDown1) || (down2 && !wasDown2)) {
        ++r.knockDowns;
        noteOverlaps(r, "knock-down");
      }
      wasDown1 = down1;
      wasDown2 = down2;
      if (auto* logic = w.findIncludingHidden("GameLogic")) {
        auto* clock = logic->get<fight::RoundTimer>();
        // The round end is noticed by the clock's round number changing, one look per frame after
        // the step.
        if (clock && clock->RoundsInt1 != round) {
          round = clock->RoundsInt1;
          noteOverlaps(r, "round end");
        }
        auto* replay = logic->get<fight::ReplayScript>();
        // The replay counter stays above zero for more than a moment, so the flag makes sure that
        // the knock-out is noted once.
        if (!ended && replay && replay->CamCounter > 0) {
          ended = true;
          noteOverlaps(r, "knock-out");
        }
      }
      if (boardShown()) {
        r.board = true;
        break;
      }
    }
    // The logic object may be hidden by the time the board is up, so the search includes hidden
    // objects.
    if (auto* logic = w.findIncludingHidden("GameLogic")) {
      if (auto* win = logic->get<fight::WinScript>()) r.player1Lost = win->Player1KOs;
      if (auto* clock = logic->get<fight::RoundTimer>()) r.rounds = std::min(clock->RoundsInt1, 3);
    }
    if (auto* h = health("Player1")) r.life1 = h->life;
    if (auto* h = health("Player2")) r.life2 = h->life;
    // Ends the digest with the frame count and the loser, such as 5400L or 5400W.
    trace << r.frames << (r.player1Lost ? 'L' : 'W');
    r.trace = trace.str();
    return r;
  }

 public:
  // Gives null when the fighter or its health script is missing, so every caller tests the result.
  fight::HealthScript* health(const char* name) {
    auto* o = world_->findIncludingHidden(name);
    return o ? o->get<fight::HealthScript>() : nullptr;
  }

  // Reads the knock-down counters of the current round. Any number other than 1 means player 2,
  // and without the start script nobody counts as down.
  bool downNow(int player) {
    auto* logic = world_->findIncludingHidden("GameLogic");
    auto* d = logic ? logic->get<fight::StartScript>() : nullptr;
    return d && (player == 1 ? d->KOPlayer1ThisRound : d->KOPlayer2ThisRound) > 0;
  }

  // Finding a board is not enough, as it may be in the scene but inactive; only one that is active
  // together with its parents counts.
  bool boardShown() {
    for (auto* b : world_->findAll<career::WinBoard>())
      if (b->object().activeInHierarchy()) return true;
    return false;
  }

  // Now and then the user opens the pause panel and closes it again a little later.
  void pauseStep(eng::Random& draw, int& left) {
    auto& w = *world_;
    // While a pause runs, left counts down its frames and the early return keeps a second pause
    // from starting. The resume button is pressed in the frame that brings it to zero.
    if (left > 0) {
      if (--left == 0)
        for (auto* b : eng::pressableButtons(w))
          if (b->object().name() == "ResumeButton") eng::pressButton(w, b);
      return;
    }
    // About one frame in 900 opens a pause, which is roughly once in 15 seconds of play at 60
    // frames a second.
    if (draw.range(0, 900) != 0) return;
    // The countdown of 20 to 90 frames is set only if the press went through. When there is no
    // pause button to press, left stays 0 and play goes on.
    for (auto* b : eng::pressableButtons(w))
      if (b->object().name() == "PauseButton" && eng::pressButton(w, b)) left = draw.range(20, 90);
  }

  // Counts under keys such as "knock-down in rage". One ending can raise several keys, and the
  // same key twice when both fighters are in that state.
  void noteOverlaps(Report& r, const std::string& what) {
    for (const char* name : {"Player1", "Player2"}) {
      auto* o = world_->findIncludingHidden(name);
      if (!o) continue;
      auto* in = o->get<fight::InputScript>();
      auto* rage = o->get<fight::RandomRage>();
      if (rage && rage->RageBool) ++r.overlaps[what + " in rage"];
      // The animator may not be set yet, so it is tested before its flag is read.
      if (in && in->PlayerAnim && in->PlayerAnim->GetBool("TroubleBool"))
        ++r.overlaps[what + " in trouble"];
      if (in && in->DodgeBool) ++r.overlaps[what + " in a dodge"];
    }
    auto* logic = world_->findIncludingHidden("GameLogic");
    if (auto* mv = logic ? logic->get<fight::PlayerMovement>() : nullptr)
      if (mv->BigStepBackwardPlayer1 || mv->EndStepBackwardPalyer1)
        ++r.overlaps[what + " in a big step"];
    // A pause is recognised by the time scale being exactly 0.
    if (world_->timeScale() == 0) ++r.overlaps[what + " in a pause"];
  }

 public:
  // Collects broken rules in the report and raises no test failure itself. It needs both fighters;
  // with either one missing it checks nothing in that frame.
  void check(Report& r, int f) {
    auto& w = *world_;
    auto* p1 = w.findIncludingHidden("Player1");
    auto* p2 = w.findIncludingHidden("Player2");
    if (!p1 || !p2) return;
    auto fault = [&](const std::string& what) {
      // A fighter outside the ring would add a line in every later frame, so the list stops
      // growing at five.
      if (r.faults.size() < 5) r.faults.push_back("frame " + std::to_string(f) + ": " + what);
    };
    // Inside the ropes (at 3.6, the fighter's half width inside them).
    for (auto* p : {p1, p2}) {
      // The limit of 3.45 lies just inside the ropes at 3.6. A NaN compares false with any limit
      // and would slip through the first tests, hence the separate isfinite.
      const glm::vec3 at = p->position();
      if (std::abs(at.x) > 3.45f || std::abs(at.z) > 3.45f || !std::isfinite(at.x))
        fault(p->name() + " left the ring at " + std::to_string(at.x) + ", " +
              std::to_string(at.z));
    }
    // Only the distance on the floor counts, so the height is left out and a fighter lying or
    // jumping is measured the same way.
    const glm::vec3 d = p1->position() - p2->position();
    if (glm::length(glm::vec2(d.x, d.z)) < 0.55f) fault("the fighters passed into each other");
    for (auto* p : {p1, p2}) {
      auto* h = p->get<fight::HealthScript>();
      if (!h) continue;
      // The upper limit leaves 0.01 for rounding when life is healed back to full; the lower one
      // is exact.
      if (h->life < 0 || h->life > h->StartLife + 0.01f) fault(p->name() + " life out of range");
      if (h->energy < 0 || h->energy > h->StartEnergy + 0.01f)
        fault(p->name() + " energy out of range");
    }
    if (w.timeScale() < 0) fault("negative time scale");
  }

  bool board() { return boardShown(); }
  // Does nothing when no pressable button has that name, so a caller that depends on the press has
  // to check its effect.
  void pressNamed(const char* name) {
    for (auto* b : eng::pressableButtons(*world_))
      if (b->object().name() == name) eng::pressButton(*world_, b);
  }

 private:
  std::unique_ptr<eng::World> world_;
};

// Sums over the fights of one test. Every fight is counted as either a knock-out or a points win,
// so those two add up to fights.
struct Tally {
  int fights = 0, boards = 0, knockOuts = 0, points = 0, knockDowns = 0, secondRound = 0;
  std::map<std::string, int> overlaps;
};

TEST(FightWhole, ManySeededFightsEndOnTheResultsBoardWithinTheRules) {
  eng::log::setMinimumLevel(eng::log::Level::Error);
  Tally t;
  const int kFights = 10;
  for (int i = 0; i < kFights; ++i) {
    // Seeds 101, 8020, 15939 and so on, far apart and fixed, so a failing fight can be played
    // again by its seed.
    const uint64_t seed = 101 + static_cast<uint64_t>(i) * 7919;
    WholeFight fight(seed);
    const std::string level = i % 2 == 0 ? "skilled" : "novice";
    // Levels alternate and every third fight has pauses, so fights 0 and 6 are skilled with pauses
    // and 3 and 9 novice with pauses; both levels are also played without.
    const Report r = fight.run(level, seed, 60, /*pauses=*/i % 3 == 0);
    SCOPED_TRACE("seed " + std::to_string(seed) + " " + level);
    for (const auto& f : r.faults) ADD_FAILURE() << f;
    EXPECT_TRUE(r.board) << "no results board after " << r.frames << " frames";
    std::cout << level << " seed " << seed << ": " << (r.player1Lost ? "lost" : "won") << " in "
              << r.frames / 60 << " s, round " << r.rounds << ", " << r.knockDowns
              << " knock-downs, life " << static_cast<int>(r.life1) << " : "
              << static_cast<int>(r.life2) << "\n";
    ++t.fights;
    t.boards += r.board;
    // Anyone at zero life at the end means a knock-out; the rest are counted as decided on points.
    const bool knockOut = r.life1 <= 0 || r.life2 <= 0;
    t.knockOuts += knockOut;
    t.points += !knockOut;
    t.knockDowns += r.knockDowns;
    // The bool adds 0 or 1. With ten fights the check below needs at least six that reached round
    // 2.
    t.secondRound += r.rounds >= 2;
    for (const auto& [k, v] : r.overlaps) t.overlaps[k] += v;
  }
  std::ostringstream summary;
  summary << t.fights << " fights: " << t.knockOuts << " knock-outs, " << t.points << " on points, "
          << t.knockDowns << " knock-downs, " << t.secondRound << " into round 2;";
  for (const auto& [k, v] : t.overlaps) summary << ' ' << k << ' ' << v << ';';
  std::cout << summary.str() << "\n";
  // Between equal fighters most fights last into round 2, and every ending occurs.
  EXPECT_GT(t.secondRound * 2, t.fights) << summary.str();
  EXPECT_GT(t.knockOuts, 0) << summary.str();
  EXPECT_GT(t.points, 0) << summary.str();
  EXPECT_GT(t.knockDowns, 0) << summary.str();
}

// Pauses are on, so the pause generator has to repeat as well. Each pass builds and destroys its
// own world, and anything that outlived the first one and changed the second would make the
// digests differ.
TEST(FightWhole, TheSameSeedGivesTheSameFight) {
  eng::log::setMinimumLevel(eng::log::Level::Error);
  std::string traces[2];
  for (auto& trace : traces) {
    WholeFight fight(4242);
    trace = fight.run("skilled", 4242, 60, true).trace;
  }
  EXPECT_EQ(traces[0], traces[1]);
}

}  // namespace

namespace {

// A moment of the fight that an ending may fall on, and the endings.
enum class During { Trouble, Rage, Dodge, BigStep, Pause };
enum class Ending { KnockDown, KnockOut, RoundEnd };

// The enum value is the index into the list, so the names must keep the order of the enum, and a
// new enumerator needs a name here too.
const char* nameOf(During d) {
  const char* n[] = {"trouble", "rage", "a dodge", "a big step", "a pause"};
  return n[static_cast<int>(d)];
}
const char* nameOf(Ending e) {
  const char* n[] = {"knock-down", "knock-out", "round end"};
  return n[static_cast<int>(e)];
}

// Five moments times three endings make fifteen fights, each in a fresh world with the same seed.
// Each one is played in, put into the moment by hand, given the ending and then left to close by
// itself.
TEST(FightWhole, EndingsThatFallOnTroubleRageDodgesBigStepsAndPausesComeOutWhole) {
  eng::log::setMinimumLevel(eng::log::Level::Error);
  for (During during :
       {During::Trouble, During::Rage, During::Dodge, During::BigStep, During::Pause})
    for (Ending ending : {Ending::KnockDown, Ending::KnockOut, Ending::RoundEnd}) {
      SCOPED_TRACE(std::string(nameOf(ending)) + " during " + nameOf(during));
      WholeFight fight(77);
      auto& w = fight.world();
      handOver(w.store(), 60);
      w.loadScene("Fight");
      for (auto* crowd : w.findAll<arena::CrowdMotion>()) crowd->setEnabled(false);
      fight.pressNamed("SkipButton");
      auto bot = playtest::makeFightBot("skilled", 9);
      auto* logic = w.findIncludingHidden("GameLogic");
      auto* p1 = w.findIncludingHidden("Player1");
      auto* p2 = w.findIncludingHidden("Player2");
      auto* touch = logic->get<fight::TouchScript>();
      Report r;
      int f = 0;
      // Steps up to the given number of frames and stops early at the board. The frame count f
      // runs on across calls, so faults carry the frame of the whole fight. A failing ASSERT
      // leaves only this lambda, not the test.
      auto run = [&](int frames) {
        for (int i = 0; i < frames && !fight.board(); ++i, ++f) {
          bot(w);
          w.step();
          fight.check(r, f);
          ASSERT_EQ(w.lastError(), "");
        }
      };
      // Steps one frame at a time, for at most 1200 or 20 seconds, until touch input is switched
      // on; that is taken as the bell.
      for (int i = 0; i < 60 * 20 && !touch->enabled(); ++i) run(1);
      ASSERT_TRUE(touch->enabled()) << "the bell never rang";
      run(60 * 4);
      auto* h2 = p2->get<fight::HealthScript>();
      auto* in1 = p1->get<fight::InputScript>();
      // Bring on the moment.
      bool held = false;
      switch (during) {
        case During::Trouble:
          // One point below the threshold of the trouble bar, which is then started directly; held
          // is read back from the animator, so the moment counts only if the flag was really set.
          h2->life = h2->StartKOBarLife - 1;
          h2->StartKoBar(p2);
          held =
              in1->PlayerAnim && p2->get<fight::InputScript>()->PlayerAnim->GetBool("TroubleBool");
          break;
        case During::Rage:
          p1->get<fight::RandomRage>()->MoreDamage();
          p1->get<fight::RandomRage>()->RageBool = true;
          held = true;
          break;
        case During::Dodge:
          // Far above any usual chance, so that the dodge does not depend on luck.
          in1->DodgeChance = 10000;
          in1->DodgeStartFunc();
          held = in1->DodgeBool;
          break;
        case During::BigStep:
          // Empties the attacks left over from the four seconds of play before the step is
          // started.
          in1->AttackList.clear();
          in1->StartBigStepBackward();
          held = logic->get<fight::PlayerMovement>()->BigStepBackwardPlayer1;
          break;
        case During::Pause:
          fight.pressNamed("PauseButton");
          // Gives the press two frames to take effect before the time scale is read.
          run(2);
          held = w.timeScale() == 0;
          break;
      }
      EXPECT_TRUE(held) << "the moment did not come";
      // The ending falls on it.
      auto* clock = logic->get<fight::RoundTimer>();
      switch (ending) {
        case Ending::KnockDown:
          h2->KoCounterInt = 1;
          h2->StartKoMiniGame(1);
          break;
        case Ending::KnockOut:
          // Takes one more than is left, so 300 life gets a blow of -301 and the fighter is out
          // whatever he had.
          h2->GetLife(-h2->life - 1, 1);
          break;
        case Ending::RoundEnd:
          // Leaves half a second on the clock and lets it run out by itself, so the round ends
          // through the timer and not through a direct call.
          clock->TimeInt = 0;
          clock->timer = 0.5f;
          clock->PlaySoundOnce = true;
          clock->SpeedTime = 1;
          clock->setEnabled(true);
          break;
      }
      // The ending was set off while time stood still. For 90 more frames it must not start time
      // again by itself; only the resume button may do that.
      if (during == During::Pause) {
        run(90);
        EXPECT_EQ(w.timeScale(), 0) << "the pause did not hold";
        fight.pressNamed("ResumeButton");
      }
      run(60 * 30);
      // Whatever stands then is finished by a knock-out, and the fight closes.
      if (!fight.board() && !logic->get<fight::ReplayScript>()->CamCounter) {
        // Skipped when the board is up or the replay already runs, and a fighter with no life left
        // is not struck again, so a fight gets one closing blow at most.
        if (auto* h = p2->get<fight::HealthScript>(); h->life > 0) h->GetLife(-h->life - 1, 1);
      }
      run(60 * 60);
      for (const auto& fault : r.faults) ADD_FAILURE() << fault;
      EXPECT_TRUE(fight.board()) << "no results board after " << f << " frames";
      // A time scale left at 0 by a pause or an ending would freeze whatever comes after the
      // fight.
      EXPECT_GT(w.timeScale(), 0);
    }
}

}  // namespace
