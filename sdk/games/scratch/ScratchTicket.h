#pragma once

#include "sdk/core/Core.h"
#include "sdk/games/scratch/EraseProgress.h"

namespace Quobin::SDK {

/// A card's theme. The names are those of its pictures.
ENGINE_ENUM(ScratchCover, Building, Chest, Decoration, Gem, Pool, Step, Stone, Tool, Tree, Wood)

/// One of the window's two cards: nine icons under a cover, and a line that names the prize.
struct ScratchTicket {
  static constexpr int kThemes = 10;

  ScratchTicket() = default;
  explicit ScratchTicket(engine::Node& card);

  /// Dresses the card in a theme and lays out new icons. The mask must have its materials.
  void Deal(ScratchCover theme) const;
  /// A prop is the one remembered for `gameCode`.
  void ShowReward(const Balances& reward, const std::string& gameCode) const;
  void SetMaskEnabled(bool enabled) const;
  /// Of the waiting card only the rim can be seen, so the rest need not be drawn.
  void SetFaceShown(bool shown) const;

  engine::Ref<engine::Node> root;
  engine::Ref<engine::Image> coverIcon;
  engine::Ref<ScratchCard> Card;
  engine::Ref<EraseProgress> Progress;

 private:
  void SetRewardsIcon(std::string_view theme) const;
};

}  // namespace Quobin::SDK
