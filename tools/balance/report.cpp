/*
 * Turns the rows of the runs into one markdown page. Each section function picks its rows by
 * group, writes its tables to the stream it is given and adds its verdicts to a shared list. The
 * goals stand above the tables but depend on those verdicts, so writeReport runs the sections into
 * a buffer first and prints the buffer after the goals. The rows are not reordered here: "first"
 * and "last" fight mean the order of the vector passed in, which main sorts by group, bot, seed
 * and stage, with tries left in file order.
 */
#include "report.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "career_run.h"

namespace balance {

namespace {

using Rows = std::vector<const Row*>;

// Keeps the order of `rows` and returns pointers into it, so that vector must outlive the result
// and must not grow or be sorted while the result is in use.
Rows select(const std::vector<Row>& rows, const std::function<bool(const Row&)>& keep) {
  Rows out;
  for (const Row& r : rows)
    if (keep(r)) out.push_back(&r);
  return out;
}

int wins(const Rows& rs) {
  return int(std::count_if(rs.begin(), rs.end(), [](const Row* r) { return r->won; }));
}

// A share of nothing is shown as "-", which also avoids dividing by zero. The 100.0 keeps the sum
// in floating point: 1 of 3 gives "33 %".
std::string percent(int part, int whole) {
  if (whole == 0) return "-";
  return fmt::format("{:.0f} %", 100.0 * part / whole);
}

// Takes the vector by value because it sorts it. With an even count it returns the upper of the
// two middle values, not their mean: 40, 50, 60, 70 gives index 2, so 60. An empty list gives 0.
float median(std::vector<float> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string attributesText(const Attributes& a) {
  return fmt::format("{:.0f}/{:.0f}/{:.0f}/{:.0f}/{:.0f} ({:.0f})", a.health, a.power, a.stamina,
                     a.speed, a.defense, a.total());
}

// `decided` has to be tested first, since an undecided row with knockOut false would otherwise
// read as "points".
std::string method(const Row& r) {
  if (!r.decided) return "undecided";
  return r.knockOut ? "KO" : "points";
}

// One line of the goals table; `figures` is the text that backs the yes or no.
struct Verdict {
  std::string goal;
  bool met;
  std::string figures;
};

// Writes one line per seed, then one line per block of seven stages over all seeds. The goal is
// met as soon as one seed gets through the last stage; the others may stop earlier.
void careerSection(const std::vector<Row>& rows, std::ostream& out, std::vector<Verdict>& v) {
  std::set<uint64_t> seeds;
  for (const Row& r : rows)
    if (r.group == "career") seeds.insert(r.seed);
  out << "## Career: bot skilled from a new save\n\n"
      << "| seed | stage reached | fights | lost (retries) | most tries at one stage | title "
         "(69) won at try | wins by KO | median fight (s) | strength at the end |\n"
      << "|---|---|---|---|---|---|---|---|---|\n";
  bool anyDone = false;
  std::string reached;
  for (uint64_t seed : seeds) {
    Rows rs = select(rows, [&](const Row& r) { return r.group == "career" && r.seed == seed; });
    // Zero doubles as "none" here: tries count from 1, so title 0 means the title was not won, and
    // top 0 means no stage was won.
    int lost = int(rs.size()) - wins(rs), most = 0, title = 0, ko = 0, top = 0;
    std::vector<float> secs;
    for (const Row* r : rs) {
      most = std::max(most, r->attempt);
      if (r->stage == 69 && r->won) title = r->attempt;
      if (r->won && r->knockOut) ++ko;
      // The stage reached is the one after the highest stage won, so a win at 68 gives 69 even if
      // every fight at 69 was lost.
      if (r->won) top = std::max(top, r->stage + 1);
      secs.push_back(r->seconds);
    }
    // Stages run from 0 to 139, so only a win at 139 brings top to 140.
    anyDone = anyDone || top >= 140;
    reached += fmt::format("{}seed {}: {}", reached.empty() ? "" : ", ", seed, top);
    // Knockouts are a share of the wins, not of all fights, so a seed without a win shows "-". The
    // strength comes from the seed's last row, which relies on the rows being in stage order.
    out << fmt::format("| {} | {} | {} | {} | {} | {} | {} | {:.0f} | {} |\n", seed, top, rs.size(),
                       lost, most, title ? std::to_string(title) : "-", percent(ko, wins(rs)),
                       median(secs), rs.empty() ? "-" : attributesText(rs.back()->attributes));
  }
  v.push_back({"bot skilled takes a new save to the title and on to stage 140", anyDone,
               "stage reached: " + reached});

  out << "\nBy block of seven stages, all seeds together (strength: health/power/stamina/speed/"
         "defence (total) at the block's first fight of seed 1; skill levels bought; gold "
         "held):\n\n"
      << "| stages | fights | lost | wins by KO | median fight (s) | fighter | skills | "
         "opponent | gold |\n|---|---|---|---|---|---|---|---|---|\n";
  // Twenty blocks of seven cover stages 0 to 139; the last one is 133-139. A row with a higher
  // stage would appear in no block.
  for (int b = 0; b < 20; ++b) {
    // The integer division puts the title fight at the end of its block: 69 / 7 is 9, the block
    // 63-69.
    Rows rs = select(rows, [&](const Row& r) { return r.group == "career" && r.stage / 7 == b; });
    if (rs.empty()) continue;
    const Row* first = rs.front();
    // The fighter shown is that of the lowest seed, which the ordered set has at its front; the
    // set cannot be empty here because rs holds a career row. If that seed has no fight in this
    // block, the first row of another seed stands in.
    for (const Row* r : rs)
      if (r->seed == *seeds.begin()) {
        first = r;
        break;
      }
    int ko = 0;
    std::vector<float> secs;
    for (const Row* r : rs) {
      if (r->won && r->knockOut) ++ko;
      secs.push_back(r->seconds);
    }
    out << fmt::format("| {}-{} | {} | {} | {} | {:.0f} | {} | {} | {:.0f} | {} |\n", b * 7,
                       b * 7 + 6, rs.size(), int(rs.size()) - wins(rs), percent(ko, wins(rs)),
                       median(secs), attributesText(first->attributes), first->skills.total(),
                       first->opponent, first->gold);
  }
  out << "\n";
}

// Bot novice's own careers: its strength is what its own fights paid, lost ones included.
void noviceCareerSection(const std::vector<Row>& rows, std::ostream& out, std::vector<Verdict>& v) {
  // Narrows to this group before asking `keep`, so the filters below need to test only stage and
  // seed.
  auto career = [&](const std::function<bool(const Row&)>& keep) {
    return select(rows, [&](const Row& r) { return r.group == "novice-career" && keep(r); });
  };
  Rows all = career([](const Row&) { return true; });
  // Without novice careers the section leaves out its heading and its two goals as well, unlike
  // the other sections, which then print empty tables and unmet goals.
  if (all.empty()) return;
  Rows qualifying = career([](const Row& r) { return r.stage < 69; });
  Rows title = career([](const Row& r) { return isTitleFight(r.stage); });
  std::set<uint64_t> seeds;
  for (const Row* r : all) seeds.insert(r->seed);
  int tries = 0;
  for (const Row* r : all) tries = std::max(tries, r->attempt);
  out << "## Career: bot novice from a new save\n\n"
      << "Bot novice plays its own career as bot skilled does (the same spending between "
         "fights), from a new save through the title fight at 69, so its strength at a stage is "
         "what its own fights paid it, lost ones included; it gives a stage up after "
      << tries
      << " fights. The qualifying fights are all fights before the title (stages 0-68: "
         "qualifiers, amateur and pro blocks, title shot block); the title at 69 is the one "
         "big fight in that span.\n\n"
      << "| seed | stage reached | fights | qualifying won | most tries at one stage | title "
         "(69) won | strength at the title |\n"
      << "|---|---|---|---|---|---|---|\n";
  for (uint64_t seed : seeds) {
    // Lost tries are rows of their own, so the counts are of fights, not stages: a title won at
    // the fourth try shows as "1 of 4".
    Rows rs = career([&](const Row& r) { return r.seed == seed; });
    Rows q = career([&](const Row& r) { return r.seed == seed && r.stage < 69; });
    Rows t = career([&](const Row& r) { return r.seed == seed && r.stage == 69; });
    int most = 0, top = 0;
    for (const Row* r : rs) {
      most = std::max(most, r->attempt);
      if (r->won) top = std::max(top, r->stage + 1);
    }
    // The first title row gives the strength at the first try, before any retry could add to it; a
    // seed that never got there shows "-".
    out << fmt::format("| {} | {} | {} | {} of {} | {} | {} of {} | {} |\n", seed, top, rs.size(),
                       wins(q), q.size(), most, wins(t), t.size(),
                       t.empty() ? "-" : attributesText(t.front()->attributes));
  }
  out << "\nBy block of seven stages, all seeds together (strength at the block's first fight "
         "of the first seed):\n\n"
      << "| stages | fights | won | win rate | fighter | opponent |\n"
      << "|---|---|---|---|---|---|\n";
  // Ten blocks end at 63-69, so the title fight closes the last one.
  for (int b = 0; b < 10; ++b) {
    Rows rs = career([&](const Row& r) { return r.stage / 7 == b; });
    if (rs.empty()) continue;
    // Unlike the career table this does not search for the lowest seed; it relies on the rows
    // arriving sorted by seed within the group.
    const Row* first = rs.front();
    out << fmt::format("| {}-{} | {} | {} | {} | {} | {:.0f} |\n", b * 7, b * 7 + 6, rs.size(),
                       wins(rs), percent(wins(rs), int(rs.size())),
                       attributesText(first->attributes), first->opponent);
  }
  out << "\n";
  // Doubling the wins tests for a strict majority without a division that would drop the half: 6
  // of 10 passes (12 > 10), 5 of 10 does not. No fights at all also fails, as 0 > 0 is false.
  v.push_back({"bot novice wins most qualifying fights (its own career, stages 0-68)",
               2 * wins(qualifying) > int(qualifying.size()),
               fmt::format("{} of {}", wins(qualifying), qualifying.size())});
  // An even split fails here too, and so does an empty list. Retries count, so three losses
  // followed by a win is 1 of 4 and meets the goal.
  v.push_back({"bot novice loses most title fights (its own career, stage 69)",
               2 * wins(title) < int(title.size()),
               fmt::format("won {} of {}", wins(title), title.size())});
}

// Covers the single fights whose strength was copied from the skilled career, not the novice's own
// careers. The rows are split by stage into three sets, and the sampled stages in `other` are
// shown but enter neither goal.
void noviceSection(const std::vector<Row>& rows, std::ostream& out, std::vector<Verdict>& v) {
  auto group = [&](const std::function<bool(int)>& stage) {
    return select(rows, [&](const Row& r) { return r.group == "novice" && stage(r.stage); });
  };
  Rows qualifying = group([](int s) { return s <= 6; });
  Rows title = group([](int s) { return isTitleFight(s); });
  Rows other = group([](int s) { return s > 6 && !isTitleFight(s); });
  out << "## Bot novice at the skilled career's strength\n\n"
      << "The qualifying fights are the first block of the map (stages 0-6); the title fights "
         "are the title (69) and the grand-prix finals (76, 83, ..., 139). The fighter has the "
         "attributes and skill levels the skilled career had when it first met the stage.\n\n"
      << "| fights | count | won | win rate |\n|---|---|---|---|\n";
  // A set without rows still gets its line, with "-" as its win rate.
  for (auto& [name, rs] :
       {std::pair{"qualifying (0-6)", qualifying},
        std::pair{"other stages (10, 20, ... 120)", other}, std::pair{"title fights", title}})
    out << fmt::format("| {} | {} | {} | {} |\n", name, rs.size(), wins(rs),
                       percent(wins(rs), int(rs.size())));
  out << "\n| stage | fights | won | fighter | opponent |\n|---|---|---|---|---|\n";
  std::map<int, Rows> byStage;
  // The map puts the stages in ascending order, and a stage gets an entry only with its first row,
  // so front() below has a row to read. main gives all seeds of a stage the same strength, so the
  // first row's fighter stands for them.
  for (const Row* r : group([](int) { return true; })) byStage[r->stage].push_back(r);
  for (auto& [stage, rs] : byStage)
    out << fmt::format("| {}{} | {} | {} | {} | {:.0f} |\n", stage,
                       isTitleFight(stage) ? " (title)" : "", rs.size(), wins(rs),
                       attributesText(rs.front()->attributes), rs.front()->opponent);
  out << "\n";
  // Both goals need a strict majority, as for the novice careers, and both fail when there are no
  // fights to judge.
  v.push_back({"bot novice at the skilled career's strength wins most qualifiers (0-6)",
               2 * wins(qualifying) > int(qualifying.size()),
               fmt::format("{} of {}", wins(qualifying), qualifying.size())});
  v.push_back({"bot novice at the skilled career's strength loses most title fights",
               2 * wins(title) < int(title.size()),
               fmt::format("won {} of {}", wins(title), title.size())});
}

void idleSection(const std::vector<Row>& rows, std::ostream& out, std::vector<Verdict>& v) {
  Rows rs = select(rows, [](const Row& r) { return r.group == "idle"; });
  out << "## A player who does nothing\n\n| stage | result | ending | fight (s) |\n"
      << "|---|---|---|---|\n";
  // A fight that was not won counts as lost even without an ending; it then reads "lost" and
  // "undecided".
  for (const Row* r : rs)
    out << fmt::format("| {} | {} | {} | {:.0f} |\n", r->stage, r->won ? "won" : "lost", method(*r),
                       r->seconds);
  out << "\n";
  // The test for rows is needed because zero wins would also be true if no idle fight had been
  // played.
  v.push_back({"a player who does nothing loses", !rs.empty() && wins(rs) == 0,
               fmt::format("lost {} of {}", int(rs.size()) - wins(rs), rs.size())});
}

// Groups the rows by `bot`, which holds the gesture's name in this group, and looks for a gesture
// that won all of its fights.
void gestureSection(const std::vector<Row>& rows, std::ostream& out, std::vector<Verdict>& v) {
  std::map<std::string, Rows> byGesture;
  for (const Row& r : rows)
    if (r.group == "gesture") byGesture[r.bot].push_back(&r);
  // Gathered from the rows so that the sentence below names the stages really played, once each
  // and in order.
  std::set<int> stages;
  for (auto& [g, rs] : byGesture)
    for (const Row* r : rs) stages.insert(r->stage);
  out << "## One repeated gesture only\n\nEach gesture about every 0.35 s and nothing else "
         "(the hard kicks by their keys, which fire without the combo bar). Stages of the "
         "sample, with the skilled career's strength there:";
  for (int s : stages) out << " " << s;
  out << ".\n\n| gesture | fights | won | stages won |\n|---|---|---|---|\n";
  std::string everyWin;
  for (auto& [g, rs] : byGesture) {
    std::string won;
    for (const Row* r : rs)
      if (r->won) won += (won.empty() ? "" : ", ") + std::to_string(r->stage);
    out << fmt::format("| {} | {} | {} | {} |\n", g, rs.size(), wins(rs), won.empty() ? "-" : won);
    // A gesture is judged on the rows it has. If one of its five runs failed and left no row,
    // winning the other four still lists it here.
    if (wins(rs) == int(rs.size()) && !rs.empty()) everyWin += " " + g;
  }
  out << "\n";
  // Without gesture rows the goal is not met, although the figures then still read "none wins them
  // all".
  v.push_back({"no single repeated gesture wins every fight",
               !byGesture.empty() && everyWin.empty(),
               everyWin.empty() ? "none wins them all" : "wins them all:" + everyWin});
}

// Prints a table line per competition and bot, and adds one goal per competition. The stages named
// in the text repeat tierStage in main.cpp and must be changed together with it.
void competitionSection(const std::vector<Row>& rows, std::ostream& out, std::vector<Verdict>& v) {
  const char* tiers[] = {"easy", "medium", "hard", "legendary"};
  out << "## Tournaments and challenges\n\nTournament fighters have the skilled career's "
         "strength at the stage of the tier's strongest opponents (27, 60, 108, 139); "
         "challenge fighters the career's strength at its end, or all five attributes at 150 "
         "(\"-top\"). Skill levels count in the career only.\n\n"
      << "| competition | bot | fighter | runs | won | fights won / opponents beaten |\n"
      << "|---|---|---|---|---|---|\n";
  // In these groups `stage` holds the tier or the variant, so it selects the competition. The map
  // orders the bots by name, which decides whose win is quoted.
  auto table = [&](const std::string& group, int stage, const std::string& name) {
    std::map<std::string, Rows> byBot;
    for (const Row& r : rows)
      if (r.group == group && r.stage == stage) byBot[r.bot].push_back(&r);
    bool anyWon = false;
    std::string fighter;
    for (auto& [bot, rs] : byBot) {
      std::string scores;
      for (const Row* r : rs) scores += (scores.empty() ? "" : ", ") + std::to_string(r->score);
      out << fmt::format("| {} | {} | {} | {} | {} | {} |\n", name, bot,
                         attributesText(rs.front()->attributes), rs.size(), wins(rs), scores);
      // One win by one bot is enough, "-top" fighters included. The first winning bot in name
      // order supplies the figures, and later winners do not replace it.
      if (wins(rs) > 0 && !anyWon) {
        anyWon = true;
        fighter = bot + " at " + attributesText(rs.front()->attributes);
      }
    }
    // An unmet goal tells a competition without rows ("not played") from one that was lost in each
    // run ("never won").
    v.push_back({name + " won by a fighter of fitting strength", anyWon,
                 anyWon ? fighter : (byBot.empty() ? "not played" : "never won")});
  };
  // The index is the tier number stored in the rows, so the order of `tiers` has to match it.
  for (int t = 0; t < 4; ++t) table("tournament", t, std::string("tournament ") + tiers[t]);
  table("challenge", 0, "challenge normal");
  table("challenge", 1, "challenge hard-core");
  out << "\n";
}

}  // namespace

void writeReport(const std::vector<Row>& rows, const ReportInfo& info, std::ostream& out) {
  std::vector<Verdict> verdicts;
  // Holds the sections until the goals have been printed.
  std::ostringstream body;
  // The order of these calls sets the order of both the sections and the goals.
  careerSection(rows, body, verdicts);
  noviceCareerSection(rows, body, verdicts);
  noviceSection(rows, body, verdicts);
  idleSection(rows, body, verdicts);
  gestureSection(rows, body, verdicts);
  competitionSection(rows, body, verdicts);

  // This prose is fixed text and is not derived from the rows, so it has to be kept in step by
  // hand when the jobs or the way they are played change.
  out << "# Balance\n\n"
      << "How hard the game is, measured by playing it: the real game runs headless and faster "
         "than real time, played by the bots of the playtest driver (novice, skilled, expert), "
         "by players who repeat a single gesture, and by nobody at all. Every run starts from a "
         "fresh save in a process of its own and is seeded, so the same command gives the "
         "same figures on the same build.\n\n"
      << "## Method\n\n"
      << "- **Career.** Bot skilled plays a new save (the first start's defaults; the tutorial "
         "marked as done) through the real screens: the map's stage button, the versus screen, "
         "the fight, the results board back to the map. A lost fight is fought again; each "
         "retry is counted. Between fights it spends only what the career pays it: gold on the "
         "point shop's training points (the best deal it can pay), every free training point on "
         "the attribute with the fewest points so far (the attribute screen's + buttons), the "
         "skill tree's points on Life, then Defence, Hard punches, Iron chin and the rest (the "
         "tree's buttons), and the title's perk points on the punch perk before a fight. The "
         "gym's paid mini-games are left out. Menus are opened directly; every purchase and "
         "every fight goes through the screens' buttons.\n"
      << "- **Novice career.** Bot novice plays its own careers the same way, from a new save "
         "through the title fight.\n"
      << "- **Novice, idle, one gesture.** A single career fight at a stage, the fighter given "
         "the attributes and skill levels the first skilled career had when it first met that "
         "stage.\n"
      << "- **Tournaments and challenges.** Through the tier chooser and the bracket, or the "
         "challenge screen, to the last board, with bot skilled and bot expert.\n\n"
      << "The tool is `tools/balance` (target `balance`); the command that made this page is at "
         "the end. Every fight is a row of `"
      << info.csvName << "` (`--report-only` "
      << "writes this page again from those rows). Strength is shown as health/power/stamina/"
         "speed/defence (total).\n\n";

  out << "## Goals\n\n| goal | met | figures |\n|---|---|---|\n";
  for (const Verdict& v : verdicts)
    out << fmt::format("| {} | {} | {} |\n", v.goal, v.met ? "yes" : "**no**", v.figures);
  // The notes go in as they are, as markdown; the newline before them ends the goals table.
  if (!info.notes.empty()) out << "\n" << info.notes;
  out << "\n" << body.str();
  // The command stands in a code fence, so markdown leaves its characters alone.
  out << "## Regenerating\n\n```\n" << info.command << "\n```\n";
}

}  // namespace balance
