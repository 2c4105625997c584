// A strip of eight symbols on a drum, turned by _Number strip lengths. A growing number moves the symbols down.
uniform float _Number;
// How far it has turned since the last frame.
uniform float _Smear;

const float kStripAspect = 7.5;  // its length over its width
const float kSeam = 1.0 / 16.0;  // the strip's ends meet half a symbol from offset 0
const float kCurve = 0.85;       // the sine of the drum's angle at the rectangle's edge
const float kShutter = 0.5;      // how much of a frame's way is smeared
const int kTaps = 6;

vec4 Shade() {
  float height = (vRect.y * 2.0 - 1.0) * kCurve;
  float radius = 0.5 * _RectSize.y / kCurve;
  float along = _Number + kSeam + asin(height) * radius / (_RectSize.x * kStripAspect);

  vec4 symbol = vec4(0.0);
  for (int i = 0; i < kTaps; ++i) {
    symbol += Sample(_MainTex, _MainTex_Rect, vec2(vRect.x, fract(along - kShutter * _Smear * float(i) / float(kTaps))));
  }
  symbol /= float(kTaps);

  vec3 paper = vec3(1.0, 0.99, 0.95);
  vec3 light = mix(vec3(0.3, 0.2, 0.35), vec3(1.0), 1.0 - height * height * abs(height) * 1.3);
  return vec4((symbol.rgb + paper * (1.0 - symbol.a)) * light, 1.0) * vColor;
}
