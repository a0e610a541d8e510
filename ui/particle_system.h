// The particle pool every effect emits into: 1200 sprite particles, each started from a
// template, faded in, held, faded out and freed. Particles have no owner; a screen that leaves
// clears the whole pool. Frozen particles (the paused game) are what the save game keeps.
#pragma once
#include <cstdint>

struct strTexture;

const int MAX_PARTICLES = 1200;
const int PARTICLE_NAME_SIZE = 32;

// Phases of a live particle.
const int PARTICLE_PHASE_FADE_IN = 0;
const int PARTICLE_PHASE_LIVE = 1;
const int PARTICLE_PHASE_FADE_OUT = 2;

// Bytes of one saved particle: the pool entry and the key that finds its texture again.
const int PARTICLE_SAVE_RECORD_BYTES = 288;
const int PARTICLE_SAVE_TEMPLATE_BYTES = 176;
const int PARTICLE_SAVE_TEXTURE_KEY_BYTES = 268;

// A particle picture in turned steps over the turn that brings it back to itself (a light
// circle's rays: a sixth of a turn). A turning particle shows the step nearest its angle, square
// to the screen: the software renderer copies a square picture for a quarter of the work of
// turning one.
const int PARTICLE_TURN_STEPS = 8;
struct strTurnSteps
{
    strTexture* pSteps[PARTICLE_TURN_STEPS]; // step k: turned by k / PARTICLE_TURN_STEPS of dPeriod
    double dPeriod;                          // radians
    void Init();
};

// A template. Fields in save-game order.
struct strParticleParams
{
    char szName[PARTICLE_NAME_SIZE];
    double dFadeInTime;     // seconds of each phase
    double dLiveTime;
    double dFadeOutTime;
    bool bScaleWithPhase;   // grows while fading in, shrinks while fading out
    double dSpeedChange;    // velocity x (1 + this x dt) every update
    double dVelX, dVelY;    // start velocity, px/s
    double dPosX, dPosY;    // start centre
    bool bRandomDirection;  // replaces the start velocity
    double dMinSpeed, dMaxSpeed;
    bool bRandomColor;      // random opaque colour instead of dwColor
    uint32_t dwColor;       // its alpha is replaced by the fade
    bool bRotate;
    double dMinRotSpeed, dMaxRotSpeed;  // rad/s
    strTexture* pTexture;   // none: the particle is neither visible nor drawn
    double dUserTimer;      // the emitting module's own countdown; the pool ignores it
    const strTurnSteps* pTurnSteps; // not saved; none: a turning particle turns pTexture
    void Init();
};

// A pool entry.
struct strParticle
{
    bool bActive;
    bool bFrozen;           // kept on screen but not advanced
    strParticleParams params;
    int iPhase;
    double dFadeInLeft, dLiveLeft, dFadeOutLeft;  // seconds left in each phase
    double dScale;
    double dSpeedChange;
    double dVelX, dVelY;
    double dPosX, dPosY;
    double dRotSpeed;
    double dAngle;
    uint32_t dwColor;
    void Init();
};

extern strParticle Particles[MAX_PARTICLES];

void ParticleSystem___Init();
// Every entry inactive, frozen ones too (screens call it when they start and leave).
void ParticleSystem___ClearEverything();
void ParticleSystem___DeInit();
// Advances every active, unfrozen particle by the frame time.
void ParticleSystem___Update();
// Queues every active particle with a texture, frozen or not.
void ParticleSystem___Render();

// Starts one particle from the template (nothing before Init, with a null template or a full
// pool). CreateNewParticle returns the new entry, or null.
void StartParticle(const strParticleParams* pTemplate);
strParticle* CreateNewParticle(const strParticleParams* pTemplate);
void DestroyParticle(strParticle* p);
// Advances one particle by dt (the pool's update step).
void PARTICLE_SYSTEM___UpdateParticle(strParticle* p, double dt);
// The alpha a particle is drawn with now, 0..255.
int PARTICLE_SYSTEM___Alpha(const strParticle* p);
// Number of active entries.
int PARTICLE_SYSTEM___ActiveCount();

// Stops (or restarts) every live particle where it is: in-game menu, game over, shutdown.
void PARTICLE_SYSTEM___FreezeAll();
void PARTICLE_SYSTEM___UnFreezeAll();

// The particle block of the save game (mode 0 writes, 1 reads): the frozen particles with their
// texture keys. A broken block is refused whole: false, nothing restored.
bool PARTICLE_SYSTEM___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity);

// A template with its name, picture and phase times; everything else at its default.
void PARTICLE_SYSTEM___InitTemplate(strParticleParams* t, const char* szName, strTexture* pTexture, double dFadeIn,
                                    double dLive, double dFadeOut);
// Start velocity in a random direction at dMin..dMax px/s.
void PARTICLE_SYSTEM___RandomDirection(strParticleParams* t, double dMin, double dMax);
// Spin at dMin..dMax rad/s.
void PARTICLE_SYSTEM___Rotation(strParticleParams* t, double dMin, double dMax);
// The opaque blue of the light sparkles (success ring, cursor): red and green 0x1F and a random
// blue, one draw.
uint32_t PARTICLE_SYSTEM___BlueSparkColor();

// Names a freshly generated particle picture (null keeps a loaded picture's name), makes it additive at this render order and
// uploads it (the names let a loaded save game find the textures again).
void PARTICLE_SYSTEM___PrepareTexture(strTexture* t, const char* szName, int iRenderOrder);
// The light circle of that size in turned steps, each prepared as above ("<szName> turned k").
void PARTICLE_SYSTEM___MakeLightCircleSteps(strTurnSteps* p, int iSize, const char* szName, int iRenderOrder);
void PARTICLE_SYSTEM___DestroyTurnSteps(strTurnSteps* p);
