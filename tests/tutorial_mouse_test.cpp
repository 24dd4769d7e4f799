// The first start's tutorial played with the mouse alone, in the real game: clicks and drags
// with the left button, the guard with the right one, every button clicked where it is drawn.
// Its panels speak of the mouse, and a touch switches them to the words for fingers.
#include <gtest/gtest.h>

#include <sstream>

#include "driven_game.h"
#include "fight/practice_tutorial.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/widgets.h"
#include "scenes/game.h"

namespace {

struct MousePlayer : DrivenGame {
  void wait(float s) { run("wait " + std::to_string(s)); }
  glm::vec2 at(float fx, float fy) const { return {fx * 1280, fy * 720}; }
  void drag(glm::vec2 a, glm::vec2 b, int button = 1) {
    auto& in = w().input();
    in.mouseMove(a);
    in.mouseDown(button, a);
    w().step();
    for (int i = 1; i <= 8; ++i) {
      in.mouseMove(a + (b - a) * (float(i) / 8));
      w().step();
    }
    in.mouseUp(button, b);
    w().step();
    w().step();
  }
  void click(float fx, float fy) { drag(at(fx, fy), at(fx, fy)); }
  // Clicks a shown button at the middle of where it is drawn.
  void clickButton(const std::string& name) {
    eng::layoutUi(w());
    for (auto* b : eng::pressableButtons(w()))
      if (b->object().name() == name) {
        const glm::vec4 r = b->rect().screenRect();
        const glm::vec2 c{r.x + r.z / 2, r.y + r.w / 2};
        drag(c, c);
        w().step();
        return;
      }
    FAIL() << "no pressable " << name;
  }
  bool shown(const std::string& name) {
    auto* o = w().findIncludingHidden(name);
    return o && o->activeInHierarchy();
  }
  std::string panelWords(const std::string& panel) {
    auto* o = w().findIncludingHidden(panel);
    auto* words = o ? o->findChild("Words") : nullptr;
    return words ? words->get<eng::TextWidget>()->text : "";
  }
};

TEST(TutorialByMouse, LeadsFromTheFirstStartToTheCustomisationScreen) {
  MousePlayer m;
  m.run("until scene MainMenu 5");
  m.clickButton("StartTutorial");
  m.run("until scene Tutorial 10");
  m.wait(0.5f);
  m.clickButton("FirstTimeBtn");
  m.wait(0.5f);
  EXPECT_EQ(m.panelWords("FirstStepGO"), "用鼠标点击屏幕上半部分：左手刺拳打头。");

  const auto twice = [&](glm::vec2 a, glm::vec2 b) {
    m.drag(m.at(a.x, a.y), m.at(b.x, b.y));
    m.drag(m.at(a.x, a.y), m.at(b.x, b.y));
    m.wait(1.3f);
  };
  m.click(0.6f, 0.7f);
  m.wait(1.3f);
  ASSERT_TRUE(m.shown("Step2"));
  twice({0.6f, 0.7f}, {0.6f, 0.7f});
  ASSERT_TRUE(m.shown("Step3"));
  twice({0.48f, 0.7f}, {0.7f, 0.7f});
  ASSERT_TRUE(m.shown("Step4"));
  twice({0.62f, 0.42f}, {0.62f, 0.74f});
  ASSERT_TRUE(m.shown("Step5"));
  twice({0.6f, 0.3f}, {0.6f, 0.3f});
  ASSERT_TRUE(m.shown("Step6"));
  twice({0.48f, 0.3f}, {0.7f, 0.3f});
  ASSERT_TRUE(m.shown("Step7"));
  twice({0.62f, 0.74f}, {0.62f, 0.42f});
  ASSERT_TRUE(m.shown("Step8"));
  EXPECT_EQ(m.panelWords("Step8"), "按住鼠标右键，挡住对手的拳。");
  EXPECT_FALSE(m.shown("InputTouchText"));  // the last move's name went with its step
  // The guard: the right button held.
  auto& in = m.w().input();
  in.mouseMove(m.at(0.5f, 0.55f));
  in.mouseDown(3, m.at(0.5f, 0.55f));
  m.wait(1.6f);
  in.mouseUp(3, m.at(0.5f, 0.55f));
  m.wait(1.3f);
  ASSERT_TRUE(m.shown("Step9"));
  m.clickButton("TutorialComboButton");
  m.wait(2.5f);
  ASSERT_TRUE(m.shown("Step10"));
  m.clickButton("TutorialSuperPunch");
  m.wait(1.5f);
  ASSERT_TRUE(m.shown("Step11"));
  m.drag(m.at(0.235f, 0.5f), m.at(0.235f, 0.84f));
  ASSERT_TRUE(m.shown("InputTouchText"));  // named while its step is still up
  EXPECT_EQ(m.w().find("InputTouchText")->get<eng::TextWidget>()->text, "向左转");
  m.wait(1.3f);
  ASSERT_TRUE(m.shown("Step12"));
  m.drag(m.at(0.235f, 0.84f), m.at(0.235f, 0.5f));
  m.wait(1.3f);
  ASSERT_TRUE(m.shown("Step14"));
  EXPECT_EQ(m.w().timeScale(), 0);
  m.clickButton("TutorialStep15");
  m.wait(5.5f);
  ASSERT_TRUE(m.shown("Step15"));
  m.clickButton("TutorialStep17");
  for (int i = 0; i < 30 && !m.shown("Step18"); ++i) m.clickButton("TapButton");
  ASSERT_TRUE(m.shown("Step18"));
  m.clickButton("TutorialStep19");
  m.clickButton("TutorialStep20");
  m.clickButton("TutorialStep21");
  ASSERT_TRUE(m.shown("CongratulationBorder"));
  EXPECT_FALSE(m.shown("ContinueBtn"));
  EXPECT_EQ(m.w().store().getInt("Tutorial"), 1);
  EXPECT_FLOAT_EQ(m.w().store().getFloat("PlayerPoints"), 2500);
  EXPECT_EQ(m.w().store().getInt("FirstTime"), 1);
  m.clickButton("CustomizeBtn");
  m.run("until scene Customize 10");
}

TEST(TutorialByMouse, ATouchInAButtonCornerIsIgnoredAndTouchChangesTheWords) {
  MousePlayer m;
  m.run("until scene MainMenu 5");
  m.run("set int FirstTime 1");
  m.run("open Practice");
  m.wait(0.5f);
  m.clickButton("TutorialBtn");
  m.wait(0.5f);
  // A tap where the bottom-right buttons live completes nothing.
  m.run("tap 0.9 0.1");
  m.wait(1.3f);
  EXPECT_TRUE(m.shown("FirstStepGO"));
  EXPECT_EQ(m.panelWords("FirstStepGO"), "点击屏幕上半部分：左手刺拳打头。");
  m.run("tap 0.6 0.7");
  m.wait(1.3f);
  EXPECT_TRUE(m.shown("Step2"));
}

}  // namespace
