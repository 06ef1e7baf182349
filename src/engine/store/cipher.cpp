/*
 * Encrypts texts with libsodium's secretbox under a key kept in a file, and tags each result with
 * a fingerprint of that key. The constructor loads or makes the key and derives the fingerprint
 * from it; Seal and Unseal then only read both. A sealed text is laid out as fingerprint, nonce
 * and box, so both functions must agree on these lengths.
 */
#include "engine/store/cipher.h"

#include <sodium.h>

#include "engine/core/log.h"
#include "engine/store/files.h"

namespace engine {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* ConstBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string ReadOrMakeKey(const std::filesystem::path& file) {
    const std::optional<std::string> stored = ReadFile(file);
    if (stored && stored->size() == crypto_secretbox_KEYBYTES) return *stored;
    // A file that exists but has the wrong length or cannot be read is renamed first; a missing
    // one just gets a new key.
    if (std::filesystem::exists(file)) {
        Log::Warning("The save's key {} is damaged; it has been set aside and a new one made.", file.string());
        std::filesystem::rename(file, NameForDamaged(file));
    }
    std::string made = RandomBytes(crypto_secretbox_KEYBYTES);
    ReplaceFile(file, made);
    return made;
}

}  // namespace

Cipher::Cipher(const std::filesystem::path& keyFile) : fingerprint(crypto_generichash_BYTES_MIN, '\0') {
    // Must come before any random bytes are drawn. Zero and one both mean that the library is
    // ready, so only negatives are failures.
    if (sodium_init() < 0) throw std::runtime_error("the cipher library could not start");
    key = ReadOrMakeKey(keyFile);
    crypto_generichash(Bytes(fingerprint), fingerprint.size(), ConstBytes(key), key.size(), nullptr, 0);
}

std::string Cipher::Seal(std::string_view text) const {
    // A fresh nonce for each call, so sealing one text twice gives different bytes.
    const std::string nonce = RandomBytes(crypto_secretbox_NONCEBYTES);
    std::string box(crypto_secretbox_MACBYTES + text.size(), '\0');
    crypto_secretbox_easy(Bytes(box), ConstBytes(text), text.size(), ConstBytes(nonce), ConstBytes(key));
    return fingerprint + nonce + box;
}

std::optional<std::string> Cipher::Unseal(std::string_view sealed) const {
    const std::size_t boxStart = fingerprint.size() + crypto_secretbox_NONCEBYTES;
    // Keeps the subtraction below from wrapping. Exactly this length is the box of an empty text.
    if (sealed.size() < boxStart + crypto_secretbox_MACBYTES) return std::nullopt;
    const std::string_view nonce = sealed.substr(fingerprint.size(), crypto_secretbox_NONCEBYTES);
    const std::string_view box = sealed.substr(boxStart);
    std::string text(box.size() - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(Bytes(text), ConstBytes(box), box.size(), ConstBytes(nonce), ConstBytes(key)) != 0) {
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
