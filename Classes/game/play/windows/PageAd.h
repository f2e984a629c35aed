#pragma once

#include <string>

/// Shows the page ad of this scene if one is ready, unless the player has paid for none.
void showPageAdIfReady(const std::string& adScene);
