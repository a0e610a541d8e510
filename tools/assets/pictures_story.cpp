// Story, goddess-scene and award pictures.
#include "tools/assets/asset_list.h"

void ASSET_PICTURES___GenerateStory(std::vector<strGeneratedPicture>& out)
{
    (void)out;
}
