// The mean of the mask over those places where the cover is more opaque than _CutOff.
uniform sampler2D _SourceTex;
uniform vec4 _SourceTex_Rect;
uniform float _CutOff;
uniform float _Tiles;
const int kGrid = 40;

vec4 Shade() {
  float scratched = 0.0, covered = 0.0;
  for (int i = 0; i < kGrid * kGrid; ++i) {
    vec2 p = (vec2(i % kGrid, i / kGrid) + 0.5) / float(kGrid);
    float counts = float(Sample(_SourceTex, _SourceTex_Rect, fract(p * _Tiles)).a > _CutOff);
    covered += counts;
    scratched += counts * Sample(_MainTex, _MainTex_Rect, p).r;
  }
  return vec4(scratched / max(covered, 1.0));
}
