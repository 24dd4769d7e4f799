// Players who repeat one thing only: one touch gesture (or one hard-kick key) over and over at
// a quick pace, or nothing at all. They show whether a single trick beats the computer.
#pragma once
#include <string>
#include <vector>

#include "session.h"

namespace balance {

// The repeatable gestures by name: "jab-head", "jab-body", "hook-head", "hook-body",
// "uppercut-head", "uppercut-body", "step-back", "guard", "hard-kick-1" .. "hard-kick-3".
const std::vector<std::string>& gestureNames();

// A bot that repeats the named gesture about every `pause` seconds; null for an unknown name.
Bot makeGestureBot(const std::string& name, float pause = 0.35f);

}  // namespace balance
