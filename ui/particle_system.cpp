// The particle pool: a fixed table scanned linearly, no allocation. Every random draw goes
// through the game's random module in a fixed order, so a start can be replayed exactly.
#include "ui/particle_system.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/savegame_file.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/generated_textures.h"

// The pool. A slot is free while bActive is false, and creation takes the lowest free slot.
strParticle Particles[MAX_PARTICLES];
// Creating, updating and rendering do nothing until Init sets this.
static bool bInitted = false;

namespace {

const int ROLL_FRACTION = 1000;       // r = (rand() mod 1000) / 1000
const int DIRECTION_RANGE = 1000;
const int DIRECTION_MIN = 10;             // a direction draw below this is raised to it
// Subtracted from each direction draw, so a component lies in -490..499.
const int DIRECTION_CENTRE = 500;
const int MAX_ALPHA = 255;
const uint32_t RGB_MASK = 0x00FFFFFFu;
const uint32_t OPAQUE = 0xFF000000u;
// The template record sits at byte 8 of a particle record, after the two flag bytes. It ends at
// byte 184, where the particle's own fields start.
const int SAVE_TEMPLATE_OFFSET = 8;
const int SAVE_BYTES_PER_PARTICLE = PARTICLE_SAVE_RECORD_BYTES + PARTICLE_SAVE_TEXTURE_KEY_BYTES;
// Farther from the screen than this a particle is not drawn: its centre could not be turned into
// whole pixels (a loaded save or a runaway speed change can fling one there).
const double MAX_DISTANCE = 1e6;

// A draw of 1234 gives 234 / 1000 = 0.234, so the result lies in 0..0.999.
double RandomFraction() { return (RANDOM___Next() % ROLL_FRACTION) / static_cast<double>(ROLL_FRACTION); }

int RandomDirection()
{
    int v = RANDOM___Next() % DIRECTION_RANGE;
    return v < DIRECTION_MIN ? DIRECTION_MIN : v;
}

int ClampAlpha(double v)
{
    // Truncates, then clamps: 300.7 gives 255 and -3 gives 0.
    int a = static_cast<int>(v);
    return a < 0 ? 0 : (a > MAX_ALPHA ? MAX_ALPHA : a);
}

// How far a phase has run (0 at its start, 1 at its end); a phase without length gives 0.
double PhaseProgress(double dLeft, double dTime) { return dTime > 0.0 ? 1.0 - dLeft / dTime : 0.0; }

// Rises from 0 to 1 over the fade-in, stays 1 while live, then falls from 1 to 0 over the
// fade-out. A 0.5 s fade-out with 0.1 s left gives 0.2, which is alpha 51.
double PhaseStrength(const strParticle& p)
{
    switch (p.iPhase)
    {
    case PARTICLE_PHASE_FADE_IN: return PhaseProgress(p.dFadeInLeft, p.params.dFadeInTime);
    case PARTICLE_PHASE_LIVE: return 1.0;
    default: return p.params.dFadeOutTime > 0.0 ? p.dFadeOutLeft / p.params.dFadeOutTime : 0.0;
    }
}

// --- Save-game records -------------------------------------------------------------------
// One routine describes each record for both directions, so the layout is written once.

void Pole(bool bSave, char* pRec, int iOffset, void* pField, int iSize)
{
    // Copies one field between the record and the struct, from the record into the struct when
    // loading.
    if (bSave)
        memcpy(pRec + iOffset, pField, static_cast<size_t>(iSize));
    else
        memcpy(pField, pRec + iOffset, static_cast<size_t>(iSize));
}

void PoleBool(bool bSave, char* pRec, int iOffset, bool* pb)
{
    // Goes through a byte: any nonzero byte loads as true, so a bool never holds another value.
    uint8_t v = *pb ? 1 : 0;
    Pole(bSave, pRec, iOffset, &v, 1);
    *pb = v != 0;
}

void TemplateRecord(bool bSave, char* pRec, strParticleParams* t)
{
    // The byte offsets are the file layout; gaps between fields stay zero from SaveBlock's memset.
    // pTurnSteps has no place here, so a loaded particle keeps the null its Init gives it.
    Pole(bSave, pRec, 0, t->szName, PARTICLE_NAME_SIZE);
    Pole(bSave, pRec, 32, &t->dFadeInTime, 8);
    Pole(bSave, pRec, 40, &t->dLiveTime, 8);
    Pole(bSave, pRec, 48, &t->dFadeOutTime, 8);
    PoleBool(bSave, pRec, 56, &t->bScaleWithPhase);
    Pole(bSave, pRec, 64, &t->dSpeedChange, 8);
    Pole(bSave, pRec, 72, &t->dVelX, 8);
    Pole(bSave, pRec, 80, &t->dVelY, 8);
    Pole(bSave, pRec, 88, &t->dPosX, 8);
    Pole(bSave, pRec, 96, &t->dPosY, 8);
    PoleBool(bSave, pRec, 104, &t->bRandomDirection);
    Pole(bSave, pRec, 112, &t->dMinSpeed, 8);
    Pole(bSave, pRec, 120, &t->dMaxSpeed, 8);
    PoleBool(bSave, pRec, 128, &t->bRandomColor);
    Pole(bSave, pRec, 132, &t->dwColor, 4);
    PoleBool(bSave, pRec, 136, &t->bRotate);
    Pole(bSave, pRec, 144, &t->dMinRotSpeed, 8);
    Pole(bSave, pRec, 152, &t->dMaxRotSpeed, 8);
    // 160: the texture's slot, informative only; the key after the record finds it again.
    int32_t iSlot = t->pTexture ? t->pTexture->idx : -1;
    // On load the value lands in this local and is dropped; pTexture is not touched.
    Pole(bSave, pRec, 160, &iSlot, 4);
    Pole(bSave, pRec, 168, &t->dUserTimer, 8);
}

void ParticleRecord(bool bSave, char* pRec, strParticle* p)
{
    PoleBool(bSave, pRec, 0, &p->bActive);
    PoleBool(bSave, pRec, 1, &p->bFrozen);
    TemplateRecord(bSave, pRec + SAVE_TEMPLATE_OFFSET, &p->params);
    // Passed through a 32-bit local so the field is always 4 bytes, whatever the type of iPhase.
    int32_t iPhase = p->iPhase;
    Pole(bSave, pRec, 184, &iPhase, 4);
    p->iPhase = iPhase;
    Pole(bSave, pRec, 192, &p->dFadeInLeft, 8);
    Pole(bSave, pRec, 200, &p->dLiveLeft, 8);
    Pole(bSave, pRec, 208, &p->dFadeOutLeft, 8);
    Pole(bSave, pRec, 216, &p->dScale, 8);
    Pole(bSave, pRec, 224, &p->dSpeedChange, 8);
    Pole(bSave, pRec, 232, &p->dVelX, 8);
    Pole(bSave, pRec, 240, &p->dVelY, 8);
    Pole(bSave, pRec, 248, &p->dPosX, 8);
    Pole(bSave, pRec, 256, &p->dPosY, 8);
    Pole(bSave, pRec, 264, &p->dRotSpeed, 8);
    Pole(bSave, pRec, 272, &p->dAngle, 8);
    Pole(bSave, pRec, 280, &p->dwColor, 4);
}

void TextureKey(bool bSave, char* pRec, strFindTextureParams* k)
{
    // This key is written after each record; on load the texture is looked up again from it.
    Pole(bSave, pRec, 0, k->name, TEXTURE_NAME_SIZE);
    Pole(bSave, pRec, 256, &k->width, 4);
    Pole(bSave, pRec, 260, &k->height, 4);
    Pole(bSave, pRec, 264, &k->render_order_index, 4);
}

bool AllFinished(const strParticle& p)
{
    const strParticleParams& t = p.params;
    // Every double of the template and the particle must be finite. One NaN or infinity rejects
    // the whole block.
    const double d[] = {t.dFadeInTime, t.dLiveTime, t.dFadeOutTime, t.dSpeedChange, t.dVelX, t.dVelY, t.dPosX,
                        t.dPosY, t.dMinSpeed, t.dMaxSpeed, t.dMinRotSpeed, t.dMaxRotSpeed, t.dUserTimer,
                        p.dFadeInLeft, p.dLiveLeft, p.dFadeOutLeft, p.dScale, p.dSpeedChange, p.dVelX, p.dVelY,
                        p.dPosX, p.dPosY, p.dRotSpeed, p.dAngle};
    for (double v : d)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool KeyValid(const strFindTextureParams& k)
{
    // The name must hold a terminator within its buffer, and both sizes must not be negative.
    return memchr(k.name, 0, TEXTURE_NAME_SIZE) != nullptr && k.width >= 0 && k.height >= 0;
}

void ReportBrokenBlock(const char* szReason)
{
    Console.Print(" ");
    Console.Print("ERROR in PARTICLE_SYSTEM___SaveGame(): broken particle block");
    Console.Print(szReason);
    Console.Print(" ");
}

// Staging for a load: every record is read and checked before any reaches the pool.
struct strLoadedParticle
{
    strParticle p;
    strFindTextureParams key;
};
// As large as the pool, so any count that passes the range check fits.
strLoadedParticle g_Loaded[MAX_PARTICLES];

bool SaveBlock(char* pBuffer, int* piPosition, int iCapacity)
{
    int32_t iCount = 0;
    // Only particles that are both active and frozen are counted and saved.
    for (const strParticle& p : Particles)
        iCount += (p.bActive && p.bFrozen) ? 1 : 0;
    const long long llNeeded = 4LL + static_cast<long long>(iCount) * SAVE_BYTES_PER_PARTICLE;
    // Room for the whole block is checked before anything is written, so a failure leaves the
    // buffer and the position as they were. The block must end before the buffer's last byte.
    if (*piPosition < 0 || *piPosition + llNeeded >= iCapacity)
    {
        Console.Print("INTERNAL ERROR in PARTICLE_SYSTEM___SaveGame(): no room for the particles");
        return false;
    }
    KopiujDaneSaveGame(SAVEGAME_SAVE, reinterpret_cast<char*>(&iCount), 4, pBuffer, piPosition, iCapacity);
    char rec[PARTICLE_SAVE_RECORD_BYTES];
    char key[PARTICLE_SAVE_TEXTURE_KEY_BYTES];
    for (strParticle& p : Particles)
    {
        if (!p.bActive || !p.bFrozen)
            continue;
        // Zeroed so the gaps between fields are written as zeros.
        memset(rec, 0, sizeof(rec));
        ParticleRecord(true, rec, &p);
        strFindTextureParams k;
        k.Init();
        // A particle without a texture saves the key as Init left it, with a zeroed name.
        memset(k.name, 0, sizeof(k.name));
        if (p.params.pTexture)
        {
            snprintf(k.name, sizeof(k.name), "%s", p.params.pTexture->szName);
            k.width = p.params.pTexture->iWidth;
            k.height = p.params.pTexture->iHeight;
            k.render_order_index = p.params.pTexture->render_order_index;
        }
        memset(key, 0, sizeof(key));
        TextureKey(true, key, &k);
        KopiujDaneSaveGame(SAVEGAME_SAVE, rec, PARTICLE_SAVE_RECORD_BYTES, pBuffer, piPosition, iCapacity);
        KopiujDaneSaveGame(SAVEGAME_SAVE, key, PARTICLE_SAVE_TEXTURE_KEY_BYTES, pBuffer, piPosition, iCapacity);
    }
    return true;
}

// Reads and checks the whole block into the staging table; the position is left untouched.
bool LoadToStaging(const char* pBuffer, int iPosition, int iCapacity, int* piCount)
{
    // The copy routine never uses the buffer's last byte.
    const long long llLeft = static_cast<long long>(iCapacity) - 1 - iPosition;
    int32_t iCount = 0;
    // Capacity 1000 and position 990 leave 9 bytes: the count fits, but no particle record would.
    if (iPosition < 0 || llLeft < 4)
    {
        ReportBrokenBlock("no room for the count");
        return false;
    }
    memcpy(&iCount, pBuffer + iPosition, 4);
    // The count must lie in 0..MAX_PARTICLES and the whole block must fit in what is left. The sum
    // is taken in long long so it cannot overflow.
    if (iCount < 0 || iCount > MAX_PARTICLES || 4LL + static_cast<long long>(iCount) * SAVE_BYTES_PER_PARTICLE > llLeft)
    {
        ReportBrokenBlock("bad particle count");
        return false;
    }
    char rec[PARTICLE_SAVE_RECORD_BYTES];
    char key[PARTICLE_SAVE_TEXTURE_KEY_BYTES];
    const char* pRead = pBuffer + iPosition + 4;
    // One bad record rejects the whole block before the pool is touched, and the position is not
    // moved, so a failed load changes nothing.
    for (int i = 0; i < iCount; ++i)
    {
        strLoadedParticle& w = g_Loaded[i];
        memcpy(rec, pRead, sizeof(rec));
        memcpy(key, pRead + sizeof(rec), sizeof(key));
        pRead += SAVE_BYTES_PER_PARTICLE;
        // Init comes first so the fields the record does not hold, pTexture and pTurnSteps, start
        // null.
        w.p.Init();
        ParticleRecord(false, rec, &w.p);
        // A saved name may lack a terminator, so its last byte is forced to one.
        w.p.params.szName[PARTICLE_NAME_SIZE - 1] = '\0';
        w.key.Init();
        TextureKey(false, key, &w.key);
        if (w.p.iPhase < PARTICLE_PHASE_FADE_IN || w.p.iPhase > PARTICLE_PHASE_FADE_OUT)
        {
            ReportBrokenBlock("bad particle phase");
            return false;
        }
        if (!AllFinished(w.p) || !KeyValid(w.key))
        {
            ReportBrokenBlock("bad particle number or texture key");
            return false;
        }
    }
    *piCount = iCount;
    return true;
}

bool LoadBlock(char* pBuffer, int* piPosition, int iCapacity)
{
    int iCount = 0;
    // Nothing is read through the position until staging has checked the whole block.
    if (!LoadToStaging(pBuffer, *piPosition, iCapacity, &iCount))
        return false;
    int32_t iSaved = 0;
    // Reads the count again only to move the position past it.
    KopiujDaneSaveGame(SAVEGAME_READ, reinterpret_cast<char*>(&iSaved), 4, pBuffer, piPosition, iCapacity);
    // The end is computed before placing, so the position skips every record even when the pool
    // fills and the loop stops early.
    const int iEndBlock = *piPosition + iCount * SAVE_BYTES_PER_PARTICLE;
    int iFree = 0;
    for (int i = 0; i < iCount; ++i)
    {
        // iFree is never reset, so each loaded particle takes the next free slot after the
        // previous one.
        while (iFree < MAX_PARTICLES && Particles[iFree].bActive)
            ++iFree;
        if (iFree == MAX_PARTICLES)
        {
            Console.Print(" ");
            Console.Print("INTERNAL ERROR in PARTICLE_SYSTEM___SaveGame(): particle not added! MAX_PARTICLES not enough?");
            Console.Print(" ");
            break;
        }
        strParticle& p = Particles[iFree];
        p = g_Loaded[i].p;
        p.bActive = true;
        // Loaded particles stay frozen until UnFreezeAll. The texture is found again from the key;
        // if it is null, Render skips the particle.
        p.bFrozen = true;
        p.params.pTexture = rFindTextureParams(&g_Loaded[i].key);
    }
    *piPosition = iEndBlock;
    return true;
}

} // namespace

void strParticleParams::Init()
{
    memset(szName, 0, sizeof(szName));
    dFadeInTime = dLiveTime = dFadeOutTime = 0.0;
    bScaleWithPhase = false;
    dSpeedChange = 0.0;
    dVelX = dVelY = dPosX = dPosY = 0.0;
    bRandomDirection = false;
    dMinSpeed = dMaxSpeed = 0.0;
    bRandomColor = false;
    dwColor = 0xFFFFFFFFu;
    bRotate = false;
    dMinRotSpeed = dMaxRotSpeed = 0.0;
    pTexture = nullptr;
    dUserTimer = 0.0;
    // Without turn steps, a turning particle's picture is rotated when drawn.
    pTurnSteps = nullptr;
}

void strTurnSteps::Init()
{
    for (strTexture*& t : pSteps)
        t = nullptr;
    dPeriod = 0.0;
}

void strParticle::Init()
{
    bActive = false;
    bFrozen = false;
    params.Init();
    iPhase = PARTICLE_PHASE_FADE_IN;
    dFadeInLeft = dLiveLeft = dFadeOutLeft = 0.0;
    dScale = 1.0;
    dSpeedChange = 0.0;
    dVelX = dVelY = dPosX = dPosY = 0.0;
    dRotSpeed = 0.0;
    dAngle = 0.0;
    dwColor = 0xFFFFFFFFu;
}

void ParticleSystem___ClearEverything()
{
    // Marks every slot free; the textures that templates point at are not freed here.
    for (strParticle& p : Particles)
        p.Init();
}

void ParticleSystem___Init()
{
    // A second Init leaves live particles alone.
    if (bInitted)
        return;
    ParticleSystem___ClearEverything();
    bInitted = true;
}

void ParticleSystem___DeInit()
{
    ParticleSystem___ClearEverything();
    bInitted = false;
}

strParticle* CreateNewParticle(const strParticleParams* t)
{
    // Returns null before Init, without a template, or when every slot is taken.
    if (!bInitted || !t)
        return nullptr;
    int i = 0;
    while (i < MAX_PARTICLES && Particles[i].bActive)
        ++i;
    if (i == MAX_PARTICLES)
        return nullptr;
    strParticle& p = Particles[i];
    p.Init();
    p.bActive = true;
    p.params = *t;
    p.iPhase = PARTICLE_PHASE_FADE_IN;
    p.dFadeInLeft = t->dFadeInTime;
    p.dLiveLeft = t->dLiveTime;
    p.dFadeOutLeft = t->dFadeOutTime;
    p.dSpeedChange = t->dSpeedChange;
    p.dVelX = t->dVelX;
    p.dVelY = t->dVelY;
    p.dPosX = t->dPosX;
    p.dPosY = t->dPosY;
    // Random draws happen in a fixed order, each only when its flag is set: rotation speed, then x
    // and y direction and speed, then red, green and blue. Replaying the random module from the
    // same state gives the same particle.
    if (t->bRotate)
        p.dRotSpeed = t->dMinRotSpeed + RandomFraction() * (t->dMaxRotSpeed - t->dMinRotSpeed);
    if (t->bRandomDirection)
    {
        // Draws of 300 and 800 give (-200, 300), length about 360.6, so the speed is split -0.555
        // on x and 0.832 on y. Draws of 500 and 500 give length 0 and no velocity.
        const int dx = RandomDirection() - DIRECTION_CENTRE;
        const int dy = RandomDirection() - DIRECTION_CENTRE;
        const double dSpeed = t->dMinSpeed + RandomFraction() * (t->dMaxSpeed - t->dMinSpeed);
        const double dLen = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
        p.dVelX = dLen > 0.0 ? dx / dLen * dSpeed : 0.0;
        p.dVelY = dLen > 0.0 ? dy / dLen * dSpeed : 0.0;
    }
    p.dwColor = t->dwColor;
    if (t->bRandomColor)
    {
        const uint32_t r = RANDOM___Next() & 255;
        const uint32_t g = RANDOM___Next() & 255;
        const uint32_t b = RANDOM___Next() & 255;
        // Alpha is opaque here, but Render replaces it with the phase's alpha.
        p.dwColor = OPAQUE | r << 16 | g << 8 | b;
    }
    // Runs one update at the frame time before returning. A particle whose three times are all 0
    // passes every phase in this call and is freed, so the result is null.
    PARTICLE_SYSTEM___UpdateParticle(&p, GameState.dFrameTime);
    return p.bActive ? &p : nullptr;
}

// Starts a particle and drops the pointer.
void StartParticle(const strParticleParams* t) { CreateNewParticle(t); }

void DestroyParticle(strParticle* p)
{
    // Only frees the slot; the next CreateNewParticle may reuse it.
    if (p)
        p->bActive = false;
}

void PARTICLE_SYSTEM___UpdateParticle(strParticle* p, double dt)
{
    if (!p || !p->bActive)
        return;
    // The phases run one after another in a single call. A countdown that goes below 0 moves the
    // particle on, and the next phase is charged the same dt. A countdown of exactly 0 waits for
    // the next update.
    if (p->iPhase == PARTICLE_PHASE_FADE_IN)
    {
        p->dFadeInLeft -= dt;
        if (p->dFadeInLeft < 0.0)
            p->iPhase = PARTICLE_PHASE_LIVE;
    }
    if (p->iPhase == PARTICLE_PHASE_LIVE)
    {
        p->dLiveLeft -= dt;
        if (p->dLiveLeft < 0.0)
            p->iPhase = PARTICLE_PHASE_FADE_OUT;
    }
    if (p->iPhase == PARTICLE_PHASE_FADE_OUT)
    {
        p->dFadeOutLeft -= dt;
        if (p->dFadeOutLeft < 0.0)
        {
            DestroyParticle(p);
            return;
        }
    }
    if (p->params.bScaleWithPhase)
        p->dScale = PhaseStrength(*p);
    // Velocity is scaled each update by 1 + change × dt; change -2 with dt 0.02 gives 0.96. The
    // new velocity then moves the position.
    const double dChange = 1.0 + p->dSpeedChange * dt;
    p->dVelX *= dChange;
    p->dVelY *= dChange;
    p->dPosX += p->dVelX * dt;
    p->dPosY += p->dVelY * dt;
    if (p->params.bRotate)
        p->dAngle += p->dRotSpeed * dt;
}

int PARTICLE_SYSTEM___Alpha(const strParticle* p)
{
    if (!p)
        return 0;
    // Phase strength times 255, truncated and clamped.
    return ClampAlpha(PhaseStrength(*p) * MAX_ALPHA);
}

void ParticleSystem___Update()
{
    if (!bInitted)
        return;
    const double dt = GameState.dFrameTime;
    for (strParticle& p : Particles)
        if (p.bActive && !p.bFrozen)
            PARTICLE_SYSTEM___UpdateParticle(&p, dt);
}

// The turned step of a turning particle's picture nearest its angle; null: the picture turns.
static strTexture* TurnStep(const strParticle& p)
{
    const strTurnSteps* pSteps = p.params.pTurnSteps;
    // No step when the particle does not turn, has no steps, has a period of 0 or less, or has an
    // angle that is not finite.
    if (!p.params.bRotate || !pSteps || !(pSteps->dPeriod > 0.0) || !std::isfinite(p.dAngle))
        return nullptr;
    // The angle is folded into 0..period, negative angles included, and the nearest step is taken.
    // The modulo sends a round-up past the last step back to step 0.
    double a = std::fmod(p.dAngle, pSteps->dPeriod);
    if (a < 0.0)
        a += pSteps->dPeriod;
    const int k = static_cast<int>(std::lround(a / pSteps->dPeriod * PARTICLE_TURN_STEPS)) % PARTICLE_TURN_STEPS;
    return pSteps->pSteps[k];
}

void ParticleSystem___Render()
{
    if (!bInitted)
        return;
    for (const strParticle& p : Particles)
    {
        strTexture* pStep = TurnStep(p);
        strTexture* t = pStep ? pStep : p.params.pTexture;
        // Skips free slots, particles without a picture, and centres beyond MAX_DISTANCE; a NaN
        // position fails the comparison too.
        if (!p.bActive || !t || !(std::fabs(p.dPosX) < MAX_DISTANCE && std::fabs(p.dPosY) < MAX_DISTANCE))
            continue;
        strDrawSpriteParams s;
        s.Init();
        s.pTexture = t;
        // The texture is centred on the particle's position.
        s.iX = static_cast<int>(p.dPosX) - t->iWidth / 2;
        s.iY = static_cast<int>(p.dPosY) - t->iHeight / 2;
        // The particle's colour, with the phase's alpha in the top byte.
        s.dwColor = (p.dwColor & RGB_MASK) | static_cast<uint32_t>(PARTICLE_SYSTEM___Alpha(&p)) << 24;
        // A picture from the turn steps is drawn unrotated; rotation is applied only to a turning
        // particle without steps. Turning and scaling both pivot on the particle's centre.
        const bool bTurn = p.params.bRotate && !pStep;
        if (bTurn || p.params.bScaleWithPhase)
        {
            s.bTransform = true;
            s.dPivotX = p.dPosX;
            s.dPivotY = p.dPosY;
            if (bTurn)
                s.dAngle = p.dAngle;
            if (p.params.bScaleWithPhase)
                s.dXScale = s.dYScale = p.dScale;
        }
        rDrawSprite(&s);
    }
}

int PARTICLE_SYSTEM___ActiveCount()
{
    int n = 0;
    for (const strParticle& p : Particles)
        n += p.bActive ? 1 : 0;
    return n;
}

void PARTICLE_SYSTEM___FreezeAll()
{
    // Frozen particles stop updating but stay drawn, and only they go into a save.
    for (strParticle& p : Particles)
        if (p.bActive)
            p.bFrozen = true;
}

void PARTICLE_SYSTEM___UnFreezeAll()
{
    for (strParticle& p : Particles)
        if (p.bActive)
            p.bFrozen = false;
}

bool PARTICLE_SYSTEM___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    // A missing buffer or position, or any mode other than save and read, returns false without
    // touching anything.
    if (!pBuffer || !piPosition)
        return false;
    if (iMode == SAVEGAME_SAVE)
        return SaveBlock(pBuffer, piPosition, iCapacity);
    if (iMode == SAVEGAME_READ)
        return LoadBlock(pBuffer, piPosition, iCapacity);
    return false;
}

void PARTICLE_SYSTEM___InitTemplate(strParticleParams* t, const char* szName, strTexture* pTexture, double dFadeIn,
                                    double dLive, double dFadeOut)
{
    if (!t)
        return;
    // Init clears every other option, so random direction, rotation and colour are set after this
    // call.
    t->Init();
    snprintf(t->szName, sizeof(t->szName), "%s", szName ? szName : "");
    t->pTexture = pTexture;
    t->dFadeInTime = dFadeIn;
    t->dLiveTime = dLive;
    t->dFadeOutTime = dFadeOut;
}

void PARTICLE_SYSTEM___RandomDirection(strParticleParams* t, double dMin, double dMax)
{
    t->bRandomDirection = true;
    t->dMinSpeed = dMin;
    t->dMaxSpeed = dMax;
}

void PARTICLE_SYSTEM___Rotation(strParticleParams* t, double dMin, double dMax)
{
    t->bRotate = true;
    t->dMinRotSpeed = dMin;
    t->dMaxRotSpeed = dMax;
}

uint32_t PARTICLE_SYSTEM___BlueSparkColor()
{
    const uint32_t BLUE_SPARK = 0xFF1F1F00u;
    const int BLUE_MIN = 143, BLUE_RANGE = 128;
    // Alpha and the red and green bytes come from BLUE_SPARK. Blue is a random draw mod 128, plus
    // 143, mod 256.
    return BLUE_SPARK | static_cast<uint32_t>((RANDOM___Next() % BLUE_RANGE + BLUE_MIN) % 256);
}

void PARTICLE_SYSTEM___PrepareTexture(strTexture* t, const char* szName, int iRenderOrder)
{
    if (!t)
        return;
    // The name set here is what SaveBlock writes into a particle's texture key.
    if (szName)
        snprintf(t->szName, sizeof(t->szName), "%s", szName);
    t->bAdditive = true;
    rSetRenderOrderIndex(t, iRenderOrder);
    rUpdateTexture(t);
}

void PARTICLE_SYSTEM___MakeLightCircleSteps(strTurnSteps* p, int iSize, const char* szName, int iRenderOrder)
{
    p->Init();
    // The step period is one ray spacing, 2π / LIGHT_CIRCLE_RAYS, and TurnStep folds any angle
    // into it. Step k is turned by k / PARTICLE_TURN_STEPS of the period.
    p->dPeriod = 2.0 * M_PI / LIGHT_CIRCLE_RAYS;
    for (int k = 0; k < PARTICLE_TURN_STEPS; k++)
    {
        char szStep[TEXTURE_NAME_SIZE];
        // Each step gets its own name from szName and k, so their save keys differ.
        snprintf(szStep, sizeof(szStep), "%s turned %d", szName, k);
        p->pSteps[k] = GenerateTexture_LightCircleTurned(iSize, iSize, k * p->dPeriod / PARTICLE_TURN_STEPS);
        PARTICLE_SYSTEM___PrepareTexture(p->pSteps[k], szStep, iRenderOrder);
    }
}

void PARTICLE_SYSTEM___DestroyTurnSteps(strTurnSteps* p)
{
    // Frees every step texture; the strTurnSteps itself belongs to the caller.
    for (strTexture*& t : p->pSteps)
        rDestroyTexture(&t);
}
