#pragma once

#include <vector>

#include "puzzle/sdkbridge/SDKMgr.h"

namespace HXGame {

class NewFunctionView;
class RedDot;

/// The icons beside the board, one for each reward feature that the gate allows. The mini-games join them one level
/// after another.
class SDKView : public engine::Component {
 public:
  /// Shows the bar, once both flags are set.
  void InitView();
  /// Lines the movable icons up on the markers.
  void ResetIconPos();
  /// Unveils the first mini-game that is due at this level, if any.
  void ShowNew(int lv);
  [[nodiscard]] bool IsUnveiling() const;

  /// Where the bubble box goes, as a screen point, and the floating box's way, as offsets from the UI camera: beside
  /// the tiles, so that no tap meant for one of them lands on either.
  [[nodiscard]] engine::Vec2 BubblePoint() const;
  [[nodiscard]] std::vector<engine::Vec2> FloatPath() const;

  void Bind(engine::Fields& fields) override;

  bool SDKInitSuc = false;
  bool LoadingViewEnd = false;

 private:
  void OnCreate() override;
  void Update() override;
  void ConnectIcons();
  void OnSignInView(eSDKViewDelegateType type, const SDKViewDelegate& target);
  /// Shows the icon on the next free marker, or hides it; the new-user task of that name follows it.
  void Place(engine::Node& icon, bool shown, const char* noviceTask = nullptr);

  engine::Ref<engine::Node> m_Shop, m_7Days, m_Slots, m_Card, m_Wheel, m_Invite, m_Prize, m_Raffle, m_Novice,
      m_ThreeDayGift;
  engine::Ref<RedDot> m_RedDot;
  engine::Ref<NewFunctionView> m_NewFunctionView;
  std::vector<engine::Ref<engine::Node>> m_Pos;
  engine::Ref<engine::Node> m_BubbleSpot, m_FloatPath;

  /// The first marker that the raffle leaves free, and the next one that is.
  std::size_t m_iconIndexFirst = 0, m_IconIndex = 0;
};

}  // namespace HXGame
