// Sound-system state: volume and the focus pause.
#include "audio/sound_system.h"

#include <cmath>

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

double rConvertVolume_from_DirectSound_to_OpenAL(double v)
{
    if (v < 0.0)
        v = 0.0;
    if (v > 1.0)
        v = 1.0;
    double g = pow(0.5, (1.0 - v) * 100.0 / 6.0);
    return g < 0.0 ? 0.0 : (g > 1.0 ? 1.0 : g);
}
