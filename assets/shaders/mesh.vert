// Vertex stage of every mesh: skinning or the model matrix (per instance). Blend shapes are
// already in the positions and normals. Variants: SKINNED (joint matrices in the Joints
// block), SHADOW_PASS.
precision highp float;
precision highp int;
precision highp sampler2D;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;  // xyz, handedness in w
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;    // baked occlusion in alpha
layout(location = 5) in uvec4 aJoints;
layout(location = 6) in vec4 aWeights;
layout(location = 7) in vec4 aModel0;   // model matrix columns: one per instance, or constant
layout(location = 8) in vec4 aModel1;
layout(location = 9) in vec4 aModel2;
layout(location = 10) in vec4 aModel3;

uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;       // world to shadow-map texture space (0..1)
uniform float uShadowNormalOffset;  // world units along the normal, against acne

#ifdef SKINNED
// World matrices of the joints (joint world x inverse bind) as their top three rows, the
// fourth being 0 0 0 1: a quarter fewer reads per vertex than whole matrices, which matters
// where every lane gathers each one. 256 of them take 12 KiB of the 16 KiB that every
// GL ES 3.0 device gives a uniform block.
#define MAX_JOINTS 256
layout(std140) uniform Joints {
  vec4 uJointRows[3 * MAX_JOINTS];
};
uint jointAt(uint j) { return 3u * min(j, uint(MAX_JOINTS - 1)); }
#endif

#ifndef SHADOW_PASS
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vTangent;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadowPos;
#endif

// Inverse transpose of the upper 3x3, up to scale: keeps normals right under uneven scale.
mat3 normalMatrix(mat4 m) {
  vec3 a = m[0].xyz, b = m[1].xyz, c = m[2].xyz;
  vec3 bc = cross(b, c);
  return mat3(bc, cross(c, a), cross(a, b)) * sign(dot(a, bc));
}

void main() {
#ifdef SKINNED
  float total = dot(aWeights, vec4(1.0));
  vec4 w = total > 1e-5 ? aWeights / total : vec4(1.0, 0.0, 0.0, 0.0);
  uvec4 at = uvec4(jointAt(aJoints.x), jointAt(aJoints.y), jointAt(aJoints.z), jointAt(aJoints.w));
  vec4 r0 = w.x * uJointRows[at.x] + w.y * uJointRows[at.y] + w.z * uJointRows[at.z] +
            w.w * uJointRows[at.w];
  vec4 r1 = w.x * uJointRows[at.x + 1u] + w.y * uJointRows[at.y + 1u] +
            w.z * uJointRows[at.z + 1u] + w.w * uJointRows[at.w + 1u];
  vec4 r2 = w.x * uJointRows[at.x + 2u] + w.y * uJointRows[at.y + 2u] +
            w.z * uJointRows[at.z + 2u] + w.w * uJointRows[at.w + 2u];
  mat4 world = transpose(mat4(r0, r1, r2, vec4(0.0, 0.0, 0.0, 1.0)));
#else
  mat4 world = mat4(aModel0, aModel1, aModel2, aModel3);
#endif

  vec4 worldPos = world * vec4(aPosition, 1.0);
  gl_Position = uViewProj * worldPos;
#ifndef SHADOW_PASS
  vec3 n = normalize(normalMatrix(world) * aNormal);
  vWorldPos = worldPos.xyz;
  vNormal = n;
  vTangent = vec4(mat3(world) * aTangent.xyz, aTangent.w);
  vUv = aUv;
  vColor = aColor;
  vShadowPos = uShadowMatrix * vec4(worldPos.xyz + n * uShadowNormalOffset, 1.0);
#endif
}
