/*
 * Records each draft, then packs it into a mailto link and throws if the link cannot be opened.
 */
#include "platform/standin/MailStandIn.h"

#include <stdexcept>

#include "platform/LinkOpener.h"
#include "platform/standin/Desktop.h"

namespace platform {
namespace {

std::string Address(std::string_view address) {
  // Escaping would turn "@" into "%40", so the two sides are escaped apart. The last "@" divides
  // them, since a quoted local part may contain others.
  const std::size_t at = address.rfind('@');
  if (at == address.npos) return EscapeForLink(address);
  return EscapeForLink(address.substr(0, at)) + '@' + EscapeForLink(address.substr(at + 1));
}

}  // namespace

void MailStandIn::Compose(const Mail& mail) {
  mails.Add(mail);
  std::string link = fmt::format("mailto:{}?subject={}&body={}", Address(mail.to), EscapeForLink(mail.subject),
                                 EscapeForLink(mail.body));
  for (const std::string& copy : mail.cc) link += "&cc=" + Address(copy);
  if (!LinkOpener::Inst().Open(link)) throw std::runtime_error("no mail app");
}

}  // namespace platform
