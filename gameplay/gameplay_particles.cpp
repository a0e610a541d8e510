// Level particles: 40 emitters in two columns beside the well, each restarting at a random
// 0.2..0.7 s; where the columns stand depends on the background picture.
#include "gameplay/gameplay_particles.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "gameplay/levels_params.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <cstdint>

namespace {

const int RENDER_ORDER = 30;
const int ISKRA_ROZMIAR = 78;
const int SUKCES_ROZMIAR = 48;
const uint32_t ISKRA_KOLOR = 0xFF500909u;
const uint32_t SUKCES_KOLOR = 0xFF640909u;
const int NA_STRONE = GAMEPLAY_PARTICLES_EMITERY / 2;
const int LOSOWANIE_ODSTEPU = 1000;
const double ODSTEP_DZIELNIK = 2000.0;
const double ODSTEP_MIN = 0.2;
const double ODSTEP_SUKCESU = 0.1;
const int TLO_Z_SUKCESEM = 2;
const int SUKCES_X = 429;
const int SUKCES_Y = 195;

// Where the two columns of one background stand: x = base + rand() mod range (no draw for a
// range of 0), y = k x step + top, truncated.
struct strKolumnyTla
{
    int iTlo;
    int iLewyX, iLewyZakres;
    int iPrawyX, iPrawyZakres;
    double dKrokY;
    int iGoraY;
};

const strKolumnyTla DOMYSLNE = {0, 62, 0, 738, 0, 26.5, 35};
const strKolumnyTla KOLUMNY[] = {
    {14, 52, 40, 708, 40, 21.0, 130}, {12, 68, 0, 733, 0, 26.5, 35},   {5, 85, 0, 725, 0, 26.5, 35},
    {2, 96, 0, 704, 0, 26.5, 35},     {9, 96, 0, 704, 0, 26.5, 35},    {7, 80, 120, 600, 120, 26.5, 35},
    {13, 75, 0, 725, 0, 26.5, 35},    {1, 80, 120, 600, 120, 26.5, 35}, {8, 80, 120, 600, 120, 26.5, 35},
    {4, 80, 90, 630, 90, 26.5, 35},
};

bool g_bInitted = false;
strTexture* g_pIskra = nullptr;
strTexture* g_pSukces = nullptr;
strParticleParams g_Iskra;
strParticleParams g_Sukces;
double g_dEmitery[GAMEPLAY_PARTICLES_EMITERY];
double g_dSukces = 0.0;
int g_iLevelTloCode = -1;
bool g_bLevelSuccess = false;

const strKolumnyTla& KolumnyTla(int iTlo)
{
    for (const strKolumnyTla& k : KOLUMNY)
        if (k.iTlo == iTlo)
            return k;
    return DOMYSLNE;
}

int Losuj(int iBaza, int iZakres) { return iZakres > 0 ? iBaza + RANDOM___Next() % iZakres : iBaza; }

void Szablon(strParticleParams* t, const char* szName, strTexture* pTex, double dIn, double dLive, double dOut,
             uint32_t dwColor, double dSpeed)
{
    PARTICLE_SYSTEM___InitTemplate(t, szName, pTex, dIn, dLive, dOut);
    t->dwColor = dwColor;
    PARTICLE_SYSTEM___RandomDirection(t, dSpeed, dSpeed);
}

// What a spot pixel of brightness v adds to the screen, drawn additively with colour channel c
// at full alpha: the renderer scales the colour and then by the alpha, truncating each time.
int Dodaje(int v, int c) { return (v * c / 255) * v / 255; }

// How many rows and columns at each edge of the spot add nothing in any channel of the colour,
// even at full strength: the dim rim of a soft spot under a dark tint.
int PustyBrzeg(const strTexture* t, uint32_t dwColor)
{
    const int c = static_cast<int>(std::max({(dwColor >> 16) & 0xFF, (dwColor >> 8) & 0xFF, dwColor & 0xFF}));
    const int iSrodek = t->iWidth / 2;
    int m = 0;
    // The spot is round and brightest at its centre: the middle row decides each column.
    while (m < iSrodek && Dodaje(static_cast<int>(t->data[iSrodek * t->iWidth + m] & 0xFF), c) == 0 &&
           Dodaje(static_cast<int>(t->data[iSrodek * t->iWidth + t->iWidth - 1 - m] & 0xFF), c) == 0)
        m++;
    return m;
}

// A soft spot of that size, less the rim that the colour would not show: the same picture
// where the sparks are drawn (the cut is equal on every side, so the centre stays put), for
// half the pixels.
strTexture* Plamka(int iSize, const char* szName, uint32_t dwColor)
{
    strTexture* pCala = GenerateTexture_Circle(iSize, iSize);
    if (!pCala)
        return nullptr;
    const int m = PustyBrzeg(pCala, dwColor);
    const int iBok = iSize - 2 * m;
    strTexture* t = m > 0 ? rCreateBlankTexture(iBok, iBok) : nullptr;
    if (t)
        for (int y = 0; y < iBok; y++)
            for (int x = 0; x < iBok; x++)
                t->data[y * iBok + x] = pCala->data[(y + m) * iSize + x + m];
    if (t)
        rDestroyTexture(&pCala);
    else
        t = pCala;
    PARTICLE_SYSTEM___PrepareTexture(t, szName, RENDER_ORDER);
    return t;
}

} // namespace

void GAMEPLAY_PARTICLES___Init()
{
    if (g_bInitted)
        return;
    g_pIskra = Plamka(ISKRA_ROZMIAR, "texture_gameplay_particles_lightsprite", ISKRA_KOLOR);
    g_pSukces = Plamka(SUKCES_ROZMIAR, "texture_gameplay_particles_successlightsprite", SUKCES_KOLOR);
    Szablon(&g_Iskra, "gameplay_particle2", g_pIskra, 0.8, 0.6, 0.7, ISKRA_KOLOR, 20.0);
    Szablon(&g_Sukces, "gameplay_particle_success", g_pSukces, 0.15, 0.1, 0.15, SUKCES_KOLOR, 6.0);
    for (double& d : g_dEmitery)
        d = 0.0;
    g_dSukces = 0.0;
    g_bInitted = true;
}

void GAMEPLAY_PARTICLES___DeInit()
{
    rDestroyTexture(&g_pIskra);
    rDestroyTexture(&g_pSukces);
    g_Iskra.Init();
    g_Sukces.Init();
    g_iLevelTloCode = -1;
    g_bInitted = false;
}

// The well's width and top line are part of the call but nothing here depends on them.
void GAMEPLAY_PARTICLES___Level_Init(const char* szPlikTla, int, int)
{
    g_iLevelTloCode = PodajNumerPrzypisanyNazwiePlikuZGrafika(szPlikTla);
    g_bLevelSuccess = false;
}

void GAMEPLAY_PARTICLES___SetLevelSuccess() { g_bLevelSuccess = true; }

void GAMEPLAY_PARTICLES___Update()
{
    if (!g_bInitted)
        return;
    const double dt = GameState.dFrameTime;
    if (g_bLevelSuccess)
    {
        g_dSukces -= dt;
        if (g_dSukces <= 0.0)
        {
            g_dSukces = ODSTEP_SUKCESU;
            if (g_iLevelTloCode == TLO_Z_SUKCESEM)
            {
                g_Sukces.dPosX = SUKCES_X;
                g_Sukces.dPosY = SUKCES_Y;
                StartParticle(&g_Sukces);
            }
        }
    }
    const strKolumnyTla& k = KolumnyTla(g_iLevelTloCode);
    for (int i = 0; i < GAMEPLAY_PARTICLES_EMITERY; ++i)
    {
        g_dEmitery[i] -= dt;
        if (g_dEmitery[i] >= 0.0)
            continue;
        g_dEmitery[i] = (RANDOM___Next() % LOSOWANIE_ODSTEPU) / ODSTEP_DZIELNIK + ODSTEP_MIN;
        const bool bLewa = i < NA_STRONE;
        const int iWiersz = bLewa ? i : i - NA_STRONE;
        g_Iskra.dPosX = bLewa ? Losuj(k.iLewyX, k.iLewyZakres) : Losuj(k.iPrawyX, k.iPrawyZakres);
        g_Iskra.dPosY = static_cast<int>(iWiersz * k.dKrokY + k.iGoraY);
        StartParticle(&g_Iskra);
    }
}

void GAMEPLAY_PARTICLES___Render() {}
