// The asset generator's command line and the folders it hands to the producers.
#pragma once
#include <string>

// Full path of a file in the source tree (e.g. note data under tools/assets/music/).
std::string ASSET_GENERATOR___SourcePath(const char* szRelative);
// Folder holding the plain font images drawn by velmora-fontgen.
std::string ASSET_GENERATOR___FontGridFolder();
