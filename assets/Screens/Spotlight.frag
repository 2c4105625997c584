// A shade with a round hole. Its centre and radius are in the units of the rectangle, from the middle.
uniform vec4 _Center;
uniform float _Slider;

vec4 Shade() {
  float outside = distance((vRect - 0.5) * _RectSize, _Center.xy) - _Slider;
  return vColor * smoothstep(-2.0, 6.0, outside);
}
