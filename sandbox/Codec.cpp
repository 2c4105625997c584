#include "sandbox/Codec.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>

namespace sandbox {
namespace {

constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kTokenBytes = 24;

// Key and IV are the halves of the MD5 of the server's registrable domain. A numeric address has none, so they are the
// same on every port: what the client stored under them still opens when the sandbox comes back on another one.
constexpr std::string_view kLoopbackDomain = "";

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Size(std::string_view text) { return static_cast<int>(text.size()); }

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr)) {
    throw std::runtime_error("the digest is not available");
  }
  return Hex(std::span(digest).first(size));
}

std::optional<std::string> Aes(std::string_view input, bool encipher) {
  const std::string keyAndIv = Md5(kLoopbackDomain);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  std::string output(input.size() + kBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  const bool done = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(keyAndIv),
                                      Bytes(keyAndIv) + kBlockBytes, encipher) &&
                    EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), Size(input)) &&
                    EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail);
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Buffer(bytes), Bytes(text), Size(text)) != Size(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - text.ends_with("=") - text.ends_with("=="));
  return bytes;
}

}  // namespace

std::string Encipher(std::string_view plain) { return plain.empty() ? "" : Base64(Aes(plain, true).value()); }

std::optional<std::string> Decipher(std::string_view text) {
  const auto bytes = FromBase64(text);
  return bytes ? Aes(*bytes, false) : std::nullopt;
}

std::string Base64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Size(bytes)));
  return text;
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string NewToken() {
  std::array<unsigned char, kTokenBytes> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no secure random source");
  return Hex(bytes);
}

bool SameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace sandbox
