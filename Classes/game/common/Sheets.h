#pragma once

#include <string>
#include <vector>

class ResourcesLoader;

/// The sprite sheets by when they are loaded. The public ones stay; those of the home and of a game come and go in
/// turn.
enum class SheetSet { Public, Home, Game };

/// The paths without ".plist" or ".pvr.ccz", with the sheet of the player's language last.
std::vector<std::string> sheetsOf(SheetSet set);
/// Adds the sheets to the loader's list.
void queueSheets(ResourcesLoader* loader, SheetSet set);
void unloadSheets(SheetSet set);
