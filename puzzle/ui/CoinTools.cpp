/*
 * Animates a reward on its way to its counter. ChangeType turns the type into a kind, and the kind
 * picks the sprite and the target from m_Flights. Coins and cash go out as a timed stream that
 * ends with a rising amount; a prop makes one flight and shows no amount. Pictures and amounts are
 * nodes made for one use, which their tweens destroy on completion.
 */
#include "puzzle/ui/CoinTools.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/Amounts.h"
#include "puzzle/ui/Props.h"

namespace HXGame {

using namespace engine;

namespace {

constexpr float kFlightSeconds = 1, kRiseSeconds = 1, kRise = 50, kPictureSize = 68;
// The wait comes before each picture, so with ten of them the first leaves at 0.1 s and the last
// at about 1 s.
constexpr double kStreamGapSeconds = .1;
/// By `PropEnum`.
constexpr std::array kKindNames{"Coin", "Cash", "JumpOver", "Refresh", "Boom", "Prompt"};

PropEnum KindOf(int type) {
  switch (type) {
    case kCoinAward: return PropEnum::Coin;
    case kCashAward: return PropEnum::Cash;
    case kJumpOverProp: return PropEnum::JumpOver;
    case kBoomProp: return PropEnum::Boom;
    case kPromptProp: return PropEnum::Prompt;
    // Takes the refresh prop and any type that is not listed above.
    default: return PropEnum::Refresh;
  }
}

}  // namespace

void TextTools::Bind(Fields& fields) { ENGINE_BIND(fields, m_Text); }

void TextTools::SetText(float num) { m_Text->SetText("+" + CashText(num)); }

void TextTools::Move() {
  Node& node = GetNode();
  Tween::LocalMoveY(node, node.LocalPosition().y + kRise, kRiseSeconds);
  Tween::Fade(node.Require<CanvasGroup>(), 0, kRiseSeconds).OnComplete([&node] { node.Destroy(); });
}

void CoinTools::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_TextItem, m_index);
  // Field names are built from kKindNames, so index 1 binds m_CashItem and m_CashTarget. The names
  // have to keep the order of PropEnum.
  for (std::size_t kind = 0; kind < m_Flights.size(); ++kind) {
    fields(fmt::format("m_{}Item", kKindNames[kind]), m_Flights[kind].item);
    fields(fmt::format("m_{}Target", kKindNames[kind]), m_Flights[kind].target);
  }
}

void CoinTools::ChangeType(float num, int type, Node& target) {
  m_StartTarget = target;
  m_PropEnum = KindOf(type);
  const Flight& flight = m_Flights[static_cast<std::size_t>(m_PropEnum)];
  if (m_PropEnum == PropEnum::Coin || m_PropEnum == PropEnum::Cash) {
    // The position is read once here, so the stream needs nothing more from the target node while
    // it runs.
    StartRoutine(Stream(flight, target.Position(), num));
  } else {
    Fly(flight, target.Position());
  }
}

Routine CoinTools::Stream(Flight flight, Vec2 start, float num) {
  for (int i = 0; i < m_index; ++i) {
    co_await Seconds(kStreamGapSeconds);
    Fly(flight, start);
  }
  // The amount appears as the last picture leaves, not as it lands: at about 1 s of the 2 s that
  // ten pictures take.
  Node* amount = Resources::Instantiate(m_TextItem, &GetNode());
  if (!amount) co_return;
  amount->SetPosition(flight.target->Position());
  auto& text = amount->Require<TextTools>();
  text.SetText(num);
  text.Move();
}

void CoinTools::Fly(const Flight& flight, Vec2 start) {
  Node& picture = GetNode().CreateChild("Picture");
  picture.Add<Image>().SetSprite(flight.item);
  picture.SetSize(Vec2(kPictureSize));
  picture.SetPosition(start);
  Tween::Move(picture, flight.target->Position(), kFlightSeconds).OnComplete([&picture] { picture.Destroy(); });
}

}  // namespace HXGame
