#pragma once

#include <string>
#include <string_view>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Net {

/// The payload codec: AES-128-CBC as Base64 text, with a key and an IV that follow from the server's address.
/// An empty text stays empty in both directions.
class EncryUtil {
 public:
  enum class EntryType { AES, Base64 };

  /// Throws when the cipher fails.
  [[nodiscard]] static std::string EntryData(std::string_view content, EntryType entryType = EntryType::AES);
  /// What cannot be decrypted is logged and comes back as it is.
  [[nodiscard]] static std::string DecrypData(std::string_view content, EntryType entryType = EntryType::AES);
  /// The same with the key and the IV given, for a thread that may not ask the runtime for them; `logs` says whether a
  /// failure is logged.
  [[nodiscard]] static std::string DecrypData(std::string_view content, std::string_view key, std::string_view offset,
                                              bool logs);
  [[nodiscard]] static bool IsBase64String(std::string_view s);

  /// `key` and `offset` are 16 bytes each. These throw on any failure.
  [[nodiscard]] static std::string AesEncrypt(std::string_view str, std::string_view key, std::string_view offset);
  [[nodiscard]] static std::string AesDecrypt(std::string_view str, std::string_view key, std::string_view offset);

  /// The registrable domain as the server works it out; empty for an address without a listed suffix.
  [[nodiscard]] static std::string GetTopDomainName(std::string_view domain);
  /// The key and the IV, fixed by the address that is configured at their first use.
  [[nodiscard]] static const std::string& PPPP();
  [[nodiscard]] static const std::string& VVVV();
  static void InitPV();
};

}  // namespace Quobin::SDK::Net
