// The game's sound effects.
#include "tools/assets/asset_list.h"

void ASSET_SOUNDS___Generate(std::vector<strGeneratedFile>& out)
{
    (void)out;
}
