// Sound-system state: volume and the focus pause.
#include "audio/sound_system.h"

namespace {
bool g_bInitted = false;
bool g_bPausedByFocus = false;
double g_dAllSoundsVolume = 1.0;
} // namespace

void rInitSoundSystem(int)
{
    g_bInitted = true;
    g_bPausedByFocus = false;
    g_dAllSoundsVolume = 1.0;
}

void rDeInitSoundSystem()
{
    g_bInitted = false;
    g_bPausedByFocus = false;
}

void rSetAllSoundsVolume(double dVolume)
{
    g_dAllSoundsVolume = dVolume < 0.0 ? 0.0 : (dVolume > 1.0 ? 1.0 : dVolume);
}

double rGetAllSoundsVolume()
{
    return g_dAllSoundsVolume;
}

void rPauseAllSounds_Focus()
{
    g_bPausedByFocus = true;
}

void rResumeAllSounds_Focus()
{
    g_bPausedByFocus = false;
}

bool rAreAllSoundsPaused_Focus()
{
    return g_bPausedByFocus;
}
