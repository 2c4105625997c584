/*
 * Turns an encrypted Base64 reply into JSON text piece by piece, without needing it whole. Offer
 * queues a piece on the worker, where Feed gathers Base64 digits, Decode turns full groups into
 * bytes and decrypts them, and Scan walks the plain text, handing list entries to the taker and
 * keeping what surrounds them. End flushes the cipher and returns what was kept. Loose digits,
 * cipher and scan state carry over between pieces, so their order matters, and the first failure
 * is final.
 */
#include "sdk/framework/net/ReplyStream.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Worker.h"
#include "engine/storage/JsonValue.h"

namespace Quobin::SDK::Net {

using namespace engine;

namespace {

// Four Base64 digits spell three bytes. An AES-128 key and a CBC IV are as long as one cipher
// block, so the constructor checks both against it.
constexpr std::size_t kBlockBytes = 16, kGroupDigits = 4;
/// What may wait for the worker: the transfer pauses beyond it, so a fast network cannot outrun a slow reader.
constexpr std::size_t kMostWaitingBytes = 1 << 20;
/// An honest entry is a record of some hundred bytes, and what lies around the list a few balances: one far longer is
/// refused, since it would only cost memory.
constexpr std::size_t kMostEntryBytes = 64 << 10, kMostRestBytes = 1 << 20, kMostKeyBytes = 64;

bool IsBase64Digit(unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; }

}  // namespace

ReplyStream::ReplyStream(std::string_view key, std::string_view iv, std::string list, Take take)
    : m_list(std::move(list)), m_take(std::move(take)), m_cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
  const auto bytes = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
  // OpenSSL is given no lengths and reads 16 bytes from each pointer, so the sizes must be checked
  // first. A failure here does not throw: it shows when Offer refuses or End returns nothing.
  if (key.size() != kBlockBytes || iv.size() != kBlockBytes || !m_cipher ||
      !EVP_DecryptInit_ex(m_cipher.get(), EVP_aes_128_cbc(), nullptr, bytes(key), bytes(iv))) {
    Fail("the reply's cipher cannot be set up");
  }
}

ReplyStream::~ReplyStream() = default;

HttpPiece ReplyStream::Offer(std::string_view piece) {
  if (m_failed) return HttpPiece::Refused;
  // Tested before the piece is added, so the last one may overshoot the limit, and a piece larger
  // than the limit still gets through once less is waiting.
  if (m_waiting >= kMostWaitingBytes) return HttpPiece::Full;
  m_waiting += piece.size();
  // The job holds its own copy of the piece and a share of the stream, so both outlive the
  // caller's. The stream must therefore be owned by a shared_ptr.
  Worker::Inst().Run(
      [self = shared_from_this(), piece = std::string(piece)] {
        self->Feed(piece);
        self->m_waiting -= piece.size();
        return true;
      },
      {});
  return HttpPiece::Taken;
}

void ReplyStream::Feed(std::string_view piece) {
  if (m_failed) return;
  std::string digits = std::exchange(m_digits, {});
  digits.reserve(digits.size() + piece.size());
  for (const char ch : piece) {
    if (std::isspace(static_cast<unsigned char>(ch))) continue;
    if (m_padded || (!IsBase64Digit(ch) && ch != '=')) return Fail("the reply is not Base64");
    digits.push_back(ch);
  }
  // Ten digits give eight to decode now, and two wait in m_digits for the next piece.
  const std::size_t whole = digits.size() / kGroupDigits * kGroupDigits;
  m_digits = digits.substr(whole);
  digits.resize(whole);
  Decode(digits);
}

void ReplyStream::Decode(std::string_view digits) {
  if (digits.empty()) return;
  // Padding ends the text: only in the last group, and nothing after it.
  const std::size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
  // "QQ==" passes with a padding of 2. "QQ==QUJD" fails, as its "=" comes before the end, and so
  // does a padded group with loose digits behind it. Feed refuses digits that follow in a later
  // piece.
  if (digits.find('=') < digits.size() - padding || padding > 2 || (padding > 0 && !m_digits.empty())) {
    return Fail("the reply is not Base64");
  }
  m_padded = padding > 0;
  std::string bytes(digits.size() / kGroupDigits * 3, '\0');
  auto* buffer = reinterpret_cast<unsigned char*>(bytes.data());
  if (EVP_DecodeBlock(buffer, reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size())) <
      0) {
    return Fail("the reply is not Base64");
  }
  // The decoder writes three bytes for each group, with zeros for the padding: "QQ==" makes three,
  // of which one is real.
  bytes.resize(bytes.size() - padding);
  std::string plain(bytes.size() + kBlockBytes, '\0');
  int made = 0;
  if (!EVP_DecryptUpdate(m_cipher.get(), reinterpret_cast<unsigned char*>(plain.data()), &made, buffer,
                         static_cast<int>(bytes.size()))) {
    return Fail("the reply cannot be decrypted");
  }
  plain.resize(static_cast<std::size_t>(made));
  Scan(plain);
}

std::optional<std::string> ReplyStream::End() {
  if (!m_failed && !m_digits.empty()) Fail("the reply ends within a group of Base64 digits");
  if (m_failed) return std::nullopt;
  std::string plain(kBlockBytes, '\0');
  int made = 0;
  // The decryptor holds back the last block until now, because only the end shows which block
  // carries the cipher's padding. It fails if the bytes do not fill whole blocks.
  if (!EVP_DecryptFinal_ex(m_cipher.get(), reinterpret_cast<unsigned char*>(plain.data()), &made)) {
    Fail("the reply's last block cannot be decrypted");
    return std::nullopt;
  }
  plain.resize(static_cast<std::size_t>(made));
  Scan(plain);
  if (m_failed || !m_open.empty() || m_quoted || m_rest.empty()) return std::nullopt;
  return std::move(m_rest);
}

// Asked before the list's own bracket is pushed. Two open objects mean two keys, so the size test
// also guards the indexing.
bool ReplyStream::AtList() const { return m_open == "{{" && m_keys[0] == "data" && m_keys[1] == m_list; }

void ReplyStream::Scan(std::string_view plain) {
  for (const char ch : plain) {
    if (m_failed) return;
    // Taken before the character changes the depth: the list's "[" still counts as outside and is
    // kept below, while its "]" counts as inside and is kept by hand. The rest thus reads "[]".
    const bool inList = m_listDepth != 0;
    if (m_quoted) {
      if (m_escaped) {
        m_escaped = false;
      } else if (ch == '\\') {
        m_escaped = true;
      } else if (ch == '"') {
        m_quoted = false;
      }
      if (m_inKey && !m_quoted) {
        m_inKey = false;
        m_keys.back() = m_key;
      } else if (m_inKey && m_key.size() < kMostKeyBytes) {
        m_key.push_back(ch);
      }
    } else if (inList && m_open.size() == m_listDepth && (ch == ',' || ch == ']')) {
      // Between the list's entries: each one is read as it ends, and neither it nor its comma is kept.
      if (m_entryTooLong) Log::Warning("An entry of a long reply's list is too long, and is passed over");
      // An empty list ends in a blank entry, which is not handed on. After a refusal, entries are
      // no longer gathered either.
      if (m_wantsMore && !m_entryTooLong && m_entry.find_first_not_of(" \t\r\n") != std::string::npos) {
        m_wantsMore = m_take(m_entry);
      }
      m_entry.clear();
      m_entryTooLong = false;
      if (ch == ',') continue;
      m_listDepth = 0;
      m_open.pop_back();
      m_keys.pop_back();
      m_rest.push_back(ch);
    } else if (ch == '"') {
      m_quoted = true;
      m_inKey = !inList && m_keyNext;
      m_keyNext = false;
      m_key.clear();
    } else if (ch == '{' || ch == '[') {
      if (!inList && ch == '[' && AtList()) m_listDepth = m_open.size() + 1;
      m_open.push_back(ch);
      if (m_open.size() > JsonValue::kMaxDepth) return Fail("the reply nests too deeply");
      if (!inList) m_keys.emplace_back();
      m_keyNext = ch == '{';
    } else if (ch == '}' || ch == ']') {
      if (m_open.size() <= (inList ? m_listDepth : 0)) return Fail("the reply closes what it never opened");
      m_open.pop_back();
      if (!inList) m_keys.pop_back();
    } else if (ch == ',') {
      // After a comma, a string is a key only directly inside an object; in an array it is a
      // value.
      m_keyNext = !m_open.empty() && m_open.back() == '{';
    }

    if (!inList) {
      if (m_rest.size() == kMostRestBytes) return Fail("the reply is too long around its list");
      m_rest.push_back(ch);
    } else if (m_listDepth != 0 && m_wantsMore) {
      if (m_entry.size() == kMostEntryBytes) {
        m_entryTooLong = true;
      } else {
        m_entry.push_back(ch);
      }
    }
  }
}

void ReplyStream::Fail(const char* why) {
  if (!m_failed) Log::Warning("A long reply cannot be read: {}", why);
  m_failed = true;
}

}  // namespace Quobin::SDK::Net
