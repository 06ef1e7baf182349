#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Seals texts under a key that belongs to one installation.
class Cipher {
public:
    /// Reads the key, or makes one when the file is missing or damaged. Throws `std::system_error`.
    explicit Cipher(const std::filesystem::path& keyFile);

    std::string Seal(std::string_view text) const;
    /// None when the bytes have been changed.
    std::optional<std::string> Unseal(std::string_view sealed) const;
    /// The bytes were sealed under this key, and not under a lost one or another installation's.
    bool Recognises(std::string_view sealed) const { return sealed.starts_with(fingerprint); }

private:
    std::string key, fingerprint;
};

}  // namespace engine
