// The named particle templates and their generated textures.
#include "ui/particle_system_params.h"

#include <cstdio>

#include "engine/console.h"
#include "engine/string_utils.h"
#include "engine/texture.h"
#include "ui/generated_textures.h"

// Filled in order by Place, with g_iFilled counting the used entries; lookups scan only that
// filled prefix.
strParticleParams ParticleSystem_ParticlesParams[ParticleSystem_NumParticles];
// A null entry means the texture is not made yet; Texture generates it on first use.
strTexture* ParticleSystem_Textures[ParticleSystem_NumTextures] = {};

namespace {

const int PARTICLE_RENDER_ORDER = 25;

// These values index TEXTURE_DESCRIPTIONS and ParticleSystem_Textures, so their order must match
// the description table.
enum
{
    TEX_KOLO16,
    TEX_SWIATLO64,
    TEX_KOLO8,
    TEX_KOLO32_STREAK,
    TEX_KOLO32_COLOURS
};

struct strTextureDescription
{
    const char* szName;
    int iSize;
    bool bLight;   // the light circle with rays instead of the plain soft spot
};

// Only the 64-px entry is the light circle, so it is the only texture that also gets turned steps.
const strTextureDescription TEXTURE_DESCRIPTIONS[ParticleSystem_NumTextures] = {
    {"texture_particle00", 16, false}, {"texture_particle01", 64, true}, {"texture_particle02", 8, false},
    {"texture_particle03", 32, false}, {"texture_particle04", 32, false}};

// Fields that differ between the named templates; all use a random direction.
struct strTemplateDescription
{
    int iTexture;
    double dFadeIn, dLive, dFadeOut, dSpeedChange, dMinSpeed, dMaxSpeed;
    bool bRandomColor;
    double dMinRot, dMaxRot;   // both 0: no spin
};

// Paired by index with the names in CreateEmiterParams___Eksplozja01. For example, the second
// entry is the light circle: no fade in, 0.2 s live, 1.0 s fade out, spinning at 4..23 rad/s.
const strTemplateDescription EXPLOSION[] = {
    {TEX_KOLO16, 0.0, 0.3, 1.2, 0.3, 50.0, 100.0, true, 0.0, 0.0},
    {TEX_SWIATLO64, 0.0, 0.2, 1.0, 0.3, 65.0, 100.0, true, 4.0, 23.0},
    {TEX_KOLO8, 0.0, 0.1, 0.8, 0.6, 70.0, 120.0, true, 0.0, 0.0},
};
const strTemplateDescription STREAK = {TEX_KOLO32_STREAK, 0.05, 0.1, 0.2, 1.2, 30.0, 40.0, true, 0.0, 0.0};
const strTemplateDescription COLOURED = {TEX_KOLO32_COLOURS, 0.05, 0.1, 0.2, 1.2, 30.0, 40.0, false, 0.0, 0.0};

int g_iFilled = 0;
strTurnSteps g_LightSteps; // the light circle's turned steps, made with it


// Generates a texture on first request and caches it. The light circle's turned steps are built in
// the same step, so g_LightSteps is ready before any template points at it.
strTexture* Texture(int i)
{
    if (!ParticleSystem_Textures[i])
    {
        const strTextureDescription& o = TEXTURE_DESCRIPTIONS[i];
        strTexture* t = o.bLight ? GenerateTexture_LightCircle(o.iSize, o.iSize)
                                   : GenerateTexture_Circle(o.iSize, o.iSize);
        PARTICLE_SYSTEM___PrepareTexture(t, o.szName, PARTICLE_RENDER_ORDER);
        if (o.bLight)
            PARTICLE_SYSTEM___MakeLightCircleSteps(&g_LightSteps, o.iSize, o.szName, PARTICLE_RENDER_ORDER);
        ParticleSystem_Textures[i] = t;
    }
    return ParticleSystem_Textures[i];
}

// The table entry of this name, reused when the factory runs again, else the next free one.
strParticleParams* Place(const char* szName)
{
    for (int i = 0; i < g_iFilled; ++i)
        if (rStricmp(ParticleSystem_ParticlesParams[i].szName, szName) == 0)
            return &ParticleSystem_ParticlesParams[i];
    if (g_iFilled == ParticleSystem_NumParticles)
    {
        Console.Print("INTERNAL ERROR in particle_system_params.cpp: no room for another template");
        return nullptr;
    }
    return &ParticleSystem_ParticlesParams[g_iFilled++];
}

// InitTemplate resets every field to its default first, so each override after it must come later.
// Texture() may generate the picture here.
void Dodaj(const char* szName, const strTemplateDescription& o, uint32_t dwColor)
{
    strParticleParams* t = Place(szName);
    if (!t)
        return;
    PARTICLE_SYSTEM___InitTemplate(t, szName, Texture(o.iTexture), o.dFadeIn, o.dLive, o.dFadeOut);
    t->dSpeedChange = o.dSpeedChange;
    PARTICLE_SYSTEM___RandomDirection(t, o.dMinSpeed, o.dMaxSpeed);
    t->bRandomColor = o.bRandomColor;
    t->dwColor = dwColor;
    // When both limits are 0, the default from InitTemplate stays, so the particle does not spin.
    if (o.dMinRot != 0.0 || o.dMaxRot != 0.0)
        PARTICLE_SYSTEM___Rotation(t, o.dMinRot, o.dMaxRot);
    // Only light-circle templates point at g_LightSteps; every other template keeps the default
    // from InitTemplate.
    if (TEXTURE_DESCRIPTIONS[o.iTexture].bLight)
        t->pTurnSteps = &g_LightSteps;
}

} // namespace

void CreateEmiterParams___Eksplozja01()
{
    const char* NAME[] = {"particle01", "particle02", "particle03"};
    for (int i = 0; i < 3; ++i)
        Dodaj(NAME[i], EXPLOSION[i], 0xFFFFFFFFu);
}

void CreateEmiterParams___Smuga01() { Dodaj("particle04", STREAK, 0xFFFFFFFFu); }

// A null table adds nothing. Colours beyond the table's room are refused one by one by Place, each
// with a log line.
void CreateParticlesParams___KoloryKulek(const uint32_t* pColours, int iCount)
{
    if (!pColours)
        return;
    for (int i = 0; i < iCount; ++i)
    {
        char szName[PARTICLE_NAME_SIZE];
        // Colour i = 0 gives "particle05_kolor1"; snprintf cuts any name to 31 characters.
        snprintf(szName, sizeof(szName), "particle05_kolor%d", i + 1);
        Dodaj(szName, COLOURED, pColours[i]);
    }
}

// Returns the first match. pOut may be null, which only tests whether the name exists.
bool FindParticleParams(const char* szName, strParticleParams* pOut)
{
    for (int i = 0; i < g_iFilled; ++i)
        if (rStricmp(ParticleSystem_ParticlesParams[i].szName, szName) == 0)
        {
            if (pOut)
                *pOut = ParticleSystem_ParticlesParams[i];
            return true;
        }
    Console.Print(" ");
    Console.Print("INTERNAL ERROR in particle_system_params.cpp: Particle parameters not found!");
    Console.Print("Bad name:");
    Console.Print(szName ? szName : "(null)");
    Console.Print(" ");
    return false;
}

// Also empties the table and resets the count, so the next factory run fills it again from slot 0.
void ParticleSystemParams___DestroyResources()
{
    for (strTexture*& t : ParticleSystem_Textures)
        rDestroyTexture(&t);
    PARTICLE_SYSTEM___DestroyTurnSteps(&g_LightSteps);
    for (strParticleParams& t : ParticleSystem_ParticlesParams)
        t.Init();
    g_iFilled = 0;
}
