/*
 * Fills the rules text once, in Init, and connects the close button to the Close that lets level
 * time run again.
 */
#include "puzzle/ui/DetailsView.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/AppSettings.h"
#include "sdk/framework/Quobin.h"
#include "sdk/framework/config/SDKConfigSetting.h"

namespace HXGame {

using namespace engine;

void DetailsView::Bind(Fields& fields) { ENGINE_BIND(fields, m_CloseBtn, m_Text, detail); }

void DetailsView::Init() {
  m_CloseBtn->onClick.Add(WhileAlive(&DetailsView::Close));
  // The template is known only at run time, so fmt checks its placeholders here and throws on an
  // unknown name.
  m_Text->SetText(fmt::format(fmt::runtime(detail), fmt::arg("app", Application::Inst().productName),
                              fmt::arg("start", AppSettings::Instance().activityStartDate),
                              fmt::arg("mail", Quobin::SDK::SDKConfigSetting::Instance().customerMail)));
}

}  // namespace HXGame
