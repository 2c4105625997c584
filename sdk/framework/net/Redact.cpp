#include "sdk/framework/net/Redact.h"

#include <re2/re2.h>

#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::Net {
namespace {

/// Works on the text and not on parsed JSON, since what is logged may be cut short or garbled.
struct SecretMembers {
  SecretMembers()
      : plain(Pattern(R"("\s*:\s*))", R"("(?:[^"\\]|\\.)*"?|[^,}\s]*)"), RE2::Latin1),
        quoted(Pattern(R"(\\+"\s*:\s*))", R"(\\+"[^"]*"?|[^,}\s]*)"), RE2::Latin1) {}

  static std::string Pattern(std::string_view colon, std::string_view value) {
    return fmt::format("(?s)((?:access_token|accesstoken|shoukuanzhanghao){}(?:{})", colon, value);
  }

  /// A member of the JSON itself, and one of JSON that is quoted inside it.
  RE2 plain, quoted;
};

}  // namespace

std::string Redact(std::string_view text) {
  std::string safe(text);
  const auto& members = Single<SecretMembers>();
  RE2::GlobalReplace(&safe, members.plain, R"(\1"")");
  RE2::GlobalReplace(&safe, members.quoted, R"(\1\\"\\")");

  // An error page may echo the request's headers.
  const auto& settings = SDKConfigSetting::Instance();
  const std::string credentials = GameUtils::Base64Encode(settings.appKey + ":" + settings.appSecret);
  for (const std::string& secret : {HttpProcess::token(), credentials, settings.appSecret}) {
    safe = GameUtils::ReplaceAll(safe, secret, "***");
  }
  return safe;
}

}  // namespace Quobin::SDK::Net
