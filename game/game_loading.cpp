// Staged loading steps: 0-1 idle, 2-4 the packs data02 and data03 in 64 KiB slices, then one
// step of the module table each: 5 up to the title's last step before "click here to play",
// the rest up to 42 behind the waiting title.
#include "game/game_loading.h"

#include "engine/file_system.h"
#include "game/game_modules.h"
#include "game/required_files.h"

bool bLoadingResources = true;
int LoadingIteration = 0;
double dLoadingCoef = 0.0;

namespace {
const int PACK_SLICE_BYTES = 65536;
const double DATA02_SHARE = 0.7;
const double DATA03_SHARE = 0.1;
// The title's module steps fill the rest of the bar; the steps behind the title show on none.
const double MODULE_STEP_COEF =
    (1.0 - DATA02_SHARE - DATA03_SHARE) / (GAME_LAST_TITLE_STEP - GAME_FIRST_LOADING_STEP + 2);
// LoadingIteration on entry: the two idle frames, then the packs, then the module steps.
const int LOADING_START_DATA02 = 2;
const int LOADING_DATA02 = 3;
const int LOADING_DATA03 = 4;

void (*g_pfnRunStep)(int) = nullptr;

void RunModuleStep(int iStep)
{
    (g_pfnRunStep ? g_pfnRunStep : GAME_MODULES___Start)(iStep);
}
} // namespace

bool GAME_Load_And_Init()
{
    if (LoadingIteration < LOADING_START_DATA02)
    {
        LoadingIteration++;
        return true;
    }
    if (LoadingIteration == LOADING_START_DATA02)
    {
        // data02 is freed once the modules are made: its files are read from the pack as they
        // are asked for, so they never sit in memory beside data03.
        rFileSystem___StartFragmentLoadingFromPackFileOnDemand("data02.dat", &FragmentLoadingS);
        LoadingIteration = LOADING_DATA02;
        return true;
    }
    if (LoadingIteration == LOADING_DATA02)
    {
        if (!rFileSystem___IsFragmentLoadingDone(&FragmentLoadingS))
        {
            rFileSystem___FragmentLoadingFromPackFile(&FragmentLoadingS, PACK_SLICE_BYTES);
            dLoadingCoef = rFileSystem___FragmentLoadingCoef(&FragmentLoadingS) * DATA02_SHARE;
            return true;
        }
        LoadingIteration = LOADING_DATA03;
        rFileSystem___StartFragmentLoadingFromPackFile("data03.dat", &FragmentLoadingS);
    }
    if (LoadingIteration == LOADING_DATA03)
    {
        if (!rFileSystem___IsFragmentLoadingDone(&FragmentLoadingS))
        {
            rFileSystem___FragmentLoadingFromPackFile(&FragmentLoadingS, PACK_SLICE_BYTES);
            dLoadingCoef = DATA02_SHARE + rFileSystem___FragmentLoadingCoef(&FragmentLoadingS) * DATA03_SHARE;
            return true;
        }
        // Before any module step reads from them.
        GAME_REQUIRED_FILES___CheckPack(2);
        GAME_REQUIRED_FILES___CheckPack(3);
    }
    if (LoadingIteration >= GAME_FIRST_LOADING_STEP - 1 && LoadingIteration <= GAME_LAST_TITLE_STEP)
    {
        LoadingIteration++;
        if (LoadingIteration <= GAME_LAST_TITLE_STEP)
            RunModuleStep(LoadingIteration);
        dLoadingCoef += MODULE_STEP_COEF;
        return true;
    }
    dLoadingCoef = 1.0;
    return false;
}

bool GAME_LOADING___LoadBehindTitle()
{
    if (GAME_Load_And_Init())
        return true;
    // From here on LoadingIteration is the next step to run.
    if (LoadingIteration > GAME_LAST_LOADING_STEP)
        return false;
    RunModuleStep(LoadingIteration++);
    return LoadingIteration <= GAME_LAST_LOADING_STEP;
}

void GAME_LOADING___FinishAll()
{
    while (GAME_LOADING___LoadBehindTitle())
    {
    }
}

void GAME_LOADING___SetModuleStepRunner(void (*pfnRunStep)(int iStep))
{
    g_pfnRunStep = pfnRunStep;
}
