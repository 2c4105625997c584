/*
 * Shows the rules with the app's name and mail address filled in, and opens a mail to that
 * address.
 */
#include "sdk/activities/raffle/RaffleRuleWidget.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "sdk/core/Core.h"
#include "sdk/core/device/PhoneInfoWrapper.h"

namespace Quobin::SDK {

using namespace engine;

void RaffleRuleWidget::Bind(Fields& fields) { ENGINE_BIND(fields, mContent, mMail, mCloseBtn, mContactBtn); }

void RaffleRuleWidget::OnCreate() {
  // Kept because Show overwrites the label; a second opening needs the placeholders again.
  tex = mContent->GetText();
  mCloseBtn->onClick.Add(WhileAlive(&RaffleRuleWidget::OnCloseBtn_Click));
  mContactBtn->onClick.Add(WhileAlive(&RaffleRuleWidget::OnContactBtn_Click));
}

void RaffleRuleWidget::Show(const std::string& app, const std::string& mail) {
  Show();
  mContent->SetText(fmt::format(fmt::runtime(tex), app, mail));
  mContent->GetNode().GetInParent<ScrollView>()->ScrollTo(Vec2(0));
  mMail->SetText(mail);
  AppsFlyerEventTracker::Track(eventGameTrack::Lucky_rulespage_show);
}

// Takes the address from the label, so it depends on Show having set it.
void RaffleRuleWidget::OnContactBtn_Click() { PhoneInfoWrapper::sendMail(mMail->GetText(), {}, {}); }

}  // namespace Quobin::SDK
