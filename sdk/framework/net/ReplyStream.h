#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Http.h"
#include "sdk/framework/Quobin.h"

struct evp_cipher_ctx_st;

namespace Quobin::SDK::Net {

/// An encrypted reply read as it arrives, for one whose list may be far longer than the SDK reads whole. Its pieces are
/// decrypted and scanned on the worker's thread, in order, and each entry of the list `data.<list>` goes to `take`
/// there as soon as it is whole; what waits for the worker, the entry being read and the rest of the reply are each
/// bounded, so that memory follows what `take` keeps and not the reply's length.
class ReplyStream : public std::enable_shared_from_this<ReplyStream> {
 public:
  /// Gets an entry's JSON text, and says whether it wants more: the entries after a refusal are passed over.
  using Take = std::function<bool(std::string_view entry)>;

  /// The key and the IV are the payload cipher's, taken on the main thread.
  ReplyStream(std::string_view key, std::string_view iv, std::string list, Take take);
  ~ReplyStream();
  ReplyStream(const ReplyStream&) = delete;
  ReplyStream& operator=(const ReplyStream&) = delete;

  /// In the frame: hands a piece of the reply to the worker, or asks for it again later while the worker is behind.
  [[nodiscard]] engine::HttpPiece Offer(std::string_view piece);
  /// On the worker's thread, once every piece has been offered: the reply's JSON text with the list empty, or nothing
  /// when what came was not a whole reply.
  [[nodiscard]] std::optional<std::string> End();

  /// Reads a piece in the caller's thread, as the worker does with each piece offered.
  void Feed(std::string_view piece);

 private:
  void Decode(std::string_view digits);
  void Scan(std::string_view plain);
  void Fail(const char* why);
  [[nodiscard]] bool AtList() const;

  const std::string m_list;
  Take m_take;
  std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> m_cipher;
  /// Written by the worker, read by the frame.
  std::atomic<std::size_t> m_waiting = 0;
  std::atomic<bool> m_failed = false;

  std::string m_digits;
  bool m_padded = false;
  /// The open objects and arrays, and the key that each object is at; `m_keyNext` while a key is due.
  std::string m_open;
  std::vector<std::string> m_keys;
  bool m_keyNext = false, m_quoted = false, m_escaped = false, m_inKey = false;
  std::string m_key;
  /// The depth of the list while it is being read.
  std::size_t m_listDepth = 0;
  std::string m_entry;
  bool m_entryTooLong = false, m_wantsMore = true;
  std::string m_rest;
};

}  // namespace Quobin::SDK::Net
