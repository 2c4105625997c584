/*
 * Adds up the time a test ad has been watched, redraws its card until the count is full, and
 * passes on presses of its two buttons.
 */
#include "platform/standin/TestAd.h"

#include <cmath>

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

void TestAd::Bind(engine::Fields& fields) {
  ENGINE_BIND(fields, m_Close, m_Action, m_Kind, m_Count, m_Hint, m_Progress, m_Done);
}

void TestAd::OnCreate() {
  m_Close->onClick.Add(WhileAlive([this] { m_closePressed = true; }));
  m_Action->onClick.Add(WhileAlive([this] {
    m_Action->GetNode().At<engine::Text>("Label").SetText("Clicked!");
    onClick();
  }));
}

void TestAd::Begin(bool rewarded) {
  m_rewarded = rewarded;
  m_Kind->SetText(rewarded ? "Rewarded video" : "Interstitial");
  ShowCount();
}

void TestAd::Update() {
  // The frame that fills the count has already drawn the finished card, so nothing is left to
  // redraw.
  if (WatchedToEnd()) return;
  m_watched += engine::Clock::Inst().RealDeltaTime();
  ShowCount();
}

void TestAd::ShowCount() {
  const bool done = WatchedToEnd();
  m_Progress->SetFill(m_watched / kSeconds);
  // Rounded up, so that 0.2 s watched still reads 3 and the last second reads 1, not 0.
  m_Count->SetText(done ? "" : fmt::format("{}", std::ceil(kSeconds - m_watched)));
  m_Done->SetActive(done);
  if (m_rewarded) {
    m_Hint->SetText(done ? "Reward earned! Close to collect it." : "Watch to the end for your reward");
  } else {
    m_Hint->SetText(done ? "Close to go back to the game" : "A short break");
  }
}

}  // namespace platform
