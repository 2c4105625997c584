// Writes the sum of 11 * _Number dollars, such as "$1", "$0.30" or "$10,000", as large as the rectangle allows.
uniform float _Number;

// Counting in cents runs past what a phone's default integers hold.
precision highp int;

const float kCells = 13.0, kDollar = 10.0, kPoint = 11.0, kComma = 12.0;
// In heights of a cell: its width, and how much of that a digit and the point take.
const float kCell = 110.0 / 160.0, kDigitWidth = 0.6, kDollarWidth = 0.5, kPointWidth = 0.26;
const int kMostCents = 99999999;

// The part of a glyph at p, where its left edge is at x = 0.
vec4 Glyph(float cell, float width, vec2 p) {
  if (p.x < 0.0 || p.x >= width) return vec4(0.0);
  return Sample(_MainTex, _MainTex_Rect, vec2((cell + 0.5 + (p.x - width * 0.5) / kCell) / kCells, p.y));
}

vec4 Shade() {
  int cents = int(clamp(_Number * 1100.0 + 0.5, 0.0, float(kMostCents)));
  int first = 100;
  float width = kDollarWidth + kDigitWidth;
  for (; first <= cents / 10; first *= 10) width += kDigitWidth;
  // Thousands are grouped.
  if (first >= 100000) width += kPointWidth;
  if (first >= 100000000) width += kPointWidth;
  int last = cents % 100 == 0 ? 100 : 1;
  if (last == 1) width += kPointWidth + 2.0 * kDigitWidth;

  vec2 p = (vRect - 0.5) * _RectSize / min(_RectSize.y, _RectSize.x / width) + vec2(width * 0.5, 0.5);
  if (p.y < 0.0 || p.y > 1.0) return vec4(0.0);
  vec4 ink = Glyph(kDollar, kDollarWidth, p);
  p.x -= kDollarWidth - kDigitWidth;
  for (int place = first; place >= last; place /= 10) {
    p.x -= kDigitWidth;
    if ((place == 10000 || place == 10000000) && first > place) {
      ink += Glyph(kComma, kPointWidth, p);
      p.x -= kPointWidth;
    }
    if (place == 10) {
      ink += Glyph(kPoint, kPointWidth, p);
      p.x -= kPointWidth;
    }
    ink += Glyph(float(cents / place % 10), kDigitWidth, p);
  }
  return ink * vColor;
}
