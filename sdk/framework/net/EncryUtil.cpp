/*
 * Turns payloads into Base64 text of AES-128-CBC data and back, under a key and IV derived from
 * the configured server address. PPPP and VVVV fetch these through BuiltKey, which runs InitPV on
 * first use, so the settings should hold their final serverUrl by then. A failed encryption
 * throws, whereas a failed DecrypData returns its input.
 */
#include "sdk/framework/net/EncryUtil.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/net/Redact.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK::Net {

using namespace engine;

namespace {

using GameUtils::ReplaceAll;

constexpr std::size_t kBlockBytes = 16;
/// In the order in which the server tries them, ".asiz" included.
constexpr std::string_view kSuffixes[] = {".com.cn", ".gov.cn", ".cn",   ".com", ".net",  ".org",
                                          ".so",     ".co",     ".mobi", ".tel", ".biz",  ".info",
                                          ".name",   ".me",     ".cc",   ".tv",  ".asiz", ".hk"};

struct PayloadKey {
  std::string aescode, aesoffset;
};

const PayloadKey& BuiltKey() {
  // An empty aescode marks the pair as not built yet. Once it is filled, a changed serverUrl has
  // no effect until InitPV runs again.
  if (Single<PayloadKey>().aescode.empty()) EncryUtil::InitPV();
  return Single<PayloadKey>();
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

bool IsBase64Digit(unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; }

std::string Base64Decode(std::string_view text) {
  // Some encoders break their lines.
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  // Counts the '=' signs at the end: "QQ==" has its last digit at index 1, so the padding is 4 - 2
  // = 2.
  const std::size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
  if (!EncryUtil::IsBase64String(digits) || padding > 2) throw std::runtime_error("not Base64");
  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Buffer(bytes), Bytes(digits), static_cast<int>(digits.size()));
  // EVP_DecodeBlock writes three bytes for every four characters and turns padding into zero
  // bytes, which must be cut off here. "QQ==" decodes to 3 bytes, of which 1 stays.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Cipher(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  if (key.size() != kBlockBytes || iv.size() != kBlockBytes) throw std::runtime_error("key and IV must be 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes on encryption, so one extra block is enough room. An input of 20
  // bytes gets a buffer of 36 and fills 32 of it.
  std::string output(input.size() + kBlockBytes, '\0');
  int head = 0, tail = 0;
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), Buffer(output), &head, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(output) + head, &tail)) {
    throw std::runtime_error("bad length or padding");
  }
  output.resize(static_cast<std::size_t>(head + tail));
  return output;
}

}  // namespace

std::string EncryUtil::EntryData(std::string_view content, EntryType entryType) {
  // Other types give empty text here, while DecrypData returns their content unchanged.
  if (entryType != EntryType::AES) return {};
  try {
    return AesEncrypt(content, PPPP(), VVVV());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("加密失败：{}", error.what()));
  }
}

std::string EncryUtil::DecrypData(std::string_view content, EntryType entryType) {
  if (entryType != EntryType::AES) return std::string(content);
  return DecrypData(content, PPPP(), VVVV(), WMDebug::EnableLog());
}

std::string EncryUtil::DecrypData(std::string_view content, std::string_view key, std::string_view offset, bool logs) {
  try {
    return AesDecrypt(content, key, offset);
  } catch (const std::runtime_error& error) {
    // Its length and not its text, which may carry what the logs must not show and cannot be redacted off the main
    // thread.
    if (logs) Log::Error("解密失败：conent: {} bytes error:{}", content.size(), error.what());
  }
  // Content that is not Base64, or fails the length or padding check, comes back as it was; with
  // logs off nothing reports it.
  return std::string(content);
}

bool EncryUtil::IsBase64String(std::string_view s) {
  const std::string_view text = GameUtils::Trim(s);
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  // Looser than Base64Decode: up to three '=' pass here, as in "A===", but the decoder takes two
  // at most.
  return !s.empty() && text.size() % 4 == 0 && text.size() - digits.size() <= 3 &&
         std::ranges::all_of(digits, IsBase64Digit);
}

std::string EncryUtil::AesEncrypt(std::string_view str, std::string_view key, std::string_view offset) {
  // Empty text stays empty in both directions and never reaches the key check in Cipher.
  return str.empty() ? std::string() : GameUtils::Base64Encode(Cipher(str, key, offset, true));
}

std::string EncryUtil::AesDecrypt(std::string_view str, std::string_view key, std::string_view offset) {
  return str.empty() ? std::string() : Cipher(Base64Decode(str), key, offset, false);
}

// The server derives the same key, so removing every occurrence where one was meant has to stay.
std::string EncryUtil::GetTopDomainName(std::string_view domain) {
  std::string host(GameUtils::Trim(domain));
  std::ranges::transform(host, host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const std::string_view prefix : {"http://", "https://", "www."}) {
    if (host.starts_with(prefix)) host = ReplaceAll(host, prefix, "");
  }
  if (const auto slash = host.find('/'); slash != host.npos && slash > 0) host.resize(slash);

  // The first match wins, so ".com.cn" must precede ".cn". "shop.example.com.cn" is cut to
  // "shop.example", then to "example", and gives "example.com.cn"; with ".cn" tried first it would
  // give "com.cn".
  for (const std::string_view suffix : kSuffixes) {
    if (!host.ends_with(suffix)) continue;
    std::string name = ReplaceAll(host, suffix, "");
    if (const auto dot = name.rfind('.'); dot != name.npos && dot > 0) {
      name = ReplaceAll(name, name.substr(0, dot + 1), "");
    }
    return name.append(suffix);
  }
  // A host without a listed ending, such as an IP address or a name followed by a port, gives
  // empty text.
  return {};
}

const std::string& EncryUtil::PPPP() { return BuiltKey().aescode; }
const std::string& EncryUtil::VVVV() { return BuiltKey().aesoffset; }

void EncryUtil::InitPV() {
  // The digest is used as characters, not decoded to bytes: the first 16 become the key and the
  // rest the IV. Cipher rejects either one at any other length, so the digest has to be 32
  // characters long.
  const std::string digest = GameUtils::MD5String(GetTopDomainName(SDKConfigSetting::Instance().serverUrl));
  Single<PayloadKey>() = {digest.substr(0, kBlockBytes), digest.substr(kBlockBytes)};
}

}  // namespace Quobin::SDK::Net
