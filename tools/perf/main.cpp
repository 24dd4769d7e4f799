// build/measure fight [options]    a real quick fight in the big hall, every frame drawn
// build/measure scenes [options]   memory over many scene changes through the real loader
//
// A measurement, not a test: it prints tables (and, on request, one CSV line per frame) for
// docs/performance.md. The machine's load is printed with every figure; under load compare
// the CPU columns, which other processes disturb far less than the wall clock.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "career/results_board.h"
#include "fight/health_script.h"
#include "fight/round_timer.h"
#include "fight/touch_script.h"
#include "fight_bot.h"
#include "platform/core/log.h"
#include "platform/render/components.h"
#include "platform/resources/pixel_store.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/text_engine.h"
#include "platform/ui/widgets.h"
#include "probes.h"
#include "session.h"

namespace {

using perf::fixed;

// Both fighters are summed because runFight only needs to know that somebody lost life, not who.
float lifeOfBoth(eng::World& w) {
  float sum = 0;
  for (auto* h : w.findAll<fight::HealthScript>()) sum += h->life;
  return sum;
}

// The cut overlay each fighter's body shows now, to spot the frame a cut first shows.
std::vector<const eng::Image*> cutOverlays(eng::World& w) {
  // One entry per HealthScript, in the order findAll returns them. A fighter without a skin, a
  // material or an overlay still adds a null, so that entries keep their places and runFight can
  // compare whole lists between frames.
  std::vector<const eng::Image*> shown;
  for (auto* h : w.findAll<fight::HealthScript>()) {
    const eng::Image* img = nullptr;
    if (auto* skin = h->BodySkin.get(); skin && !skin->materials.empty())
      if (auto it = skin->materials[0].textures.find("_Overlay");
          it != skin->materials[0].textures.end())
        img = it->second.get();
    shown.push_back(img);
  }
  return shown;
}

// The picture the ring card shows now (none while its carrier is away), to spot the frame a
// round card first shows.
const eng::Image* ringCardShown(eng::World& w) {
  // The first object named RingCard decides. A hidden carrier, a missing material and a missing
  // texture all give null, which runFight reads as no card. The pointer is used for comparison,
  // not to read the picture.
  for (auto* r : w.findAll<eng::MeshRenderer>())
    if (r->object().name() == "RingCard") {
      if (!r->object().activeInHierarchy() || r->materials.empty()) return nullptr;
      auto it = r->materials[0].textures.find("_MainTex");
      return it == r->materials[0].textures.end() ? nullptr : it->second.get();
    }
  return nullptr;
}

struct Row {
  int frame;
  std::string scene, phase;
  perf::FrameTime t;
  perf::FirstTimes first;
  std::string event;  // a named moment: the first blow, the probe text
  // Read on every 30th frame and on frames with an event; the other rows keep 0, also in the CSV.
  double rssMb;
};

void header(const std::string& renderer) {
  std::cout << "threads " << std::thread::hardware_concurrency() << ", renderer: " << renderer
            << "\nload average (1 min) at the start: " << fixed(perf::loadAverage1Min(), 2) << "\n";
}

// Three series come from the same rows, but the table has room for all figures of the wall clock
// only: the game thread shows its mean and p99, the whole process its mean.
void summaryLine(const std::string& name, const std::vector<const Row*>& rows) {
  std::vector<double> wall, cpu, all;
  for (auto* r : rows) {
    wall.push_back(r->t.total);
    cpu.push_back(r->t.threadCpu);
    all.push_back(r->t.processCpu);
  }
  perf::Summary s = perf::summarize(wall), c = perf::summarize(cpu), a = perf::summarize(all);
  std::printf("| %-22s | %6zu | %6s | %6s | %6s | %6s | %6s | %6s | %6s | %6s |\n", name.c_str(),
              s.count, fixed(s.mean).c_str(), fixed(s.median).c_str(), fixed(s.p95).c_str(),
              fixed(s.p99).c_str(), fixed(s.max).c_str(), fixed(c.mean).c_str(),
              fixed(c.p99).c_str(), fixed(a.mean).c_str());
}

void tableHead() {
  // The widths must match those in summaryLine. The rule under the first column has 24 dashes: 22
  // characters plus the blank on either side.
  std::printf(
      "| %-22s | %6s | %6s | %6s | %6s | %6s | %6s | %6s | %6s | %6s |\n"
      "|%s|--------|--------|--------|--------|--------|--------|--------|--------|--------|\n",
      "frames (ms)", "count", "mean", "median", "p95", "p99", "max", "cpu", "cpu p99", "all cpu",
      std::string(24, '-').c_str());
}

void writeCsv(const std::string& file, const std::vector<Row>& rows) {
  std::ofstream out(file);
  out << "frame,scene,phase,total_ms,step_ms,gather_ms,draw_ms,read_ms,thread_cpu_ms,"
         "process_cpu_ms,rss_mb,first_time,event\n";
  // The columns must stay in the order of the heading above. The last two are quoted because their
  // text can hold commas, as in "probe text (new size, Chinese)".
  for (const Row& r : rows)
    out << r.frame << ',' << r.scene << ',' << r.phase << ',' << fixed(r.t.total, 3) << ','
        << fixed(r.t.step, 3) << ',' << fixed(r.t.gather, 3) << ',' << fixed(r.t.draw, 3) << ','
        << fixed(r.t.read, 3) << ',' << fixed(r.t.threadCpu, 3) << ',' << fixed(r.t.processCpu, 3)
        << ',' << fixed(r.rssMb, 1) << ",\"" << r.first.text() << "\",\"" << r.event << "\"\n";
}

struct FightOptions {
  int width = 1280, height = 720;
  uint64_t seed = 1;
  std::string bot = "skilled";
  bool sound = true, shadows = true, watchIntro = false, probeText = true, coldShaders = true;
  float fightSeconds = 0;  // stop after this much of the exchange of blows; 0: at the board
  float cutAt = 0;         // seconds into the exchange to open a cut on player one; 0: none
  float clockSpeed = 0;    // the first round's clock seconds per second; 0: the game's own
  float boardSeconds = 2;  // how long the results board stays up before the run ends
  std::string csv;
};

// The moment of a named event and the frames just after it (its effects land a frame or two
// later): the worst of them against the median of the fight's frames.
void hitchLine(const std::vector<Row>& rows, size_t at, const std::string& what, double median) {
  // Looks at the event's frame and the two after it, cut short at the end of the run: with 100
  // rows and at = 99, just that one.
  double worst = 0;
  size_t worstAt = at;
  for (size_t i = at; i < std::min(rows.size(), at + 3); ++i)
    if (rows[i].t.total > worst) worst = rows[i].t.total, worstAt = i;
  const Row& r = rows[worstAt];
  // The frame number is the event's own, while times and first-time work belong to the worst
  // frame. The "median" column holds a ratio: 24 ms against a median of 16 ms prints 1.50x. Draw
  // includes the read back.
  std::printf("| %-34s | %6d | %7s | %5sx | %6s | %6s | %s |\n", what.c_str(), rows[at].frame,
              fixed(worst).c_str(), fixed(worst / median, 2).c_str(), fixed(r.t.step).c_str(),
              fixed(r.t.draw + r.t.read).c_str(), r.first.text().c_str());
}

int runFight(const FightOptions& o) {
  perf::Session s({o.width, o.height}, o.seed, o.sound, o.shadows, o.coldShaders);
  eng::World& w = s.world();
  header(s.describe());
  std::cout << o.width << "x" << o.height << ", shadows " << (o.shadows ? "on" : "off")
            << ", sound " << (o.sound ? "on (dummy device)" : "off") << ", bot " << o.bot
            << ", seed " << o.seed << ", shader cache "
            << (o.coldShaders ? "empty at the start" : "kept from earlier runs") << "\n\n";
  // An unknown bot name gives an empty result; status 2 marks a wrong option here as it does in
  // main, while 1 stands for a run that failed.
  auto bot = playtest::makeFightBot(o.bot, o.seed);
  if (!bot) {
    std::cerr << "no bot \"" << o.bot << "\"\n";
    return 2;
  }
  // The way a player goes: the menu's quick fight, the next fighter, fight, skip the intro.
  struct Step {
    const char* scene;
    const char* button;
  };
  // Each step is pressed only while its scene is the current one, so the route waits by itself
  // through loads and scene changes.
  std::vector<Step> route = {{"MainMenu", "QuickFightButton"},
                             {"NewPlayerSelection", "Player1ChooserRight"},
                             {"NewPlayerSelection", "FightButton"}};
  if (!o.watchIntro) route.push_back({"Fight", "SkipButton"});
  size_t next = 0;
  // Counts down only in frames whose scene matches the next step, as the scene is tested first.
  // The press is tried on the 30th such frame; if it fails, the count stays at or below zero and
  // the press is tried again each frame until it succeeds.
  int wait = 30;  // frames after a press before the next

  std::vector<Row> rows;
  // Below zero means that no frame of the fight scene has been read yet, so the first reading
  // cannot pass for a blow.
  float life = -1;
  bool blowSeen = false, cutSeen = false;
  std::vector<const eng::Image*> overlays;
  const eng::Image* ringCard = nullptr;
  int fightFrames = 0, boardFrames = 0;
  eng::Object* probe = nullptr;
  double rssMax = 0;
  const double begin = perf::wallMs(), cpuBegin = perf::processCpuMs();
  // At 60 frames a second, 2.5 s make 150 frames. Without the option the limit is out of reach, as
  // the loop below ends after 54000 frames.
  const int fightLimit = o.fightSeconds > 0 ? int(o.fightSeconds * 60) : 1 << 30;
  // At least one frame, because with a limit of 0 the loop's test boardFrames < boardLimit would
  // fail before the first frame.
  const int boardLimit = std::max(1, int(o.boardSeconds * 60));
  for (int frame = 0; frame < 60 * 60 * 15 && boardFrames < boardLimit && fightFrames < fightLimit;
       ++frame) {
    std::string event;
    if (next < route.size() && w.sceneName() == route[next].scene && --wait <= 0 &&
        s.press(route[next].button)) {
      ++next;
      wait = 30;
    }
    bot(w);
    // A text in a new size, Latin and Chinese, as a label that comes up mid-fight would be.
    if (o.probeText && fightFrames == 60 * 20 && !probe)
      for (auto* canvas : w.findAll<eng::Canvas>())
        if (canvas->object().activeInHierarchy()) {
          // fightFrames stands still during breaks and could stay at 1200 for many frames; the
          // test for an existing probe keeps a second label from being created. Without an active
          // canvas no label and no event come about.
          probe = &w.create("MeasureProbeText", &canvas->object());
          probe->add<eng::RectTransform>().sizeDelta = {900, 120};
          auto& t = probe->add<eng::TextWidget>();
          t.fontSize = 47;
          t.text = "Round of honour 荣誉之战：拳手出拳";
          event = "probe text (new size, Chinese)";
          break;
        }
    if (probe && fightFrames == 60 * 22) {
      // Two seconds of fight later the label goes, and the pointer is cleared so that a count
      // standing at 1320 does not destroy it twice.
      w.destroy(probe);
      probe = nullptr;
    }
    // A braced list is evaluated from left to right, so s.frame() runs before s.firstTimes() is
    // asked. Keep this order when adding a member to Row.
    Row r{frame, w.sceneName(), "", s.frame(), s.firstTimes(), event, 0};
    const bool inFight = r.scene == "Fight";
    // The first match wins: the results board is tested before the running fight, and what is
    // neither (the intro, a corner break) becomes "other".
    r.phase = !inFight                         ? "menus"
              : playtest::resultsBoardShown(w) ? "board"
              : playtest::fightRunning(w)      ? "fight"
                                               : "other";
    // The first row of the fight scene overrides its phase. The tables leave it out, so that
    // building the scene does not distort the maximum and the mean; it is printed on its own at
    // the end.
    if (inFight && (rows.empty() || rows.back().scene != "Fight")) r.phase = "load";
    if (inFight) {
      float now = lifeOfBoth(w);
      // A blow is a drop of more than 0.01 since the frame before: 200 to 197 counts, 200 to
      // 199.995 does not. life is refreshed in every frame of the scene, so a change during a
      // break is not taken for a blow when the fight resumes.
      if (r.phase == "fight" && life >= 0 && now < life - 0.01f && !blowSeen) {
        blowSeen = true;
        r.event += (r.event.empty() ? "" : "; ") + std::string("first blow lands");
      }
      life = now;
      // A cut opened by the blows or by --cut-at shows its overlay 0.65 s after it opens.
      if (r.phase == "fight" && o.cutAt > 0 && fightFrames == int(o.cutAt * 60))
        for (auto* h : w.findAll<fight::HealthScript>())
          if (h->Player1Bool) {
            // Happens in one frame only: the test holds just in the phase "fight", and each such
            // frame raises fightFrames further down.
            h->CutFunction();
            r.event += (r.event.empty() ? "" : "; ") + std::string("cut opened");
          }
      auto nowShown = cutOverlays(w);
      // Any difference from the list of the frame before counts, so an overlay that is there from
      // the start is not reported. The first frame has no list to compare with and is passed over.
      if (!cutSeen && r.phase == "fight" && !overlays.empty() && nowShown != overlays) {
        cutSeen = true;
        r.event += (r.event.empty() ? "" : "; ") + std::string("first cut shown");
      }
      overlays = std::move(nowShown);
      // Looked for outside the frame's timing, so every frame.
      if (const eng::Image* card = ringCardShown(w); card != ringCard) {
        // Only a change to a picture is an event. Hiding the card sets ringCard to null, so the
        // same picture is reported again when it comes back.
        if (card) r.event += (r.event.empty() ? "" : "; ") + std::string("round card shown");
        ringCard = card;
      }
      if (r.phase == "board" && !rows.empty() && rows.back().phase != "board")
        r.event += (r.event.empty() ? "" : "; ") + std::string("results board shown");
      // A quicker first round, to reach the corner break and the next round's card sooner.
      if (r.phase == "fight" && fightFrames == 0 && o.clockSpeed > 0)
        for (auto* clock : w.findAll<fight::RoundTimer>()) clock->SpeedTime = o.clockSpeed;
      // Raised after the tests above, which need the count of fight frames before this one: the
      // clock speed is set while it is still 0. Breaks do not count, so --fight-seconds and
      // --cut-at measure time spent fighting.
      if (r.phase == "fight") ++fightFrames;
      if (r.phase == "board") ++boardFrames;
    }
    // Runs after all events of the frame are known, and outside the timed s.frame() call. The
    // maximum is therefore one of samples; a peak between two of them shows only in the high-water
    // mark.
    if (frame % 30 == 0 || !r.event.empty()) {
      r.rssMb = perf::memoryNow().residentMb;
      if (inFight) rssMax = std::max(rssMax, r.rssMb);
    }
    // Progress every 1800 frames, which is 30 s of game time. It goes to standard error, so the
    // tables on standard output can be redirected without it.
    if (frame % 1800 == 0)
      std::fprintf(stderr, "frame %d: %s, %s, %s ms\n", frame, r.scene.c_str(), r.phase.c_str(),
                   fixed(r.t.total).c_str());
    // Pushed last, because the tests above use rows.back() as the frame before this one.
    rows.push_back(std::move(r));
  }
  // Time, CPU and memory are taken before the tables are built, so that the evaluation does not
  // count towards the run.
  const double seconds = (perf::wallMs() - begin) / 1000;
  const double cpuSeconds = (perf::processCpuMs() - cpuBegin) / 1000;
  perf::Memory mem = perf::memoryNow();

  // These lists point into rows, which must not grow or be moved from here on.
  std::vector<const Row*> scene, fightOnly, other;
  for (const Row& r : rows) {
    if (r.scene != "Fight" || r.phase == "load") continue;
    scene.push_back(&r);
    (r.phase == "fight" ? fightOnly : other).push_back(&r);
  }
  // Also guards what follows: past this point scene and fightOnly hold at least one frame, so
  // there is a median to divide by and a slowest frame to show.
  if (fightOnly.empty()) {
    std::cerr << "the fight never started (last scene " << w.sceneName() << ")\n";
    return 1;
  }
  std::printf("Frame times: wall ms; cpu = game thread CPU ms; all cpu = every thread's\n\n");
  tableHead();
  summaryLine("fight scene, all", scene);
  summaryLine("exchange of blows", fightOnly);
  summaryLine("intro, breaks, board", other);
  std::vector<double> step, gather, draw, read;
  for (auto* r : fightOnly) {
    step.push_back(r->t.step);
    gather.push_back(r->t.gather);
    draw.push_back(r->t.draw);
    read.push_back(r->t.read);
  }
  auto mean = [](const std::vector<double>& v) { return perf::summarize(v).mean; };
  std::printf("\nexchange of blows, mean ms: step %s, gather %s, draw %s, read back %s\n",
              fixed(mean(step), 2).c_str(), fixed(mean(gather), 2).c_str(),
              fixed(mean(draw), 2).c_str(), fixed(mean(read), 2).c_str());

  std::vector<double> sceneWall;
  sceneWall.reserve(scene.size());
  for (auto* r : scene) sceneWall.push_back(r->t.total);
  // The reference for every hitch is the whole fight scene without its load frame, breaks and
  // board included, not just the exchange of blows.
  const double median = perf::summarize(sceneWall).median;
  std::printf(
      "\nFirst times in the fight scene (the worst of the frame and the two after it)\n\n"
      "| %-34s | %6s | %7s | %6s | %6s | %6s | %s |\n"
      "|------------------------------------|--------|---------|--------|--------|--------|---|\n",
      "moment", "frame", "ms", "median", "step", "draw", "first-time work in that frame");
  // Index 0 can stand for "none": if the very first row were in the fight scene, its phase would
  // be "load" and the loop would skip it.
  size_t firstSound = 0, firstGlyph = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    if (r.scene != "Fight" || r.phase == "load") continue;
    if (!r.event.empty()) hitchLine(rows, i, r.event, median);
    if (!firstSound && !r.first.sounds.empty()) firstSound = i;
    if (!firstGlyph && r.first.glyphs) firstGlyph = i;
  }
  if (firstSound) hitchLine(rows, firstSound, "first sound in the fight", median);
  if (firstGlyph) hitchLine(rows, firstGlyph, "first new glyphs in the fight", median);

  // A copy of the pointers is sorted, so scene keeps its frame order. The list shrinks to eight,
  // or stays shorter when there are fewer frames.
  std::vector<const Row*> worst = scene;
  std::sort(worst.begin(), worst.end(),
            [](const Row* a, const Row* b) { return a->t.total > b->t.total; });
  worst.resize(std::min<size_t>(worst.size(), 8));
  std::printf(
      "\nThe slowest frames of the fight scene\n\n"
      "| frame | phase | ms | step | gather | draw | read | cpu | all cpu | first-time work |\n"
      "|---|---|---|---|---|---|---|---|---|---|\n");
  for (auto* r : worst)
    std::printf("| %d | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", r->frame, r->phase.c_str(),
                fixed(r->t.total).c_str(), fixed(r->t.step).c_str(), fixed(r->t.gather).c_str(),
                fixed(r->t.draw).c_str(), fixed(r->t.read).c_str(), fixed(r->t.threadCpu).c_str(),
                fixed(r->t.processCpu).c_str(), r->first.text().c_str());
  for (const Row& r : rows)
    if (r.phase == "load")
      std::printf("\nthe load frame (scene switch and build): %s ms\n", fixed(r.t.total).c_str());

  std::printf(
      "\nMemory: resident %s MB at the end, at most %s MB seen in the fight, high-water mark %s "
      "MB; of it %s MB mapped files (code); heap in use %s MB, free in the heap %s MB\n",
      fixed(mem.residentMb).c_str(), fixed(rssMax).c_str(), fixed(mem.peakMb).c_str(),
      fixed(mem.fileMb).c_str(), fixed(mem.heapInUseMb).c_str(), fixed(mem.heapFreeMb).c_str());
  const eng::pixels::Counts let = eng::pixels::counts();
  std::printf("decoded pictures let go once uploaded: %zu, %s MB; files read back: %zu\n",
              let.released, fixed(double(let.bytes) / (1 << 20)).c_str(), let.readsBack);
  std::printf("glyph pages: %zu\n", w.system<eng::UiSystem>().text(w).atlasCount());
  std::printf("%zu frames in %s s (%s CPU s); load average (1 min) at the end: %s\n", rows.size(),
              fixed(seconds).c_str(), fixed(cpuSeconds).c_str(),
              fixed(perf::loadAverage1Min(), 2).c_str());
  // The file gets every row, the menus and the load frame included, which the tables leave out.
  if (!o.csv.empty()) writeCsv(o.csv, rows);
  return 0;
}

// With the defaults, 100 changes go 14 times round the cycle of seven scenes and two further,
// which makes 15 fights.
struct ScenesOptions {
  int changes = 100;
  int frames = 90, fightFrames = 240;  // drawn in each scene once it is up
  uint64_t seed = 1;
  std::string csv;
};

int runScenes(const ScenesOptions& o) {
  perf::Session s({1280, 720}, o.seed, true, true);
  eng::World& w = s.world();
  header(s.describe());
  auto bot = playtest::makeFightBot("skilled", o.seed);
  // The names go to the loader and are compared with sceneName() as they stand. No scene follows
  // itself, not even from the last entry back to the first; the check after loading relies on
  // that.
  const std::vector<std::string> cycle = {"Fight",   "MainMenu", "Store",   "MainMenu",
                                          "Carreer", "Gym",      "MainMenu"};
  // From the start to the menu first, which every run passes through.
  for (int i = 0; i < 60 * 10 && w.sceneName() != "MainMenu"; ++i) s.frame();
  struct Reading {
    std::string scene;
    perf::Memory m;
    double loadMs;
  };
  std::vector<Reading> readings;
  const double begin = perf::wallMs();
  for (int change = 0; change < o.changes; ++change) {
    const std::string& name = cycle[size_t(change) % cycle.size()];
    // A quick fight, whichever screen it is entered from.
    if (name == "Fight") w.store().setInt("LastScene", 1);
    const double t0 = perf::wallMs();
    auto load = w.loadSceneAsync(name);
    // Frames must go on while the scene loads. The wait ends with success, failure or after 1200
    // frames (20 s of game time); a null handle ends it at once.
    for (int i = 0; i < 60 * 20 && load && !load->done && !load->failed; ++i) s.frame();
    // A load that ran into the frame limit has neither flag set, but the old scene's name gives it
    // away.
    if (!load || load->failed || w.sceneName() != name) {
      std::cerr << "change " << change + 1 << ": " << name << " did not load\n";
      return 1;
    }
    // Wall time from the request until the scene is up, including the frames drawn meanwhile.
    const double loadMs = perf::wallMs() - t0;
    const int frames = name == "Fight" ? o.fightFrames : o.frames;
    for (int i = 0; i < frames; ++i) {
      // One attempt to skip the intro, half a second in; the result is ignored, and the frames are
      // drawn either way.
      if (name == "Fight" && i == 30) s.press("SkipButton");
      bot(w);
      s.frame();
      s.firstTimes();
    }
    // Memory is read after the scene's frames have been drawn, so the reading includes what the
    // scene brings in only when it is first shown.
    readings.push_back({name, perf::memoryNow(), loadMs});
    std::printf("%3d %-10s rss %7s MB  heap %7s MB  load %6s ms\n", change + 1, name.c_str(),
                fixed(readings.back().m.residentMb).c_str(),
                fixed(readings.back().m.heapInUseMb).c_str(), fixed(loadMs).c_str());
    // Flushed after each change, so the progress is visible at once when the output goes into a
    // pipe or a file.
    std::fflush(stdout);
  }
  std::vector<double> rss, heap;
  for (auto& r : readings) rss.push_back(r.m.residentMb), heap.push_back(r.m.heapInUseMb);
  // The same scene each time round the cycle, so that the trend is not the mix of scenes.
  std::vector<double> rssFight, heapFight;
  for (auto& r : readings)
    if (r.scene == "Fight")
      rssFight.push_back(r.m.residentMb), heapFight.push_back(r.m.heapInUseMb);
  // The slope over the second half leaves out the early changes, in which caches still fill. With
  // 100 readings it starts at index 50.
  const size_t half = rss.size() / 2;
  std::printf(
      "\n| %d scene changes | first | last | max | slope per change (all) | slope (second half) "
      "|\n|---|---|---|---|---|---|\n",
      o.changes);
  // v must not be empty, as the first, last and largest value are read without a test. The last
  // column fits its slope from index from onwards.
  auto line = [&](const char* what, const std::vector<double>& v, size_t from) {
    std::printf("| %s | %s | %s | %s | %s | %s |\n", what, fixed(v.front()).c_str(),
                fixed(v.back()).c_str(), fixed(*std::max_element(v.begin(), v.end())).c_str(),
                fixed(perf::slope(v), 3).c_str(), fixed(perf::slope(v, from), 3).c_str());
  };
  line("resident MB", rss, half);
  line("heap in use MB", heap, half);
  // Three fights are the least that leave two points for the second-half slope: 3 / 2 = 1, so
  // indices 1 and 2 remain. In this cycle the third fight is change 15.
  if (rssFight.size() > 2) {
    line("resident MB, in each fight", rssFight, rssFight.size() / 2);
    line("heap MB, in each fight", heapFight, heapFight.size() / 2);
  }
  std::printf("high-water mark %s MB; %s s; load average (1 min) at the end: %s\n",
              fixed(readings.back().m.peakMb).c_str(),
              fixed((perf::wallMs() - begin) / 1000).c_str(),
              fixed(perf::loadAverage1Min(), 2).c_str());
  if (!o.csv.empty()) {
    std::ofstream out(o.csv);
    out << "change,scene,rss_mb,heap_mb,peak_mb,load_ms\n";
    for (size_t i = 0; i < readings.size(); ++i)
      out << i + 1 << ',' << readings[i].scene << ',' << fixed(readings[i].m.residentMb) << ','
          << fixed(readings[i].m.heapInUseMb) << ',' << fixed(readings[i].m.peakMb) << ','
          << fixed(readings[i].loadMs) << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Measures the game's frame times, first-time hitches and memory."};
  // Exactly one subcommand is required, so further down a run that is not fight must be scenes.
  cli.require_subcommand(1);
  FightOptions fo;
  std::string size = "1280x720";
  auto* fight = cli.add_subcommand("fight", "a quick fight in the big hall, every frame drawn");
  fight->add_option("--size", size, "screen size, WxH");
  fight->add_option("--seed", fo.seed, "seed of the game and the bot");
  fight->add_option("--bot", fo.bot, "novice, skilled or expert");
  // The exclamation mark makes this a negative flag: giving --no-sound stores false in fo.sound,
  // and leaving it out keeps the default true. The other flags marked this way work alike.
  fight->add_flag("!--no-sound", fo.sound, "no sound device (clips are not decoded)");
  fight->add_flag("!--no-shadows", fo.shadows, "without the key light's shadow map");
  fight->add_flag("!--keep-shader-cache", fo.coldShaders,
                  "use the GL driver's shader cache of earlier runs (default: an empty one)");
  fight->add_flag("--watch-intro", fo.watchIntro, "let the intro play instead of skipping it");
  fight->add_flag("!--no-probe-text", fo.probeText, "no new text 20 s into the fight");
  fight->add_option("--fight-seconds", fo.fightSeconds,
                    "stop after this many seconds of the exchange of blows (default: the end)");
  fight->add_option("--cut-at", fo.cutAt,
                    "open a cut on the first player's fighter this many seconds into the exchange");
  fight->add_option("--round-clock", fo.clockSpeed,
                    "the first round's clock runs this many seconds per second (the game: 2.1)");
  fight->add_option("--board-seconds", fo.boardSeconds,
                    "how long the results board stays up before the run ends (default 2)");
  fight->add_option("--csv", fo.csv, "one line per frame into this file");
  ScenesOptions so;
  auto* scenes = cli.add_subcommand("scenes", "memory over scene changes");
  scenes->add_option("--changes", so.changes, "scene changes");
  scenes->add_option("--frames", so.frames, "frames drawn in each scene once it is up");
  scenes->add_option("--fight-frames", so.fightFrames, "frames drawn in each fight");
  scenes->add_option("--csv", so.csv, "one line per change into this file");
  CLI11_PARSE(cli, argc, argv);
  eng::log::setMinimumLevel(eng::log::Level::Warning);
  try {
    if (*fight) {
      // Runs without --size too, as the text has a default, so it replaces the width and height
      // preset in FightOptions. "1280" alone yields one number instead of two and is refused.
      if (std::sscanf(size.c_str(), "%dx%d", &fo.width, &fo.height) != 2) {
        std::cerr << "--size wants WxH\n";
        return 2;
      }
      return runFight(fo);
    }
    // An exception from either run ends in the handler below, as a message on standard error and
    // status 1.
    return runScenes(so);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
