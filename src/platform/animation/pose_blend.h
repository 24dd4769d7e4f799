// Sampling clips into pose buffers that the caller owns, and blending those buffers by layer.
// A layer's samples are averaged by weight per joint and channel; the layer then meets the
// pose below it by its weight x mask x the share of weight its clips gave each joint, so a
// joint that no clip of the layer animates keeps the pose below.
#pragma once
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"

namespace eng {

// A layer's pose under construction: per joint the weighted sums of the samples and the weight
// that went in, for position, rotation and scale.
struct PoseAccumulator {
  std::vector<JointPose> pose;
  std::vector<glm::vec3> weight;
  void reset(size_t joints);
};

// For each joint track of the clip, the skeleton joint it drives (-1: none). Mirrored bindings
// send each track to its twin joint ("Hand_L" to "Hand_R").
std::vector<int> bindClip(const Clip& clip, const Skeleton& skeleton, bool mirror);
// The twin of a joint name: Left/Right, left/right, _L/_R, .L/.R swapped; the name itself when
// it has none.
std::string mirrorJointName(const std::string& name);

// Adds the clip sampled at `seconds` with `weight`. Additive samples are taken relative to the
// clip's first key. Joints with mask 0 are skipped (mask may be null: every joint).
void accumulateClip(const Clip& clip, const std::vector<int>& binding, float seconds, float weight,
                    bool mirror, bool additive, const float* mask, PoseAccumulator& acc);

// Lays a finished layer over `pose` (override: blend toward it; additive: add it on top).
void applyLayer(std::vector<JointPose>& pose, const PoseAccumulator& acc, float layerWeight,
                const float* mask, bool additive);

}  // namespace eng
