// Entry of the picture generator: every picture family in a fixed order, so the packs come
// out byte-identical on every build.
#include "tools/assets/pictures_game.h"

void ASSET_PICTURES___Generate(std::vector<strGeneratedPicture>& out)
{
    ASSET_PICTURES___GenerateBalls(out);
    ASSET_PICTURES___GenerateInterface(out);
    ASSET_PICTURES___GenerateEffects(out);
    ASSET_PICTURES___GenerateMenus(out);
    ASSET_PICTURES___GenerateStory(out);
    ASSET_PICTURES___GenerateBackgrounds(out);
}
