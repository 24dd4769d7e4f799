// The balance runs as jobs that each play in one process on a fresh save and give back rows of
// one table, kept as CSV so a report can be built again from the figures alone.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "session.h"

namespace balance {

// One fight, or one competition, as a row of the figures.
struct Row {
  std::string group;  // career, novice-career, novice, idle, gesture, tournament, challenge
  std::string bot;    // skilled, novice, expert, idle or a gesture name
  uint64_t seed = 0;
  int stage = 0;    // career stage; the tier (0..3) or the variant (0 normal, 1 hard-core)
  int attempt = 1;  // career: the try at this stage
  bool won = false;
  bool knockOut = false;
  bool decided = true;
  float seconds = 0;
  int rounds = 0;
  Attributes attributes;
  Skills skills;
  int gold = 0, training = 0;
  float opponent = 0;  // total strength of the (last) opponent
  int score = 0;       // competitions: fights won (tournament) or opponents beaten (challenge)
};

std::string csvHeader();
std::string toCsv(const Row& r);
// Reads rows back; lines that do not parse are skipped.
std::vector<Row> readCsv(std::istream& in);
// Skill levels as the rows write them: eight numbers joined by '/'.
Skills skillsFrom(const std::string& text);

// The fighter a job plays with.
struct Strength {
  Attributes attributes;
  Skills skills;
};

struct Job {
  std::string group;  // as in Row
  std::string bot;
  uint64_t seed = 1;
  int stage = 0;  // career: the last stage; competitions: tier or variant
  Strength strength;
  int maxTries = 40;  // career: tries per stage
};

// Plays the job; each finished row goes to `out` at once as a CSV line.
void runJob(const Job& job, std::ostream& out);

}  // namespace balance
