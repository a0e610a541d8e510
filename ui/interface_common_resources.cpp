// The shared interface resources: loading, the help-screen layering switch, and the small
// drawing and sound helpers every widget uses.
#include "ui/interface_common_resources.h"

#include "audio/sound_bank.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

// Init_2 loads this image into ICR_MENU_ROCK.
const char* const INTERFACE_ROCK_IMAGE = "cliff0068_01_3.bmp";

strTexture* INTERFACE_COMMON_RESOURCES___Textures[INTERFACE_COMMON_TEXTURES];
strSound* INTERFACE_COMMON_RESOURCES___Sounds[INTERFACE_COMMON_SOUNDS];
strParticleParams INTERFACE_COMMON_RESOURCES___ParticleParams;

namespace {

const int SPARKLE_SIZE = 96;
const int ORDER_MENU_ROCK = 100;
const int ORDER_MENU_ROCK_TINT = 101;
const int ORDER_HELP_ROCK = 5;
const int ORDER_HELP_ROCK_TINT = 6;

// One texture to load: its slot, its file, whether an alpha mask is derived, whether it blends
// additively, and its render order.
struct strLoadedSlot
{
    int iSlot;
    const char* szFile; // null: a blank 2 x 2 texture
    bool bAlphaMask;
    bool bAdditive;
    int iRenderOrder;
};

// Init loads these in this order. The dialog variants load the same files again as separate
// textures, so each can hold its own render order.
const strLoadedSlot LOADED_SLOTS[] = {
    {ICR_BUTTON, "button_3.bmp", true, false, 107},
    {ICR_BUTTON_CLICKED, "button_3_clicked.bmp", true, false, 107},
    {ICR_BUTTON_DIALOG, "button_3.bmp", true, false, 305},
    {ICR_BUTTON_DIALOG_CLICKED, "button_3_clicked.bmp", true, false, 305},
    {ICR_DIALOG_FRAME, "obramowanie_render.bmp", true, false, 307},
    {ICR_SPARE, nullptr, false, false, 109},
    {ICR_STAR, "gwiazdka_regularna_02.bmp", false, true, 302},
    {ICR_CHECK_OFF, "check_button_off.bmp", false, false, 109},
    {ICR_CHECK_ON, "check_button_on.bmp", false, false, 109},
};

// Only Init_2 loads these. The help-screen switches move the two between their two pairs of
// orders.
const strLoadedSlot ROCK_SLOTS[] = {
    {ICR_MENU_ROCK, INTERFACE_ROCK_IMAGE, false, false, ORDER_MENU_ROCK},
    {ICR_MENU_ROCK_TINT, nullptr, false, false, ORDER_MENU_ROCK_TINT},
};

// These flags make each Init a no-op after its first run, until DeInit clears both.
bool g_bInitted = false;
bool g_bInitted2 = false;

void LoadSlot(const strLoadedSlot& s)
{
    strTexture* t = s.szFile ? rLoadTexture(s.szFile) : rCreateBlankTexture(2, 2);
    // A failed load leaves the slot as it was, which is null unless it was set before.
    if (!t)
        return;
    if (s.bAlphaMask)
        rAddAlphaMaskToTextureBMP(t);
    t->bAdditive = s.bAdditive;
    rUpdateTexture(t);
    rSetRenderOrderIndex(t, s.iRenderOrder);
    // The mask, the blend flag, the update and the order are all applied before the texture is
    // stored in its slot.
    INTERFACE_COMMON_RESOURCES___Textures[s.iSlot] = t;
}

const char* const SOUND_FILES[INTERFACE_COMMON_SOUNDS] = {
    "organic_nav_18_edited_down.wav", "generalclick09.wav", "arrow_hit_flesh_04___ziuuu_6_mono.wav"};
strWaveFile* g_Waves[INTERFACE_COMMON_SOUNDS];

const double SPARKLE_PHASE = 0.2;
const double SPARKLE_MIN_SPIN = 0.3;
const double SPARKLE_MAX_SPIN = 3.0;

// Named so that a saved game's frozen sparkles find their picture again.
strTexture* MakeSparkle(const char* szName, int iRenderOrder)
{
    strTexture* t = GenerateTexture_LightCircle(SPARKLE_SIZE, SPARKLE_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(t, szName, iRenderOrder);
    return t;
}

// The interface keeps talking while the in-game menu pauses the game's sounds.
void InitSounds()
{
    SOUND_BANK___Load(SOUND_FILES, INTERFACE_COMMON_SOUNDS, 1, g_Waves, INTERFACE_COMMON_RESOURCES___Sounds);
    for (strSound* s : INTERFACE_COMMON_RESOURCES___Sounds)
        rSetSound_InGameMenuPause(s, false);
}

// The counts and tables match the ones InitSounds passed to SOUND_BANK___Load.
void DeInitSounds() { SOUND_BANK___Free(INTERFACE_COMMON_SOUNDS, 1, g_Waves, INTERFACE_COMMON_RESOURCES___Sounds); }

void InitSparkleTemplate()
{
    strParticleParams& t = INTERFACE_COMMON_RESOURCES___ParticleParams;
    PARTICLE_SYSTEM___InitTemplate(&t, "button_particle", nullptr, SPARKLE_PHASE, SPARKLE_PHASE, SPARKLE_PHASE);
    PARTICLE_SYSTEM___Rotation(&t, SPARKLE_MIN_SPIN, SPARKLE_MAX_SPIN);
    t.bRandomColor = true;
}

} // namespace

void INTERFACE_COMMON_RESOURCES___PlaySound(int iSlot)
{
    // Slots outside the sound table are ignored.
    if (iSlot >= 0 && iSlot < INTERFACE_COMMON_SOUNDS)
        rPlaySound(INTERFACE_COMMON_RESOURCES___Sounds[iSlot], false);
}

void INTERFACE_COMMON_RESOURCES___StartSparkle(int x, int y, uint32_t dwColor, bool bDialogLayer)
{
    // The template is copied, so setting the texture, position and colour on each call never
    // touches it.
    strParticleParams p = INTERFACE_COMMON_RESOURCES___ParticleParams;
    p.pTexture = INTERFACE_COMMON_RESOURCES___Textures[bDialogLayer ? ICR_SPARKLE_DIALOG : ICR_SPARKLE];
    p.dPosX = x;
    p.dPosY = y;
    p.dwColor = dwColor;
    // The template's random colour is turned off so that dwColor shows; bDialogLayer picks the
    // sparkle made at the dialog's order.
    p.bRandomColor = false;
    StartParticle(&p);
}

void INTERFACE_COMMON_RESOURCES___Init()
{
    if (g_bInitted)
        return;
    for (const strLoadedSlot& s : LOADED_SLOTS)
        LoadSlot(s);
    // Two sparkles, one per layer; StartSparkle puts one of them on each particle copy it starts.
    INTERFACE_COMMON_RESOURCES___Textures[ICR_SPARKLE] = MakeSparkle("interface_sparkle", 108);
    INTERFACE_COMMON_RESOURCES___Textures[ICR_SPARKLE_DIALOG] = MakeSparkle("interface_sparkle_dialog", 306);
    InitSparkleTemplate();
    InitSounds();
    g_bInitted = true;
}

void INTERFACE_COMMON_RESOURCES___Init_2()
{
    if (g_bInitted2)
        return;
    for (const strLoadedSlot& s : ROCK_SLOTS)
        LoadSlot(s);
    g_bInitted2 = true;
}

void INTERFACE_COMMON_RESOURCES___DeInit()
{
    // Every slot is destroyed, the rock slots from Init_2 included, and both flags are cleared so
    // that both Inits load again.
    for (strTexture*& t : INTERFACE_COMMON_RESOURCES___Textures)
        rDestroyTexture(&t);
    DeInitSounds();
    g_bInitted = false;
    g_bInitted2 = false;
}

void INTERFACE_COMMON_RESOURCES___Enable_HelpScreenRenderOrder()
{
    // The help order keeps the tint one above the rock, as the menu order does; both act on the
    // textures Init_2 loads.
    rSetRenderOrderIndex(INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK], ORDER_HELP_ROCK);
    rSetRenderOrderIndex(INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK_TINT], ORDER_HELP_ROCK_TINT);
}

void INTERFACE_COMMON_RESOURCES___Disable_HelpScreenRenderOrder()
{
    rSetRenderOrderIndex(INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK], ORDER_MENU_ROCK);
    rSetRenderOrderIndex(INTERFACE_COMMON_RESOURCES___Textures[ICR_MENU_ROCK_TINT], ORDER_MENU_ROCK_TINT);
}

void INTERFACE_COMMON_RESOURCES___Update() {}
void INTERFACE_COMMON_RESOURCES___Render() {}

strTexture* INTERFACE_COMMON_RESOURCES___CreateSolidTexture(int iWidth, int iHeight, uint32_t dwColor, int iRenderOrder)
{
    strTexture* t = rCreateBlankTexture(iWidth, iHeight);
    // A texture without pixels is destroyed, so the caller gets either a filled texture or null.
    if (!t || !t->data)
    {
        rDestroyTexture(&t);
        return nullptr;
    }
    for (int i = 0; i < iWidth * iHeight; ++i)
        t->data[i] = dwColor;
    rUpdateTexture(t);
    rSetRenderOrderIndex(t, iRenderOrder);
    return t;
}

uint32_t INTERFACE_COMMON_RESOURCES___RockPixel(const strTexture* pImage, int x, int y)
{
    // A missing image, or a point outside it, reads as the fixed value 0xFF000000 instead of
    // failing.
    if (!pImage || !pImage->data || x < 0 || y < 0 || x >= pImage->iWidth || y >= pImage->iHeight)
        return 0xFF000000;
    return pImage->data[y * pImage->iWidth + x];
}
