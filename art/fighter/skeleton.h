// The fighter's skeleton as a table: joint names, parents and rest positions in game space
// (metres; y up, the fighter faces +z, its left hand on -x). Every joint's rest rotation is
// the identity, so at rest each joint's axes are the model's axes. Parents come first.
#pragma once
#include <array>
#include <string_view>

namespace fighterart {

struct JointDef {
  std::string_view name;
  int parent;     // index into kJoints, -1 for the root
  float x, y, z;  // rest position of the joint in model space
};

// Arms hang in a relaxed A-pose, about 45 degrees below the horizontal, elbows a little bent
// forward; legs straight, feet parallel. "Fist" joints sit at the knuckles (the striking
// point), "Toe" at the ball of the foot; "HeadTop" ends the chain at the crown.
inline constexpr std::array<JointDef, 31> kJoints{{
    {"Root", -1, 0.000f, 0.000f, 0.000f},           {"Hips", 0, 0.000f, 0.980f, 0.000f},
    {"Spine", 1, 0.000f, 1.100f, -0.005f},          {"Chest", 2, 0.000f, 1.270f, -0.010f},
    {"UpperChest", 3, 0.000f, 1.390f, -0.015f},     {"Neck", 4, 0.000f, 1.515f, -0.025f},
    {"Head", 5, 0.000f, 1.625f, -0.010f},           {"Jaw", 6, 0.000f, 1.668f, 0.008f},
    {"LeftEye", 6, -0.032f, 1.737f, 0.066f},        {"RightEye", 6, 0.032f, 1.737f, 0.066f},
    {"HeadTop", 6, 0.000f, 1.850f, -0.010f},        {"LeftShoulder", 4, -0.030f, 1.455f, 0.000f},
    {"LeftUpperArm", 11, -0.180f, 1.445f, -0.020f}, {"LeftForearm", 12, -0.385f, 1.238f, -0.010f},
    {"LeftHand", 13, -0.560f, 1.060f, 0.040f},      {"LeftFist", 14, -0.618f, 1.000f, 0.058f},
    {"RightShoulder", 4, 0.030f, 1.455f, 0.000f},   {"RightUpperArm", 16, 0.180f, 1.445f, -0.020f},
    {"RightForearm", 17, 0.385f, 1.238f, -0.010f},  {"RightHand", 18, 0.560f, 1.060f, 0.040f},
    {"RightFist", 19, 0.618f, 1.000f, 0.058f},      {"LeftThigh", 1, -0.092f, 0.935f, 0.000f},
    {"LeftShin", 21, -0.100f, 0.515f, 0.012f},      {"LeftFoot", 22, -0.106f, 0.088f, -0.028f},
    {"LeftToe", 23, -0.112f, 0.022f, 0.112f},       {"RightThigh", 1, 0.092f, 0.935f, 0.000f},
    {"RightShin", 25, 0.100f, 0.515f, 0.012f},      {"RightFoot", 26, 0.106f, 0.088f, -0.028f},
    {"RightToe", 27, 0.112f, 0.022f, 0.112f},       {"LeftToeEnd", 24, -0.114f, 0.018f, 0.175f},
    {"RightToeEnd", 28, 0.114f, 0.018f, 0.175f},
}};

constexpr int joint(std::string_view name) {
  for (size_t i = 0; i < kJoints.size(); ++i)
    if (kJoints[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace fighterart
