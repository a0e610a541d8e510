// The background picture. Loading and drawing arrive with the gameplay picture; the name of the
// level's picture is kept now.
#include "gameplay/gameplay_tlo.h"

#include <cstdio>

static char g_szPlikTla[260];

void GAMEPLAY_TLO___Init(const char* szPlikTla)
{
    snprintf(g_szPlikTla, sizeof(g_szPlikTla), "%s", szPlikTla ? szPlikTla : "");
}

void GAMEPLAY_TLO___DeInit() { g_szPlikTla[0] = 0; }
void GAMEPLAY_TLO___Render() {}
