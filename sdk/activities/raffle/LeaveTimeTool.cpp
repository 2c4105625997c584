/*
 * Shows a number of seconds as hours, minutes and seconds, with one digit sprite for each place.
 */
#include "sdk/activities/raffle/LeaveTimeTool.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// At 100 hours the tens would be 10, and ShowPair would pick sprite 0, the colon.
constexpr int kLongest = 100 * 3600 - 1;
constexpr int kPlaceOfZero = 10;

}  // namespace

void LeaveTimeTool::Bind(Fields& fields) {
  ENGINE_BIND(fields, mHour_0, mHour_1, mMinute_0, mMinute_1, mSecond_0, mSecond_1);
  mNumSps = Resources::LoadSprites("QBRaffleView/Texture/num");
}

void LeaveTimeTool::UpdateTime(int totalSecond, bool /*roll*/) {
  const int seconds = std::clamp(totalSecond, 0, kLongest);
  ShowPair(*mHour_0, *mHour_1, seconds / 3600);
  ShowPair(*mMinute_0, *mMinute_1, seconds / 60 % 60);
  ShowPair(*mSecond_0, *mSecond_1, seconds % 60);
}

void LeaveTimeTool::ShowPair(Image& tens, Image& units, int value) const {
  // The sprites run downwards, so a 7 is at 10 - 7 = 3.
  tens.SetSprite(mNumSps.at(kPlaceOfZero - value / 10));
  units.SetSprite(mNumSps.at(kPlaceOfZero - value % 10));
}

}  // namespace Quobin::SDK
