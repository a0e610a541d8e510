// The shutter's states and openness. The blades, particles and sounds arrive with the story
// work; the timing the menus and the gameplay wait for is real now.
#include "gameplay/migawka.h"

static const double OTWIERANIE_NA_SEKUNDE = 0.7625;
static const double ZAMYKANIE_NA_SEKUNDE = 0.55;
static const double PRZYSPIESZENIE_ZAMYKANIA = 0.15;

int MigawkaState = MIGAWKA_OTWARTA;
int LastRenderedMigawkaState = MIGAWKA_OTWARTA;
double MIGAWKA_COEF = 1.0;
static double g_dMovingSpeed = 1.0;
static int g_iStateBeforePause = MIGAWKA_OTWARTA;

void MIGAWKA___Init()
{
    MigawkaState = MIGAWKA_OTWARTA;
    LastRenderedMigawkaState = MIGAWKA_OTWARTA;
    g_iStateBeforePause = MIGAWKA_OTWARTA;
    MIGAWKA_COEF = 1.0;
    g_dMovingSpeed = 1.0;
}

void MIGAWKA___DeInit() {}

void MIGAWKA___StartOpening()
{
    if (MigawkaState != MIGAWKA_ZAMYKA_SIE && MigawkaState != MIGAWKA_ZAMKNIETA)
        return;
    MigawkaState = MIGAWKA_OTWIERA_SIE;
    g_dMovingSpeed = 1.0;
}

void MIGAWKA___StartClosing()
{
    if (MigawkaState != MIGAWKA_OTWIERA_SIE && MigawkaState != MIGAWKA_OTWARTA)
        return;
    MigawkaState = MIGAWKA_ZAMYKA_SIE;
    g_dMovingSpeed = 1.0;
}

bool MIGAWKA___IsOpeningFinished() { return MigawkaState == MIGAWKA_OTWARTA && LastRenderedMigawkaState == MIGAWKA_OTWARTA; }
bool MIGAWKA___IsClosingFinished() { return MigawkaState == MIGAWKA_ZAMKNIETA && LastRenderedMigawkaState == MIGAWKA_ZAMKNIETA; }
bool MIGAWKA___IsClosed() { return MigawkaState == MIGAWKA_ZAMKNIETA; }

void MIGAWKA___Pause()
{
    if (MigawkaState == MIGAWKA_PAUZA)
        return;
    g_iStateBeforePause = MigawkaState;
    MigawkaState = MIGAWKA_PAUZA;
}

void MIGAWKA___Resume()
{
    if (MigawkaState == MIGAWKA_PAUZA)
        MigawkaState = g_iStateBeforePause;
}

void MIGAWKA___SetOpen()
{
    MigawkaState = MIGAWKA_OTWARTA;
    MIGAWKA_COEF = 1.0;
}

void MIGAWKA___SetSign(strGamePlayParameters*) {}

void MIGAWKA___Update(double dt)
{
    if (MigawkaState == MIGAWKA_PAUZA || MigawkaState == 0)
        return;
    g_iStateBeforePause = MigawkaState;
    switch (MigawkaState)
    {
    case MIGAWKA_OTWARTA:
        MIGAWKA_COEF = 1.0;
        break;
    case MIGAWKA_OTWIERA_SIE:
        MIGAWKA_COEF += OTWIERANIE_NA_SEKUNDE * dt;
        if (MIGAWKA_COEF >= 1.0)
        {
            MIGAWKA_COEF = 1.0;
            MigawkaState = MIGAWKA_OTWARTA;
        }
        break;
    case MIGAWKA_ZAMKNIETA:
        MIGAWKA_COEF = 0.0;
        break;
    case MIGAWKA_ZAMYKA_SIE:
        MIGAWKA_COEF -= g_dMovingSpeed * ZAMYKANIE_NA_SEKUNDE * dt;
        g_dMovingSpeed += PRZYSPIESZENIE_ZAMYKANIA * dt;
        if (MIGAWKA_COEF <= 0.0)
        {
            MIGAWKA_COEF = 0.0;
            MigawkaState = MIGAWKA_ZAMKNIETA;
        }
        break;
    }
}

void MIGAWKA___Render()
{
    if (MigawkaState == 0)
        return;
    LastRenderedMigawkaState = MigawkaState;
}
