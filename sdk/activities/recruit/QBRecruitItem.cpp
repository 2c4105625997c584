#include "sdk/activities/recruit/QBRecruitItem.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/activities/recruit/QBRecruitController.h"
#include "sdk/activities/shared/Drift.h"
#include "sdk/framework/view/RemotePicture.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kPictureSeconds = 1, kToastSeconds = 3;
/// Whatever the server's picture, the icon can be tapped and keeps to the lane beside the tiles.
constexpr float kLeastSide = 72, kGreatestSide = 84;

}  // namespace

void QBRecruitItem::Bind(Fields& fields) { ENGINE_BIND(fields, mIcon); }

void QBRecruitItem::SetData(const RecruitData& data, const Boundary& bound) {
  mData = data;
  mIcon->onClick.Add(WhileAlive(&QBRecruitItem::OnClick));
  PlaceWithin(bound);
  LoadPictures();
}

void QBRecruitItem::PlaceWithin(const Boundary& bound) {
  const Camera& camera = Global::UIRoot().Require<Camera>();
  m_bounds = {camera.ScreenToWorld({bound.left, bound.bottom}),
              camera.ScreenToWorld(Screen::Size() - Vec2(bound.right, bound.top))};
  GetNode().SetPosition(m_bounds.At({Random::Inst().Value(), Random::Inst().Value()}));
}

void QBRecruitItem::LoadPictures() {
  for (bool first = true; const auto url : std::views::split(mData.icon, ',')) {
    const auto arrived = [this, leads = std::exchange(first, false)](const SpritePtr& picture) {
      if (!picture) return;
      spList.push_back(picture);
      if (leads) Appear(picture);
    };
    Assets::LoadFromWWW(std::string(url.begin(), url.end()), WhileAlive(arrived), ShownSize(mIcon->GetNode()));
  }
}

void QBRecruitItem::Appear(const SpritePtr& picture) {
  Node& icon = mIcon->GetNode();
  icon.Require<Image>().SetSprite(picture);
  icon.SetSize(
      {std::clamp(picture->size.x, kLeastSide, kGreatestSide), std::clamp(picture->size.y, kLeastSide, kGreatestSide)});
  Show();

  const float angle = Drift::RandomHeading();
  move = Drift::Velocity(angle);
  WMDebug::LogFormat("move speed:({}, {}) angle:{}", move.x, move.y, angle);
  ChangeIcon();
}

void QBRecruitItem::ChangeIcon() {
  DelayRun(kPictureSeconds, [this] {
    ChangeIcon();
    Image& image = mIcon->GetNode().Require<Image>();
    const auto shown = std::ranges::find(spList, image.GetSprite());
    if (shown != spList.end()) image.SetSprite(shown + 1 == spList.end() ? spList.front() : shown[1]);
  });
}

void QBRecruitItem::Update() {
  const Vec2 position = GetNode().Position() + move * Clock::Inst().DeltaTime();
  GetNode().SetPosition(position);
  move = Drift::Bounced(move, position, m_bounds);
}

void QBRecruitItem::OnClick() {
  QBRecruitController::Track(mData.game, "entrance_click");
  Hide();
  const auto failed = [this](const std::string& error) {
    if (!error.empty()) Global::GetController<GameToastController>()->ShowMidTip("Network error.", kToastSeconds);
    Show();
  };
  // A failed try brings the icon back, and the next one may still succeed.
  Global::GetController<QBRecruitController>()->OnIconClick(mData, WhileAlive([this] { Hide(); }), WhileAlive(failed));
}

}  // namespace Quobin::SDK
