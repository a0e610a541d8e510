// Drawing the balls, their shadows and the rope.
#include "gameplay/gameplay_render.h"

#include <cmath>
#include <cstdio>

#include "data/player.h"
#include "engine/file_system.h"
#include "engine/graphics_device.h"
#include "engine/interpolation.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/level_state.h"
#include "ui/particle_system_params.h"

static const int RENDER_ORDER_CIEN = 20;
static const int RENDER_ORDER_LINA = 27;
static const int RENDER_ORDER_KULKA = 28;
static const int RENDER_ORDER_ZNAKU = 29; // over every ball, so a neighbour never covers a symbol
static const uint32_t KOLOR_SPECJALNEJ = 0xFF9B9B9Bu;   // bomb and stop marks are greyed in play
static const uint32_t KOLOR_CIENIA_LINY = 0x78000000u;  // the rope's copy darkens what lies under it
static const int MIGANIE_AMPLITUDA = 110;
static const int MIGANIE_PODSTAWA = 80;
static const char* const PLIK_LINY = "wahadlo_render.bmp";
static const char* const PLIK_CIENIA = "big_texture_cien_kulki.bmp";

static strTexture* g_pKulki[BALL_COLOUR_COUNT];
static strTexture* g_pZnaki[BALL_COLOUR_COUNT];
static strTexture* g_pCienKulki = nullptr;
static strTexture* g_pLina = nullptr;
static strTexture* g_pCienLiny = nullptr;

// Sparks of the balls: a vanishing ball bursts with the explosion sparks and its own colour, a
// hanging one trails light. Each emission has its own countdown in the ball.
const int CZASTKI_ZANIKANIA = 4;
const int CZASTKI_WISZENIA = 3;
static_assert(CZASTKI_ZANIKANIA + CZASTKI_WISZENIA == KULKA_PARTICLE_TIMERS, "one countdown per emission");
static const double ODSTEPY_ZANIKANIA[CZASTKI_ZANIKANIA] = {0.049, 0.098, 0.018, 0.02};
static const double ODSTEPY_WISZENIA[CZASTKI_WISZENIA] = {0.039, 0.078, 0.02};
static strParticleParams g_Eksplozja[3];
static strParticleParams g_Smuga;
static strParticleParams g_Kolorowe[BALL_COLOUR_COUNT];

// Loads a picture, takes its mask when one ships with it, and uploads it in its layer.
static strTexture* LoadLayer(const char* szName, int iRenderOrder, bool bMask)
{
    strTexture* t = rLoadTexture(szName);
    if (!t)
        return nullptr;
    if (bMask)
        rAddAlphaMaskToTextureBMP(t);
    rSetRenderOrderIndex(t, iRenderOrder);
    rUpdateTexture(t);
    return t;
}

static bool MaskExists(const char* szName)
{
    char szMask[TEXTURE_NAME_SIZE];
    return rCreateAlphaMaskFileNameBMP(szName, szMask, sizeof(szMask)) && Oblicz_Wielkosc_Pliku(szMask) > 0;
}

void GAMEPLAY_RENDER___Init_1()
{
    GAMEPLAY_RENDER___DeInit();
    g_pCienLiny = LoadLayer(PLIK_LINY, RENDER_ORDER_CIEN, false);
    // The shadow is drawn white over the scene: without its mask it would be a dark square.
    g_pCienKulki = LoadLayer(PLIK_CIENIA, RENDER_ORDER_CIEN, MaskExists(PLIK_CIENIA));
}

void GAMEPLAY_RENDER___Init_2()
{
    rDestroyTexture(&g_pLina);
    g_pLina = LoadLayer(PLIK_LINY, RENDER_ORDER_LINA, false);
    CreateEmiterParams___Eksplozja01();
    CreateEmiterParams___Smuga01();
    CreateParticlesParams___KoloryKulek(KOLORY_KULEK, BALL_COLOUR_COUNT);
    const char* EXPLOSION[3] = {"particle01", "particle02", "particle03"};
    for (int i = 0; i < 3; ++i)
        FindParticleParams(EXPLOSION[i], &g_Eksplozja[i]);
    FindParticleParams("particle04", &g_Smuga);
    for (int i = 0; i < BALL_COLOUR_COUNT; ++i)
    {
        char szName[PARTICLE_NAME_SIZE];
        snprintf(szName, sizeof(szName), "particle05_kolor%d", i + 1);
        FindParticleParams(szName, &g_Kolorowe[i]);
    }
}

void GAMEPLAY_RENDER___Init_3(int iKolor)
{
    if (!LEVEL_STATE___KolorPoprawny(iKolor))
        return;
    char szName[64];
    snprintf(szName, sizeof(szName), "big_texture_kulka_%03d.bmp", iKolor + 1);
    rDestroyTexture(&g_pKulki[iKolor]);
    g_pKulki[iKolor] = LoadLayer(szName, RENDER_ORDER_KULKA, true);
    snprintf(szName, sizeof(szName), "big_texture_znak_kulki_%03d.bmp", iKolor + 1);
    rDestroyTexture(&g_pZnaki[iKolor]);
    g_pZnaki[iKolor] = LoadLayer(szName, RENDER_ORDER_ZNAKU, true);
}

void GAMEPLAY_RENDER___DeInit()
{
    for (strTexture*& t : g_pKulki)
        rDestroyTexture(&t);
    for (strTexture*& t : g_pZnaki)
        rDestroyTexture(&t);
    rDestroyTexture(&g_pCienKulki);
    rDestroyTexture(&g_pLina);
    rDestroyTexture(&g_pCienLiny);
    ParticleSystemParams___DestroyResources();
    for (strParticleParams& t : g_Eksplozja)
        t.Init();
    g_Smuga.Init();
    for (strParticleParams& t : g_Kolorowe)
        t.Init();
}

// ------------------------------------------------------------------------------ shared rules

int GAMEPLAY_RENDER___Piksel(double v)
{
    return rClampToInt(v, -GAMEPLAY_RENDER_ZASIEG, GAMEPLAY_RENDER_ZASIEG);
}

void TransformByLight(int x, int y, int* pX, int* pY)
{
    if (pX)
        *pX = SWIATLO_X + (GAMEPLAY_RENDER___Piksel(x) - SWIATLO_X) * 9 / 8;
    if (pY)
        *pY = SWIATLO_Y + (GAMEPLAY_RENDER___Piksel(y) - SWIATLO_Y) * 9 / 8;
}

static int ClampByte(double v)
{
    return rClampToInt(v, 0, 255);
}

// Appearing balls fade in, vanishing ones fade out; the rest are opaque.
static int AlphaKulki(const strKulka* k)
{
    if (k->iStan == KULKA_POJAWIA_SIE)
        return ClampByte(k->dPojawianie * 256.0);
    if (k->iStan == KULKA_ZANIKA)
        return ClampByte((1.0 - k->dZanikanie) * 256.0);
    return 255;
}

bool GAMEPLAY_RENDER___KulkaWidoczna(const strKulka* k)
{
    if (!k)
        return false;
    switch (k->iStan)
    {
    case KULKA_POJAWIA_SIE:
    case KULKA_ZANIKA:
    case KULKA_WISI:
    case KULKA_SPADA:
    case KULKA_ODPOCZYWA:
        return GAMEPLAY_RENDER___Piksel(k->iY) - KULKA_SIZE / 2 <= GRAPHICS_SCREEN_HEIGHT;
    default:
        return false; // free slots and guards are never drawn
    }
}

uint32_t GAMEPLAY_RENDER___KolorKulki(const strKulka* k, int iFaza)
{
    const int a = AlphaKulki(k);
    if (iFaza == PORAZKA_MIGANIE && k->bMiga)
    {
        const int v = rClampToInt(sin(k->dMiganie * M_PI) * MIGANIE_AMPLITUDA, 0, MIGANIE_AMPLITUDA) +
                      MIGANIE_PODSTAWA;
        return rMakeColor(a, v, v, v);
    }
    if (iFaza == GRA_TRWA && (k->bBomba || k->bWstrzymywacz))
        return ((uint32_t)a << 24) | (KOLOR_SPECJALNEJ & 0x00FFFFFFu);
    return ((uint32_t)a << 24) | 0x00FFFFFFu;
}

// ------------------------------------------------------------------------------ balls

static int PositiveMod(int v, int m)
{
    int r = v % m;
    return r < 0 ? r + m : r;
}

static void RenderCienKulki(const strKulka* k)
{
    if (!g_pCienKulki)
        return;
    int cx = 0, cy = 0;
    TransformByLight(k->iX, k->iY, &cx, &cy);
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = g_pCienKulki;
    s.iX = cx - KULKA_SIZE / 2;
    s.iY = cy - KULKA_SIZE / 2;
    s.iWidth = KULKA_SIZE;
    s.iHeight = KULKA_SIZE;
    s.iSrcX = PositiveMod(k->iKlatka, CIEN_KLATEK) * KULKA_SIZE;
    s.iSrcY = 0;
    s.iSrcWidth = KULKA_SIZE;
    s.iSrcHeight = KULKA_SIZE;
    s.dwColor = ((uint32_t)AlphaKulki(k) << 24) | 0x00FFFFFFu;
    rDrawSprite(&s);
}

strTexture* GAMEPLAY_RENDER___BallSheet(int iKolor)
{
    return LEVEL_STATE___KolorPoprawny(iKolor) ? g_pKulki[iKolor] : nullptr;
}

void GAMEPLAY_RENDER___RenderZnak(int iKolor, int iKlatka, int x, int y, uint32_t dwColor, double dObrot)
{
    if (!Player.bColourBlindMode || !LEVEL_STATE___KolorPoprawny(iKolor) || !g_pZnaki[iKolor])
        return;
    const int f = PositiveMod(iKlatka, KULKA_KLATEK);
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = g_pZnaki[iKolor];
    s.iX = x - ZNAK_ROZMIAR / 2;
    s.iY = y - ZNAK_ROZMIAR / 2;
    s.iWidth = s.iHeight = s.iSrcWidth = s.iSrcHeight = ZNAK_ROZMIAR;
    s.iSrcX = (f % KULKA_KLATEK_W_RZEDZIE) * ZNAK_ROZMIAR;
    s.iSrcY = (f / KULKA_KLATEK_W_RZEDZIE) * ZNAK_ROZMIAR;
    s.dwColor = dwColor;
    if (dObrot != 0.0)
    {
        s.bTransform = true;
        s.dAngle = dObrot;
        s.dPivotX = x;
        s.dPivotY = y;
    }
    rDrawSprite(&s);
}

static void RenderKulka(strKulka* k)
{
    strTexture* t = LEVEL_STATE___KolorPoprawny(k->iKolor) ? g_pKulki[k->iKolor] : nullptr;
    k->iOstatniaKlatka = k->iKlatka;
    const int f = PositiveMod(k->iKlatka, KULKA_KLATEK);
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iX = GAMEPLAY_RENDER___Piksel(k->iX) - KULKA_SIZE / 2;
    s.iY = GAMEPLAY_RENDER___Piksel(k->iY) - KULKA_SIZE / 2;
    s.iWidth = KULKA_SIZE;
    s.iHeight = KULKA_SIZE;
    s.iSrcX = (f % KULKA_KLATEK_W_RZEDZIE) * KULKA_SIZE;
    s.iSrcY = (f / KULKA_KLATEK_W_RZEDZIE) * KULKA_SIZE;
    s.iSrcWidth = KULKA_SIZE;
    s.iSrcHeight = KULKA_SIZE;
    s.dwColor = GAMEPLAY_RENDER___KolorKulki(k, GameOver);
    if (k->iStan == KULKA_ZANIKA)
    {
        s.bTransform = true;
        s.dAngle = rClampUnit(k->dZanikanie) * 2.0 * M_PI;
        s.dPivotX = GAMEPLAY_RENDER___Piksel(k->iX);
        s.dPivotY = GAMEPLAY_RENDER___Piksel(k->iY);
    }
    if (t)
        rDrawSprite(&s);
    GAMEPLAY_RENDER___RenderZnak(k->iKolor, k->iKlatka, GAMEPLAY_RENDER___Piksel(k->iX), GAMEPLAY_RENDER___Piksel(k->iY),
                                 s.dwColor, s.bTransform ? s.dAngle : 0.0);
    RenderCienKulki(k);
}

// Counts one emission's countdown down and starts its particle at the ball when it runs out.
static void Emisja(strKulka* k, int iTimer, double dOdstep, strParticleParams* t, double dt)
{
    k->dParticleTimer[iTimer] -= dt;
    if (k->dParticleTimer[iTimer] >= 0.0)
        return;
    k->dParticleTimer[iTimer] = dOdstep;
    t->dPosX = k->iX;
    t->dPosY = k->iY;
    StartParticle(t);
}

void GAMEPLAY_RENDER___UpdateCzastkiKulek(double dt)
{
    for (strKulka& k : Kulki)
    {
        if (!LEVEL_STATE___KolorPoprawny(k.iKolor) || !GAMEPLAY_RENDER___KulkaWidoczna(&k))
            continue;
        if (k.iStan == KULKA_ZANIKA)
        {
            strParticleParams* t[CZASTKI_ZANIKANIA] = {&g_Eksplozja[0], &g_Eksplozja[1], &g_Eksplozja[2],
                                                        &g_Kolorowe[k.iKolor]};
            for (int i = 0; i < CZASTKI_ZANIKANIA; ++i)
                Emisja(&k, i, ODSTEPY_ZANIKANIA[i], t[i], dt);
        }
        else if (k.iStan == KULKA_WISI)
        {
            strParticleParams* t[CZASTKI_WISZENIA] = {&g_Smuga, &g_Smuga, &g_Kolorowe[k.iKolor]};
            for (int i = 0; i < CZASTKI_WISZENIA; ++i)
                Emisja(&k, CZASTKI_ZANIKANIA + i, ODSTEPY_WISZENIA[i], t[i], dt);
        }
    }
}

void GAMEPLAY_RENDER___RenderKulki()
{
    for (strKulka& k : Kulki)
        if (GAMEPLAY_RENDER___KulkaWidoczna(&k))
            RenderKulka(&k);
}

// ------------------------------------------------------------------------------ the rope

// One rope sprite hanging from (px, py) for dLength pixels, turned by dAngle about its top. A
// rope longer than the drawing's reach, or an angle that is not a number, is not drawn.
static void RenderLinaSprite(strTexture* t, double px, double py, double dLength, double dAngle, uint32_t dwColor)
{
    if (!t || t->iHeight < 1 || !(dLength >= 1.0 && dLength <= GAMEPLAY_RENDER_ZASIEG) || !std::isfinite(dAngle))
        return;
    const double dScale = dLength / t->iHeight;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iWidth = rClampToInt(t->iWidth * dScale, 1, GAMEPLAY_RENDER_ZASIEG);
    s.iHeight = (int)dLength;
    s.iX = GAMEPLAY_RENDER___Piksel(px) - s.iWidth / 2;
    s.iY = GAMEPLAY_RENDER___Piksel(py);
    s.bTransform = true;
    s.dAngle = dAngle;
    s.dPivotX = GAMEPLAY_RENDER___Piksel(px);
    s.dPivotY = s.iY;
    s.dwColor = dwColor;
    rDrawSprite(&s);
}

// Seen during play; fading with the end phase on a lost or won level; gone after that.
static int AlphaLiny()
{
    if (GameOver == GRA_TRWA)
        return 255;
    if (GameOver == PORAZKA_MIGANIE || GameOver == SUKCES_CEGIELKI)
        return ClampByte((1.0 - rClampUnit(dGameOverStateCoef)) * 255.0);
    return 0;
}

void Render_Lina()
{
    if (!GamePlayParams.bRodedizeLevel)
        return;
    const int a = AlphaLiny();
    if (a <= 0)
        return;
    const double L = w.dDlugosc;
    RenderLinaSprite(g_pLina, w.dPivotX, w.dPivotY, L, -(w.dLuk / L), ((uint32_t)a << 24) | 0x00FFFFFFu);
    // The shadow joins the pivot's and the bob's shadows.
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    TransformByLight(GAMEPLAY_RENDER___Piksel(w.dPivotX), GAMEPLAY_RENDER___Piksel(w.dPivotY), &sx1, &sy1);
    TransformByLight(GAMEPLAY_RENDER___Piksel(w.dBobX), GAMEPLAY_RENDER___Piksel(w.dBobY), &sx2, &sy2);
    const double dx = sx2 - sx1, dy = sy2 - sy1;
    uint32_t dwCien = KOLOR_CIENIA_LINY;
    FadeAlphaValue(&dwCien, a / 255.0);
    RenderLinaSprite(g_pCienLiny, sx1, sy1, sqrt(dx * dx + dy * dy), -atan2(dx, dy), dwCien);
}
