// Interface quads: plain colour (mode 0), texture times colour (1), or a glyph atlas whose red
// channel is the coverage (2).
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;
out vec4 fragColor;
void main() {
  if (uMode == 0) {
    fragColor = vColor;
  } else if (uMode == 1) {
    fragColor = texture(uTex, vUv) * vColor;
  } else {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTex, vUv).r);
  }
}
