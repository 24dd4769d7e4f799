// The numbers behind the motion: for every attack, how close its striking limb comes to the
// opponent's zone at the fight distance, and when, against the moment it is armed.
#pragma once
#include "library.h"

namespace motion {
void printReport(const Library& lib);
}
