// A strip of the ten digits on a drum. A _Number of d / 10 shows the digit d; a growing one moves the strip up.
uniform float _Number;

vec4 Shade() {
  vec4 digit = Sample(_MainTex, _MainTex_Rect, vec2(vRect.x, fract(0.9 + vRect.y * 0.1 - _Number)));
  float height = vRect.y * 2.0 - 1.0;
  vec3 light = mix(vec3(1.0), vec3(0.62, 0.52, 0.72), pow(abs(height), 3.0));
  vec3 paper = vec3(1.0, 0.98, 0.92);

  const float kCorner = 12.0;
  vec2 beyond = max(abs(vRect - 0.5) * _RectSize - (_RectSize * 0.5 - kCorner), 0.0);
  float inside = clamp(kCorner - length(beyond) + 0.5, 0.0, 1.0);
  return vec4((digit.rgb + paper * (1.0 - digit.a)) * light, 1.0) * inside * vColor;
}
