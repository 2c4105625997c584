#include "tools/bake/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace bake {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartial = 14000;
constexpr double kEffectTail = 3;
constexpr float kSilence = 0.002f;  // Of the peak.

struct Partial {
  double ratio;  // To the note's pitch.
  double gain;
  double decay;  // Nepers a second.
};

struct Timbre {
  double attack;
  double release;
  std::vector<Partial> partials;
};

Timbre TimbreOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::kBell: return {0.002, 1.2, {{1, 1, 3.5}, {2, 0.3, 6}, {3.01, 0.1, 10}, {5.4, 0.04, 22}}};
    // A marimba's bar is tuned so that its second mode lies two octaves up; a little off, it sours every note.
    case Instrument::kMarimba: return {0.002, 0.4, {{1, 1, 8}, {4, 0.25, 32}, {9.2, 0.04, 80}}};
    case Instrument::kPluck: return {0.003, 0.5, {{1, 1, 4}, {2, 0.45, 7}, {3, 0.22, 11}, {4, 0.1, 16}, {5, 0.05, 22}}};
    case Instrument::kKeys: return {0.005, 0.45, {{1, 1, 1.6}, {2, 0.28, 2.8}, {3, 0.07, 5}, {4, 0.05, 11}}};
    case Instrument::kBass: return {0.012, 0.2, {{1, 1, 1.4}, {2, 0.45, 2.6}, {3, 0.15, 4.5}}};
    case Instrument::kFlute: return {0.06, 0.2, {{1, 0.8, 0.4}, {1.004, 0.2, 0.4}, {2, 0.14, 0.8}, {3, 0.05, 1}}};
    case Instrument::kPad: return {0.7, 1, {{1, 0.6, 0}, {0.997, 0.2, 0}, {1.004, 0.2, 0}, {2.002, 0.14, 0}}};
    case Instrument::kSweep:
    case Instrument::kNoise: break;
  }
  return {0.004, 0, {}};
}

size_t Count(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

void AddPartial(Samples& samples, double pitch, const Partial& partial) {
  if (pitch * partial.ratio > kHighestPartial) return;
  // A damped sine by recurrence, many times cheaper than sin() and exp() for each sample.
  const double angle = kTurn * pitch * partial.ratio / kSampleRate;
  const double damping = std::exp(-partial.decay / kSampleRate);
  const double first = 2 * damping * std::cos(angle), second = damping * damping;
  double value = 0, next = partial.gain * damping * std::sin(angle);
  for (float& sample : samples) {
    sample += static_cast<float>(value);
    const double following = first * next - second * value;
    value = next;
    next = following;
  }
}

/// A resonant band-pass, solved for each sample, so that it stays in tune and stable up to the top of the range.
class BandPass {
 public:
  /// `tuning` is the tangent of half the centre's angle a sample.
  double operator()(double input, double tuning) {
    constexpr double kWidth = 0.9;
    const double scale = 1 / (1 + tuning * (tuning + kWidth));
    const double band = scale * (bandState_ + tuning * (input - lowState_));
    const double low = lowState_ + tuning * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    return kWidth * band;  // 1 at the centre.
  }

 private:
  double bandState_ = 0, lowState_ = 0;
};

/// Fills `samples` with a sine, or a band of noise, that glides in pitch and fades out.
void Glide(Samples& samples, const Note& note) {
  // The level within the band that the recipes are voiced for.
  constexpr double kBandLevel = 1.25;
  std::minstd_rand random(static_cast<unsigned>(Count(note.start) + 1));
  BandPass first, second;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(samples.size());
    const double angle = kTurn * note.pitch * std::pow(note.endPitch / note.pitch, progress) / kSampleRate;
    double value = std::sin(phase += angle);
    if (note.instrument == Instrument::kNoise) {
      const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
      const double tuning = std::tan(angle / 2);
      // Two stages, so that the skirts fall too steeply to let hiss through. A band is wider the higher it lies, and
      // the root of the angle keeps its loudness level.
      value = kBandLevel * second(first(white, tuning), tuning) / std::sqrt(angle);
    }
    samples[i] = static_cast<float>(value * (1 - progress) * (1 - progress));
  }
}

void Play(const Note& note, Samples& mix) {
  const Timbre timbre = TimbreOf(note.instrument);
  Samples samples(Count(note.length + timbre.release));
  if (timbre.partials.empty()) Glide(samples, note);
  for (const Partial& partial : timbre.partials) AddPartial(samples, note.pitch, partial);

  const size_t start = Count(note.start);
  mix.resize(std::max(mix.size(), start + samples.size()));
  const double attack = (note.attack > 0 ? note.attack : timbre.attack) * kSampleRate;
  const double release = std::max(timbre.release * kSampleRate, 1.0);
  for (size_t i = 0; i < samples.size(); ++i) {
    const double rise = std::min(static_cast<double>(i) / attack, 1.0);
    const double fall = std::min(static_cast<double>(samples.size() - i) / release, 1.0);
    mix[start + i] += static_cast<float>(samples[i] * note.gain * rise * fall * fall);
  }
}

/// Feeds `samples` back into themselves after `delay`, a little duller each time round.
void AddEcho(Samples& samples, double delay, double feedback) {
  constexpr float kBrightness = 0.45f;
  const size_t lag = Count(delay);
  float dulled = 0;
  for (size_t i = lag; i < samples.size(); ++i) {
    dulled += kBrightness * (samples[i - lag] - dulled);
    samples[i] += static_cast<float>(feedback) * dulled;
  }
}

/// Smears `samples` in time without colouring them.
void Diffuse(Samples& samples, double delay) {
  constexpr float kGain = 0.6f;
  const Samples dry = samples;
  const size_t lag = Count(delay);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = -kGain * dry[i] + (i < lag ? 0 : dry[i - lag] + kGain * samples[i - lag]);
  }
}

void AddRoom(Samples& samples, double amount) {
  constexpr double kWalls[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619};
  constexpr double kDecay = 5;
  Samples wet(samples.size());
  for (const double delay : kWalls) {
    Samples echoes = samples;
    AddEcho(echoes, delay, std::exp(-kDecay * delay));
    for (size_t i = 0; i < wet.size(); ++i) wet[i] += echoes[i] - samples[i];
  }
  for (const double delay : {0.0126, 0.005, 0.0017}) Diffuse(wet, delay);
  const auto gain = static_cast<float>(amount / std::size(kWalls));
  for (size_t i = 0; i < wet.size(); ++i) samples[i] += gain * wet[i];
}

/// Lays whatever rings past the end over the beginning, as it would sound on the second time round.
void Wrap(Samples& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Normalise(Samples& samples, double peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) return;
  for (float& sample : samples) sample *= static_cast<float>(peak) / loudest;
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
  Samples mix;
  for (const Note& note : recipe.notes) Play(note, mix);
  mix.resize(mix.size() + Count(kEffectTail));
  if (recipe.echoDelay > 0) AddEcho(mix, recipe.echoDelay, recipe.echoFeedback);
  if (recipe.room > 0) AddRoom(mix, recipe.room);
  if (recipe.loop > 0) Wrap(mix, Count(recipe.loop));
  Normalise(mix, recipe.peak);
  while (recipe.loop == 0 && mix.size() > 1 && std::abs(mix.back()) < kSilence * recipe.peak) mix.pop_back();
  return mix;
}

std::string EncodeWav(const std::vector<float>& samples) {
  constexpr uint32_t kSampleBytes = 2, kHeaderBytes = 36, kFormatBytes = 16, kPcm = 1, kChannels = 1;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kSampleBytes);
  std::string wav = "RIFF";
  const auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
  };
  put(kHeaderBytes + dataBytes, 4);
  wav += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  wav += "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(static_cast<uint32_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
  return wav;
}

}  // namespace bake
