// build/balance [--jobs N] [--careers N] [--out DIR] [--doc FILE] [--report-only]
// Plays the balance runs on fresh saves, each in a process of its own, at most N at once, and
// writes their rows (DIR/balance_runs.csv) and the report (FILE). First the careers of bot
// skilled; the other runs then take their fighter's strength from the first career's record.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <tuple>

#include "career_run.h"
#include "gesture_bot.h"
#include "jobs.h"
#include "report.h"

namespace fs = std::filesystem;
using namespace balance;

namespace {

struct Plan {
  int careers = 2;
  int lastStage = 140;
  int noviceSeeds = 3;
  int noviceCareers = 2;  // bot novice's own careers, from a new save through the title fight
};

constexpr int kNoviceTries = 15;

std::string jobName(const Job& j) {
  return j.group + "-" + j.bot + "-" + std::to_string(j.stage) + "-" + std::to_string(j.seed);
}

// The strength the first career had when it first met a stage (its last fight for a stage it
// never reached).
Strength strengthAt(const std::vector<Row>& career, int stage) {
  const Row* best = nullptr;
  for (const Row& r : career)
    if (r.stage <= stage && (!best || r.stage > best->stage)) best = &r;
  for (const Row& r : career)
    if (best && r.stage == best->stage && r.attempt == 1 && r.stage == stage) best = &r;
  if (!best) return {};
  return {best->attributes, best->skills};
}

Strength strengthAtEnd(const std::vector<Row>& career) {
  if (career.empty()) return {};
  return {career.back().attributes, career.back().skills};
}

// The runs that take their strength from the first career.
std::vector<Job> laterJobs(const Plan& plan, const std::vector<Row>& career) {
  std::vector<Job> jobs;
  auto at = [&](int stage) { return strengthAt(career, stage); };
  for (uint64_t seed = 1; seed <= uint64_t(plan.noviceSeeds); ++seed)
    for (int stage = 0; stage <= 6; ++stage)
      jobs.push_back({"novice", "novice", seed, stage, at(stage)});
  for (uint64_t seed = 1; seed <= 2; ++seed)
    for (int stage = 69; stage < 140; stage += 7)
      jobs.push_back({"novice", "novice", seed, stage, at(stage)});
  for (int stage : {10, 20, 30, 40, 50, 60, 80, 100, 120})
    jobs.push_back({"novice", "novice", 1, stage, at(stage)});
  for (int stage : {0, 35, 69, 139}) jobs.push_back({"idle", "idle", 1, stage, at(stage)});
  for (const std::string& g : gestureNames())
    for (int stage : {0, 20, 45, 69, 100}) jobs.push_back({"gesture", g, 1, stage, at(stage)});
  // Tournaments: the strength of the career when it meets the tier's strongest opponents.
  const int tierStage[] = {27, 60, 108, 139};
  for (int tier = 0; tier < 4; ++tier)
    for (const char* bot : {"skilled", "expert"})
      for (uint64_t seed = 1; seed <= 2; ++seed)
        jobs.push_back({"tournament", bot, seed, tier, at(tierStage[tier])});
  // The challenges: the strength at the end of the career, and all five attributes at the top.
  Strength top{{150, 150, 150, 150, 150}, {}};
  for (int variant = 0; variant < 2; ++variant)
    for (const char* bot : {"skilled", "expert"})
      for (uint64_t seed = 1; seed <= 2; ++seed) {
        jobs.push_back({"challenge", bot, seed, variant, strengthAtEnd(career)});
        jobs.push_back({"challenge", std::string(bot) + "-top", seed, variant, top});
      }
  return jobs;
}

// Runs the job in a child process that writes its rows to `file`; returns the child's id.
pid_t start(const Job& job, const fs::path& file) {
  std::cout.flush();
  pid_t pid = fork();
  if (pid != 0) return pid;
  int status = 0;
  try {
    std::ofstream out(file);
    Job j = job;
    if (j.bot.ends_with("-top")) j.bot.resize(j.bot.size() - 4);
    runJob(j, out);
  } catch (const std::exception& e) {
    std::cerr << jobName(job) << ": " << e.what() << "\n";
    status = 1;
  }
  std::cout.flush();
  std::cerr.flush();
  _exit(status);
}

std::vector<Row> readFile(const fs::path& file, const Job* job = nullptr) {
  std::ifstream in(file);
  std::vector<Row> rows = readCsv(in);
  // The "-top" challenge runs keep their name in the rows.
  if (job)
    for (Row& r : rows) r.bot = job->bot;
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays the balance runs of the game and writes the balance report."};
  int parallel = 4;
  Plan plan;
  std::string outDir = "balance-runs", doc = "balance.md", csvFile, notesFile;
  bool reportOnly = false;
  std::string single;
  cli.add_option("--jobs", parallel, "runs at once (processes)")->check(CLI::Range(1, 16));
  cli.add_option("--careers", plan.careers, "careers of bot skilled (seeds 1..N)");
  cli.add_option("--last-stage", plan.lastStage, "where the careers stop (140: the end)");
  cli.add_option("--novice-seeds", plan.noviceSeeds, "seeds of the novice's qualifying fights");
  cli.add_option("--novice-careers", plan.noviceCareers,
                 "careers of bot novice to the title fight (seeds 1..N)");
  cli.add_option("--out", outDir, "folder of the rows: one file per run, and balance_runs.csv");
  cli.add_option("--doc", doc, "the report (markdown)");
  cli.add_option("--csv", csvFile, "every row in one table (default: balance_runs.csv in --out)");
  cli.add_option("--notes", notesFile, "hand-written findings to put after the goals");
  cli.add_flag("--report-only", reportOnly, "write the report from the rows already in --out");
  cli.add_option("--only", single,
                 "one run, rows to standard output: GROUP,BOT,SEED,STAGE[,H/P/ST/SP/D[,SKILLS]]");
  CLI11_PARSE(cli, argc, argv);

  // As it was given (a report written again names the runs that made its rows).
  std::string command = "./balance";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) != "--report-only") command += std::string(" ") + argv[i];
  if (!single.empty()) {
    Job j;
    std::stringstream ss(single);
    std::string seed, stage;
    std::getline(ss, j.group, ',');
    std::getline(ss, j.bot, ',');
    std::getline(ss, seed, ',');
    std::getline(ss, stage, ',');
    j.seed = std::stoull(seed);
    j.stage = std::stoi(stage);
    std::string strength;
    if (std::getline(ss, strength, ',')) {
      Attributes& a = j.strength.attributes;
      std::sscanf(strength.c_str(), "%f/%f/%f/%f/%f", &a.health, &a.power, &a.stamina, &a.speed,
                  &a.defense);
    }
    std::string skills;
    if (std::getline(ss, skills, ',')) j.strength.skills = skillsFrom(skills);
    std::cout << csvHeader();
    runJob(j, std::cout);
    return 0;
  }

  fs::create_directories(outDir);
  if (!reportOnly) {
    // The careers first; the other runs join as soon as the first career is done.
    std::deque<Job> queue;
    for (uint64_t seed = 1; seed <= uint64_t(plan.careers); ++seed)
      queue.push_back({"career", "skilled", seed, plan.lastStage, {}});
    // The novice's own careers stop after the title fight; a stage is given up after
    // kNoviceTries fights, so a title the novice cannot win costs a bounded run.
    for (uint64_t seed = 1; seed <= uint64_t(plan.noviceCareers); ++seed)
      queue.push_back({"novice-career", "novice", seed, 70, {}, kNoviceTries});
    std::map<pid_t, Job> running;
    bool laterQueued = false;
    int failed = 0;
    while (!queue.empty() || !running.empty()) {
      while (!queue.empty() && int(running.size()) < parallel) {
        Job j = queue.front();
        queue.pop_front();
        running[start(j, fs::path(outDir) / (jobName(j) + ".csv"))] = j;
      }
      int status = 0;
      pid_t done = wait(&status);
      if (done < 0) break;
      auto it = running.find(done);
      if (it == running.end()) continue;
      Job j = it->second;
      running.erase(it);
      const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      failed += ok ? 0 : 1;
      std::cerr << (ok ? "done " : "FAILED ") << jobName(j) << " (" << running.size()
                << " running, " << queue.size() << " waiting)\n";
      if (j.group == "career" && j.seed == 1 && !laterQueued) {
        laterQueued = true;
        for (const Job& l : laterJobs(plan, readFile(fs::path(outDir) / (jobName(j) + ".csv"))))
          queue.push_back(l);
      }
    }
    if (failed) std::cerr << failed << " runs failed; their rows are missing\n";
  }

  // Every run's rows into one table, then the report.
  const fs::path csv = csvFile.empty() ? fs::path(outDir) / "balance_runs.csv" : fs::path(csvFile);
  std::error_code same;
  std::vector<Row> rows;
  for (const auto& e : fs::directory_iterator(outDir)) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() != ".csv" || name == "balance_runs.csv" ||
        fs::equivalent(e.path(), csv, same))
      continue;
    std::vector<Row> some = readFile(e.path());
    if (name.find("-top-") != std::string::npos)
      for (Row& r : some) r.bot += "-top";
    rows.insert(rows.end(), some.begin(), some.end());
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return std::tie(a.group, a.bot, a.seed, a.stage) < std::tie(b.group, b.bot, b.seed, b.stage);
  });
  {
    std::ofstream out(csv);
    out << csvHeader();
    for (const Row& r : rows) out << toCsv(r);
  }
  std::string notes;
  if (!notesFile.empty()) {
    std::ifstream in(notesFile);
    if (!in) {
      std::cerr << "cannot read " << notesFile << "\n";
      return 1;
    }
    std::stringstream all;
    all << in.rdbuf();
    notes = all.str();
  }
  std::ofstream out(doc);
  writeReport(rows, {command, csv.filename().string(), notes}, out);
  std::cerr << "wrote " << doc << " and " << csv.string() << " (" << rows.size() << " rows)\n";
  return 0;
}
