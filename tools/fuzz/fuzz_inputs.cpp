// Random-mutation fuzzing of everything the game reads from outside: its data files (the
// localisation table, the roster, the fight tuning, animator controllers, animation clips), the
// save file and the service replies. Each input starts from a real file or reply and is mutated
// byte-wise or, for JSON, in its tree (types swapped, members dropped or doubled, numbers pushed
// to their limits). A loader may refuse an input only with eng::DataError (the service parsers
// never throw); any other exception, a sanitizer report or an input that runs for more than
// ten seconds is a finding, and the input that caused it is written to --out.
//
// fuzz_inputs --assets DIR --baked DIR [--target NAME] [--inputs N] [--seconds S] [--seed N]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fight/fight_tuning.h"
#include "fighter/roster.h"
#include "platform/animation/clip.h"
#include "platform/animation/controller.h"
#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/store/saved_keys.h"
#include "services/localization.h"
#include "services/progress_service.h"
#include "services/reward_service.h"
#include "services/translator.h"

// The hooks exist only in a sanitizer build (the header is there either way).
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// Defined only under AddressSanitizer; main registers its death callback behind it, so other
// builds do not link against the hook.
#define FUZZ_HAS_SANITIZER_HOOKS 1
#endif

namespace fs = std::filesystem;

namespace {

// ---- the input under test, kept where the crash and hang handlers can write it out

std::string gCurrent;
std::string gCurrentTarget;
fs::path gOut = ".";
// Three states steer the watchdog: 0 is idle, a positive value is the nowMs() time at which the
// current input started, and a negative value tells the thread to return. It is atomic because
// main writes it while the watchdog reads it.
std::atomic<int64_t> gStartedMs{0};  // 0: no input running

// Called from the sanitizer's death callback, from the watchdog thread and from main's catch
// blocks, so the input, the target and the folder come from globals. The second finding of the
// roster target goes to fuzz-roster-throw2.bin; an existing file of that name is overwritten.
void writeInput(const std::string& why) {
  fs::path file = gOut / ("fuzz-" + gCurrentTarget + "-" + why + ".bin");
  std::ofstream(file, std::ios::binary) << gCurrent;
  std::fprintf(stdout, "fuzz: the input is in %s\n", file.string().c_str());
}

// A steady clock, because the values only measure spans (the 10 s limit, the time per target) and
// a change of the system time must not shift them.
int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// ---- mutations

const char* const kTokens[] = {
    "null",
    "true",
    "false",
    "-1",
    "0",
    "-0",
    "1e999",
    "-1e999",
    "NaN",
    "2147483647",
    "2147483648",
    "-2147483649",
    "99999999999999999999",
    "0.0000001",
    "\"\"",
    "[]",
    "{}",
    "[[[[[[[[",
    "]]]]",
    "\"x\":",
    ",",
    ":",
    "\"",
    "\\",
    "\\u0000",
    "\\ud800",
    "\xff\xfe",
    "\xc3",
    "\xe6\xb4",
    "@",
    "@@",
    "/",
    "//",
    "\n",
    "\t",
    " ",
    "=",
    "%s%n",
    "../",
};

const nlohmann::json& randomScalar(std::mt19937_64& r) {
  // Built once, on the first call; callers copy a value into the tree by assigning it. In spite of
  // the function's name the list also holds arrays and objects, so a leaf can turn into a subtree.
  static const std::vector<nlohmann::json> kValues = [] {
    std::vector<nlohmann::json> v = {nullptr,
                                     true,
                                     false,
                                     -1,
                                     0,
                                     1,
                                     INT_MAX,
                                     INT_MIN,
                                     int64_t(1) << 40,
                                     -1e30,
                                     1e30,
                                     0.5,
                                     -0.0,
                                     "",
                                     "x",
                                     "Nosuchname",
                                     std::string(5000, 'W'),
                                     "\xe6\xb4\xaa",
                                     nlohmann::json::array(),
                                     nlohmann::json::object(),
                                     nlohmann::json::array({1, 2, 3}),
                                     nlohmann::json::object({{"x", 1}})};
    return v;
  }();
  return kValues[r() % kValues.size()];
}

// Lists j and everything below it, parents before children. The root is included, so the list is
// never empty and mutateTree can take a modulus of its size.
void collect(nlohmann::json& j, std::vector<nlohmann::json*>& out) {
  out.push_back(&j);
  if (j.is_structured())
    for (auto& child : j) collect(child, out);
}

// One change somewhere in the tree.
void mutateTree(nlohmann::json& root, std::mt19937_64& r) {
  // Collected afresh on every call: a change can delete or move nodes, which would leave pointers
  // from an earlier call dangling. For the same reason a call makes one change and returns.
  std::vector<nlohmann::json*> nodes;
  collect(root, nodes);
  nlohmann::json& j = *nodes[r() % nodes.size()];
  // The roll names a kind of change, and a node it does not fit falls through to the next kind
  // that fits. A string rolled as 1 passes the array and object cases and is doubled or halved in
  // case 4; a boolean rolled as 1 ends in the default and is replaced.
  switch (r() % 6) {
    case 0:
      j = randomScalar(r);
      return;
    case 1:
      if (j.is_number()) {
        double v = j.get<double>();
        const double kFactors[] = {-1, 1000, 1e9, 0, 0.5};
        // Integers move by one in half the cases. The other branch multiplies as double, so an
        // integer changes its JSON type as well: 7 becomes 3.5 with the factor 0.5, and 7000.0
        // with 1000.
        if (r() % 2 && j.is_number_integer())
          j = j.get<int64_t>() + (r() % 2 ? 1 : -1);
        else
          j = v * kFactors[r() % std::size(kFactors)];
        return;
      }
      [[fallthrough]];
    case 2:
      if (j.is_array() && !j.empty()) {
        size_t at = r() % j.size();
        if (r() % 2)
          j.erase(at);
        else
          j.push_back(j[at]);
        return;
      }
      [[fallthrough]];
    case 3:
      if (j.is_object() && !j.empty()) {
        auto it = j.begin();
        std::advance(it, r() % j.size());
        // A copy, because erasing the member destroys the key the iterator refers to.
        std::string key = it.key();
        switch (r() % 3) {
          case 0:
            j.erase(key);
            break;
          case 1:
            // A rename is an insertion followed by an erase: "Gold" becomes "Goldx" with the same
            // value, so a reader meets a missing member and an unknown one at once.
            j[key + "x"] = *it;
            j.erase(key);
            break;
          default:
            j["unknownMember"] = randomScalar(r);
        }
        return;
      }
      [[fallthrough]];
    case 4:
      if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The cut counts bytes, not characters: a three-byte Chinese character is halved to its
        // first byte, which is not valid UTF-8. The dump call in main replaces such bytes instead
        // of throwing.
        j = r() % 2 ? s + s : s.substr(0, s.size() / 2);
        return;
      }
      [[fallthrough]];
    default:
      if (j.is_array())
        j.clear();
      else
        j = randomScalar(r);
  }
}

void mutateBytes(std::string& s, std::mt19937_64& r, const std::vector<std::string>& corpus) {
  // An index below n, or 0 when n is 0, which avoids a modulus by zero. Cases that insert or cut
  // pass size() + 1, so that the end of the text is a possible position too.
  auto at = [&](size_t n) { return n ? r() % n : 0; };
  switch (r() % 8) {
    case 0:
      if (!s.empty()) s[at(s.size())] ^= char(1 << (r() % 8));
      break;
    case 1:
      // The literal has 15 bytes before its terminator, the leading zero byte included; the
      // modulus has to follow when a byte is added or removed.
      if (!s.empty()) s[at(s.size())] = "\0\xff\"{}[],:\\@/\n\x80\xc3"[r() % 15];
      break;
    case 2:
      if (!s.empty()) {
        size_t from = at(s.size());
        // Removes 1 to 64 bytes without running past the end: with 10 bytes and from = 8 the inner
        // bound is 2, so one or two bytes go.
        s.erase(from, 1 + at(std::min<size_t>(64, s.size() - from)));
      }
      break;
    case 3:
      if (!s.empty()) {
        size_t from = at(s.size());
        std::string chunk = s.substr(from, 1 + at(64));
        s.insert(at(s.size() + 1), chunk);
      }
      break;
    case 4:
      s.insert(at(s.size() + 1), kTokens[r() % std::size(kTokens)]);
      break;
    case 5: {
      // A number replaced by one of the tokens.
      std::vector<size_t> digits;
      // Collects the places where a run of digits starts. "12.5" has two, the 1 and the 5; from
      // the first the whole "12.5" is replaced, from the second just the 5. A minus sign stays, so
      // "-7" can turn into "--1".
      for (size_t i = 0; i < s.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(s[i])) &&
            (i == 0 || !std::isdigit(static_cast<unsigned char>(s[i - 1]))))
          digits.push_back(i);
      if (digits.empty()) break;
      size_t from = digits[at(digits.size())], to = from;
      while (to < s.size() && (std::isdigit(static_cast<unsigned char>(s[to])) || s[to] == '.'))
        ++to;
      s.replace(from, to - from, kTokens[r() % std::size(kTokens)]);
      break;
    }
    case 6:
      // The new length lies between 0 and the present one, so this case never makes the text
      // longer.
      s.resize(at(s.size() + 1));
      break;
    default: {
      // Joins the head of this text to the tail of a seed of the same target, possibly the one it
      // came from. corpus must not be empty, as at(0) would still index its first element.
      const std::string& other = corpus[at(corpus.size())];
      size_t cut = at(s.size() + 1), from = at(other.size() + 1);
      s = s.substr(0, cut) + other.substr(from);
    }
  }
}

// ---- targets

enum class Accepts { DataErrors, Nothing };

// One reader and its starting inputs. A normal return of run counts as accepted, an exception as
// refused or as a finding, depending on refusals. seeds needs at least one entry, since main picks
// by modulus, and with json set each seed must parse as JSON, because main builds trees from them
// outside its try block.
struct Target {
  std::string name;
  bool json = false;
  Accepts refusals = Accepts::DataErrors;
  std::function<void(const std::string&)> run;  // throws to refuse
  std::vector<std::string> seeds;
};

// An empty file gives an empty string. A file that cannot be opened throws, and since the seeds
// are read outside main's try block, that ends the run before the first input.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A clip with no curves, for any clip name a controller asks for (names starting with "Missing"
// are missing).
std::shared_ptr<const eng::Clip> anyClip(const std::string& name) {
  // Searching backwards from position 0 can match only at the very start: "MissingPunch" is
  // missing, "PunchMissing" is not.
  if (name.rfind("Missing", 0) == 0) return nullptr;
  auto c = std::make_shared<eng::Clip>();
  c->name = name;
  c->prepare();
  return c;
}

// Every position a roster list holds must point at a fighter: the screens index with them.
void checkRoster(const fighter::Roster& r) {
  // With 10 fighters, 0 to 9 pass, -1 and 10 do not. It throws std::logic_error and not
  // eng::DataError, so that main counts an accepted but unusable roster as a finding instead of a
  // refusal.
  auto check = [&](const std::vector<int>& list, const char* what) {
    for (int i : list)
      if (i < 0 || size_t(i) >= r.fighters.size())
        throw std::logic_error(std::string("accepted a roster whose ") + what +
                               " list points past its fighters");
  };
  check(r.career, "career");
  check(r.quickFight, "quick fight");
  check(r.store, "store");
  check(r.league, "league");
  for (auto& t : r.tournament) check(t, "tournament");
  for (auto& t : r.challenge) check(t, "challenge");
  if (r.career.size() != size_t(fighter::kCareerStages))
    throw std::logic_error("accepted a roster without every career stage");
}

// The save: the bytes become save.db in a scratch folder, which the game then opens (setting
// a damaged file aside), reads, writes and commits.
struct SaveTarget {
  fs::path folder;
  std::string seed;
  SaveTarget() {
    // The process id keeps fuzzers that run side by side out of each other's folder. Whatever an
    // earlier process with the same id left there is removed first.
    folder = fs::temp_directory_path() / ("fuzz-save-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
      // An integer, a float, a plain text and a Chinese one give the mutations a valid file to
      // start from. The inner scope ends s before the file is read back as the seed.
      auto s = eng::SavedKeys::open(folder);
      s->setInt("Gold", 400);
      s->setFloat("PlayerHealth", 60.5f);
      s->setText("PlayerName", "Kai");
      s->setText("LeagueEnemy", "\xe6\xb4\xaa");
      s->commit();
    }
    seed = readFile(folder / "save.db");
  }
  ~SaveTarget() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // The folder is emptied before every input, so that nothing written or set aside for the
  // previous one can influence this one.
  void run(const std::string& bytes) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    std::ofstream(folder / "save.db", std::ios::binary) << bytes;
    auto s = eng::SavedKeys::open(folder);
    for (auto& [k, v] : s->all()) (void)k, (void)v;
    // On the seed's 400 the exact sum would be 2147484047, past the range of int, so this drives
    // addInt at its upper limit.
    s->addInt("Gold", INT_MAX);
    s->setText("PlayerName", "Kai");
    s->commit();
  }
};

// The order here is the order of the run, and all targets draw from one random stream. A target
// picked with --target can therefore get other mutations than in a full run with the same seed.
std::vector<Target> makeTargets(const fs::path& assets, const fs::path& baked, SaveTarget& save) {
  std::vector<Target> t;
  t.push_back({"localization",
               true,
               Accepts::DataErrors,
               [](const std::string& in) {
                 Translator::Runtime::LocalizationManager::parse(in, "localization");
               },
               {readFile(assets / "localization.json")}});
  t.push_back({"roster",
               true,
               Accepts::DataErrors,
               [](const std::string& in) { checkRoster(fighter::parseRoster(in, "roster")); },
               {readFile(assets / "roster.json")}});
  t.push_back({"tuning",
               true,
               Accepts::DataErrors,
               [](const std::string& in) { fight::parseFightTuning(in, "fight_tuning"); },
               {readFile(assets / "fight_tuning.json")}});
  Target controllers{"controller",
                     true,
                     Accepts::DataErrors,
                     [](const std::string& in) { eng::parseController(in, "controller", anyClip); },
                     {}};
  // The order of a directory listing is unspecified, so the same --seed may pick other files on
  // another machine. The folder must hold at least one file, or main has no seed to choose from.
  for (auto& e : fs::directory_iterator(assets / "animators"))
    controllers.seeds.push_back(readFile(e.path()));
  t.push_back(std::move(controllers));
  // The smallest clips: a mutation of a large one mostly spends its time in the JSON reader.
  std::vector<fs::path> clipFiles;
  for (auto& e : fs::directory_iterator(baked / "Clips")) clipFiles.push_back(e.path());
  std::sort(clipFiles.begin(), clipFiles.end(),
            [](auto& a, auto& b) { return fs::file_size(a) < fs::file_size(b); });
  Target clips{"clip",
               true,
               Accepts::DataErrors,
               [](const std::string& in) { eng::parseClip(in, "clip"); },
               {}};
  for (size_t i = 0; i < clipFiles.size() && i < 6; ++i)
    clips.seeds.push_back(readFile(clipFiles[i]));
  t.push_back(std::move(clips));
  // Holds save by reference, so the SaveTarget has to outlive the targets; main declares it before
  // them and so destroys it after them.
  t.push_back({"save",
               false,
               Accepts::DataErrors,
               [&save](const std::string& in) { save.run(in); },
               {save.seed}});
  t.push_back({"progress_reply",
               false,
               Accepts::Nothing,
               [](const std::string& in) {
                 // The result is checked too, not just the parse: the third seed, with its leading
                 // and doubled slashes, tests how empty keys are handled.
                 auto reply = services::parseProgressReply(in);
                 for (auto& p : reply.pairs)
                   if (p.key.empty()) throw std::logic_error("a pair with an empty key");
               },
               {"Gold/400/CareerStage/62/FirstTime/1/", "Gold/-2147483648/Champion/1/x",
                "/1/Gold//Gold/2147483647/"}});
  t.push_back({"reward_info",
               false,
               Accepts::Nothing,
               [](const std::string& in) {
                 auto terms = services::parseRewardInfo(in);
                 services::rewardPanelShows(terms.RewardRepeat, terms.RewardRepeat,
                                            terms.StartRewardShowUp);
                 services::rewardPanelShows(INT_MAX, terms.RewardRepeat, terms.StartRewardShowUp);
                 services::isPictureAddress(terms.PictureLink);
                 services::isStoreAddress(terms.GameLink);
               },
               {"https://pictures.example.test/p5.png@5@https://store.example.test/app?id=x@true@"
                "250@3@1@",
                "@3@@false@0@0@0@", "a@b@c@d@e@f@g@h@"}});
  t.push_back({"translation_text",
               false,
               Accepts::Nothing,
               [](const std::string& in) {
                 auto body = Translator::Runtime::translationBody(in);
                 // What goes out must itself be valid JSON, whatever came in.
                 if (!nlohmann::json::accept(body))
                   throw std::logic_error("a body that is no JSON");
               },
               {"Fight!", "\xe6\xb4\xaa\xff\xfe", "\"quoted\" \\ back\nslash"}});
  return t;
}

// Each input raises inputs and then, once run returns or throws a std::exception, exactly one of
// the other three.
struct Tally {
  long inputs = 0, accepted = 0, refused = 0, findings = 0;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Feeds mutated data files, saves and service replies to the game's readers."};
  std::string assets, baked, only, out = ".";
  long inputs = 0;
  double seconds = 10;
  uint64_t seed = 1;
  cli.add_option("--assets", assets, "the hand-written data folder (assets/)")->required();
  cli.add_option("--baked", baked, "the baked art folder (build/res)")->required();
  cli.add_option("--target", only, "one target only");
  cli.add_option("--inputs", inputs, "inputs per target (replaces --seconds)");
  cli.add_option("--seconds", seconds, "seconds per target");
  cli.add_option("--seed", seed, "seed of the mutations");
  cli.add_option("--out", out, "where a finding's input is written");
  CLI11_PARSE(cli, argc, argv);
  gOut = out;
  // The game logs every refusal; our own lines go to standard output.
  eng::log::setMinimumLevel(eng::log::Level::Error);

#ifdef FUZZ_HAS_SANITIZER_HOOKS
  __sanitizer_set_death_callback([] { writeInput("crash"); });
#endif
  // It polls twice a second, so a hang is noticed roughly 10 to 10.5 s after the input started.
  std::thread watchdog([] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      int64_t started = gStartedMs.load();
      if (started < 0) return;
      if (started > 0 && nowMs() - started > 10000) {
        std::fprintf(stdout, "fuzz: %s: one input ran for more than 10 s\n",
                     gCurrentTarget.c_str());
        writeInput("hang");
        // The main thread is still inside the stuck input and cannot be joined, so the process
        // ends here without running destructors. Status 3 tells a hang from the 1 that main
        // returns for other findings.
        std::_Exit(3);
      }
    }
  });

  SaveTarget save;
  std::vector<Target> targets = makeTargets(assets, baked, save);
  std::mt19937_64 random(seed);
  long totalFindings = 0;
  for (auto& target : targets) {
    if (!only.empty() && target.name != only) continue;
    gCurrentTarget = target.name;
    std::vector<nlohmann::json> trees;
    if (target.json)
      for (auto& s : target.seeds) trees.push_back(nlohmann::json::parse(s));
    Tally tally;
    // Each target gets its own span. With --inputs the clock is not consulted, so the amount of
    // work is fixed; with --seconds the number of inputs depends on the machine.
    const int64_t end = nowMs() + int64_t(seconds * 1000);
    while (inputs > 0 ? tally.inputs < inputs : nowMs() < end) {
      size_t pick = random() % target.seeds.size();
      // Two in three inputs of a JSON target are mutated as trees, which keeps the syntax intact
      // and reaches the checks behind the JSON reader. The rest are mutated as bytes and can break
      // the syntax itself.
      if (target.json && random() % 3) {
        nlohmann::json tree = trees[pick];
        for (int n = 1 + int(random() % 4); n > 0; --n) mutateTree(tree, random);
        // A cut string may end inside a character; byte mutations bring such bytes in anyway.
        gCurrent =
            tree.dump(random() % 2 ? -1 : 1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (random() % 4 == 0) mutateBytes(gCurrent, random, target.seeds);
      } else {
        gCurrent = target.seeds[pick];
        for (int n = 1 + int(random() % 6); n > 0; --n) mutateBytes(gCurrent, random, target.seeds);
      }
      ++tally.inputs;
      // Set after gCurrent is complete, so the watchdog's limit covers the reader and not the time
      // spent on mutations.
      gStartedMs = nowMs();
      try {
        target.run(gCurrent);
        ++tally.accepted;
      } catch (const eng::DataError& e) {
        // This handler has to stand before the one for std::exception, since the first match wins
        // and a refusal could otherwise be counted as a finding.
        if (target.refusals == Accepts::DataErrors) {
          ++tally.refused;
        } else {
          ++tally.findings;
          std::fprintf(stdout, "fuzz: %s threw %s\n", target.name.c_str(), e.what());
          writeInput("throw" + std::to_string(tally.findings));
        }
      } catch (const std::exception& e) {
        ++tally.findings;
        std::fprintf(stdout, "fuzz: %s: %s (not a data error)\n", target.name.c_str(), e.what());
        writeInput("throw" + std::to_string(tally.findings));
      }
      // Reached after a normal return and after both handlers, so the work between two inputs does
      // not count as run time.
      gStartedMs = 0;
    }
    std::printf("%-16s %8ld inputs %8ld accepted %8ld refused %4ld findings\n", target.name.c_str(),
                tally.inputs, tally.accepted, tally.refused, tally.findings);
    std::fflush(stdout);
    totalFindings += tally.findings;
  }
  // Tells the watchdog to return; the join then waits for about one more sleep of 500 ms at most.
  gStartedMs = -1;
  watchdog.join();
  return totalFindings ? 1 : 0;
}
