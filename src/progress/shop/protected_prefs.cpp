/*
 * Writes each text to the secret and the plain store and then flushes once, while a read turns to
 * the plain one only if the key has no secret.
 */
#include "progress/shop/protected_prefs.h"

#include "common/prelude.h"
#include "engine/store/store.h"

namespace game {

std::string ProtectedPrefs::GetString(std::string_view key) {
    Log::Debug("Attempt to pull {}", key);
    if (!Store::HasSecret(key)) return Store::GetString(key);
    Log::Debug("Pull {} from encrypted store", key);
    return Store::GetSecret(key).value_or("");
}

void ProtectedPrefs::SetString(std::string_view key, std::string_view value) {
    Store::SetSecret(key, value);
    Store::SetString(key, value);
    Store::Flush();
}

}  // namespace game
