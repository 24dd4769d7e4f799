// The knock-out bracket of eight: first round, semi-finals, final and the winner, left to
// right, joined by lines. The play-offs and the tournaments show it; their behaviours fill it
// through the references it hands out.
#pragma once
#include <array>
#include <string>

#include "career/bracket_display.h"
#include "scenes/kit/widget_kit.h"

namespace kit {

struct BracketEntryView {
  eng::Object* root = nullptr;
  eng::TextWidget* name = nullptr;
  eng::ImageWidget* flag = nullptr;
};

struct BracketView {
  eng::Object* root = nullptr;
  std::array<BracketEntryView, 8> first;
  std::array<BracketEntryView, 4> semi;
  std::array<BracketEntryView, 2> final;
  BracketEntryView champion;
  // The references a bracket behaviour fills.
  career::BracketDisplay display() const;
};

// A bracket filling `p` (at least 760 x 420 reference pixels), with column captions on top.
BracketView bracketView(eng::Object& parent, const std::string& name, const Place& p);

}  // namespace kit
