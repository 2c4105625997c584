#include "sdk/framework/net/Redact.h"

#include <re2/re2.h>

#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::Net {

using namespace engine;

namespace {

std::string SecretMember(std::string_view colon, std::string_view value) {
  return fmt::format("(?s)((?:access_token|accesstoken|shoukuanzhanghao){})(?:{})", colon, value);
}

/// These work on the text and not on parsed JSON, since what is logged may be cut short or garbled.
struct Patterns {
  RE2 member{SecretMember(R"("\s*:\s*)", R"("(?:[^"\\]|\\.)*"?|[^,}\s]*)"), RE2::Latin1};
  /// The same in JSON that is quoted inside other JSON.
  RE2 quotedMember{SecretMember(R"(\\+"\s*:\s*)", R"(\\+"[^"]*"?|[^,}\s]*)"), RE2::Latin1};
  /// Whoever knows the server's address can read most of a damaged cipher text.
  RE2 cipherText{"[A-Za-z0-9+/]{60,}=*", RE2::Latin1};
};

}  // namespace

std::string Redact(std::string_view text) {
  std::string safe(text);
  const auto& patterns = Single<Patterns>();
  RE2::GlobalReplace(&safe, patterns.member, R"(\1"")");
  RE2::GlobalReplace(&safe, patterns.quotedMember, R"(\1\\"\\")");
  RE2::GlobalReplace(&safe, patterns.cipherText, "***");

  // An error page may echo the request's headers.
  const auto& settings = SDKConfigSetting::Instance();
  const std::string credentials = GameUtils::Base64Encode(settings.appKey + ":" + settings.appSecret);
  for (const std::string& secret : {HttpProcess::token(), credentials, settings.appSecret}) {
    safe = GameUtils::ReplaceAll(safe, secret, "***");
  }
  return safe;
}

}  // namespace Quobin::SDK::Net
