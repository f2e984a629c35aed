#pragma once

#include <string>

/// Secrets by account name, which never reach a file of the game's. They are kept in memory and, once `useKeyring` has
/// been called, also in the desktop's keyring if it has one. Main thread only.
namespace credentials {

void useKeyring();
void store(const std::string& account, const std::string& secret);
/// Empty when there is none.
std::string lookUp(const std::string& account);

}  // namespace credentials
