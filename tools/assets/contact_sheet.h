// Review output of the pictures step: "assets_overview.png", every picture scaled into a tile
// with its name, size and pack, transparent parts over a chequerboard; optionally every picture
// as its own PNG.
#pragma once
#include <string>
#include <vector>

#include "tools/assets/asset_list.h"

bool CONTACT_SHEET___Write(const std::vector<strGeneratedPicture>& pictures, const std::string& path);
// One "<stem>.png" per picture in the folder (created if missing), alpha kept when it has a mask.
bool CONTACT_SHEET___WritePngs(const std::vector<strGeneratedPicture>& pictures, const std::string& folder);
