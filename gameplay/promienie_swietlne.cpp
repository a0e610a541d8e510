// Light rays. The lines themselves arrive with the gameplay picture; aim, colour and visibility
// are kept now (they are part of the save game).
#include "gameplay/promienie_swietlne.h"

double dOriginalSpeed[ILOSC_PROMIENI];
double PromienieSwietlne_dVisibilityCoef = 0.0;
bool PromienieSwietlne_bActive = false;
int PromienieSwietlne_Color[3] = {255, 255, 255};

static int g_iCelX = 0, g_iCelY = 0;

void InitSwietlnePromienie() {}
void DeInitSwietlnePromienie() {}
void PromienieSwietlne_SetActive(bool bActive) { PromienieSwietlne_bActive = bActive; }

void PromienieSwietlne_SetCel(int x, int y)
{
    g_iCelX = x;
    g_iCelY = y;
}

void PromienieSwietlne_SetColor(uint32_t dwColor)
{
    PromienieSwietlne_Color[0] = static_cast<int>((dwColor >> 16) & 0xFF);
    PromienieSwietlne_Color[1] = static_cast<int>((dwColor >> 8) & 0xFF);
    PromienieSwietlne_Color[2] = static_cast<int>(dwColor & 0xFF);
}

void PromienieSwietlne_SetVisibility(double v)
{
    if (v < 0.0)
        v = 0.0;
    if (v > 1.0)
        v = 1.0;
    PromienieSwietlne_dVisibilityCoef = v;
}

void PromienieSwietlne_Update(double) {}
void PromienieSwietlne_Render() {}
