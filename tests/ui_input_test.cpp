// Touches reaching widgets: taps, drags, blocking panels, sliders, scroll views, input fields,
// and the driver's view of what can be pressed.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/frame.h"
#include "ui_fixture.h"

using namespace eng;
using uitest::centre;
using uitest::UiWorld;

namespace {

struct Counter : Behaviour {
  BEHAVIOUR_NAME(Counter)
  int hits = 0;
  Counter() { expose("Hit", &Counter::Hit); }
  void Hit() { ++hits; }
};

}  // namespace

TEST(UiInput, TapClicksOnceDragOffDoesNot) {
  UiWorld u;
  auto& counter = u.world->create("Logic").add<Counter>();
  Button& b = u.button("Play", {0.5f, 0.5f}, {0, 0}, {200, 80});
  b.onClick(&counter, "Hit");
  glm::vec2 c = centre(b);

  u.touch({c});
  EXPECT_EQ(counter.hits, 1);
  // A few pixels of jitter are still a tap.
  u.touch({c, c + glm::vec2(4, -3), c + glm::vec2(6, 2)});
  EXPECT_EQ(counter.hits, 2);
  // Slid off the button, or back onto it after travelling: no press.
  u.touch({c, c + glm::vec2(150, 0)});
  u.touch({c, c + glm::vec2(80, 0), c});
  // Began elsewhere and ended on it.
  u.touch({c + glm::vec2(300, 0), c});
  EXPECT_EQ(counter.hits, 2);
  EXPECT_FALSE(b.pressed);
}

TEST(UiInput, BlockedDisabledAndCoveredButtonsIgnoreTouches) {
  UiWorld u;
  int clicks = 0;
  Button& b = u.button("Fight", {0, 0}, {100, 100}, {200, 80});
  b.onClick([&] { ++clicks; });
  glm::vec2 c = centre(b);

  b.interactable = false;
  u.touch({c});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(pressableButtons(*u.world).empty());
  b.interactable = true;
  EXPECT_EQ(pressableButtons(*u.world), std::vector<Button*>{&b});

  // A panel shown later, far from the button, still swallows every press below it.
  auto& panel = u.box("Pause", {1, 1}, {-100, -100}, {300, 200});
  panel.add<ImageWidget>().blocksInput = true;
  Button& resume = u.button("Resume", {0.5f, 0.5f}, {0, 0}, {120, 60}, &panel);
  int resumed = 0;
  resume.onClick([&] { ++resumed; });
  u.touch({c});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(pressableButtons(*u.world), std::vector<Button*>{&resume});
  u.touch({centre(resume)});
  EXPECT_EQ(resumed, 1);
  panel.setActive(false);

  // A plain image over the button's centre covers it.
  auto& cover = u.box("Cover", {0, 0}, {170, 110}, {60, 60});
  cover.add<ImageWidget>();
  EXPECT_TRUE(pressableButtons(*u.world).empty());
  EXPECT_FALSE(pressButton(*u.world, &b));
  cover.get<ImageWidget>()->raycastTarget = false;  // decoration only
  ASSERT_TRUE(pressButton(*u.world, &b));
  u.frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST(UiInput, TouchesOnTheInterfaceAreConsumed) {
  UiWorld u;
  Button& b = u.button("Jab", {0, 0}, {100, 100}, {128, 128});
  u.input().fingerDown(7, centre(b));
  u.input().fingerDown(8, {900, 500});  // open ring, for the gestures
  u.frames();
  EXPECT_TRUE(u.input().consumed(7));
  EXPECT_FALSE(u.input().consumed(8));
  EXPECT_TRUE(b.pressed);
}

TEST(UiInput, ButtonOperationsAreCheckedWhenBound) {
  UiWorld u;
  auto& counter = u.world->create("Logic").add<Counter>();
  Button& b = u.button("B", {0.5f, 0.5f}, {0, 0}, {100, 100});
  EXPECT_THROW(b.onClick(&counter, "Missing"), WiringError);
  EXPECT_THROW(b.onClick(&counter, "Hit", 3), WiringError);
  EXPECT_THROW(b.onClick(nullptr, "Hit"), WiringError);
  // An operation that fails is logged and the frame goes on.
  b.onClick([] { throw std::runtime_error("boom"); });
  b.onClick(&counter, "Hit");
  log::Capture logged;
  u.touch({centre(b)});
  EXPECT_EQ(counter.hits, 0);  // bindings run in order; the first threw
  EXPECT_TRUE(logged.contains("boom"));
}

TEST(UiInput, SliderFollowsTheFinger) {
  UiWorld u;
  auto& o = u.box("Volume", {0, 0.5f}, {140, 0}, {400, 40});  // x 140..540 when pivot is at left
  o.get<RectTransform>()->pivot = {0, 0.5f};
  o.add<ImageWidget>();
  auto& s = o.add<Slider>();
  auto& handleBox = u.box("Handle", {0, 0.5f}, {0, 0}, {30, 30}, &o);
  handleBox.get<RectTransform>()->pivot = {0.5f, 0.5f};
  auto& handle = handleBox.add<ImageWidget>();
  s.handle = &handle;
  s.minValue = 0;
  s.maxValue = 10;
  s.wholeNumbers = true;
  std::vector<float> seen;
  s.onValueChanged = [&](float v) { seen.push_back(v); };
  u.touch({{150, 360}, {240, 360}, {340, 362}, {900, 360}});
  EXPECT_EQ(s.value(), 10);
  EXPECT_EQ(seen, (std::vector<float>{3, 5, 10}));  // it began at 0: no change to report
  layoutUi(*u.world);
  EXPECT_NEAR(centre(handle).x, 540, 0.01f);
  s.setValue(-4);
  EXPECT_EQ(s.value(), 0);
}

TEST(UiInput, ScrollViewDragsClampsAndClips) {
  UiWorld u;
  auto& view = u.box("List", {0.5f, 0.5f}, {0, 0}, {300, 200});
  view.add<ImageWidget>();
  auto& sv = view.add<ScrollView>();
  auto& content = u.box("Content", {0.5f, 1}, {0, 0}, {300, 600}, &view);
  sv.content = content.get<RectTransform>();
  int clicks = 0;
  Button& row = u.button("Row", {0.5f, 1}, {0, -50}, {300, 100}, &content);
  row.onClick([&] { ++clicks; });
  auto& bar = u.box("Bar", {1, 0.5f}, {20, 0}, {10, 200}, &view).add<Scrollbar>();
  sv.scrollbar = &bar;

  glm::vec2 c = centre(*view.get<ImageWidget>());
  u.touch({c, c + glm::vec2(0, 50), c + glm::vec2(0, 150)});  // a drag that began on a row
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(sv.scroll(), 150.0f / 400.0f, 1e-3f);
  EXPECT_NEAR(bar.value, sv.scroll(), 1e-4f);
  EXPECT_NEAR(bar.size, 200.0f / 600.0f, 1e-4f);
  u.touch({c, c + glm::vec2(0, 1000)});  // past the end: held at the bottom
  EXPECT_NEAR(sv.scroll(), 1, 1e-4f);
  bar.setValue(0);  // the scrollbar moves the content back
  u.frames();
  EXPECT_NEAR(content.get<RectTransform>()->screenRect().y + 600, 460, 0.01f);

  // The row below the view is clipped out of drawing and of presses.
  FrameDesc f;
  buildUiQuads(*u.world, f);
  glm::vec4 viewRect = view.get<RectTransform>()->computed;
  int clipped = 0;
  for (auto& q : f.ui) {
    if (q.clip.x < -1e8f) continue;
    ++clipped;
    EXPECT_EQ(q.clip, glm::vec4(viewRect.x, viewRect.y, viewRect.x + 300, viewRect.y + 200));
  }
  EXPECT_EQ(clipped, 1);  // the row
  sv.setScroll(1);
  u.frames();
  EXPECT_TRUE(pressableButtons(*u.world).empty());  // the row is above the view now
}

TEST(UiInput, InputFieldTypesChineseWithinTheLimit) {
  UiWorld u;
  auto& o = u.box("Name", {0.5f, 0.5f}, {0, 0}, {400, 60});
  o.add<ImageWidget>();
  auto& field = o.add<InputField>();
  auto& view = u.box("Text", {0.5f, 0.5f}, {0, 0}, {380, 50}, &o).add<TextWidget>();
  field.textView = &view;
  field.placeholder = "Your name";
  field.characterLimit = 4;
  std::vector<std::string> ended;
  field.onEndEdit = [&](const std::string& s) { ended.push_back(s); };

  u.frames();
  EXPECT_EQ(view.text, "Your name");  // placeholder, ghosted
  EXPECT_EQ(view.markEnd, view.text.size());
  EXPECT_FALSE(textInputWanted(*u.world));
  u.touch({centre(field)});
  EXPECT_TRUE(field.focused);
  EXPECT_TRUE(textInputWanted(*u.world));

  u.input().textEditing("zhang");  // the input method is still composing
  u.frames();
  EXPECT_EQ(view.text, "zhang");
  EXPECT_TRUE(view.markUnderline);
  u.input().keyDown("return");  // the input method's, while it composes
  u.frames();
  u.input().keyUp("return");
  EXPECT_TRUE(field.focused);
  u.input().textEditing("");
  u.input().textInput("张三");
  u.frames();
  u.input().textInput("abc\n");
  u.frames();
  EXPECT_EQ(field.text, "张三ab");  // four characters, the rest cut
  EXPECT_EQ(view.text, field.text);
  auto key = [&](const char* name) {
    u.input().keyDown(name);
    u.frames();
    u.input().keyUp(name);
    u.frames();
  };
  key("backspace");
  EXPECT_EQ(field.text, "张三a");
  // Two quick presses inside one frame delete two characters, multi-byte ones whole.
  u.input().keyDown("backspace");
  u.input().keyUp("backspace");
  u.input().keyDown("backspace");
  u.frames();
  u.input().keyUp("backspace");
  u.frames();
  EXPECT_EQ(field.text, "张");
  // Held down, each repeat deletes one more without pressing the key again.
  u.input().textInput("三四");
  u.frames();
  u.input().keyDown("backspace");
  u.frames();
  u.input().keyDown("backspace", true);
  u.frames();
  EXPECT_FALSE(u.input().keyPressed("backspace"));
  EXPECT_EQ(field.text, "张");
  u.input().keyUp("backspace");
  u.frames();
  key("return");
  EXPECT_FALSE(field.focused);
  EXPECT_EQ(ended, std::vector<std::string>{"张"});
  EXPECT_FALSE(textInputWanted(*u.world));
}

TEST(UiInput, VisibleTextsAreShownAndOnScreen) {
  UiWorld u;
  auto& a = u.box("Title", {0.5f, 1}, {0, -40}, {400, 60}).add<TextWidget>();
  a.text = "MAIN MENU";
  auto& hidden = u.box("Hidden", {0.5f, 0.5f}, {0, 0}, {400, 60});
  hidden.add<TextWidget>().text = "secret";
  hidden.setActive(false);
  auto& off = u.box("Off", {0.5f, 0.5f}, {2000, 0}, {100, 60}).add<TextWidget>();
  off.text = "away";
  u.box("Empty", {0.5f, 0.5f}, {0, 0}, {100, 60}).add<TextWidget>();
  EXPECT_EQ(visibleTexts(*u.world), std::vector<TextWidget*>{&a});
}
