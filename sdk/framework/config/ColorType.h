#pragma once

namespace Quobin::SDK {

/// The log's colour channels; also known as `QBDebugColorConfig::ColorType`.
// clang-format off
enum class ColorType {
  ViewDelegare, Ad, Statistics, SDKInit, BubbleBox, FloatBubble, AutoBubble, OfflineBox, PassBox, CardBox, PickOneBox,
  Multile, Achievements, Sigin, Scratch, Slot, Wheel, Raffle, ThreeDays, Novice, Fragment, Invite, Withdraw
};
// clang-format on

}  // namespace Quobin::SDK
