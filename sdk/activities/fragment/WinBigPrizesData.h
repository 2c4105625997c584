#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/facade/IView.h"

// What the activity's views are handed to show. `img_drs` is always the address of a picture.
namespace Quobin::SDK {

struct AdInfoData : IData {
  [[nodiscard]] bool HasPlaysLeft() const { return adCurrent < adLimit; }

  int adInterval = 0, adCurrent = 0, adLimit = 0;
};

struct RewardItemData : IData {
  std::string img_drs, name, type, id;
};
using BubbleItemData = RewardItemData;
using LuckySpinItemData = RewardItemData;

struct BubbleData : IData {
  std::string name;
  std::vector<BubbleItemData> bubbleItemDatas;
};

struct LuckySpinData : IData {
  std::string name;
  std::vector<LuckySpinItemData> luckySpinItemDatas;
};

struct MyPrizeItemData : IData {
  std::string img_drs, name;
  int maxcount = 0, currentcount = 0;
};

struct MyPrizeData : IData {
  std::vector<MyPrizeItemData> myPrizeItemDatas;
  std::string name;
};

struct DetailItemData : IData {
  std::string title, icon;
  int target = 0, taked = 0;
};

struct DetailData : IData {
  std::string startDate, endDate, email, name;
  std::vector<DetailItemData> detailItemDatas;
};

/// The whole page. A section that the server left out is absent.
struct WinBigPrizesData : IData {
  int status = 0;
  AdInfoData adInfoSpinData, adInfoBubbleData;
  std::optional<LuckySpinData> luckySpinData;
  std::optional<BubbleData> bubbleData;
  std::optional<MyPrizeData> myPrizeData;
  DetailData detailData;
};

/// The outcome of a spin: the index of the won cell, and the amount.
struct WinData : IData {
  int id = 0;
  float award = 0;
};

/// What a cell offers, and then the award that its pop-up shows.
struct AccountData : IData {
  /// The cell's id, and the prop's.
  std::string id, proid;
  engine::SpritePtr img;
  std::string img_drs, type;
  float count = 0;
};

}  // namespace Quobin::SDK
