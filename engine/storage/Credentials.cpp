/*
 * Stores and finds sign-in secrets, first in a map that lasts as long as the program and then, if
 * switched on, through libsecret. The account name is the key in both.
 */
#include "engine/storage/Credentials.h"

#include <libsecret/secret.h>

#include <map>

#include "engine/base/Log.h"

namespace {

constexpr char kAccount[] = "account";

bool keyringInUse = false;
std::map<std::string, std::string> remembered;

const SecretSchema* schema() {
    static const SecretSchema* const signIn =
        secret_schema_new("pumletopia.SignIn", SECRET_SCHEMA_NONE, kAccount, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return signIn;
}

}  // namespace

void credentials::useKeyring() {
    keyringInUse = true;
}

void credentials::store(const std::string& account, const std::string& secret) {
    // Remembered first, so that `lookUp` finds the secret in this session even if the keyring
    // refuses it.
    remembered[account] = secret;
    if (keyringInUse &&
        !secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Pumletopia sign-in", secret.c_str(), nullptr,
                                    nullptr, kAccount, account.c_str(), nullptr)) {
        Log::warning("there is no keyring, so the sign-in lasts only until the game is closed");
    }
}

std::string credentials::lookUp(const std::string& account) {
    if (const auto known = remembered.find(account); known != remembered.end()) return known->second;
    if (!keyringInUse) return "";
    gchar* found = secret_password_lookup_sync(schema(), nullptr, nullptr, kAccount, account.c_str(), nullptr);
    std::string secret = found ? found : "";
    // The secret was copied above, because this call wipes libsecret's own buffer as it frees it.
    secret_password_free(found);
    return secret;
}
