// A skeleton as flat arrays, parents before children, so a pose is computed in one pass into
// buffers the caller owns.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace eng {

struct JointPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
};

struct Skeleton {
  std::vector<std::string> names;
  std::vector<int> parents;            // -1 for the root; parents[i] < i
  std::vector<JointPose> bindPose;     // local rest pose
  std::vector<glm::mat4> inverseBind;  // model space to joint space at rest
  int find(const std::string& name) const {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<int>(i);
    return -1;
  }
  size_t size() const { return names.size(); }
};

// Local poses to model-space matrices (out must hold one per joint).
void modelSpace(const Skeleton& s, const std::vector<JointPose>& local,
                std::vector<glm::mat4>& out);

}  // namespace eng
