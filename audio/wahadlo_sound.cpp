// Pendulum swish timing, pitch and volume.
#include "audio/wahadlo_sound.h"

#include "audio/sound_bank.h"

#include <algorithm>
#include <cmath>

namespace {
const int SOUNDS = 2;
const char* const WAVE_NAMES[SOUNDS] = {"torch_whoosh09_lr.wav", "torch_whoosh09_rl.wav"};
const int SWISH_LEFT_TO_RIGHT = 0;
const int SWISH_RIGHT_TO_LEFT = 1;
const int NO_SWISH = -1;
const double CREATED_PITCH = 1.1;
const double NOT_ARMED = 10000.0;

// Rope lengths of the level tables; x runs 0..1 over them.
const double SHORTEST_ROPE = 132.0;
const double ROPE_RANGE = 110.0;
// The swish follows the turn by 0.09 s on the shortest rope, 0.26 s on the longest.
const double DELAY_MIN = 0.09;
const double DELAY_PER_ROPE = 0.17;
// Pitch: the bob's speed mapped to a playback rate, lowered by up to 29 % on long ropes.
const double SPEED_FOR_RATE = 700.0;
const double RATE_FACTOR_MIN = 0.65;
const double RATE_FACTOR_MAX = 1.3;
const double BASE_RATE = 22050.0;
const double MIX_RATE = 44100.0;
const double PITCH_LIFT = 0.2;
const double LONG_ROPE_LOWERING = 0.29;
// Volume: quiet below 30 px/s, then slowly louder with speed.
const double QUIET_SPEED = 30.0;
const double VOLUME_AT_QUIET_SPEED = 0.7;
const double SPEED_PER_VOLUME = 1200.0;
const double VOLUME_SCALE = 0.99;

strWaveFile* hWaveFile[SOUNDS];
strSound* hSound[SOUNDS];
int iSoundPlaying = NO_SWISH;
int iBeforeSign = 0;
double dTimeLeftToStartSound = NOT_ARMED;

int Sign(double v)
{
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}

void FollowSpeed(strSound* pSound, double dSpeed, double x)
{
    double f = std::clamp(dSpeed / SPEED_FOR_RATE, RATE_FACTOR_MIN, RATE_FACTOR_MAX);
    double dRate = std::trunc(f * BASE_RATE + BASE_RATE);
    rSetSoundPitch(pSound, (dRate / MIX_RATE + PITCH_LIFT) * (1.0 - x * LONG_ROPE_LOWERING));
    double g = dSpeed < QUIET_SPEED ? dSpeed * VOLUME_AT_QUIET_SPEED / QUIET_SPEED
                                    : (dSpeed - QUIET_SPEED) / SPEED_PER_VOLUME + VOLUME_AT_QUIET_SPEED;
    rSetSoundVolume(pSound, rConvertVolume_from_DirectSound_to_OpenAL(std::clamp(g, 0.0, 1.0) * VOLUME_SCALE));
}
} // namespace

void WAHADLO_SOUND___Init()
{
    SOUND_BANK___Load(WAVE_NAMES, SOUNDS, 1, hWaveFile, hSound);
    for (strSound* pSound : hSound)
        rSetSoundPitch(pSound, CREATED_PITCH);
    WAHADLO_SOUND___StartLevel();
}

void WAHADLO_SOUND___DeInit()
{
    SOUND_BANK___Free(SOUNDS, 1, hWaveFile, hSound);
}

void WAHADLO_SOUND___StartLevel()
{
    iBeforeSign = 0;
    iSoundPlaying = NO_SWISH;
    dTimeLeftToStartSound = NOT_ARMED;
}

void WAHADLO_SOUND___Update(double dBobSpeed, double dRopeLength, double dt)
{
    int iDir = Sign(dBobSpeed);
    double x = std::clamp((dRopeLength - SHORTEST_ROPE) / ROPE_RANGE, 0.0, 1.0);
    // A turn at either end arms the swish towards the other side.
    if (iDir >= 0 && iBeforeSign < 0)
    {
        iSoundPlaying = SWISH_LEFT_TO_RIGHT;
        dTimeLeftToStartSound = x * DELAY_PER_ROPE + DELAY_MIN;
    }
    if (iDir <= 0 && iBeforeSign > 0)
    {
        iSoundPlaying = SWISH_RIGHT_TO_LEFT;
        dTimeLeftToStartSound = x * DELAY_PER_ROPE + DELAY_MIN;
    }
    // Pitch and loudness are set before a start too, so the swish never begins at last frame's.
    if (iSoundPlaying != NO_SWISH)
        FollowSpeed(hSound[iSoundPlaying], std::fabs(dBobSpeed), x);
    dTimeLeftToStartSound -= dt;
    if (dTimeLeftToStartSound <= 0.0 && iSoundPlaying != NO_SWISH)
    {
        rPlaySound(hSound[iSoundPlaying], false);
        dTimeLeftToStartSound = NOT_ARMED;
    }
    iBeforeSign = iDir;
}

strSound* WAHADLO_SOUND___GetSound(int i)
{
    return i >= 0 && i < SOUNDS ? hSound[i] : nullptr;
}
