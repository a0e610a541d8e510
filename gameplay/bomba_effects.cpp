// Bomb effects. The lightning, sparks and sounds arrive with the effects work; the state the
// gameplay sets is kept now.
#include "gameplay/bomba_effects.h"

static const int BOMBA_OFF = BOMBA_EFFECTS_OFF;
static const int BOMBA_OSTRZEZENIE = BOMBA_EFFECTS_OSTRZEZENIE;
static const int BOMBA_NAZNACZANIE = BOMBA_EFFECTS_NAZNACZANIE;
static const int BOMBA_EKSPLOZJA = BOMBA_EFFECTS_EKSPLOZJA;

static int g_iState = BOMBA_OFF;
static int g_iKulkaX = 0, g_iKulkaY = 0;

void BOMBA_EFFECTS___Init() {}
void BOMBA_EFFECTS___DeInit() {}
void BOMBA_EFFECTS___Reset(int, int, int) { g_iState = BOMBA_OFF; }

void BOMBA_EFFECTS___StartPreparing()
{
    if (g_iState != BOMBA_OSTRZEZENIE)
        g_iState = BOMBA_OSTRZEZENIE;
}

void BOMBA_EFFECTS___DisablePreparing()
{
    if (g_iState == BOMBA_OSTRZEZENIE)
        g_iState = BOMBA_OFF;
}

void BOMBA_EFFECTS___NaznaczKulke(int, int) { g_iState = BOMBA_NAZNACZANIE; }

void BOMBA_EFFECTS___SetPositionNaznaczonejKulki(int x, int y)
{
    g_iKulkaX = x;
    g_iKulkaY = y;
}

void BOMBA_EFFECTS___Eksplozja(int x, int y)
{
    BOMBA_EFFECTS___SetPositionNaznaczonejKulki(x, y);
    g_iState = BOMBA_EKSPLOZJA;
}

void BOMBA_EFFECTS___TurnOFF() { g_iState = BOMBA_OFF; }
void BOMBA_EFFECTS___Update(double) {}
void BOMBA_EFFECTS___Render() {}

int BOMBA_EFFECTS___Stan() { return g_iState; }
