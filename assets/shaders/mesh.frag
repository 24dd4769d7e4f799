// Surface shading of meshes. A stylised, finished look: wrapped diffuse from the lights (a warm
// scatter at the skin's terminator), a cool rim on the side away from the key, a wet "sweat"
// highlight on skin, sky-and-ground ambient and soft shadows, then a filmic curve.
// Variants: MATERIAL_LIT, MATERIAL_SKIN, MATERIAL_UNLIT; ALPHA_BLEND keeps the albedo's alpha;
// ALPHA_CUTOUT drops texels below half coverage; NORMAL_MAP when the material has one;
// LIGHT_COUNT lights.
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
#define LIGHT_COUNT 0  // lights in use, 0..MAX_LIGHTS; each count is its own program
#endif
uniform int uLightCount;
uniform vec4 uLightPos[MAX_LIGHTS];    // xyz: position, or direction towards a directional
                                       // light; w: 0 directional, 1 point, 2 spot
uniform vec4 uLightColor[MAX_LIGHTS];  // linear colour x intensity; w: range (world units)
uniform vec4 uLightSpot[MAX_LIGHTS];   // xyz: where a spot shines; w: cos of half its cone
uniform int uShadowLight;              // the light whose shadow is in uShadowTex, or -1
uniform float uReceiveShadows;         // 0 or 1
uniform vec2 uShadowTexel;             // 1 / map size

// Linear light to display values through a filmic curve (soft toe and shoulder) that
// already holds the display's gamma, so no pow is needed per pixel.
vec3 filmicDisplay(vec3 c) {
  vec3 x = max(c - 0.004, 0.0);
  return (x * (6.2 * x + 0.5)) / (x * (6.2 * x + 1.7) + 0.06);
}
// The exact display (sRGB) curve, for unlit colours that must come out as they went in.
vec3 toDisplay(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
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

void main() {
  vec4 albedo = texture(uAlbedoTex, vUv);
  float gloss = uGloss;
#ifdef MATERIAL_SKIN
  vec4 tattoo = texture(uOverlay2Tex, vUv);
  albedo.rgb = mix(albedo.rgb, tattoo.rgb, tattoo.a);
  vec4 cut = texture(uOverlayTex, vUv);
  albedo.rgb = mix(albedo.rgb, cut.rgb, cut.a);
  gloss = max(gloss, cut.a * 0.85);  // fresh cuts are wet
#endif
  albedo *= uTint;
#ifdef ALPHA_CUTOUT
  if (albedo.a < 0.5) discard;
#endif

#ifdef MATERIAL_UNLIT
  vec3 color = albedo.rgb;
  fragColor = vec4(toDisplay(color), albedo.a);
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
  const float wrap = 0.45;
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
  vec3 keyDir = vec3(0.0, 1.0, 0.0);
  float keyFound = 0.0;
  for (int i = 0; i < LIGHT_COUNT; ++i) {
    vec4 lp = uLightPos[i];
    vec4 lc = uLightColor[i];
    vec3 L;
    float atten = 1.0;
    if (lp.w == 0.0) {
      L = lp.xyz;
      if (keyFound == 0.0) {
        keyDir = L;
        keyFound = 1.0;
      }
    } else {
      vec3 d = lp.xyz - vWorldPos;
      float dist = length(d);
      L = d / max(dist, 1e-4);
      float x = dist / max(lc.w, 1e-4);
      atten = clamp(1.0 - x * x, 0.0, 1.0);
      atten *= atten;
      if (lp.w == 2.0) {
        float c = dot(-L, uLightSpot[i].xyz);
        atten *= smoothstep(uLightSpot[i].w, mix(uLightSpot[i].w, 1.0, 0.3), c);
      }
    }
    float NdotL = dot(N, L);
    float wrapped = clamp((NdotL + wrap) / (1.0 + wrap), 0.0, 1.0);
    float shadow = 1.0;
    // Surfaces turned from the light need no look-up: nothing of this light reaches them.
    if (i == uShadowLight && wrapped > 0.0 && uReceiveShadows > 0.0) shadow = shadowAt(vShadowPos);
    vec3 radiance = lc.rgb * atten;
#ifdef MATERIAL_SKIN
    // Light scattered under the skin: a warm band at the terminator and in soft shadow.
    float band = wrapped * (1.0 - clamp(NdotL, 0.0, 1.0));
    vec3 lightAmount = vec3(wrapped * shadow) + vec3(0.42, 0.10, 0.04) * band * (0.4 + 0.6 * shadow);
#else
    vec3 lightAmount = vec3(wrapped * shadow);
#endif
    diffuse += radiance * lightAmount;

    vec3 H = normalize(L + V);
    float NdotH = clamp(dot(N, H), 0.0, 1.0);
    float facing = clamp(NdotL, 0.0, 1.0) * shadow;
    float f1 = 1.0 - clamp(dot(H, V), 0.0, 1.0);
    float f2 = f1 * f1;
    float fresnel = 0.25 + 0.75 * f2 * f2 * f1;
    specular += radiance * (specStrength * specNorm * pow(NdotH, exponent) * fresnel * facing);
#ifdef MATERIAL_SKIN
    // The sweat: a tighter, brighter second lobe, kept off creases (where the occlusion is).
    specular += radiance * (uSweat * 1.4 * pow(NdotH, 160.0) * facing * occlusion * occlusion);
#endif
  }

  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, N.y * 0.5 + 0.5) * occlusion;
#ifdef MATERIAL_SKIN
  // Light that enters skin comes back out warmer: a cool sky would otherwise turn it olive.
  ambient *= vec3(1.08, 0.93, 0.84);
  diffuse *= vec3(1.04, 0.98, 0.94);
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
