// The chosen level's growing and shrinking picture.
#include "menus/level_preview.h"

#include "engine/texture.h"
#include "gameplay/levels_params.h"
#include "ui/menu_widgets.h"

#include <algorithm>
#include <cstdio>

namespace {
// Rates are in coefficient units per second. A whole picture shrinks away in 0.4 s, and one grows
// from nothing in about 0.56 s.
const double SHRINK_RATE = 2.5; // per second
const double GROW_RATE = 1.8;
// After Init the coefficient is already 0. The first Update with any level other than this value
// starts shrinking, reaches 0 at once and returns true in that same frame.
const int NOTHING_SHOWN = -1000;
const int ORDER_PICTURE = 111;
} // namespace

void strLevelPreview::Init()
{
    LevelScreenState = LEVEL_PREVIEW_GROWING;
    dLevelScreenCoef = 0.0;
    iActShownLevelScreen = NOTHING_SHOWN;
    hActLevelScreen = nullptr;
}

void LEVEL_PREVIEW___Restart(strLevelPreview* p)
{
    if (!p)
        return;
    LEVEL_PREVIEW___Destroy(p);
    p->Init();
}

bool LEVEL_PREVIEW___Update(strLevelPreview* p, int iWanted, double dt)
{
    if (!p)
        return false;
    // Any mismatch switches to shrinking, even halfway through growing. The picture then shrinks
    // from its current size.
    if (p->iActShownLevelScreen != iWanted)
        p->LevelScreenState = LEVEL_PREVIEW_SHRINKING;
    if (p->LevelScreenState == LEVEL_PREVIEW_SHRINKING)
    {
        p->dLevelScreenCoef -= SHRINK_RATE * dt;
        if (p->dLevelScreenCoef > 0.0)
            return false;
        p->dLevelScreenCoef = 0.0;
        LEVEL_PREVIEW___Destroy(p);
        // From here on the shown level matches the wanted one, so the check above no longer forces
        // shrinking. The true result comes back only this once.
        p->iActShownLevelScreen = iWanted;
        p->LevelScreenState = LEVEL_PREVIEW_GROWING;
        return true;
    }
    if (p->LevelScreenState == LEVEL_PREVIEW_GROWING)
    {
        p->dLevelScreenCoef += GROW_RATE * dt;
        if (p->dLevelScreenCoef >= 1.0)
        {
            p->dLevelScreenCoef = 1.0;
            p->LevelScreenState = LEVEL_PREVIEW_SHOWN;
        }
    }
    return false;
}

void LEVEL_PREVIEW___LoadPicture(strLevelPreview* p, int iPictureNumber)
{
    if (!p)
        return;
    // The old texture is freed first, so repeated loads leave only one picture.
    rDestroyTexture(&p->hActLevelScreen);
    char szFile[64];
    // The number is zero-padded to five digits; for example, 7 becomes 00007.
    snprintf(szFile, sizeof(szFile), "small_level_screen_%dx%d_%05d.bmp", LEVEL_PREVIEW_WIDTH, LEVEL_PREVIEW_HEIGHT,
             iPictureNumber);
    p->hActLevelScreen = MENU_WIDGETS___LoadPicture(szFile, ORDER_PICTURE, false, false);
}

void LEVEL_PREVIEW___Destroy(strLevelPreview* p)
{
    if (p)
        rDestroyTexture(&p->hActLevelScreen);
}

int LEVEL_PREVIEW___Alpha(const strLevelPreview* p)
{
    if (!p)
        return 0;
    // For example, 0.5 gives 128, and 1.0 gives 256, which clamps to 255.
    return std::clamp((int)(p->dLevelScreenCoef * 256.0), 0, 255);
}

int LEVEL_PREVIEW___AdventurePictureNumber(int iIndex)
{
    if (iIndex < 0 || iIndex >= PROGRESS_ADVENTURE_LEVELS)
        return 1;
    return PodajNumerPrzypisanyNazwiePlikuZGrafika(ParametryLeveli[iIndex].szPlikTla);
}
