// The places where fights happen: the ring and its hall, the crowd, the lights, the corner
// coach and the ring-card carrier's mark; and the title set of the big celebrations.
// Space: the canvas at kCanvasY, the ropes at +-kRopeHalf, red corner on +x +z.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace arena {

// The `Arena` key's values (0 gym, 1 small, 2 medium, 3 big), and the challenge ring.
enum ArenaKind : int { kGym = 0, kSmall = 1, kMedium = 2, kBig = 3, kChallenge = 4 };

constexpr float kCanvasY = 0.57f;
constexpr float kRopeHalf = 3.6f;

// The models and pictures an arena draws, as resource paths (for preloading and checks).
std::vector<std::string> arenaModels(int arena);

// Builds one arena under a root object named after it ("GymArena", "SmallArena",
// "MediumArena", "BigArena", "ChallangeRing") with these children: "Ring" (canvas, posts and
// four rope sides that fade when the camera is near them), "Hall", "Crowd", "Lights",
// "Coach" (red corner; its CoachScript starts switched off), "RingCardCarrier" (an empty mark
// where the carrier walks in). Sets the ambient light. An arena outside 0..4 builds the big
// hall. A missing model logs and leaves that part empty.
eng::Object& buildArena(eng::World& world, int arena);

// The celebration set ("TitleSet", hidden): a round stage where the ring stands, the winner
// at (0, kCanvasY, 0) facing -z, a backdrop with the title logo at z = +7.
eng::Object& buildTitleSet(eng::World& world);

}  // namespace arena
