// The shared interface resources: loading, the help-screen layering switch, and the small
// drawing and sound helpers every widget uses.
#include "ui/interface_common_resources.h"

#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/generated_textures.h"

const char* const INTERFACE_ROCK_IMAGE = "cliff0068_01_3.bmp";

strTexture* INTERFACE_COMMON_RESOURCES___Textures[INTERFACE_COMMON_TEXTURES];
strSound* INTERFACE_COMMON_RESOURCES___Sounds[INTERFACE_COMMON_SOUNDS];

namespace {

const int SPARKLE_SIZE = 96;
const int ORDER_MENU_ROCK = 100;
const int ORDER_MENU_ROCK_TINT = 101;
const int ORDER_HELP_ROCK = 5;
const int ORDER_HELP_ROCK_TINT = 6;

struct strLoadedSlot
{
    int iSlot;
    const char* szFile; // null: a blank 2 x 2 texture
    bool bAlphaMask;
    bool bAdditive;
    int iRenderOrder;
};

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

const strLoadedSlot ROCK_SLOTS[] = {
    {ICR_MENU_ROCK, INTERFACE_ROCK_IMAGE, false, false, ORDER_MENU_ROCK},
    {ICR_MENU_ROCK_TINT, nullptr, false, false, ORDER_MENU_ROCK_TINT},
};

bool g_bInitted = false;
bool g_bInitted2 = false;

void LoadSlot(const strLoadedSlot& s)
{
    strTexture* t = s.szFile ? rLoadTexture(s.szFile) : rCreateBlankTexture(2, 2);
    if (!t)
        return;
    if (s.bAlphaMask)
        rAddAlphaMaskToTextureBMP(t);
    t->bAdditive = s.bAdditive;
    rUpdateTexture(t);
    rSetRenderOrderIndex(t, s.iRenderOrder);
    INTERFACE_COMMON_RESOURCES___Textures[s.iSlot] = t;
}

strTexture* MakeSparkle(int iRenderOrder)
{
    strTexture* t = GenerateTexture_LightCircle(SPARKLE_SIZE, SPARKLE_SIZE);
    if (!t)
        return nullptr;
    t->bAdditive = true;
    rUpdateTexture(t);
    rSetRenderOrderIndex(t, iRenderOrder);
    return t;
}

// The interface sounds and sparkles join in when the sound system and the particle pool offer
// them.
void InitSounds() {}
void DeInitSounds() {}

} // namespace

void INTERFACE_COMMON_RESOURCES___PlaySound(int) {}
void INTERFACE_COMMON_RESOURCES___StartSparkle(int, int, uint32_t, bool) {}

void INTERFACE_COMMON_RESOURCES___Init()
{
    if (g_bInitted)
        return;
    for (const strLoadedSlot& s : LOADED_SLOTS)
        LoadSlot(s);
    INTERFACE_COMMON_RESOURCES___Textures[ICR_SPARKLE] = MakeSparkle(108);
    INTERFACE_COMMON_RESOURCES___Textures[ICR_SPARKLE_DIALOG] = MakeSparkle(306);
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
    for (strTexture*& t : INTERFACE_COMMON_RESOURCES___Textures)
        rDestroyTexture(&t);
    DeInitSounds();
    g_bInitted = false;
    g_bInitted2 = false;
}

void INTERFACE_COMMON_RESOURCES___Enable_HelpScreenRenderOrder()
{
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

void INTERFACE_COMMON_RESOURCES___DrawRect(strTexture* t, int x, int y, int iWidth, int iHeight, uint32_t dwColor)
{
    strDrawSpriteParams p;
    p.Init();
    p.pTexture = t;
    p.iX = x;
    p.iY = y;
    p.iWidth = iWidth;
    p.iHeight = iHeight;
    p.dwColor = dwColor;
    rDrawSprite(&p);
}

uint32_t INTERFACE_COMMON_RESOURCES___RockPixel(const strTexture* pImage, int x, int y)
{
    if (!pImage || !pImage->data || x < 0 || y < 0 || x >= pImage->iWidth || y >= pImage->iHeight)
        return 0xFF000000;
    return pImage->data[y * pImage->iWidth + x];
}
