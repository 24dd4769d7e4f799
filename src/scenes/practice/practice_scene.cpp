// "Practice" and "Tutorial": the gym's ring with the created fighter and a passive partner.
// The opening board leads into the step-by-step tutorial of the controls (each step a panel
// in the words of the device in use and a pointer that shows the gesture) or straight into free
// practice; the closing board pays the first completion and leads on. "Tutorial" is the same
// scene, reached from the first start; its boards offer the first run's buttons only.
#include <array>

#include "career/options.h"
#include "career/progress_keys.h"
#include "career/scene_loaders.h"
#include "career/small_behaviours.h"
#include "fight/input_script.h"
#include "fight/player_movement.h"
#include "fight/practice_tutorial.h"
#include "fight/touch_script.h"
#include "fight/tutorial_hints.h"
#include "fighter/first_start.h"
#include "platform/audio/audio.h"
#include "platform/scene/world.h"
#include "scenes/game.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/practice/practice_ring.h"
#include "services/banner_hooks.h"

namespace game {

namespace {
using kit::at;
namespace theme = kit::theme;
using Motion = fight::GestureDemo::Motion;

// While the tutorial runs, the fight display's own kick buttons stay away: landed blows would
// bring them back where the tutorial's combo button sits, with a second button nobody asked for.
class TutorialKeepsTheCorner : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(TutorialKeepsTheCorner)
  eng::Ref<fight::TouchTutorial> tutorial;
  // Filled in buildPractice from the display's three combo buttons, the same objects that the
  // tutorial script receives as ComboBtn1 to ComboBtn3.
  std::array<eng::ObjectRef, 3> kicks;
  void Update() override {
    // buildPractice leaves the touch tutorial disabled, so this returns early until something
    // enables it. An unset reference ends the update in the same way.
    if (!tutorial || !tutorial->enabled()) return;
    // Done again on each update, because a blow that lands later can switch a button back on. When
    // the tutorial is disabled this class merely stops hiding them; it never shows them again
    // itself.
    for (auto& k : kicks) k.setActive(false);
  }
};

// Free practice's switches read "攻击 开" / "防御 关" as the timer sets them; their English
// caption follows the same on/off state.
class SwitchCaptions : public eng::Behaviour {
 public:
  BEHAVIOUR_NAME(SwitchCaptions)
  struct Pair {
    // The label is the widget whose text is read; the caption is the one written. A pair with
    // either missing is skipped by Update.
    eng::Ref<eng::TextWidget> label, caption;
    // Has no default, and Update builds a string from it as soon as label and caption are set, so
    // it must point to a lasting string by then; buildPractice uses literals.
    const char* english;
  };
  std::array<Pair, 2> pairs;
  void Update() override {
    // The state is read back from the visible label, so this must stay the exact ending that the
    // timer writes for the off state.
    static const std::string kOff = "关";
    for (auto& p : pairs) {
      if (!p.label || !p.caption) continue;
      const std::string& t = p.label->text;
      // Compares the last bytes of the label with the off mark. The size test comes first so that
      // the subtraction cannot wrap on a short label. "防御 关" ends in the mark and gives "Guard
      // off"; any other text, an empty one included, counts as on.
      bool off =
          t.size() >= kOff.size() && t.compare(t.size() - kOff.size(), kOff.size(), kOff) == 0;
      std::string want = std::string(p.english) + (off ? " off" : " on");
      // The text is assigned when it differs, so an unchanged caption is not written again on each
      // update.
      if (p.caption->text != want) p.caption->text = want;
    }
  }
};

// One gesture step: the panel's words for touch and for the mouse, and the demonstration.
struct StepRow {
  const char* touch;
  const char* mouse;
  const char* key;  // "tutorial.stepN": its ".touch" and ".mouse" entries
  // Played by the demonstration in this order; empty for the final "Well done." row, which has no
  // gesture to show.
  std::vector<Motion> motions;
  // Stays 1 except in the guard step, which sets 2 for the two-finger hold and also gives a hold
  // of 1.4.
  int fingers = 1;
  float hold = 0;
};

// Screen fractions of the demonstrations: the upper part for head blows, the lower part for
// the body, the right for uppercuts and the far left for turning (outside the button corners),
// all below the step's panel so the pointer stays in sight.
const glm::vec2 kHead{0.6f, 0.6f}, kBody{0.6f, 0.3f};
// A tap is a motion that starts and ends at the same point. In a row's list the last tap or swipe
// passes a pause of 1.2, while earlier ones keep 0.15, so a double tap reads as one quick pair.
Motion tap(glm::vec2 p, float pause = 0.15f) { return {p, p, 0.12f, pause}; }
// Differs from a tap in having two points and a longer time, 0.3 against 0.12. The order of the
// points is the direction: the heights count upwards, so going from 0.36 to 0.62 is a swipe up.
Motion swipe(glm::vec2 a, glm::vec2 b, float pause = 0.15f) { return {a, b, 0.3f, pause}; }

// Panel n (1..13) teaches the gesture that completes step n + 1.
std::vector<StepRow> stepRows() {
  const glm::vec2 hookA{0.48f, 0.6f}, hookB{0.7f, 0.6f};
  const glm::vec2 bodyA{0.48f, 0.3f}, bodyB{0.7f, 0.3f};
  // One pair of points serves two steps: from upA to upB for the uppercuts to the head, and back
  // from upB to upA for those to the body.
  const glm::vec2 upA{0.62f, 0.36f}, upB{0.62f, 0.62f};
  // Shared by the two circling steps in the same way: upwards to circle left, downwards to circle
  // right.
  const glm::vec2 leftLow{0.15f, 0.45f}, leftHigh{0.15f, 0.8f};
  // The order is the step order: the row at index 0 is panel 1 and the row at index 12 is panel
  // 13. buildPractice reads exactly thirteen rows, so adding or removing one means changing its
  // loop and the "/ 12" count as well.
  return {
      {"Tap the upper half of the screen: a left jab to the head.",
       "Click the upper half of the screen: a left jab to the head.",
       "tutorial.step1",
       {tap(kHead, 1.2f)}},
      {"Tap the upper half twice, quickly: the second tap throws the right jab.",
       "Click the upper half twice, quickly: the second click throws the right jab.",
       "tutorial.step2",
       {tap(kHead), tap(kHead, 1.2f)}},
      {"Swipe right twice on the upper half: a left hook, then the right hook.",
       "Drag right twice on the upper half: a left hook, then the right hook.",
       "tutorial.step3",
       {swipe(hookA, hookB), swipe(hookA, hookB, 1.2f)}},
      {"Swipe up twice in the middle of the screen: the uppercuts.",
       "Drag up twice in the middle of the screen: the uppercuts.",
       "tutorial.step4",
       {swipe(upA, upB), swipe(upA, upB, 1.2f)}},
      {"Tap the lower part twice, quickly: the jabs to the body.",
       "Click the lower part twice, quickly: the jabs to the body.",
       "tutorial.step5",
       {tap(kBody), tap(kBody, 1.2f)}},
      {"Swipe right twice on the lower part: the hooks to the body.",
       "Drag right twice on the lower part: the hooks to the body.",
       "tutorial.step6",
       {swipe(bodyA, bodyB), swipe(bodyA, bodyB, 1.2f)}},
      {"Swipe down twice in the middle of the screen: the uppercuts to the body.",
       "Drag down twice in the middle of the screen: the uppercuts to the body.",
       "tutorial.step7",
       {swipe(upB, upA), swipe(upB, upA, 1.2f)}},
      {"Hold two fingers on the screen to guard against his punches.",
       "Hold the right mouse button to guard against his punches.",
       "tutorial.step8",
       {{{0.5f, 0.55f}, {0.5f, 0.55f}, 0.2f, 0.8f}},
       2,
       1.4f},
      {"Tap the combo button, bottom left: a hard kick.",
       "Click the combo button, bottom left: a hard kick.",
       "tutorial.step9",
       {tap({0.16f, 0.28f}, 1.2f)}},
      {"Tap the super punch, bottom right.",
       "Click the super punch, bottom right.",
       "tutorial.step10",
       {tap({0.87f, 0.14f}, 1.2f)}},
      {"Swipe up near the left edge to circle left.",
       "Drag up near the left edge to circle left.",
       "tutorial.step11",
       {swipe(leftLow, leftHigh, 1.2f)}},
      {"Swipe down near the left edge to circle right.",
       "Drag down near the left edge to circle right.",
       "tutorial.step12",
       {swipe(leftHigh, leftLow, 1.2f)}},
      {"Well done.", "Well done.", "tutorial.step13", {}},
  };
}

// Builds one hidden step panel and returns its object for the tutorial script to show. The number
// is what the counter displays, which need not be the panel's own number: the thirteenth is passed
// 12.
eng::Object& stepPanel(eng::Object& root, const std::string& name, int number, const StepRow& row) {
  // A slim band under the pause button that leaves the fighters' heads in sight.
  auto& panel = kit::panel(root, name, at(0.5f, 1, 0, -166, 780, 92, 0.5f, 1), false);
  // The band lies over the area where gestures are made, so it must not catch the touches meant
  // for the ring.
  panel.raycastTarget = false;
  auto& o = panel.object();
  auto& count = kit::text(o, "Count", at(0, 1, 20, -8, 90, 28, 0, 1),
                          {std::to_string(number) + " / 12", ""}, 22, theme::kGold, "display");
  count.align = eng::TextWidget::Align::Left;
  auto& line = kit::text(o, "Words", at(0.5f, 1, 30, -10, 640, 40, 0.5f, 1), {row.touch, ""}, 27,
                         theme::kText);
  auto& caption =
      kit::text(o, "Caption", at(0.5f, 0, 30, 10, 640, 24, 0.5f, 0), {"", ""}, 17, theme::kTextDim);
  // Holds both wordings and points at the two text widgets it serves. Until it acts, the line
  // shows the touch wording it was created with and the caption is blank.
  auto& words = o.add<fight::DeviceWords>();
  // The row's key is a stem: "tutorial.step3" becomes "tutorial.step3.touch" here and
  // "tutorial.step3.mouse" below, so the text table needs both entries for each row.
  words.touch = {row.touch, std::string(row.key) + ".touch"};
  words.mouse = {row.mouse, std::string(row.key) + ".mouse"};
  words.text = &line;
  words.caption = &caption;
  o.setActive(false);
  return o;
}

// Builds the hidden demonstration for one row: an object filling its parent, whose GestureDemo
// moves glyphs along the row's motions. Filling the parent matters because the points are
// fractions of the screen.
eng::Object& demo(eng::Object& root, const std::string& name, const StepRow& row) {
  auto& o = kit::fill(root, name);
  auto& demo = o.add<fight::GestureDemo>();
  demo.motions = row.motions;
  demo.fingers = row.fingers;
  demo.hold = row.hold;
  // Makes a blank icon widget in a square 1.4 times the glyph's size, so size 64 gets 89.6 units a
  // side. It is kept out of raycasts, since the pointer is drawn just where the player is asked to
  // tap.
  auto glyph = [&](const char* n, float size, glm::vec4 c) -> eng::TextWidget& {
    auto& t = kit::text(o, n, at(0, 0, 0, 0, size * 1.4f, size * 1.4f), {"", ""}, size, c, "icons");
    t.raycastTarget = false;
    t.outline = {0, 0, 0, 0.8f};
    return t;
  };
  demo.trail = &glyph("Ring", 70, {1, 0.77f, 0.2f, 0.9f});
  demo.pointer = &glyph("Pointer", 64, {1, 1, 1, 1});
  // Created for one-finger steps too; the fingers value tells the demonstration how many the
  // gesture uses.
  demo.second = &glyph("Second", 64, {1, 1, 1, 1});
  o.setActive(false);
  return o;
}

// Words that follow the device in use: the touch wording, and the mouse's when it differs.
void deviceWords(eng::TextWidget& text, eng::TextWidget* caption, const kit::Words& touch,
                 const kit::Words& mouse) {
  // The behaviour is added to the text's own object, so each text that follows the device carries
  // its own. The caption may be null, for texts that have no second line to keep in step.
  auto& words = text.object().add<fight::DeviceWords>();
  words.touch = {touch.english, touch.key};
  words.mouse = {mouse.english, mouse.key};
  words.text = &text;
  words.caption = caption;
}

// An explanation panel that holds time still, with one button on. Its title and body carry
// their English beneath them; `mouseBody`, when given, is the body's wording for the mouse.
eng::Object& explanation(eng::Object& root, const std::string& name, const kit::Words& title,
                         const kit::Words& body, const std::string& buttonName,
                         const kit::Words& button, eng::Behaviour* target,
                         const std::string& operation, const kit::Words* mouseBody = nullptr) {
  // The modal is the parent of everything else here and is what the function returns, so switching
  // that one object shows or hides the whole board.
  auto& shade = kit::modal(root, name);
  auto& box = kit::panel(shade, "Box", at(0.5f, 0.5f, 0, 0, 680, 360));
  kit::text(box.object(), "Title", at(0.5f, 1, 0, -20, 600, 50, 0.5f, 1), title, 40, theme::kGold,
            "display");
  kit::text(box.object(), "TitleCaption", at(0.5f, 1, 0, -70, 600, 22, 0.5f, 1),
            {title.english, ""}, 18, theme::kTextDim, "display");
  auto& text = kit::text(box.object(), "Body", at(0.5f, 1, 0, -100, 600, 90, 0.5f, 1),
                         {body.english, ""}, 26, theme::kText);
  auto& caption = kit::text(box.object(), "BodyCaption", at(0.5f, 1, 0, -194, 600, 46, 0.5f, 1),
                            {"", ""}, 17, theme::kTextDim);
  // Without a separate mouse wording the same words are given for both devices, so the body reads
  // alike on either.
  deviceWords(text, &caption, body, mouseBody ? *mouseBody : body);
  auto& b = kit::button(box.object(), buttonName, at(0.5f, 0, 0, 26, 300, 72, 0.5f, 0), button,
                        kit::Style::Primary);
  // The operation is a method name in a string, so the compiler does not notice a misspelling or a
  // renamed method on the target.
  b.onClick(target, operation);
  shade.setActive(false);
  return shade;
}

// Builds the ring first, because nearly everything after it is wired to its fighters, display and
// logic object. Behaviours are then added to the logic object, and the boards and buttons are hung
// on the display's canvas and handed to the tutorial script, which needs them to move from step to
// step.
void buildPractice(eng::World& w) {
  PracticeRing r = buildPracticeRing(w, "GameLogic");
  eng::Object& logic = *r.logic;
  // The gym's ring has its own sound: the menus' music loop ends here.
  logic.add<career::MusicBetweenScenes>().MusicLoopSceneBool = false;
  logic.add<eng::AudioSource>();
  ads::placeAdHooks<ads::PracticeADS>(logic);
  auto& root = *r.d.canvas;
  auto& tutorial = logic.add<fight::TutorialScript>();
  auto& touchTutorial = logic.add<fight::TouchTutorial>();
  // Starts switched off while the opening board is up. TutorialKeepsTheCorner watches this same
  // flag, so it stays idle as well.
  touchTutorial.setEnabled(false);
  touchTutorial.Player1 = r.p1.o;
  touchTutorial.Player2 = r.p2.o;
  touchTutorial.GameLogicGO = &logic;
  touchTutorial.InputTouchText = r.d.gestureLabel;
  auto& clock = logic.add<fight::RoundPracitceTimer>();
  // Also waits switched off. Its two switch labels do not exist yet; switchButton fills them in
  // further down.
  clock.setEnabled(false);
  clock.RoundTimerText = r.d.clock;
  clock.Player1 = r.p1.o;
  clock.Player2 = r.p2.o;
  tutorial.Player1 = r.p1.o;
  tutorial.RingMat = r.ringCanvas;
  tutorial.SucessfullSound1 = "Sounds/Success1";
  tutorial.SucessfullSound2 = "Sounds/Success2";
  tutorial.SucessfullSound3 = "Sounds/Success3";
  auto& corner = logic.add<TutorialKeepsTheCorner>();
  corner.tutorial = &touchTutorial;
  for (size_t i = 0; i < 3; ++i) corner.kicks[i] = r.d.comboButtons[i];
  // These are the fight display's real buttons. The tutorial's own combo button is a separate
  // field, ComboButton, set further down.
  tutorial.ComboBtn1 = r.d.comboButtons[0];
  tutorial.ComboBtn2 = r.d.comboButtons[1];
  tutorial.ComboBtn3 = r.d.comboButtons[2];
  tutorial.ComboBar = r.d.comboBar;
  // The fight's real super zone; SuperBarBorder, set later, is the stand-alone one that belongs to
  // the tutorial. The two must not be swapped.
  tutorial.SuperBarBorderRealOne = r.d.superZone;
  tutorial.RageImg = r.d.rageBackground;
  tutorial.RageIcon = r.d.p1.rageIcon;

  // Serves two ways out: the pause panel's leave button and the opening board's back button. The
  // loader below it is for the closing board, which names the scene to load.
  auto& back = logic.add<career::BackMenuScene>();
  back.LoadingScreen = r.loading.screen;
  back.LoadingCircle = r.loading.circle;
  auto& load = logic.add<career::LoadLevel>();
  load.LoadingScreen = r.loading.screen;
  load.LoadingCircle = r.loading.circle;

  // The pause panel leaves the practice instead of giving a fight up.
  auto& pause = logic.add<career::AskBack>();
  pause.QuestionBorder = r.d.pausePanel;
  r.d.pause->onClick(&pause, "QuestionBorderFunction");
  r.d.resume->onClick(&pause, "HideQuestionBorderFunc");
  r.d.giveUp->onClick(&back, "LoadLevelFunc");
  // The button keeps its widget and gets new words. Each lookup is checked, so a button without a
  // label or caption is simply left as it is.
  if (auto* label = r.d.giveUp->object().findChild("Label"))
    if (auto* t = label->get<eng::TextWidget>()) t->text = "离开";
  if (auto* cap = r.d.giveUp->object().findChild("Caption"))
    if (auto* t = cap->get<eng::TextWidget>()) t->text = "Leave";
  // Practice gives the options button no action, so it is taken off the pause panel.
  r.d.options->object().setActive(false);

  // Free practice's two switches, left and right of the clock.
  auto& captions = logic.add<SwitchCaptions>();
  // Builds one hidden switch and fills two places with the same label widget: the clock's field,
  // through which the timer sets the text, and the caption pair, from which SwitchCaptions reads
  // it. The capture by reference is fine because the lambda is called during this build and not
  // kept.
  auto switchButton = [&](const std::string& name, float x, const char* op,
                          eng::Ref<eng::TextWidget>& label,
                          SwitchCaptions::Pair& pair) -> eng::Object& {
    // The x offset is the centre of a button 210 wide: at -260 it spans -365 to -155 and at 260 it
    // spans 155 to 365, which leaves 310 units between them for the clock.
    auto& b = kit::button(root, name, at(0.5f, 1, x, -112, 210, 64, 0.5f, 1), {"", ""},
                          kit::Style::Secondary);
    b.onClick(&clock, op);
    // Relies on the kit giving every button a child named "Label" with a text widget, even when
    // its words are blank.
    label = b.object().findChild("Label")->get<eng::TextWidget>();
    pair.label = label.get();
    // The label is set at run time, so the kit gave no caption: one placed as the kit places
    // them, with the label moved up to make room.
    auto& labelRect = label->rect();
    // The 64 below is the button's height, so these figures belong together: the label becomes
    // 35.84 tall with a font of 26.88, centred at 0.58 of the height, and the caption is centred
    // at 0.2, or 12.8 units up. A new button height means changing them all.
    labelRect.anchorMin.y = labelRect.anchorMax.y = 0.58f;
    labelRect.sizeDelta.y = 64 * 0.56f;
    label->fontSize = 64 * 0.42f;
    auto& cap = kit::text(b.object(), "Caption", at(0.5f, 0.2f, 0, 0, 186, 19), {"", ""}, 12.8f,
                          theme::kText, "display");
    cap.color.a = 0.7f;
    pair.caption = &cap;
    b.object().setActive(false);
    return b.object();
  };
  // The index ties the English word to its switch: pair 0 goes to the attack switch and pair 1 to
  // the guard switch in the calls below.
  captions.pairs[0].english = "Attack";
  captions.pairs[1].english = "Guard";
  tutorial.AttackBtn =
      &switchButton("AttackSwitch", -260, "AttackBtnFunc", clock.AttackText, captions.pairs[0]);
  tutorial.BlockBtn =
      &switchButton("BlockSwitch", 260, "BlockBtnFunc", clock.BLockText, captions.pairs[1]);

  // The tutorial's own combo button and super punch, where the real ones sit.
  auto& comboButton =
      kit::button(root, "TutorialComboButton", at(0, 0, 120, 130, 180, 120, 0.5f, 0.5f),
                  {"Combo", "fight.combo"}, kit::Style::Gold);
  // Goes to the tutorial script and not to the fight's combo handling, so the press counts as a
  // step of the lesson.
  comboButton.onClick(&tutorial, "ComboBtnTutorial");
  comboButton.object().setActive(false);
  tutorial.ComboButton = &comboButton.object();
  // The border and the button inside it are hidden separately, so both have to be switched on
  // before the super punch can be seen. The button's centre lies 166 units from the right edge (16
  // + 40 + 110) and 94 from the bottom (16 + 30 + 48).
  auto& superBorder = kit::node(root, "TutorialSuperBar", at(1, 0, -16, 16, 310, 180, 1, 0));
  auto& superButton =
      kit::button(superBorder, "TutorialSuperPunch", at(1, 0, -40, 30, 220, 96, 1, 0),
                  {"Super punch", "tutorial.superpunch"}, kit::Style::Blue);
  superButton.onClick(&tutorial, "SuperPunchBtnTutorial");
  superButton.object().setActive(false);
  superBorder.setActive(false);
  tutorial.SuperBarBorder = &superBorder;
  tutorial.SuperPunchJab = &superButton.object();

  // The steps: a panel and a demonstration each.
  const auto rows = stepRows();
  // The container itself stays active; each demonstration inside it is hidden on its own.
  auto& demos = kit::fill(root, "Demonstrations");
  // n is the panel's number, so its row is at n - 1, while Step and Animation are indexed by n
  // itself and are filled from 2 to 13.
  for (int n = 1; n <= 13; ++n) {
    const StepRow& row = rows[size_t(n - 1)];
    // The counter stops at 12 because the last panel teaches nothing new: panel 12 and the closing
    // "Well done." both show "12 / 12".
    auto& panel =
        stepPanel(root, n == 1 ? "FirstStepGO" : "Step" + std::to_string(n), std::min(n, 12), row);
    auto& show = demo(demos, n == 1 ? "FirstAnimation" : "Animation" + std::to_string(n), row);
    // The first step has fields of its own in the tutorial script, so slot 1 of the two arrays is
    // not set here.
    if (n == 1) {
      tutorial.FirstStepGO = &panel;
      tutorial.FirstAnimation = &show;
    } else {
      tutorial.Step[n] = &panel;
      tutorial.Animation[n] = &show;
    }
  }

  // From here on the steps are boards to read. Each board's button calls the tutorial method that
  // the button is named after, which takes the lesson onward.
  tutorial.Step14 = &explanation(
      root, "Step14", {"Rage", "tutorial.rage"},
      {"Now and then a fighter flies into a rage: his blows hit much harder while the rage "
       "sign burns.",
       "tutorial.rage.body"},
      "TutorialStep15", {"Show me", "tutorial.showme"}, &tutorial, "TutorialStep15");
  const kit::Words getUpByMouse{
      "Knocked down? Click the button as fast as you can to fill the bar and get back up.",
      "tutorial.getup.body.mouse"};
  // The button leads to TutorialStep17, and the next board built is Step18: the mashing bar stands
  // between the two. This is the one board whose body has a separate mouse wording.
  tutorial.Step15 = &explanation(
      root, "Step15", {"Get up", "tutorial.getup"},
      {"Knocked down? Tap the button as fast as you can to fill the bar and get back up.",
       "tutorial.getup.body"},
      "TutorialStep17", {"Try it", "tutorial.tryit"}, &tutorial, "TutorialStep17", &getUpByMouse);
  tutorial.Step18 =
      &explanation(root, "Step18", {"Back on your feet", "tutorial.up"},
                   {"That is how you beat the count.", "tutorial.up.body"}, "TutorialStep19",
                   {"Next", "tutorial.next"}, &tutorial, "TutorialStep19");
  tutorial.Step19 = &explanation(
      root, "Step19", {"Life and energy", "tutorial.bars"},
      {"The red bar is your life, the yellow one your energy: every blow costs energy, so "
       "pace yourself.",
       "tutorial.bars.body"},
      "TutorialStep20", {"Next", "tutorial.next"}, &tutorial, "TutorialStep20");
  // The last board to read. Its button calls TutorialStep21, for which no board of that number is
  // built; the closing board is held in CongratulationBorder.
  tutorial.Step20 = &explanation(
      root, "Step20", {"Combos and supers", "tutorial.fills"},
      {"Landed blows fill the combo ring and the super bar; their buttons light up when "
       "they are ready.",
       "tutorial.fills.body"},
      "TutorialStep21", {"Finish", "tutorial.finish"}, &tutorial, "TutorialStep21");

  // The mashing bar.
  auto& mini = kit::node(root, "MiniGameBtn", at(0.5f, 0.5f, 0, -20, 420, 360));
  kit::panel(mini, "Panel", at(0.5f, 0.5f, 0, 0, 420, 360), false);
  auto& mashTitle = kit::text(mini, "Title", at(0.5f, 1, 0, -16, 380, 40, 0.5f, 1), {"", ""}, 34,
                              theme::kGold, "display");
  auto& mashCaption = kit::text(mini, "TitleCaption", at(0.5f, 1, 0, -56, 380, 20, 0.5f, 1),
                                {"", ""}, 17, theme::kTextDim, "display");
  // Title and caption each get their own device words with no caption attached, so the caption
  // shows the matching English phrase in its own right.
  deviceWords(mashTitle, nullptr, {"Tap fast!", "tutorial.tapfast"},
              {"Click fast!", "tutorial.clickfast"});
  deviceWords(mashCaption, nullptr, {"Tap fast!", ""}, {"Click fast!", ""});
  auto& frame =
      kit::image(mini, "BarFrame", at(0, 0, 34, 30, 44, 260, 0, 0), {0.1f, 0.1f, 0.12f, 1});
  // Anchored and pivoted at the frame's bottom edge, so a change of height moves the top alone. At
  // 254 in a frame of 260 it leaves 3 units above and below.
  auto& bar =
      kit::image(frame.object(), "ProgressBar", at(0.5f, 0, 0, 3, 34, 254, 0.5f, 0), theme::kGold);
  auto& mash = kit::button(mini, "TapButton", at(0, 0, 110, 40, 280, 220, 0, 0),
                           {"Tap", "tutorial.tap"}, kit::Style::Red);
  auto& miniGame = mini.add<fight::TutorialMiniGame>();
  // The mini game receives the rectangle, not the image, as it is the bar's size that shows the
  // progress.
  miniGame.ProgressBarImg = &bar.rect();
  miniGame.GameLogicGO = &logic;
  mash.onClick(&miniGame, "ButtonPushEnergy");
  deviceWords(*mash.object().findChild("Label")->get<eng::TextWidget>(), nullptr,
              {"Tap", "tutorial.tap"}, {"Click", "tutorial.click"});
  mash.object().findChild("Label")->get<eng::TextWidget>()->fontSize = 52;
  if (auto* cap = mash.object().findChild("Caption")) {
    // The English beneath the label follows the device too.
    auto& t = *cap->get<eng::TextWidget>();
    t.fontSize = 24;
    deviceWords(t, nullptr, {"Tap", ""}, {"Click", ""});
  }
  tutorial.MiniGameBtn = &mini;

  // The opening board.
  auto& opening = kit::modal(root, "TutorialBorderGO");
  auto& obox = kit::panel(opening, "Box", at(0.5f, 0.5f, 0, 0, 720, 420));
  kit::text(obox.object(), "Title", at(0.5f, 1, 0, -24, 640, 56, 0.5f, 1),
            {"Practice", "tutorial.title"}, 46, theme::kGold, "display");
  kit::text(obox.object(), "TitleCaption", at(0.5f, 1, 0, -82, 640, 22, 0.5f, 1), {"Practice", ""},
            18, theme::kTextDim, "display");
  // Shared by the body and its caption so that the two cannot drift apart.
  const char* intro =
      "Learn every punch, the guard and the special moves step by step, or spar freely.";
  kit::text(obox.object(), "Body", at(0.5f, 1, 0, -112, 640, 80, 0.5f, 1),
            {intro, "tutorial.intro"}, 26, theme::kText);
  kit::text(obox.object(), "BodyCaption", at(0.5f, 1, 0, -192, 640, 40, 0.5f, 1), {intro, ""}, 17,
            theme::kTextDim);
  // This button and the one beside it are 300 wide and centred at -170 and 170, so they span -320
  // to -20 and 20 to 320, with the back button below the gap.
  auto& start = kit::button(obox.object(), "TutorialBtn", at(0.5f, 0, -170, 110, 300, 76, 0.5f, 0),
                            {"Start the tutorial", "tutorial.start"}, kit::Style::Primary);
  start.onClick(&tutorial, "TutorialStart");
  auto& skip = kit::button(obox.object(), "SkipBtn", at(0.5f, 0, 170, 110, 300, 76, 0.5f, 0),
                           {"Free practice", "tutorial.skip"}, kit::Style::Secondary);
  skip.onClick(&tutorial, "TutorialSkip");
  auto& exit = kit::button(obox.object(), "ExitBtn", at(0.5f, 0, 0, 22, 240, 64, 0.5f, 0),
                           {"Back", "common.back"}, kit::Style::Secondary);
  exit.onClick(&back, "LoadLevelFunc");
  // Lies over the place of the other three: it covers heights 60 to 148, they cover 110 to 186 and
  // 22 to 86. It therefore starts hidden and should be shown in their stead, not beside them.
  auto& first = kit::button(obox.object(), "FirstTimeBtn", at(0.5f, 0, 0, 60, 380, 88, 0.5f, 0),
                            {"Start your first training", "tutorial.first"}, kit::Style::Primary);
  first.onClick(&tutorial, "TutorialStart");
  first.object().setActive(false);
  // Holds all four buttons, so the choice between the usual set and the first run's single button
  // is made at run time and not in this build.
  auto& firstTime = opening.add<fighter::FirstTimeTutorial>();
  firstTime.ExitBtn = &exit.object();
  firstTime.SkipBtn = &skip.object();
  firstTime.TutorialBtn = &start.object();
  firstTime.FirstTimeBtn = &first.object();
  tutorial.TutorialBorderGO = &opening;

  // The closing board.
  auto& closing = kit::modal(root, "CongratulationBorder");
  auto& cbox = kit::panel(closing, "Box", at(0.5f, 0.5f, 0, 0, 720, 420));
  kit::text(cbox.object(), "Title", at(0.5f, 1, 0, -24, 640, 56, 0.5f, 1),
            {"Tutorial complete", "tutorial.done"}, 46, theme::kGold, "display");
  kit::text(cbox.object(), "TitleCaption", at(0.5f, 1, 0, -82, 640, 22, 0.5f, 1),
            {"Tutorial complete", ""}, 18, theme::kTextDim, "display");
  auto& coins = kit::text(cbox.object(), "CoinsGO", at(0.5f, 0.64f, -120, 0, 80, 70),
                          {kit::icon::kStar, ""}, 52, theme::kGold, "icons");
  // The amount is fixed text and is not read from the reward that is paid, so the two have to be
  // kept in step by hand.
  auto& coinsText = kit::text(cbox.object(), "CoinsTextGO", at(0.5f, 0.64f, 40, 0, 240, 70),
                              {"+2500 XP", ""}, 50, theme::kGold, "display");
  tutorial.CoinsGO = &coins.object();
  tutorial.CoinsTextGO = &coinsText.object();
  auto& cont = kit::button(cbox.object(), "ContinueBtn", at(0.5f, 0, -170, 40, 300, 76, 0.5f, 0),
                           {"Free practice", "tutorial.skip"}, kit::Style::Secondary);
  cont.onClick(&tutorial, "Continue");
  auto& fightBtn = kit::button(cbox.object(), "FightBtn", at(0.5f, 0, 170, 40, 300, 76, 0.5f, 0),
                               {"Fight", "select.fight"}, kit::Style::Primary);
  fightBtn.onClick(&tutorial, "Fight");
  // Spans -210 to 210 and so overlaps both buttons above, which is why it starts hidden; the first
  // run offers it in their place.
  auto& customize = kit::button(cbox.object(), "CustomizeBtn", at(0.5f, 0, 0, 40, 420, 84, 0.5f, 0),
                                {"Create your fighter", "tutorial.customize"}, kit::Style::Primary);
  // The extra argument is the name of the scene to load and must match a registered one.
  customize.onClick(&load, "LoadLevelFunc", std::string("Customize"));
  customize.object().setActive(false);
  auto& firstEnd = closing.add<fighter::FirstTimeEndTutorial>();
  firstEnd.ContinueBtn = &cont.object();
  firstEnd.FightBtn = &fightBtn.object();
  firstEnd.CustomizeBtn = &customize.object();
  // Hidden until the lesson ends, while the opening board is left on so that the scene begins with
  // it.
  closing.setActive(false);
  tutorial.CongratulationBorder = &closing;
}

void registerPracticeScene(const std::string& name) {
  // Pairs the list of what to load beforehand with the function that builds the scene.
  eng::World::registerScene(name, {[](eng::Preload& p) {
                                     p.texts = {"fight_tuning", "roster"};
                                     p.models = {"Models/Fighter", "Models/Gym", "Models/Ring"};
                                     p.sounds = {"Sounds/Success1", "Sounds/GymLoop"};
                                   },
                                   buildPractice});
}

}  // namespace

// The builder is not told which name it was reached by, so both scenes are built alike; anything
// that differs between them has to be decided by behaviours at run time.
void registerPractice() {
  registerPracticeScene("Practice");
  registerPracticeScene("Tutorial");
}

}  // namespace game
