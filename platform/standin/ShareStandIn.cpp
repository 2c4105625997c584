/*
 * Shows a share sheet and turns the button pressed into a result. `Share` keeps the callback in
 * `m_done`, and `Finish` closes the sheet and hands the callback over to a later frame.
 */
#include "platform/standin/ShareStandIn.h"

#include <SDL_clipboard.h>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/standin/Desktop.h"

namespace platform {

using namespace engine;

void ShareStandIn::Share(ShareContent content, Done done) {
  // A new request while a sheet is open ends the old one as not shared; otherwise its callback
  // would be overwritten and never answered.
  if (m_sheet) Finish(ShareResult::NotShared);
  m_done = std::move(done);
  m_sheet = ShowOverApp("Phone/ShareSheet");
  m_sheet->At<Text>("Sheet/Preview/Subject").SetText(content.subject);
  m_sheet->At<Text>("Sheet/Preview/Text").SetText(content.text);

  for (const char* way : {"Dim", "Sheet/Cancel"}) {
    m_sheet->At<Button>(way).onClick.Add(WhileAlive([this] { Finish(ShareResult::NotShared); }));
  }
  m_sheet->At<Button>("Sheet/Share").onClick.Add(WhileAlive([this, text = content.text] {
    const bool copied = !Application::Inst().interactive || SDL_SetClipboardText(text.c_str()) == 0;
    Finish(copied ? ShareResult::Shared : ShareResult::Unknown);
  }));
  shares.Add(std::move(content));
}

void ShareStandIn::Finish(ShareResult result) {
  m_sheet->Destroy();
  // The exchange empties `m_done`, so the pending answer owns its callback and a new `Share` can
  // store another before it runs.
  Later([done = std::exchange(m_done, {}), result] { done(result, result == ShareResult::Shared ? kTarget : ""); });
}

}  // namespace platform
