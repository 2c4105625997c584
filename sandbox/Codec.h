#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// AES-128-CBC as Base64 text, under the key that a client derives from a loopback address. Empty stays empty.
[[nodiscard]] std::string Encipher(std::string_view plain);

/// The reverse; nothing for a text that is not such a cipher text.
[[nodiscard]] std::optional<std::string> Decipher(std::string_view text);

[[nodiscard]] std::string Base64(std::string_view bytes);

/// Digests, in lower-case hexadecimal.
[[nodiscard]] std::string Md5(std::string_view bytes);
[[nodiscard]] std::string Sha256(std::string_view bytes);

/// An unguessable access token.
[[nodiscard]] std::string NewToken();

/// Compares without the time taken telling where two secrets differ.
[[nodiscard]] bool SameSecret(std::string_view a, std::string_view b);

}  // namespace sandbox
