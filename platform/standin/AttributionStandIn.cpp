/*
 * Answers attribution calls from its public fields, which can be set beforehand to choose success,
 * failure or silence. Answers come through timers and go to the listener given to `Init`, while
 * events and links are recorded at once.
 */
#include "platform/standin/AttributionStandIn.h"

#include "platform/standin/Desktop.h"

namespace platform {

void AttributionStandIn::Init(const std::string&, const std::string&, AttributionListener& listener) {
  m_listener = listener;
}

void AttributionStandIn::Start() {
  engine::AfterRealTime(conversionSeconds, WhileAlive(&AttributionStandIn::AnswerConversion));
}

void AttributionStandIn::AnswerConversion() {
  // The fields are read when the answer is due, not in `Start`, so they can still be changed
  // during the wait.
  if (!m_listener) return;
  if (!conversionError.empty()) {
    m_listener->onConversionDataFail(conversionError);
  } else if (!conversionData.empty()) {
    m_listener->onConversionDataSuccess(conversionData);
  }
}

void AttributionStandIn::SendEvent(const std::string& name, const std::optional<engine::StringMap>& values) {
  events.Add({name, values});
}

void AttributionStandIn::GenerateInviteLink(const std::string& request, const std::string& linkId,
                                            const engine::StringMap& parameters) {
  std::string link = "https://invite.example/" + EscapeForLink(linkId);
  char separator = '?';
  for (const auto& [key, value] : parameters) {
    // The first pair gets "?" and later ones "&": id "a b" with x=1 and y=2 ends in
    // "a%20b?x=1&y=2".
    link += fmt::format("{}{}={}", std::exchange(separator, '&'), EscapeForLink(key), EscapeForLink(value));
  }
  links.Add(link);
  // `linkError` is copied now, so the outcome is settled at the time of the request.
  Later(WhileAlive([this, request, link, error = linkError] {
    if (!m_listener) return;
    error.empty() ? m_listener->onInviteLinkGenerated(request, link)
                  : m_listener->onInviteLinkGeneratedFailure(request, error);
  }));
}

}  // namespace platform
