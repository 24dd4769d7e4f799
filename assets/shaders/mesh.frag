// Surface shading of meshes. A stylised, finished look: wrapped diffuse from the lights (a warm
// scatter at the skin's terminator), a cool rim on the side away from the key, a wet "sweat"
// highlight on skin, sky-and-ground ambient and soft shadows, then a filmic curve.
// Variants: MATERIAL_LIT, MATERIAL_SKIN, MATERIAL_UNLIT; ALPHA_BLEND keeps the albedo's alpha;
// ALPHA_CUTOUT drops texels below half coverage; NORMAL_MAP, OVERLAY and OVERLAY2 when the
// material has those textures; LIGHT_COUNT lights, each of kind LIGHT_KIND_<i>, the first
// directional one KEY_LIGHT and the one whose shadow is looked up SHADOW_LIGHT (-1: none).
// Everything the frame's lights decide is built in, so a program runs no branch and no
// texture read it does not need: the software rasteriser pays for every instruction on every
// pixel, taken or not.
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadowPos;
out vec4 fragColor;

uniform sampler2D uAlbedoTex;    // "_MainTex", or "_DiffuseBase" on skin
uniform sampler2D uNormalTex;    // "_NormalMap", green towards the image's top
uniform sampler2D uOverlayTex;   // "_Overlay" (cuts), over the skin
uniform sampler2D uOverlay2Tex;  // "_Overlay2" (tattoo), under the cuts
uniform sampler2DShadow uShadowTex;
uniform vec4 uTint;    // "_Color", linear
uniform float uGloss;  // "_Glossiness", 0..1
uniform float uSweat;  // "_Sweat", 0..1: strength of the wet highlight on skin

uniform vec3 uCameraPos;
uniform vec3 uSkyAmbient;     // linear, light from above
uniform vec3 uGroundAmbient;  // linear, light bounced from below
uniform vec3 uRimColor;       // linear

#define MAX_LIGHTS 8
#ifndef LIGHT_COUNT
#define LIGHT_COUNT 0  // lights in use, 0..MAX_LIGHTS
#endif
#ifndef SHADOW_LIGHT
#define SHADOW_LIGHT -1
#endif
#ifndef KEY_LIGHT
#define KEY_LIGHT -1
#endif
uniform vec4 uLightPos[MAX_LIGHTS];    // xyz: position, or direction towards a directional
                                       // light; w: 0 directional, 1 point, 2 spot
uniform vec4 uLightColor[MAX_LIGHTS];  // linear colour x intensity; w: range (world units)
uniform vec4 uLightSpot[MAX_LIGHTS];   // xyz: where a spot shines; w: cos of half its cone
uniform vec2 uShadowTexel;             // 1 / map size

// Linear light to display values through a filmic curve (soft toe and shoulder) that
// already holds the display's gamma, so no pow is needed per pixel.
vec3 filmicDisplay(vec3 c) {
  vec3 x = max(c - 0.004, 0.0);
  return (x * (6.2 * x + 0.5)) / (x * (6.2 * x + 1.7) + 0.06);
}
// The display (sRGB) curve, for unlit colours that must come out as they went in: a sum of
// square roots within a quarter of a display step of the exact curve, and much cheaper than
// its pow where every pixel pays for it.
vec3 toDisplay(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
  vec3 curve = 0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c;
  return mix(c * 12.92, curve, step(vec3(0.0031308), c));
}

float shadowAt(vec4 p4) {
  vec3 p = p4.xyz / p4.w;
  vec2 edge = abs(p.xy * 2.0 - 1.0);
  float outside = max(edge.x, edge.y);
  if (outside >= 1.0 || p.z >= 1.0) return 1.0;
  // Four filtered comparisons on a turned square: an edge about three texels soft for the
  // price of four reads.
  vec2 t = uShadowTexel;
  float lit = texture(uShadowTex, vec3(p.xy + vec2(-0.6, -1.3) * t, p.z)) +
              texture(uShadowTex, vec3(p.xy + vec2(1.3, -0.6) * t, p.z)) +
              texture(uShadowTex, vec3(p.xy + vec2(0.6, 1.3) * t, p.z)) +
              texture(uShadowTex, vec3(p.xy + vec2(-1.3, 0.6) * t, p.z));
  lit *= 0.25;
  return mix(lit, 1.0, smoothstep(0.85, 1.0, outside));  // fade out at the map's border
}

// What the lights need to know of the surface under the pixel.
struct Surface {
  vec3 N, V;
  float wrap, specStrength, specNorm, exponent, occlusion;
};

// Light `i` of kind `kind` (0 directional, 1 point, 2 spot) on the surface. Both are constants
// where it is called, so each call compiles to that kind's code alone.
void addLight(int i, int kind, Surface s, inout vec3 diffuse, inout vec3 specular) {
  vec4 lp = uLightPos[i];
  vec4 lc = uLightColor[i];
  vec3 L = lp.xyz;
  float atten = 1.0;
  if (kind != 0) {
    vec3 d = lp.xyz - vWorldPos;
    float dist = length(d);
    L = d / max(dist, 1e-4);
    float x = dist / max(lc.w, 1e-4);
    atten = clamp(1.0 - x * x, 0.0, 1.0);
    atten *= atten;
    if (kind == 2) {
      float c = dot(-L, uLightSpot[i].xyz);
      atten *= smoothstep(uLightSpot[i].w, mix(uLightSpot[i].w, 1.0, 0.3), c);
    }
  }
  float NdotL = dot(s.N, L);
  float wrapped = clamp((NdotL + s.wrap) / (1.0 + s.wrap), 0.0, 1.0);
  float shadow = 1.0;
  if (i == SHADOW_LIGHT) shadow = shadowAt(vShadowPos);
  vec3 radiance = lc.rgb * atten;
#ifdef MATERIAL_SKIN
  // Light scattered under the skin: a warm band at the terminator and in soft shadow.
  float band = wrapped * (1.0 - clamp(NdotL, 0.0, 1.0));
  vec3 lightAmount = vec3(wrapped * shadow) + vec3(0.26, 0.08, 0.045) * band * (0.4 + 0.6 * shadow);
#else
  vec3 lightAmount = vec3(wrapped * shadow);
#endif
  diffuse += radiance * lightAmount;

  vec3 H = normalize(L + s.V);
  float NdotH = clamp(dot(s.N, H), 0.0, 1.0);
  float facing = clamp(NdotL, 0.0, 1.0) * shadow;
  float f1 = 1.0 - clamp(dot(H, s.V), 0.0, 1.0);
  float f2 = f1 * f1;
  float fresnel = 0.25 + 0.75 * f2 * f2 * f1;
  specular += radiance * (s.specStrength * s.specNorm * pow(NdotH, s.exponent) * fresnel * facing);
#ifdef MATERIAL_SKIN
  // The sweat: a tighter, brighter second lobe, kept off creases (where the occlusion is).
  specular += radiance * (uSweat * 1.4 * pow(NdotH, 160.0) * facing * s.occlusion * s.occlusion);
#endif
}

void main() {
  vec4 albedo = texture(uAlbedoTex, vUv);
  float gloss = uGloss;
#ifdef OVERLAY2
  vec4 tattoo = texture(uOverlay2Tex, vUv);
  albedo.rgb = mix(albedo.rgb, tattoo.rgb, tattoo.a);
#endif
#ifdef OVERLAY
  vec4 cut = texture(uOverlayTex, vUv);
  albedo.rgb = mix(albedo.rgb, cut.rgb, cut.a);
  gloss = max(gloss, cut.a * 0.85);  // fresh cuts are wet
#endif
  albedo *= uTint;
#ifdef ALPHA_CUTOUT
  if (albedo.a < 0.5) discard;
#endif

#ifdef MATERIAL_UNLIT
  fragColor = vec4(toDisplay(albedo.rgb), albedo.a);
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 N = n;
#ifdef NORMAL_MAP
  vec3 t = vTangent.xyz - n * dot(n, vTangent.xyz);
  if (dot(t, t) > 1e-8) {
    t = normalize(t);
    vec3 b = cross(n, t) * (vTangent.w < 0.0 ? -1.0 : 1.0);
    vec3 tn = texture(uNormalTex, vUv).xyz * 2.0 - 1.0;
    N = normalize(t * tn.x + b * tn.y + n * max(tn.z, 0.05));
  }
#endif
  vec3 V = normalize(uCameraPos - vWorldPos);
  float NdotV = clamp(dot(N, V), 0.0, 1.0);
  float occlusion = vColor.a;

#ifdef MATERIAL_SKIN
  // Wrapped less than a full half: more would light the shaded side as flat as the lit one.
  const float wrap = 0.30;
  // Skin is a broad, soft sheen; a tight lobe shows every facet of a low-poly face.
  float specStrength = 0.06 + 0.16 * gloss;
  float exponent = exp2(2.5 + 6.0 * gloss);
#else
  const float wrap = 0.15;
  float specStrength = 0.04 + 0.36 * gloss;
  float exponent = exp2(2.0 + 9.0 * gloss);
#endif
  float specNorm = (exponent + 8.0) / 25.0;

  vec3 diffuse = vec3(0.0);
  vec3 specular = vec3(0.0);
  Surface s = Surface(N, V, wrap, specStrength, specNorm, exponent, occlusion);
#if LIGHT_COUNT > 0
  addLight(0, LIGHT_KIND_0, s, diffuse, specular);
#endif
#if LIGHT_COUNT > 1
  addLight(1, LIGHT_KIND_1, s, diffuse, specular);
#endif
#if LIGHT_COUNT > 2
  addLight(2, LIGHT_KIND_2, s, diffuse, specular);
#endif
#if LIGHT_COUNT > 3
  addLight(3, LIGHT_KIND_3, s, diffuse, specular);
#endif
#if LIGHT_COUNT > 4
  addLight(4, LIGHT_KIND_4, s, diffuse, specular);
#endif
#if LIGHT_COUNT > 5
  addLight(5, LIGHT_KIND_5, s, diffuse, specular);
#endif
#if LIGHT_COUNT > 6
  addLight(6, LIGHT_KIND_6, s, diffuse, specular);
#endif
#if LIGHT_COUNT > 7
  addLight(7, LIGHT_KIND_7, s, diffuse, specular);
#endif

#if KEY_LIGHT >= 0
  vec3 keyDir = uLightPos[KEY_LIGHT].xyz;
#else
  vec3 keyDir = vec3(0.0, 1.0, 0.0);
#endif
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, N.y * 0.5 + 0.5) * occlusion;
#ifdef MATERIAL_SKIN
  // Light that enters skin comes back out warmer: a cool sky would otherwise turn it olive.
  ambient *= vec3(1.05, 0.95, 0.90);
  // Creases (eye sockets, under the jaw and the pectorals) hold a little of the occlusion in
  // direct light too, so the forms read under the strong key.
  diffuse *= vec3(1.02, 0.985, 0.965) * mix(1.0, occlusion, 0.45);
#endif
  // Cool rim on the silhouette, strongest on the side turned away from the key.
  vec3 rimDir = normalize(vec3(-keyDir.x, 0.35, -keyDir.z) + vec3(0.0, 1e-3, 0.0));
  float rimMask = smoothstep(-0.45, 0.6, dot(N, rimDir));
  float edge = 1.0 - NdotV;
  vec3 rim = uRimColor * (edge * edge) * rimMask * (0.5 + 0.5 * occlusion);

  vec3 color = albedo.rgb * (ambient + diffuse) + specular + rim * mix(albedo.rgb, vec3(1.0), 0.6);
  fragColor = vec4(filmicDisplay(color * 0.8), albedo.a);
#endif
#if !defined(ALPHA_BLEND)
  fragColor.a = 1.0;
#endif
}
