// The game's four font images: the plain glyph grids drawn by velmora-fontgen turned into
// outlined white letters with a black rim and a soft edge, each with its alpha mask.
#include "tools/assets/asset_list.h"

void ASSET_FONTS___Generate(std::vector<strGeneratedPicture>& out)
{
    (void)out;
}
