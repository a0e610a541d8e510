// Bomb effects: 41 thunder lines, corner sparks, the armed glow.
#include "gameplay/bomba_effects.h"

#include <cmath>
#include <cstring>

#include "engine/console.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "audio/sound_system.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "gameplay/effects_save.h"
#include "gameplay/level_state.h"
#include "ui/lightning.h"
#include "ui/particle_system.h"

namespace {

const int RENDER_ORDER_LINII = 35;
const int RENDER_ORDER_GRUBEJ = 34;       // the wide glow under the marking lines
const int RENDER_ORDER_ISKIER = 36;
const int RENDER_ORDER_POSWIATY = 29;
const int ILE_ISKIER = 3;
const char* const PLIKI_ISKIER[ILE_ISKIER] = {"fire_sprite_04.bmp", "fire_sprite_07.bmp", "fire_sprite_08.bmp"};
const char* const PLIK_POSWIATY = "kulki_alpha.bmp";
const int ROGI = 4;
const int ROGI_X[ROGI] = {70, 70, 730, 730};
const int ROGI_Y[ROGI] = {90, 510, 510, 90};
const int LINII_NA_ROG = 3;
const int PROMIEN_PIERSCIENIA = 22;
const int POL_BELKI = 21;
const int KOMORKA = 44;                   // the area bomb's reach, in cells of this size
const int KROK_POZIOMY = 46;              // the horizontal bomb's reach, one column per step
const int KROKI_POZIOME = 12;
const int CELE_OBSZARU = 8;
const int CELE_DX[CELE_OBSZARU] = {-1, 0, 1, -2, 2, -1, 0, 1};
const int CELE_DY[CELE_OBSZARU] = {1, 2, 1, 0, 0, -1, -2, -1};
const int LINII_OBSZARU = 2 * CELE_OBSZARU;
const double CZAS_NAZNACZANIA = 0.4;
const double CZAS_EKSPLOZJI = 0.28;
const double POSWIATA_NAZNACZANIA = 18.0;  // glow phase, radians per second
const double POSWIATA_UZBROJONEJ = 20.0;
const double PELNY_KAT = 2.0 * M_PI;
const double ODSTEP_ISKIER = 0.08;
const int ISKRA_JASNOSC_MIN = 32;
const int ISKRA_JASNOSC_ZAKRES = 16;
const int NAGLOWEK_BAJTOW = 36;
const char* const PLIK_OSTRZEZENIA = "scifi_general23_edited_3.wav";
const double GLOSNOSC_OSTRZEZENIA = 0.81;
const char* const PLIK_NAZNACZENIA = "naznaczenie_kulki_401ms_echo.wav";
const char* const PLIK_WYBUCHU = "thunder09_edited.wav";

// One group of lines of the table: shape, thickness, spread, colour, divisions, layer.
struct strRodzajLinii
{
    int iKsztalt, iGrubosc, iSpread;
    uint32_t dwColor;
    int iPodzialow, iRenderOrder;
};

const strRodzajLinii NAZNACZANIE[LINII_NA_ROG] = {
    {THUNDERLINE_SHAPE_LINE, 6, 13, 0x60B0B0B0u, 20, RENDER_ORDER_LINII},
    {THUNDERLINE_SHAPE_LINE, 8, 9, 0x60FFFFFFu, 20, RENDER_ORDER_LINII},
    {THUNDERLINE_SHAPE_LINE, 22, 3, 0x901F1FFFu, 20, RENDER_ORDER_GRUBEJ},
};
const strRodzajLinii UZBROJENIE[BOMBA_ARMING_LINES] = {
    {THUNDERLINE_SHAPE_CIRCLE, 12, 3, 0x902929D0u, 20, RENDER_ORDER_LINII},
    {THUNDERLINE_SHAPE_LINE, 5, 5, 0x509F9F9Fu, 7, RENDER_ORDER_LINII},
    {THUNDERLINE_SHAPE_LINE, 15, 7, 0x504F4F4Fu, 6, RENDER_ORDER_LINII},
};
const strRodzajLinii EXPLOSION[2] = {
    {THUNDERLINE_SHAPE_LINE, 22, 4, 0xFF1F1FFFu, 4, RENDER_ORDER_LINII},
    {THUNDERLINE_SHAPE_LINE, 7, 8, 0xA0FFFFFFu, 6, RENDER_ORDER_LINII},
};
const int PIERSCIEN = 0;

// What the save game keeps besides the lines.
struct strStan
{
    int32_t state;
    double dStateCoef;
    int32_t kulkaX, kulkaY;
    int32_t iKolorNaznaczonejKulki;
    int32_t iBombaType;
    double dRozwietlenieTime;
    void Init() { *this = {BOMBA_EFFECTS_OFF, 0.0, 0, 0, 0, BOMBA_TYPE_AREA, 0.0}; }
};

bool g_bInitted = false;
strStan g;
int g_iLewa = 0, g_iPrawa = 0, g_iLiniaY = 0;
strThunderLine* g_pNaznaczanie[BOMBA_LINII_NAZNACZANIA];
strThunderLine* g_pUzbrojenie[BOMBA_ARMING_LINES];
// A pad in the player's hands shakes with the blast.
const double WYBUCH_WSTRZAS_SILA = 0.8;
const int WYBUCH_WSTRZAS_MS = 400;

strThunderLine* g_pEksplozja[BOMBA_LINII_EKSPLOZJI];
strTexture* g_pIskry[ILE_ISKIER];
strTexture* g_pPoswiata = nullptr;
strParticleParams g_Iskra;
strEffectSound g_Ostrzezenie, g_Naznaczenie, g_Wybuch;

strThunderLine* Linia(const strRodzajLinii& r)
{
    strThunderLineCreationParams cp;
    cp.Init();
    cp.iShape = r.iKsztalt;
    cp.iThickness = r.iGrubosc;
    cp.iRenderOrderIndex = r.iRenderOrder;
    strThunderLine* p = THUNDERLINE___Create(&cp);
    THUNDERLINE___SetRozrzut(p, r.iSpread);
    THUNDERLINE___SetColor(p, r.dwColor);
    THUNDERLINE___SetNumPodzialow(p, r.iPodzialow);
    return p;
}

// Every line of the module in save-game order.
template <class F> void KazdaLinia(F f)
{
    for (strThunderLine*& p : g_pNaznaczanie)
        f(p);
    for (strThunderLine*& p : g_pUzbrojenie)
        f(p);
    for (strThunderLine*& p : g_pEksplozja)
        f(p);
}

void Wylacz(strThunderLine* const* pp, int n)
{
    for (int i = 0; i < n; ++i)
        THUNDERLINE___OFF(pp[i]);
}

void Wlacz(strThunderLine* const* pp, int n)
{
    for (int i = 0; i < n; ++i)
        THUNDERLINE___ON(pp[i]);
}

void Rysuj(strThunderLine* const* pp, int n)
{
    for (int i = 0; i < n; ++i)
        THUNDERLINE___Render(pp[i]);
}

bool WStudni(int x) { return x >= g_iLewa && x <= g_iPrawa; }

void LiniaEksplozji(int i, int x2, int y2)
{
    THUNDERLINE___SetParamsLine(g_pEksplozja[i], g.kulkaX, g.kulkaY, x2, y2);
}

void UstawEksplozjeObszaru()
{
    for (int t = 0; t < CELE_OBSZARU; ++t)
    {
        int dx = CELE_DX[t];
        int tx = g.kulkaX + dx * KOMORKA;
        if (!WStudni(tx) && (dx == 2 || dx == -2))
        {
            dx /= 2;
            tx = g.kulkaX + dx * KOMORKA;
        }
        const int ty = g.kulkaY + CELE_DY[t] * KOMORKA;
        for (int i = 2 * t; i < 2 * t + 2; ++i)
        {
            LiniaEksplozji(i, tx, ty);
            if (!WStudni(tx) || ty < g_iLiniaY)
                THUNDERLINE___OFF(g_pEksplozja[i]);
        }
    }
    Wylacz(g_pEksplozja + LINII_OBSZARU, BOMBA_LINII_EKSPLOZJI - LINII_OBSZARU);
}

// Two lines to the point; false (and logged) when the table has no room for them.
bool DwieLinie(int* pi, int x2, int y2)
{
    if (*pi + 2 > BOMBA_LINII_EKSPLOZJI)
    {
        Console.Print("FATAL INTERNAL ERROR in UpdateEksplozjaThunders(): bad index i");
        return false;
    }
    for (int k = 0; k < 2; ++k)
        LiniaEksplozji((*pi)++, x2, y2);
    return true;
}

void UstawEksplozjePozioma()
{
    int i = 0;
    for (int j = 0; j < KROKI_POZIOME; ++j)
    {
        const int xl = g.kulkaX - KROK_POZIOMY * j;
        const int xp = g.kulkaX + KROK_POZIOMY * j;
        if (!WStudni(xl) && !WStudni(xp))
            break;
        if (WStudni(xl) && !DwieLinie(&i, xl, g.kulkaY))
            break;
        if (WStudni(xp) && !DwieLinie(&i, xp, g.kulkaY))
            break;
    }
    Wylacz(g_pEksplozja + i, BOMBA_LINII_EKSPLOZJI - i);
}

void UstawLinie()
{
    for (int r = 0; r < ROGI; ++r)
        for (int k = 0; k < LINII_NA_ROG; ++k)
            THUNDERLINE___SetParamsLine(g_pNaznaczanie[r * LINII_NA_ROG + k], ROGI_X[r], ROGI_Y[r], g.kulkaX,
                                        g.kulkaY);
    BOMBA_EFFECTS___PlaceArmedLines(g_pUzbrojenie, g.kulkaX, g.kulkaY);
    if (g.iBombaType == BOMBA_TYPE_HORIZONTAL)
        UstawEksplozjePozioma();
    else
        UstawEksplozjeObszaru();
}

void Iskry(double dt)
{
    g_Iskra.dUserTimer -= dt;
    if (g_Iskra.dUserTimer >= 0.0)
        return;
    g_Iskra.dUserTimer = ODSTEP_ISKIER;
    const uint32_t r = static_cast<uint32_t>(ISKRA_JASNOSC_MIN + RANDOM___Next() % ISKRA_JASNOSC_ZAKRES);
    const uint32_t gr = static_cast<uint32_t>(ISKRA_JASNOSC_MIN + RANDOM___Next() % ISKRA_JASNOSC_ZAKRES);
    const uint32_t b = static_cast<uint32_t>(ISKRA_JASNOSC_MIN + RANDOM___Next() % ISKRA_JASNOSC_ZAKRES);
    g_Iskra.dwColor = 0xFF000000u | r << 16 | gr << 8 | b;
    for (int k = 0; k < ROGI; ++k)
    {
        g_Iskra.pTexture = g_pIskry[RANDOM___Next() % ILE_ISKIER];
        g_Iskra.dPosX = ROGI_X[k];
        g_Iskra.dPosY = ROGI_Y[k];
        StartParticle(&g_Iskra);
    }
}

void Poswiata(double dt, double dTempo)
{
    g.dRozwietlenieTime += dt * dTempo;
    if (g.dRozwietlenieTime >= PELNY_KAT)
        g.dRozwietlenieTime -= PELNY_KAT;
}

void RysujPoswiate()
{
    if (!g_pPoswiata)
        return;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = g_pPoswiata;
    s.iX = g.kulkaX - g_pPoswiata->iWidth / 2;
    s.iY = g.kulkaY - g_pPoswiata->iHeight / 2;
    s.dwColor = BOMBA_EFFECTS___GlowColour(g.iKolorNaznaczonejKulki, g.dRozwietlenieTime);
    rDrawSprite(&s);
}

strTexture* Obrazek(const char* szPlik, int iRenderOrder)
{
    strTexture* t = rLoadTexture(szPlik);
    PARTICLE_SYSTEM___PrepareTexture(t, nullptr, iRenderOrder);
    return t;
}

// The lines of a block about to be read: every shape and point count must be usable.
bool LinieZapisuPoprawne(const char* pBlok)
{
    const int SHAPE = 0, PODZIALY = 18, CZAS = 50;
    for (int i = 0; i < BOMBA_LINII_NAZNACZANIA + BOMBA_ARMING_LINES + BOMBA_LINII_EKSPLOZJI; ++i)
    {
        const char* p = pBlok + i * THUNDERLINE_SAVE_BYTES;
        int32_t iShape, iPodzialy;
        double dCzas;
        memcpy(&iShape, p + SHAPE, 4);
        memcpy(&iPodzialy, p + PODZIALY, 4);
        memcpy(&dCzas, p + CZAS, 8);
        if (iShape < THUNDERLINE_SHAPE_LINE || iShape > THUNDERLINE_SHAPE_CIRCLE_WITH_LIGHTNING || iPodzialy < 1 ||
            iPodzialy > THUNDERLINE_MAX_DIVISIONS || !std::isfinite(dCzas))
            return false;
    }
    return true;
}

} // namespace

void BOMBA_EFFECTS___CreateArmedLines(strThunderLine* pLines[BOMBA_ARMING_LINES])
{
    for (int k = 0; k < BOMBA_ARMING_LINES; ++k)
        pLines[k] = Linia(UZBROJENIE[k]);
}

void BOMBA_EFFECTS___PlaceArmedLines(strThunderLine* const pLines[BOMBA_ARMING_LINES], int x, int y)
{
    THUNDERLINE___SetParamsCircle(pLines[PIERSCIEN], x, y, PROMIEN_PIERSCIENIA);
    for (int k = PIERSCIEN + 1; k < BOMBA_ARMING_LINES; ++k)
        THUNDERLINE___SetParamsLine(pLines[k], x - POL_BELKI, y, x + POL_BELKI, y);
}

uint32_t BOMBA_EFFECTS___GlowColour(int iKolor, double dPhase)
{
    int v = static_cast<int>(std::sin(dPhase) * 50.0 + 50.0);
    v = v < 0 ? 0 : (v > 255 ? 255 : v);
    const uint32_t rgb = LEVEL_STATE___KolorPoprawny(iKolor) ? KOLORY_KULEK[iKolor] & 0x00FFFFFFu : 0x00FFFFFFu;
    return static_cast<uint32_t>(v) << 24 | rgb;
}

void BOMBA_EFFECTS___Init()
{
    if (g_bInitted)
        return;
    g.Init();
    for (int r = 0; r < ROGI; ++r)
        for (int k = 0; k < LINII_NA_ROG; ++k)
            g_pNaznaczanie[r * LINII_NA_ROG + k] = Linia(NAZNACZANIE[k]);
    BOMBA_EFFECTS___CreateArmedLines(g_pUzbrojenie);
    for (int i = 0; i < BOMBA_LINII_EKSPLOZJI; ++i)
        g_pEksplozja[i] = Linia(EXPLOSION[i % 2]);
    for (int i = 0; i < ILE_ISKIER; ++i)
        g_pIskry[i] = Obrazek(PLIKI_ISKIER[i], RENDER_ORDER_ISKIER);
    g_pPoswiata = Obrazek(PLIK_POSWIATY, RENDER_ORDER_POSWIATY);
    SOUND_EFFECT___Load(&g_Ostrzezenie, PLIK_OSTRZEZENIA, rConvertVolume_from_DirectSound_to_OpenAL(GLOSNOSC_OSTRZEZENIA));
    SOUND_EFFECT___Load(&g_Naznaczenie, PLIK_NAZNACZENIA, 1.0);
    SOUND_EFFECT___Load(&g_Wybuch, PLIK_WYBUCHU, 1.0);
    PARTICLE_SYSTEM___InitTemplate(&g_Iskra, "bomba_prepare1", nullptr, 0.14, 0.2, 2.5);
    g_Iskra.bScaleWithPhase = true;
    PARTICLE_SYSTEM___RandomDirection(&g_Iskra, 10.0, 30.0);
    PARTICLE_SYSTEM___Rotation(&g_Iskra, -7.0, 7.0);
    g_bInitted = true;
}

void BOMBA_EFFECTS___DeInit()
{
    KazdaLinia([](strThunderLine*& p) { THUNDERLINE___Destroy(&p); });
    for (strTexture*& t : g_pIskry)
        rDestroyTexture(&t);
    rDestroyTexture(&g_pPoswiata);
    SOUND_EFFECT___Destroy(&g_Ostrzezenie);
    SOUND_EFFECT___Destroy(&g_Naznaczenie);
    SOUND_EFFECT___Destroy(&g_Wybuch);
    g_Iskra.Init();
    g.Init();
    g_bInitted = false;
}

void BOMBA_EFFECTS___Reset(int iLewaKrawedz, int iPrawaKrawedz, int iLiniaY)
{
    if (!g_bInitted)
        return;
    g.Init();
    g_iLewa = iLewaKrawedz;
    g_iPrawa = iPrawaKrawedz;
    g_iLiniaY = iLiniaY;
    KazdaLinia([](strThunderLine*& p) { THUNDERLINE___OFF(p); });
}

void BOMBA_EFFECTS___StartPreparing()
{
    if (!g_bInitted || g.state == BOMBA_EFFECTS_OSTRZEZENIE)
        return;
    g.state = BOMBA_EFFECTS_OSTRZEZENIE;
    g.dStateCoef = 0.0;
    SOUND_EFFECT___Play(&g_Ostrzezenie);
}

void BOMBA_EFFECTS___DisablePreparing()
{
    if (g_bInitted && g.state == BOMBA_EFFECTS_OSTRZEZENIE)
        g.state = BOMBA_EFFECTS_OFF;
}

void BOMBA_EFFECTS___NaznaczKulke(int iKolor, int iTypBomby)
{
    if (!g_bInitted)
        return;
    g.state = BOMBA_EFFECTS_NAZNACZANIE;
    g.dStateCoef = 0.0;
    g.dRozwietlenieTime = 0.0;
    g.iKolorNaznaczonejKulki = iKolor;
    g.iBombaType = iTypBomby == BOMBA_TYPE_HORIZONTAL ? BOMBA_TYPE_HORIZONTAL : BOMBA_TYPE_AREA;
    Wlacz(g_pNaznaczanie, BOMBA_LINII_NAZNACZANIA);
    SOUND_EFFECT___Play(&g_Naznaczenie);
}

void BOMBA_EFFECTS___SetPositionNaznaczonejKulki(int x, int y)
{
    if (!g_bInitted)
        return;
    g.kulkaX = x;
    g.kulkaY = y;
    UstawLinie();
}

void BOMBA_EFFECTS___Eksplozja(int x, int y)
{
    if (!g_bInitted)
        return;
    g.kulkaX = x;
    g.kulkaY = y;
    Wylacz(g_pNaznaczanie, BOMBA_LINII_NAZNACZANIA);
    Wylacz(g_pUzbrojenie, BOMBA_ARMING_LINES);
    g.state = BOMBA_EFFECTS_EKSPLOZJA;
    g.dStateCoef = 0.0;
    Wylacz(g_pEksplozja, BOMBA_LINII_EKSPLOZJI);
    Wlacz(g_pEksplozja, g.iBombaType == BOMBA_TYPE_HORIZONTAL ? BOMBA_LINII_EKSPLOZJI : LINII_OBSZARU);
    UstawLinie();
    SOUND_EFFECT___Play(&g_Wybuch);
    rRumble(WYBUCH_WSTRZAS_SILA, WYBUCH_WSTRZAS_MS);
}

void BOMBA_EFFECTS___TurnOFF()
{
    if (!g_bInitted)
        return;
    g.state = BOMBA_EFFECTS_OFF;
    KazdaLinia([](strThunderLine*& p) { THUNDERLINE___OFF(p); });
}

void BOMBA_EFFECTS___Update(double dt)
{
    if (!g_bInitted || g.state == BOMBA_EFFECTS_OFF)
        return;
    KazdaLinia([dt](strThunderLine*& p) { THUNDERLINE___Update(p, dt); });
    g.dStateCoef += dt;
    switch (g.state)
    {
    case BOMBA_EFFECTS_OSTRZEZENIE:
        Iskry(dt);
        break;
    case BOMBA_EFFECTS_NAZNACZANIE:
        Poswiata(dt, POSWIATA_NAZNACZANIA);
        Iskry(dt);
        if (g.dStateCoef > CZAS_NAZNACZANIA)
        {
            Wylacz(g_pNaznaczanie, BOMBA_LINII_NAZNACZANIA);
            Wlacz(g_pUzbrojenie, BOMBA_ARMING_LINES);
            g.state = BOMBA_EFFECTS_UZBROJONA;
            g.dStateCoef = 0.0;
        }
        break;
    case BOMBA_EFFECTS_UZBROJONA:
        Poswiata(dt, POSWIATA_UZBROJONEJ);
        break;
    case BOMBA_EFFECTS_EKSPLOZJA:
        if (g.dStateCoef > CZAS_EKSPLOZJI)
            BOMBA_EFFECTS___TurnOFF();
        break;
    }
}

void BOMBA_EFFECTS___Render()
{
    if (!g_bInitted)
        return;
    switch (g.state)
    {
    case BOMBA_EFFECTS_NAZNACZANIE:
        Rysuj(g_pNaznaczanie, BOMBA_LINII_NAZNACZANIA);
        RysujPoswiate();
        break;
    case BOMBA_EFFECTS_UZBROJONA:
        Rysuj(g_pUzbrojenie, g.iBombaType == BOMBA_TYPE_HORIZONTAL ? BOMBA_ARMING_LINES : 1);
        RysujPoswiate();
        break;
    case BOMBA_EFFECTS_EKSPLOZJA:
        Rysuj(g_pEksplozja, g.iBombaType == BOMBA_TYPE_HORIZONTAL ? BOMBA_LINII_EKSPLOZJI : LINII_OBSZARU);
        break;
    default:
        break;
    }
}

int BOMBA_EFFECTS___Stan() { return g.state; }

const strThunderLine* BOMBA_EFFECTS___LiniaEksplozji(int i)
{
    return i >= 0 && i < BOMBA_LINII_EKSPLOZJI ? g_pEksplozja[i] : nullptr;
}

bool BOMBA_EFFECTS___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strBlokEfektu b;
    if (!g_bInitted || !EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    if (EFFECTS_SAVE___Odczyt(&b) &&
        (*piPosition < 0 || static_cast<long long>(*piPosition) + BOMBA_EFFECTS_SAVE_BYTES >= iCapacity ||
         !LinieZapisuPoprawne(pBuffer + *piPosition + NAGLOWEK_BAJTOW)))
    {
        b.bPoprawny = false;
        return EFFECTS_SAVE___End(&b, BOMBA_EFFECTS_SAVE_BYTES, "BOMBA_EFFECTS___SaveGame()");
    }
    strStan s = g;
    EFFECTS_SAVE___Int(&b, &s.state, BOMBA_EFFECTS_OFF, BOMBA_EFFECTS_EKSPLOZJA);
    EFFECTS_SAVE___Liczba(&b, &s.dStateCoef);
    EFFECTS_SAVE___Int(&b, &s.kulkaX, -EFFECTS_SAVE_MAX_POZYCJA, EFFECTS_SAVE_MAX_POZYCJA);
    EFFECTS_SAVE___Int(&b, &s.kulkaY, -EFFECTS_SAVE_MAX_POZYCJA, EFFECTS_SAVE_MAX_POZYCJA);
    EFFECTS_SAVE___Int(&b, &s.iKolorNaznaczonejKulki, INT32_MIN, INT32_MAX);
    EFFECTS_SAVE___Int(&b, &s.iBombaType, BOMBA_TYPE_AREA, BOMBA_TYPE_HORIZONTAL);
    EFFECTS_SAVE___Liczba(&b, &s.dRozwietlenieTime);
    if (EFFECTS_SAVE___Odczyt(&b) && !b.bPoprawny)
        return EFFECTS_SAVE___End(&b, BOMBA_EFFECTS_SAVE_BYTES, "BOMBA_EFFECTS___SaveGame()");
    KazdaLinia([&](strThunderLine*& p) { THUNDERLINE___SaveGame(p, iMode, pBuffer, piPosition, iCapacity); });
    if (!EFFECTS_SAVE___End(&b, BOMBA_EFFECTS_SAVE_BYTES, "BOMBA_EFFECTS___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Odczyt(&b))
        g = s;
    return true;
}
