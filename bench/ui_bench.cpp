// The interface's cost per frame: a menu's worth of widgets routed and drawn, and text set
// from scratch (what a changed label or a resize costs).
#include <benchmark/benchmark.h>

#include "platform/render/frame.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"
#include "platform/store/saved_keys.h"
#include "platform/ui/text_engine.h"
#include "platform/ui/widgets.h"

using namespace eng;

namespace {

// A menu: a panel of 40 buttons, each an image and a label.
std::unique_ptr<World> menu() {
  auto w = std::make_unique<World>(SavedKeys::inMemory(), Resources::standard());
  auto& canvas = w->create("Canvas");
  canvas.add<RectTransform>();
  canvas.add<Canvas>();
  for (int i = 0; i < 40; ++i) {
    auto& o = w->create("Button", &canvas);
    auto& r = o.add<RectTransform>();
    r.anchoredPosition = {float(i % 8) * 150 - 525, float(i / 8) * 100 - 200};
    r.sizeDelta = {140, 80};
    o.add<ImageWidget>();
    o.add<Button>();
    auto& label = w->create("Label", &o);
    label.add<RectTransform>().stretch();
    label.add<TextWidget>().text = i % 2 ? "FIGHT 战斗" : "Options";
  }
  return w;
}

void BM_UiMenuFrame(benchmark::State& state) {
  auto w = menu();
  for (auto _ : state) {
    w->step();
    FrameDesc f;
    buildUiQuads(*w, f);
    benchmark::DoNotOptimize(f.ui.data());
  }
}
BENCHMARK(BM_UiMenuFrame);

void BM_UiTextLayoutShrink(benchmark::State& state) {
  TextEngine te(Resources::standard()->roots());
  TextRequest rq;
  rq.pixelSize = 40;
  rq.box = {300, 90};
  const std::string text = "Win the title fight to finish the career 赢得冠军争夺战，完成职业生涯";
  for (auto _ : state) benchmark::DoNotOptimize(te.layout(text, rq).pixelSize);
}
BENCHMARK(BM_UiTextLayoutShrink);

}  // namespace
