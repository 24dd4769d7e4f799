// The real "Fight" scene from the opening shots to the results board: the user's fallen
// fighter lies on the canvas through the whole get-up game, whatever reloads his animator, and
// stands up only once the game is won; pause, the camera option and giving up work at every
// moment and time runs on at the speed it had; the board names both fighters by their surnames
// after every ending; a created fighter whose look was never written shows the first-start look;
// in every mode the logic object carries the fight-wide behaviours and the hall is heard; the
// pictures shown only later wait in their files and are read back before they show.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "career/career_ending.h"
#include "career/challenge.h"
#include "career/menu_keys.h"
#include "career/results_board.h"
#include "fight/fighter_extras.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/knockdown_count.h"
#include "fight/player_movement.h"
#include "fight/player_selected.h"
#include "fight/replay_script.h"
#include "fight/round_timer.h"
#include "fight/start_script.h"
#include "fight/touch_script.h"
#include "fight/win_script.h"
#include "fight_scene_world.h"
#include "fighter/fighter_model.h"
#include "fighter/first_start.h"
#include "fighter/look_keys.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/components.h"
#include "platform/resources/pixel_store.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "scenes/arena/crowd.h"
#include "services/banner_hooks.h"
#include "services/reward_video_hooks.h"
#include "scenes/game.h"

namespace {

bool downState(const std::string& s) {
  return s.find("KO") != std::string::npos || s.rfind("Lying", 0) == 0;
}

class SceneFight {
 public:
  explicit SceneFight(bool look = true) {
    w = fightSceneWorld(31);
    auto& s = w->store();
    s.setInt("LastScene", 1);
    if (look) {
      s.setInt("Skins", 2);
      s.setText("PlayerSurName", "Brenner");
      s.setText("CountryName", "GERMANY");
    }
    s.setText("EnemySurname", "Pelomdor");
    s.setText("EnemyCountryName", "NORWAY");
    s.setText("EnemySkin", "Skin5");
    s.setText("EnemyCloth", "MT39");
    s.setFloat("EnemyHeight", 1);
  }

  void open() {
    w->loadScene("Fight");
    ASSERT_EQ(w->lastError(), "");
    for (auto* crowd : w->findAll<arena::CrowdMotion>()) crowd->setEnabled(false);
    logic = w->findIncludingHidden("GameLogic");
    p1 = w->findIncludingHidden("Player1");
    p2 = w->findIncludingHidden("Player2");
    ASSERT_TRUE(logic && p1 && p2);
  }

  // Skips the intro and runs to the bell.
  void toTheBell() {
    press("SkipButton");
    auto* touch = logic->get<fight::TouchScript>();
    for (int i = 0; i < 60 * 20 && !touch->enabled(); ++i) step();
    ASSERT_TRUE(touch->enabled()) << "the bell never rang";
    run(1);
  }

  void step() {
    w->step();
    ASSERT_EQ(w->lastError(), "");
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) step();
  }
  bool press(const std::string& name) {
    for (auto* b : eng::pressableButtons(*w))
      if (b->object().name() == name) return eng::pressButton(*w, b);
    return false;
  }
  fight::HealthScript& health(eng::Object* p) { return *p->get<fight::HealthScript>(); }
  eng::Animator& anim(eng::Object* p) { return *p->get<fight::InputScript>()->PlayerAnim; }
  eng::Object& miniGame() { return *health(p1).MiniGameGO.get(); }
  career::WinBoard* board() {
    for (auto* b : w->findAll<career::WinBoard>())
      if (b->object().activeInHierarchy()) return b;
    return nullptr;
  }

  std::unique_ptr<eng::World> w;
  eng::Object *logic = nullptr, *p1 = nullptr, *p2 = nullptr;
};

// What may reset the fallen user's animator while he is down: the director's common reset, the
// reload of either side, and the pause and camera panels opened over the count.
enum class Reload { None, Common, Player1Only, Player2Only, Pause, CameraOption };

TEST(FightSceneKnockDown, TheFallenUserLiesThroughTheGetUpGameAndRisesOnlyWhenItIsWon) {
  for (Reload reload : {Reload::None, Reload::Common, Reload::Player1Only, Reload::Player2Only,
                        Reload::Pause, Reload::CameraOption}) {
    SCOPED_TRACE(static_cast<int>(reload));
    SceneFight f;
    f.open();
    f.toTheBell();
    auto& h1 = f.health(f.p1);
    h1.KoCounterInt = 1;
    h1.StartKoMiniGame(static_cast<int>(fight::HitKind::HeadLeft));
    auto& a1 = f.anim(f.p1);
    // The fall, then the count and the get-up game after 3 s of game time.
    for (int i = 0; i < 60 * 5 && !f.miniGame().activeSelf(); ++i) f.step();
    ASSERT_TRUE(f.miniGame().activeSelf());
    auto* director = f.logic->get<fight::StartScript>();
    for (int frame = 0; frame < 60 * 6; ++frame) {
      if (frame % 40 == 20) switch (reload) {
          case Reload::None:
            break;
          case Reload::Common:
            director->DisableAnimations();
            break;
          case Reload::Player1Only:
            director->DisableAnimationPlayer1();
            break;
          case Reload::Player2Only:
            director->DisableAnimationPlayer2();
            break;
          case Reload::Pause:
            ASSERT_TRUE(f.press("PauseButton"));
            f.run(0.5f);
            EXPECT_EQ(f.w->timeScale(), 0);
            ASSERT_TRUE(f.press("ResumeButton"));
            break;
          case Reload::CameraOption:
            // A press takes two frames: down, then up.
            for (const char* b : {"OptionsButton", "CamForward", "OptionsOK"}) {
              ASSERT_TRUE(f.press(b)) << b;
              f.run(0.05f);
            }
            break;
        }
      f.step();
      ASSERT_TRUE(f.miniGame().activeSelf()) << "the get-up game ended by itself";
      ASSERT_TRUE(downState(a1.currentState(0)))
          << "frame " << frame << ": stood up into \"" << a1.currentState(0) << "\"";
    }
    // Won: the fighter gets up, and the fight goes on.
    auto* game = f.miniGame().get<fight::CornerMiniGame>();
    for (int i = 0; i < 60 && f.miniGame().activeSelf(); ++i) game->ButtonPushEnergy();
    ASSERT_FALSE(f.miniGame().activeSelf());
    bool rose = false;
    for (int i = 0; i < 60 * 6 && !rose; ++i) {
      f.step();
      rose = a1.currentState(0).rfind("GetUp", 0) == 0;
    }
    EXPECT_TRUE(rose) << "never played a get-up, ended in " << a1.currentState(0);
    f.run(4);
    EXPECT_EQ(a1.currentState(0), "Stance");
    EXPECT_GT(h1.life, 0);
  }
}

// Runs a fight through its moments: the opening shots, the walk-in, the round, a knock-down's
// fall and count, the corner break and the knock-out's replay, and calls `at` at each of them;
// `at` returns false to stop there.
void throughTheMoments(SceneFight& f, const std::function<bool(const std::string&)>& at) {
  auto& h2 = f.health(f.p2);
  auto* replay = f.logic->get<fight::ReplayScript>();
  auto* clock = f.logic->get<fight::RoundTimer>();
  auto* touch = f.logic->get<fight::TouchScript>();
  f.run(1);
  if (!at("the opening shots")) return;
  f.press("SkipButton");
  f.run(1);
  if (!at("the walk-in")) return;
  for (int i = 0; i < 60 * 20 && !touch->enabled(); ++i) f.step();
  f.run(2);
  if (!at("the round")) return;
  h2.KoCounterInt = 1;
  h2.StartKoMiniGame(static_cast<int>(fight::HitKind::HeadRight));
  f.run(1);
  if (!at("the fall")) return;
  for (int i = 0; i < 60 * 6 && !h2.KOTextGO->activeSelf(); ++i) f.step();
  ASSERT_TRUE(h2.KOTextGO->activeSelf());
  f.run(0.5f);
  if (!at("the count")) return;
  for (int i = 0; i < 60 * 12 && !touch->enabled(); ++i) f.step();
  clock->TimeInt = 0;
  clock->timer = 0.5f;
  clock->PlaySoundOnce = true;
  clock->SpeedTime = 1;
  f.run(4);
  if (!at("the corner break")) return;
  for (int i = 0; i < 60 * 20 && !touch->enabled(); ++i) f.step();
  h2.GetLife(-h2.life - 1, fight::HitKind::HeadLeft);
  for (int i = 0; i < 60 * 8 && replay->CamCounter < 2; ++i) f.step();
  f.run(0.5f);
  at("the replay");
}

const char* const kMoments[] = {"the opening shots", "the walk-in",      "the round", "the fall",
                                "the count",         "the corner break", "the replay"};

TEST(FightScenePause, PauseAndTheCameraOptionWorkAtEveryMomentAndTimeRunsOnAsItWas) {
  SceneFight f;
  f.open();
  // A press takes two frames: down, then up.
  auto press = [&](const char* name) {
    EXPECT_TRUE(f.press(name)) << name << " out of reach";
    f.run(0.05f);
  };
  std::vector<std::string> seen;
  throughTheMoments(f, [&](const std::string& moment) {
    SCOPED_TRACE(moment);
    seen.push_back(moment);
    const float speed = f.w->timeScale();
    EXPECT_GT(speed, 0);
    press("PauseButton");
    EXPECT_EQ(f.w->timeScale(), 0);
    const double time = f.w->time().time;
    f.run(1);
    EXPECT_EQ(f.w->time().time, time) << "time ran under the pause";
    press("ResumeButton");
    EXPECT_FLOAT_EQ(f.w->timeScale(), speed);
    const int view = f.w->store().get(keys::CamView);
    press("OptionsButton");
    EXPECT_EQ(f.w->timeScale(), 0);
    press("CamForward");
    press("OptionsOK");
    EXPECT_NE(f.w->store().get(keys::CamView), view);
    EXPECT_FLOAT_EQ(f.w->timeScale(), speed);
    return true;
  });
  EXPECT_EQ(seen.size(), std::size(kMoments));
  for (int i = 0; i < 60 * 60 && !f.board(); ++i) f.step();
  EXPECT_TRUE(f.board()) << "the fight did not close after the pauses";
}

// Giving up from the pause panel leaves the fight at every moment for the quick-fight
// selection, with time running.
TEST(FightScenePause, GivingUpAtEveryMomentReturnsToTheSelectionWithTimeRunning) {
  for (const char* moment : kMoments) {
    SCOPED_TRACE(moment);
    SceneFight f;
    f.open();
    bool reached = false;
    throughTheMoments(f, [&](const std::string& m) {
      if (m != moment) return true;
      reached = true;
      EXPECT_TRUE(f.press("PauseButton"));
      f.run(0.05f);
      EXPECT_TRUE(f.press("GiveUpButton")) << "give up out of reach";
      for (int i = 0; i < 60 * 5 && f.w->sceneName() == "Fight"; ++i) f.step();
      return false;
    });
    EXPECT_TRUE(reached);
    EXPECT_EQ(f.w->sceneName(), "NewPlayerSelection");
    EXPECT_FLOAT_EQ(f.w->timeScale(), 1);
  }
}

TEST(FightSceneBoard, TheBoardNamesBothFightersAfterEveryEnding) {
  enum class End { KnockOutWin, KnockOutLoss, PointsWin, PointsLoss, CountedOut };
  for (End end :
       {End::KnockOutWin, End::KnockOutLoss, End::PointsWin, End::PointsLoss, End::CountedOut}) {
    SCOPED_TRACE(static_cast<int>(end));
    SceneFight f;
    f.open();
    f.toTheBell();
    auto& h1 = f.health(f.p1);
    auto& h2 = f.health(f.p2);
    auto* clock = f.logic->get<fight::RoundTimer>();
    switch (end) {
      case End::KnockOutWin:
        h2.GetLife(-h2.life - 1, fight::HitKind::HeadLeft);
        break;
      case End::KnockOutLoss:
        h1.GetLife(-h1.life - 1, fight::HitKind::HeadLeft);
        break;
      case End::CountedOut:
        h1.KoCounterInt = 1;
        h1.StartKoMiniGame(static_cast<int>(fight::HitKind::HeadRight));
        break;
      case End::PointsWin:
      case End::PointsLoss: {
        // The last round's clock runs out with one side ahead on the earlier rounds' cards.
        auto* points = f.logic->get<fight::WinningByPoints>();
        (end == End::PointsWin ? points->Player1Points : points->Player2Points) = 20;
        (end == End::PointsWin ? points->Player2Points : points->Player1Points) = 18;
        clock->RoundsInt1 = 3;
        clock->TimeInt = 0;
        clock->timer = 0.5f;
        clock->PlaySoundOnce = true;
        clock->SpeedTime = 1;
        break;
      }
    }
    for (int i = 0; i < 60 * 90 && !f.board(); ++i) f.step();
    auto* b = f.board();
    ASSERT_TRUE(b) << "no results board";
    f.run(4);  // the whole reveal
    ASSERT_TRUE(b->NamePlayer1 && b->NamePlayer2);
    EXPECT_EQ(b->NamePlayer1->text, "Brenner");
    EXPECT_EQ(b->NamePlayer2->text, "Pelomdor");
    const bool lost = end == End::KnockOutLoss || end == End::PointsLoss || end == End::CountedOut;
    EXPECT_EQ(f.logic->get<fight::WinScript>()->Player1KOs, lost);
  }
}

TEST(FightSceneLook, AnUnwrittenLookShowsTheFirstStartLook) {
  // A save past the first start (FirstTime 1) that never had its look written.
  SceneFight bare(/*look=*/false);
  bare.open();
  auto* body = bare.p1->get<fighter::FighterModel>()->body();
  auto texture = [&](int material, const char* property) {
    auto& t = body->materials[static_cast<size_t>(material)].textures;
    return t.count(property) ? t.at(property).get() : nullptr;
  };
  auto image = [&](const char* path) { return bare.w->resources().image(path).get(); };
  EXPECT_EQ(texture(0, "_DiffuseBase"), image("Skins/Skin3"));
  EXPECT_EQ(texture(0, "_NormalMap"), image("Normals/BodyNormal1"));
  EXPECT_EQ(texture(0, "_Overlay2"), image("Tattoos/Tattoo0"));
  EXPECT_EQ(texture(1, "_MainTex"), image("Cloth/MT63"));
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(5), 36);
  EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(6), 48);
  EXPECT_EQ(bare.logic->get<fight::PlayerSelected>()->NamePlayer1, "Fighter");
  // Every key the first start writes reads the same from a save without it.
  auto defaults = eng::SavedKeys::inMemory();
  fighter::FirstTimeStartGame::writeDefaults(*defaults);
  auto none = eng::SavedKeys::inMemory();
  for (const auto& [key, value] : defaults->all()) {
    SCOPED_TRACE(key);
    if (const int* i = std::get_if<int>(&value)) {
      EXPECT_EQ(fighter::createdLook(*none, eng::IntKey{key}), *i);
    } else if (const float* x = std::get_if<float>(&value)) {
      EXPECT_EQ(fighter::createdLook(*none, eng::FloatKey{key}), *x);
    } else {
      EXPECT_EQ(fighter::createdLook(*none, eng::TextKey{key}), std::get<std::string>(value));
    }
  }
  // A key written, even as 0, reads as written.
  none->set(keys::Skins, 0);
  EXPECT_EQ(fighter::createdLook(*none, keys::Skins), 0);
}

// Records the ad hook's short-video request on the fight logic object.
class VideoRequests : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(VideoRequests)
  int asked = 0;
  VideoRequests() { expose("ShowShortVideoADS", &VideoRequests::ShowShortVideoADS); }
  void ShowShortVideoADS() { ++asked; }
};

TEST(FightSceneLogic, EveryModeCarriesTheFightWideBehavioursLogsItsArenaAndFillsTheHall) {
  struct Case {
    int mode, arena, stage;
    const char* line;  // the arena choice's log line, "" for none
  };
  for (const Case& c :
       {Case{1, 0, 0, ""}, Case{10, 2, 0, "Arena INt : 2"}, Case{10, 0, 0, "Arena INt : 0"},
        Case{2, 0, 1, "TOURNAMENT STAGE: 1"}, Case{50, 0, 0, ""}}) {
    SCOPED_TRACE(c.mode);
    SceneFight f;
    auto& s = f.w->store();
    s.setInt("LastScene", c.mode);
    s.setInt("Arena", c.arena);
    s.setInt("TournamentStage", c.stage);
    s.setInt("TOURNAMENTPLAYER", 1000);
    s.setInt("StandUpPlayer", 1000);
    eng::log::Capture log;
    f.open();
    if (*c.line) {
      EXPECT_TRUE(log.contains(c.line)) << log.all();
    }
    eng::Object& logic = *f.logic;
    EXPECT_TRUE(logic.get<fight::PlayerSelected>() && logic.get<fight::StartScript>() &&
                logic.get<fight::StartFightScript>() && logic.get<fight::SkipScript>() &&
                logic.get<fight::RoundTimer>() && logic.get<fight::RoundPoints>() &&
                logic.get<fight::WinScript>() && logic.get<fight::WinningByPoints>() &&
                logic.get<fight::ReplayScript>() && logic.get<fight::PlayerMovement>() &&
                logic.get<fight::TouchScript>() && logic.get<fight::ComboBarsScript>() &&
                logic.get<ads::GameSceneADS>() && logic.get<ads::DaxiloTestAd>());
    EXPECT_EQ(logic.get<career::ChallangeInGame>() != nullptr, c.mode == 50);
    EXPECT_EQ(logic.get<career::WinCareerScript>() != nullptr, c.mode == 10 || c.mode == 2);

    // The hall's ambience plays from the opening, quieter for the first seconds.
    eng::Object* hall =
        f.w->findIncludingHidden(c.mode == 10 && c.arena == 0 ? "GymSoundGO" : "NormalSoundGO");
    ASSERT_TRUE(hall);
    auto* crowd = hall->get<eng::AudioSource>();
    f.run(1);
    EXPECT_TRUE(crowd->isPlaying());
    EXPECT_FLOAT_EQ(crowd->volume, 0.7f);
    f.run(3);
    EXPECT_TRUE(crowd->isPlaying());
    EXPECT_FLOAT_EQ(crowd->volume, 1);
  }
}

TEST(FightSceneLogic, ThePracticeGymIsHeardToo) {
  SceneFight f;
  f.w->loadScene("Practice");
  ASSERT_EQ(f.w->lastError(), "");
  eng::Object* gym = f.w->findIncludingHidden("GymSoundGO");
  ASSERT_TRUE(gym);
  f.run(1);
  EXPECT_TRUE(gym->get<eng::AudioSource>()->isPlaying());
}

TEST(FightSceneLogic, TheCommercialIsAskedForOnlyBeforeItsRounds) {
  for (int round : {2, 3, 5, 8, 11}) {
    SCOPED_TRACE(round);
    SceneFight f;
    f.open();
    auto& requests = f.logic->add<VideoRequests>();
    f.logic->get<fight::RoundTimer>()->RoundsInt1 = round;
    f.logic->sendMessage("ShowCommercial");
    f.run(0.9f);
    EXPECT_EQ(requests.asked, 0);
    f.run(0.2f);
    EXPECT_EQ(requests.asked, round == 2 ? 0 : 1);
  }
}

}  // namespace

// The pictures shown only at a round's end, the fight's end or the way out wait in their files
// once the load's hold has passed; the board's drawn-out edges were taken from the pixels before.
TEST(FightScenePictures, ThoseShownLaterLetTheirPixelsGoAndComeBackWhenAskedFor) {
  eng::pixels::setHeldFor(std::chrono::milliseconds(0));
  SceneFight f;
  f.open();
  const char* const later[] = {"UI/RoundCard2", "UI/RoundCard3", "UI/ResultsBoard", "UI/Loading"};
  std::vector<std::shared_ptr<const eng::Image>> pics;
  for (const char* path : later) pics.push_back(f.w->resources().image(path));
  f.run(0.1f);
  for (auto& pic : pics) {
    ASSERT_TRUE(pic);
    EXPECT_TRUE(pic->rgba.empty()) << pic->width << "x" << pic->height;
  }
  const auto& board = pics[2];
  int edges = 0;
  for (auto* img : f.w->findAll<eng::ImageWidget>())
    if (img->object().name() == "BackgroundLeft" && img->sprite) {
      ++edges;
      ASSERT_EQ(img->sprite->rgba.size(), size_t(board->height) * 4);
      EXPECT_GT(img->sprite->rgba[3], 0);  // taken from the board's pixels, not see-through
    }
  EXPECT_GT(edges, 0);
  for (const char* path : later) {  // asking the cache gives the pixels back
    auto pic = f.w->resources().image(path);
    EXPECT_EQ(pic->rgba.size(), size_t(pic->width) * size_t(pic->height) * 4) << path;
  }
  eng::pixels::setHeldFor(std::chrono::seconds(3));
}

// Each of them is read back on a worker a while before it first shows: the round's card in the
// round's last seconds (the one round's only), the results board as the closing shots start.
TEST(FightScenePictures, ThoseShownLaterAreReadBackBeforeTheyShow) {
  eng::pixels::setHeldFor(std::chrono::milliseconds(0));
  SceneFight f;
  f.open();
  auto card2 = f.w->resources().image("UI/RoundCard2");
  auto card3 = f.w->resources().image("UI/RoundCard3");
  auto board = f.w->resources().image("UI/ResultsBoard");
  f.toTheBell();
  for (const auto* pic : {card2.get(), card3.get(), board.get()}) ASSERT_TRUE(pic->rgba.empty());
  // Frames until the worker's read is in, for up to 30 s of game time: "late" when the picture
  // showed first.
  auto readBack = [&](const eng::Image& pic, const std::function<bool()>& shown) -> std::string {
    for (int i = 0; i < 60 * 30 && pic.rgba.empty(); ++i) {
      f.step();
      if (shown()) return "late";
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return pic.rgba.empty() ? "never" : "ahead";
  };
  auto* clock = f.logic->get<fight::RoundTimer>();
  auto* woman = clock->WomanPlaneGO.get();
  ASSERT_TRUE(woman);
  f.run(1);
  EXPECT_TRUE(card2->rgba.empty()) << "read before the round's end nears";
  clock->TimeInt = 0;
  clock->timer = 9.5f;
  EXPECT_EQ(readBack(*card2, [&] { return woman->activeInHierarchy(); }), "ahead");
  EXPECT_TRUE(card3->rgba.empty());
  auto* touch = f.logic->get<fight::TouchScript>();
  f.run(1);
  for (int i = 0; i < 60 * 30 && !touch->enabled(); ++i) f.step();  // into round 2
  ASSERT_TRUE(touch->enabled());
  auto& h2 = f.health(f.p2);
  h2.GetLife(-h2.life - 1, fight::HitKind::HeadLeft);
  EXPECT_EQ(readBack(*board, [&] { return f.board() != nullptr; }), "ahead");
  eng::pixels::setHeldFor(std::chrono::seconds(3));
}
