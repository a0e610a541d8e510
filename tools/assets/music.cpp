// The game's music.
#include "tools/assets/asset_list.h"

void ASSET_MUSIC___Generate(std::vector<strGeneratedFile>& out)
{
    (void)out;
}
