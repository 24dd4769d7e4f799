/*
 * Plays one balance job through the game's screens and turns the result into CSV rows, which can
 * also be read back. runJob picks the job function by group. The career job hands over to
 * playCareer and writes a row per fight, while the others set up a new save with the job's
 * strength and write a single row. They all start a row with rowFrom, then overwrite what their
 * mode measures differently. Rows are flushed at once, so those written stay in the output if a
 * later step throws.
 */
#include "jobs.h"

#include <fmt/format.h>

#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "career/challenge.h"
#include "career_run.h"
#include "fight/health_script.h"
#include "fight_bot.h"
#include "gesture_bot.h"
#include "platform/scene/world.h"

namespace balance {

namespace {

// Indexed by a tournament job's stage, which must therefore be 0 to 3.
const char* const kTierButtons[] = {"EasyTournament", "MediumTournament", "HardTournament",
                                    "LegendaryTournament"};

// Slashes keep the eight levels in one CSV cell. The order must match skillsFrom, which reads them
// by position.
std::string skillsText(const Skills& s) {
  return fmt::format("{}/{}/{}/{}/{}/{}/{}/{}", s.life, s.stamina, s.speed, s.defense,
                     s.hardPunches, s.regularKicks, s.hardKicks, s.reducedDamage);
}

// The bot of a job: the driver's levels, a repeated gesture, or nobody.
Bot botFor(const std::string& name, uint64_t seed) {
  // A null bot is a valid choice here, so an unknown name throws instead of passing for an idle
  // player.
  if (name == "idle") return nullptr;
  if (auto b = playtest::makeFightBot(name, seed)) return b;
  if (auto b = makeGestureBot(name)) return b;
  throw std::runtime_error("no bot \"" + name + "\"");
}

// Attempt, gold, training, opponent and score keep Row's defaults until the caller sets them.
Row rowFrom(const Job& job, const FightOutcome& f) {
  Row r;
  r.group = job.group;
  r.bot = job.bot;
  r.seed = job.seed;
  r.stage = job.stage;
  r.won = f.won;
  r.knockOut = f.knockOut;
  r.decided = f.decided;
  r.seconds = f.seconds;
  r.rounds = f.rounds;
  r.attributes = job.strength.attributes;
  r.skills = job.strength.skills;
  return r;
}

float opponentStrength(Session& s) {
  return s.getFloat("EnemyHealth") + s.getFloat("EnemyPower") + s.getFloat("EnemyStamina") +
         s.getFloat("EnemySpeed") + s.getFloat("EnemyDefense");
}

// job.stage is where the career stops: playCareer goes on while CareerStage is below it, so that
// stage itself is not fought.
void careerJob(const Job& job, std::ostream& out) {
  playCareer(
      job.seed, job.stage, job.maxTries,
      [&](const StageFight& f) {
        Row r = rowFrom(job, f.fight);
        r.stage = f.stage;
        r.attempt = f.attempt;
        // The fighter grows between fights, so the strength recorded with each fight replaces the
        // job's fixed one.
        r.attributes = f.attributes;
        r.skills = f.skills;
        r.gold = f.gold;
        r.training = f.training;
        r.opponent = f.opponent;
        out << toCsv(r) << std::flush;
      },
      job.bot);
}

// One career fight at a stage with a fighter of the given strength.
void stageJob(const Job& job, std::ostream& out) {
  Session s(job.seed);
  newSave(s);
  // Strength and stage are set before the map opens, because fightStage presses that stage's
  // button there.
  s.setStrength(job.strength.attributes, job.strength.skills);
  s.setInt("CareerStage", job.stage);
  openMap(s);
  StageFight f = fightStage(s, job.stage, botFor(job.bot, job.seed));
  Row r = rowFrom(job, f.fight);
  r.opponent = f.opponent;
  out << toCsv(r) << std::flush;
}

// A tournament of one tier from the chooser to its winning or losing board.
void tournamentJob(const Job& job, std::ostream& out) {
  Session s(job.seed);
  newSave(s);
  s.setStrength(job.strength.attributes, job.strength.skills);
  s.run("press TournamentButton");
  s.run("until scene Tournament 10");
  s.run("until shown TierChooser 2");
  s.run(std::string("press ") + kTierButtons[job.stage]);
  s.run("until shown Bracket 5");
  Row r = rowFrom(job, {});
  // One bot serves the whole tournament, so a gesture bot carries its state from fight to fight.
  const Bot bot = botFor(job.bot, job.seed);
  for (int fight = 0; fight < 3; ++fight) {
    s.run("press StartTournamentFight");
    s.run("until scene Fight 20");
    r.opponent = opponentStrength(s);
    FightOutcome f = s.playFight(bot);
    r.seconds += f.seconds;
    r.decided = f.decided;
    r.knockOut = f.knockOut;
    // The board may not be up yet, so a failed press is tolerated and tried again, for up to 240
    // waits of 0.25, 60 seconds in all.
    for (int i = 0; i < 240 && s.scene() != "Tournament"; ++i) {
      s.tryRun("press WinBoardContinue");
      s.wait(0.25f);
    }
    // Checked after the board is closed. Losing the second fight leaves a score of 1, and the
    // seconds of both fights are summed.
    if (!f.won) break;
    ++r.score;
  }
  r.won = r.score == 3;
  out << toCsv(r) << std::flush;
}

// A stand-up challenge: ten opponents in one fight scene, up to the first defeat.
void challengeJob(const Job& job, std::ostream& out) {
  Session s(job.seed);
  newSave(s);
  s.setStrength(job.strength.attributes, job.strength.skills);
  s.run("press ChallengeButton");
  s.run("until scene Challange 10");
  if (job.stage == 1) s.run("press HardCoreChallengeTab");
  s.run("press StartChallenge");
  s.run("until scene Fight 20");
  FightOutcome f = s.playFight(botFor(job.bot, job.seed), 3600);
  Row r = rowFrom(job, f);
  eng::World& w = s.world();
  auto* logic = w.find("GameLogic");
  auto* chain = logic ? logic->get<career::ChallangeInGame>() : nullptr;
  auto* p1 = w.find("Player1");
  auto* p2 = w.find("Player2");
  auto* h1 = p1 ? p1->get<fight::HealthScript>() : nullptr;
  auto* h2 = p2 ? p2->get<fight::HealthScript>() : nullptr;
  // Equal life does not count as a win.
  const bool lastWon = h1 && h2 && h1->life > h2->life;
  // With ChallangeStageInt at 9 and the last opponent beaten, the score is 10. Without the chain
  // component it is 0.
  r.score = chain ? chain->ChallangeStageInt + (lastWon ? 1 : 0) : 0;
  // Replaces the fight's own result: the challenge is won only by beating the full number of
  // opponents.
  r.won = r.score >= career::kChallengeOpponents;
  r.opponent = opponentStrength(s);
  out << toCsv(r) << std::flush;
}

}  // namespace

Skills skillsFrom(const std::string& t) {
  Skills s;
  // Parsing stops at the first mismatch and the remaining skills keep their defaults: "3/2" sets
  // only life and stamina.
  std::sscanf(t.c_str(), "%d/%d/%d/%d/%d/%d/%d/%d", &s.life, &s.stamina, &s.speed, &s.defense,
              &s.hardPunches, &s.regularKicks, &s.hardKicks, &s.reducedDamage);
  return s;
}

// The 20 names follow the cell order of toCsv, and readCsv relies on the same positions and count.
std::string csvHeader() {
  return "group,bot,seed,stage,attempt,won,ko,decided,seconds,rounds,health,power,stamina,"
         "speed,defense,skills,gold,training,opponent,score\n";
}

// Cells are not quoted, so group and bot must hold no comma. Seconds, attributes and opponent are
// rounded, so a row read back can differ slightly.
std::string toCsv(const Row& r) {
  const Attributes& a = r.attributes;
  return fmt::format(
      "{},{},{},{},{},{},{},{},{:.1f},{},{:.2f},{:.2f},{:.2f},{:.2f},{:.2f},{},{},{},"
      "{:.1f},{}\n",
      r.group, r.bot, r.seed, r.stage, r.attempt, int(r.won), int(r.knockOut), int(r.decided),
      r.seconds, r.rounds, a.health, a.power, a.stamina, a.speed, a.defense, skillsText(r.skills),
      r.gold, r.training, r.opponent, r.score);
}

std::vector<Row> readCsv(std::istream& in) {
  std::vector<Row> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) f.push_back(cell);
    // Skips headers wherever they occur, as in joined files, and lines with a different number of
    // cells.
    if (f.size() != 20 || f[0] == "group") continue;
    try {
      Row r;
      r.group = f[0];
      r.bot = f[1];
      r.seed = std::stoull(f[2]);
      r.stage = std::stoi(f[3]);
      r.attempt = std::stoi(f[4]);
      r.won = f[5] == "1";
      r.knockOut = f[6] == "1";
      r.decided = f[7] == "1";
      r.seconds = std::stof(f[8]);
      r.rounds = std::stoi(f[9]);
      r.attributes = {std::stof(f[10]), std::stof(f[11]), std::stof(f[12]), std::stof(f[13]),
                      std::stof(f[14])};
      r.skills = skillsFrom(f[15]);
      r.gold = std::stoi(f[16]);
      r.training = std::stoi(f[17]);
      r.opponent = std::stof(f[18]);
      r.score = std::stoi(f[19]);
      // Reached only when every number has parsed; a throw before this drops the whole line and
      // reading goes on.
      rows.push_back(r);
    } catch (const std::exception&) {
    }
  }
  return rows;
}

// Any group not named here is played as a single career stage.
void runJob(const Job& job, std::ostream& out) {
  if (job.group == "career" || job.group == "novice-career") return careerJob(job, out);
  if (job.group == "tournament") return tournamentJob(job, out);
  if (job.group == "challenge") return challengeJob(job, out);
  stageJob(job, out);
}

}  // namespace balance
