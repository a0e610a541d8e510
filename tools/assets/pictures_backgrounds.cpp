// Level backgrounds, the shutter picture and the level thumbnails.
#include "tools/assets/asset_list.h"

void ASSET_PICTURES___GenerateBackgrounds(std::vector<strGeneratedPicture>& out)
{
    (void)out;
}
