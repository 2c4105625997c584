/*
 * Dresses one card: its theme, its nine icons and the line with the prize. A ticket holds only
 * references to nodes and components under the card's root, so its copies all act on the same
 * card. The icons show three winners in every deal; the prize itself comes separately, through
 * ShowReward.
 */
#include "sdk/games/scratch/ScratchTicket.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/games/scratch/ScratchEffect.h"
#include "sdk/games/scratch/ScratchRandom.h"
#include "sdk/games/shared/RewardDisplay.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr int kIcons = 9, kWinners = 3;
constexpr float kSpentAlpha = .7f;

struct Look {
  const char* title;
  unsigned tint;
};

/// In the order of `ScratchCover`.
constexpr std::array<Look, ScratchTicket::kThemes> kLooks{{
    {"Castle Quest", 0x5cc0ff},
    {"Royal Treasure", 0xffbe3d},
    {"Party Time", 0xff94c2},
    {"Gem Rush", 0xcf9dff},
    {"Lucky Lagoon", 0x40dcc6},
    {"Happy Steps", 0xff7468},
    {"Rock and Roll", 0xaebde0},
    {"Golden Workshop", 0xffdc52},
    {"Green Grove", 0x80dc4c},
    {"Woodland Luck", 0xeaaa64},
}};

}  // namespace

ScratchTicket::ScratchTicket(Node& card)
    : root(&card),
      coverIcon(&card.At<Image>("cover")),
      Card(&card.At<ScratchCard>("cover")),
      Progress(&card.At<EraseProgress>("cover")) {}

void ScratchTicket::Deal(ScratchCover theme) const {
  // Gem has the value 3 and so gets "Gem Rush"; at() throws for a theme beyond the table.
  const Look& look = kLooks.at(static_cast<std::size_t>(theme));
  root->Require<Image>().SetColor(Color::Rgb(look.tint));
  root->At<Text>("title").SetText(look.title);
  coverIcon->SetSprite(Resources::LoadSprite(fmt::format("ScratchGameView/Texture/Cover/{}", EnumName(theme))));
  Card->ScratchSurface->SetTexture("_MainTex", coverIcon->GetSprite());
  SetRewardsIcon(EnumName(theme));
}

void ScratchTicket::SetRewardsIcon(std::string_view theme) const {
  QBDebug::Log("ScratchGameView->SetRewardsIcon", ColorType::Scratch);
  const MaterialPtr imgGrayMaterial = Resources::LoadMaterial("ScratchGameView/Materials/ImageGray");
  // The first three places dealt win with picture 1. The six others draw from a bag of 2, 3 and 4,
  // which is emptied twice, so each of these turns up exactly twice and three alike are always the
  // winners.
  ScratchRandom places(0, kIcons), numbers(2, 5);
  for (int dealt = 0; dealt < kIcons; ++dealt) {
    const bool wins = dealt < kWinners;
    Image& icon = root->At<Image>(fmt::format("item_{}/icon", places.GetIndex()));
    const int number = wins ? 1 : numbers.GetIndex();
    icon.SetSprite(Resources::LoadSprite(fmt::format("ScratchGameView/Texture/{0}/{0}0{1}", theme, number)));
    icon.SetAlpha(wins ? 1 : kSpentAlpha);
    icon.material = wins ? nullptr : imgGrayMaterial;

    auto& bounce = icon.GetNode().GetOrAdd<ScratchEffect>();
    // This place may have won in the last deal: its bounce is undone before the icon is left still
    // or starts anew.
    bounce.Stop();
    bounce.SetEnabled(wins);
    if (wins) bounce.Play();
  }
}

void ScratchTicket::ShowReward(const Balances& reward, const std::string& gameCode) const {
  const Node& mdTips = root->At("middleDownTip");
  mdTips.At<Text>("rewardcontent").SetText(reward.Exists() ? RewardDisplay::Amount(reward) : "?");
  RewardDisplay::SetIcon(mdTips.At("cashicon").GetOrAdd<QBCurrencyIconConfig>(), reward, gameCode);
}

void ScratchTicket::SetFaceShown(bool shown) const {
  // The root keeps its own image, which is the rim that stays in view.
  for (Node* part : root->Children()) part->SetActive(shown);
}

void ScratchTicket::SetMaskEnabled(bool enabled) const {
  Card->SetEnabled(enabled);
  Progress->SetEnabled(enabled);
}

}  // namespace Quobin::SDK
