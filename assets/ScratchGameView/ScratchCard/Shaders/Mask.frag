// The foil. Its picture is one small tile, repeated; the sheen and the round corners are computed.
uniform sampler2D _MaskTex;
uniform vec4 _MaskTex_Rect;
uniform float _Tiles;
uniform float _Radius;

vec4 Shade() {
  vec3 foil = Sample(_MainTex, _MainTex_Rect, fract(vRect * _Tiles)).rgb;
  float slant = vRect.x - 0.6 * vRect.y;
  float sheen = max(0.0, 1.0 - abs(slant + 0.1) * 5.0) + 0.7 * max(0.0, 1.0 - abs(slant - 0.55) * 9.0);
  foil += (1.0 - foil) * 0.3 * sheen;

  vec2 corner = max((abs(vRect - 0.5) - 0.5) * _RectSize + _Radius, 0.0);
  float inside = clamp(_Radius + 0.5 - length(corner), 0.0, 1.0);
  float scratched = Sample(_MaskTex, _MaskTex_Rect, vRect).r;
  // A torn edge shows the bright metal under the print.
  return vec4(mix(foil, vec3(1.0), scratched), 1.0) * inside * (1.0 - scratched * scratched) * vColor;
}
