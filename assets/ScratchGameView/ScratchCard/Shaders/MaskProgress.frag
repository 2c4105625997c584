// The mean of the mask, for a target of one pixel. The grid is several times finer than the brush.
const int kGrid = 40;

vec4 Shade() {
  float scratched = 0.0;
  for (int i = 0; i < kGrid * kGrid; ++i) {
    scratched += Sample(_MainTex, _MainTex_Rect, (vec2(i % kGrid, i / kGrid) + 0.5) / float(kGrid)).r;
  }
  return vec4(scratched / float(kGrid * kGrid));
}
