/*
 * Turns the text of a sound recipe into notes with absolute times and pitches. The parser goes
 * line by line: the first word is either a setting or an instrument, and an instrument line plays
 * a track of steps. Tracks append their chords to one list of notes, each starting from its own
 * `at`, so they can sound together. Beats become seconds as soon as a line is read, so `tempo` has
 * to stand above the lines that it governs.
 */
#include "tools/bake/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <sstream>

#include "tools/bake/Files.h"

namespace bake {
namespace {

using Words = std::span<const std::string>;

constexpr std::pair<std::string_view, Instrument> kInstruments[] = {
    {"bell", Instrument::kBell}, {"marimba", Instrument::kMarimba}, {"pluck", Instrument::kPluck},
    {"keys", Instrument::kKeys}, {"bass", Instrument::kBass},       {"flute", Instrument::kFlute},
    {"pad", Instrument::kPad},   {"sweep", Instrument::kSweep},     {"noise", Instrument::kNoise}};

// Also caps every track option, including `gain` and `repeat`.
constexpr double kMaxBeats = 1000;

class Parser {
 public:
  Recipe Parse(const std::string& text, const std::string& file) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      where_ = fmt::format("{}:{}", file, ++number);
      auto words = SplitWords(line);
      // A word that starts with '#' hides the rest of the line; "F#4" does not.
      words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
      if (!words.empty()) ParseLine(words.front(), Words(words).subspan(1));
    }
    if (recipe_.notes.empty()) throw Error(file, "plays no note");
    return std::move(recipe_);
  }

 private:
  void ParseLine(const std::string& command, Words words) {
    const auto argument = [&](size_t index, double low, double high) {
      if (index >= words.size()) throw Error(where_, command + " lacks a number");
      return Number(words[index], low, high);
    };
    if (command == "tempo") {
      // A tempo of 120 makes a beat 0.5 seconds; without this line it stays at 1.
      beat_ = 60 / argument(0, 20, 1000);
    } else if (command == "loop") {
      recipe_.loop = argument(0, 0.01, kMaxBeats) * beat_;
    } else if (command == "echo") {
      recipe_.echoDelay = argument(0, 0.01, 4) * beat_;
      recipe_.echoFeedback = argument(1, 0, 0.7);
    } else if (command == "room") {
      recipe_.room = argument(0, 0, 1);
    } else if (command == "peak") {
      recipe_.peak = argument(0, 0.01, 0.9);
    } else {
      const auto* known = std::ranges::find(kInstruments, command, [](const auto& entry) { return entry.first; });
      if (known == std::end(kInstruments)) throw Error(where_, "'" + command + "' is no setting or instrument");
      ParseTrack(known->second, words);
    }
  }

  void ParseTrack(Instrument instrument, Words words) {
    std::map<std::string, double> options = {{"at", 0},     {"step", 1}, {"length", 0},
                                             {"attack", 0}, {"gain", 1}, {"repeat", 1}};
    std::vector<std::string> steps;
    // Options are gathered before a step is played, so they may stand anywhere in the line. A "|"
    // is skipped and takes no time.
    for (const std::string& word : words) {
      if (const size_t equals = word.find('='); equals != std::string::npos) {
        const auto option = options.find(word.substr(0, equals));
        if (option == options.end()) throw Error(where_, "'" + word + "' is no option");
        option->second = Number(word.substr(equals + 1), 0, kMaxBeats);
      } else if (word != "|") {
        steps.push_back(word);
      }
    }

    const double step = options["step"] * beat_;
    Note note = {.instrument = instrument,
                 .start = options["at"] * beat_,
                 .length = options["length"] > 0 ? options["length"] * beat_ : step,
                 .attack = options["attack"] * beat_,
                 .gain = options["gain"]};
    // Index of the first note of the latest chord, which "-" lengthens. Starting at the end of the
    // list protects earlier tracks, and a rest moves it there too, so "-" after "." only takes
    // time. With a step of 0.25 seconds and `length` unset, "C4 -" gives one note of 0.5 seconds.
    size_t held = recipe_.notes.size();
    for (int round = 0; round < options["repeat"]; ++round) {
      for (const std::string& word : steps) {
        if (word == "-") {
          for (Note& sounding : std::span(recipe_.notes).subspan(held)) sounding.length += step;
        } else {
          held = recipe_.notes.size();
          if (word != ".") AddChord(note, word);
        }
        note.start += step;
      }
    }
  }

  // Takes the note by value, so the voices of "C4+E4" share its times and gain and differ only in
  // pitch.
  void AddChord(Note note, const std::string& chord) {
    std::istringstream voices(chord);
    for (std::string voice; std::getline(voices, voice, '+');) {
      const size_t arrow = voice.find('>');
      note.pitch = Pitch(voice.substr(0, arrow));
      note.endPitch = arrow == std::string::npos ? note.pitch : Pitch(voice.substr(arrow + 1));
      recipe_.notes.push_back(note);
    }
  }

  /// Reads a note name such as C5, F#4 or Bb3, or a number of hertz.
  double Pitch(std::string_view name) const {
    // The position of a letter is its distance from C in semitones, with spaces for the black
    // keys: C is 0, A is 9.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr double kConcertA = 440, kConcertAKey = 57;
    const size_t letter = name.size() < 2 ? kOctave.npos : kOctave.find(name[0]);
    if (letter == kOctave.npos) return Number(name, 20, 16000);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = Number(name.substr(accidental == 0 ? 1 : 2), 0, 8);
    // A4 is 12 * 4 + 9 = 57, hence 440 Hz; Bb3 is 36 + 11 - 1 = 46, eleven semitones lower, about
    // 233 Hz.
    return kConcertA * std::exp2((12 * octave + static_cast<int>(letter) + accidental - kConcertAKey) / 12);
  }

  double Number(std::string_view text, double low, double high) const {
    const double value = ParseNumber(text, where_);
    if (value < low || value > high) throw Error(where_, fmt::format("{} is not within {} to {}", text, low, high));
    return value;
  }

  Recipe recipe_;
  double beat_ = 1;
  std::string where_;
};

}  // namespace

Recipe ParseRecipe(const std::string& text, const std::string& file) { return Parser().Parse(text, file); }

}  // namespace bake
