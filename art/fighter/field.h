// Signed distance fields built from simple shapes, blended in order. Each shape belongs to a
// joint, so the same field gives the surface, the skin weights and the occlusion.
#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace fighterart {

// Any field as a function: negative inside.
using FieldFn = std::function<float(glm::vec3)>;
glm::vec3 gradientOf(const FieldFn& f, glm::vec3 p, float h = 0.0005f);

enum class Op { Blend, Carve, Intersect };

struct Shape {
  enum Kind { Sphere, Ellipsoid, Cone, Box } kind = Sphere;
  Op op = Op::Blend;
  float k = 0.02f;       // blend radius (metres); 0 gives a hard union or cut
  int joint = 0;         // owner for skin weights
  glm::vec3 a{0}, b{0};  // centre, or the two ends of a cone
  float ra = 0, rb = 0;  // radii of the cone ends (sphere: ra)
  glm::vec3 radii{0};    // ellipsoid or box half sizes, in the shape's own axes
  glm::mat3 axes{1};     // columns: the shape's axes in model space
  float round = 0;       // box corner radius
  // Bounding sphere for quick rejection, filled by finish().
  glm::vec3 centre{0};
  float bound = 0;
  float dist(glm::vec3 p) const;
};

class Field {
 public:
  std::vector<Shape> shapes;
  float offset = 0;  // grows (negative) or shrinks the whole surface (set before finish())

  float eval(glm::vec3 p) const;
  glm::vec3 gradient(glm::vec3 p, float h = 0.0005f) const;
  // Distances of the blended shapes to p (Carve/Intersect shapes report a large value).
  void shapeDistances(glm::vec3 p, std::vector<float>& out) const;
  // Computes the bounding spheres and a grid of the shapes that matter in each cell; call
  // after editing shapes. Values are exact within a band around the surface only.
  void finish();
  glm::vec3 boundsMin() const;
  glm::vec3 boundsMax() const;
  // Moves p onto this field's surface along the gradient (a few Newton steps).
  glm::vec3 project(glm::vec3 p, int steps = 6) const;
  // Baked ambient occlusion in 0..1 (1 open) from samples along the normal.
  float occlusion(glm::vec3 p, glm::vec3 n) const;

  // Builders.
  Shape& sphere(int joint, glm::vec3 c, float r, float k = 0.02f, Op op = Op::Blend);
  Shape& ellipsoid(int joint, glm::vec3 c, glm::vec3 radii, float k = 0.02f, Op op = Op::Blend,
                   glm::mat3 axes = glm::mat3(1));
  Shape& cone(int joint, glm::vec3 a, glm::vec3 b, float ra, float rb, float k = 0.02f,
              Op op = Op::Blend);
  Shape& box(int joint, glm::vec3 c, glm::vec3 half, float round, float k = 0.0f, Op op = Op::Blend,
             glm::mat3 axes = glm::mat3(1));

 private:
  struct Index {
    glm::vec3 lo{0};
    float cell = 0.025f;
    glm::ivec3 n{0};
    float band = 0;
    std::vector<uint32_t> start;  // n.x * n.y * n.z + 1 offsets into ids
    std::vector<uint16_t> ids;    // shape indices in field order
  };
  std::shared_ptr<const Index> index_;
  template <class Ids>
  float evalShapes(glm::vec3 p, const Ids& ids) const;
};

// An orthonormal frame whose y axis points along dir (for shapes laid along a limb).
glm::mat3 frameAlong(glm::vec3 dir, glm::vec3 hint = glm::vec3(0, 0, 1));

float smin(float a, float b, float k);
float smax(float a, float b, float k);

}  // namespace fighterart
