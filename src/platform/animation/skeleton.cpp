#include "platform/animation/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

void modelSpace(const Skeleton& s, const std::vector<JointPose>& local,
                std::vector<glm::mat4>& out) {
  static const JointPose rest;
  out.resize(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // Joints the pose does not cover keep their bind pose.
    const JointPose& p = i < local.size() ? local[i] : i < s.bindPose.size() ? s.bindPose[i] : rest;
    glm::mat4 m = glm::translate(glm::mat4(1), p.position) * glm::mat4_cast(p.rotation);
    m = glm::scale(m, p.scale);
    int parent = i < s.parents.size() ? s.parents[i] : -1;
    // parents[i] < i, so the parent's matrix is already final.
    out[i] = parent >= 0 && size_t(parent) < i ? out[size_t(parent)] * m : m;
  }
}

}  // namespace eng
