// The end of a level: end tests, end phases, the empty-column bonus and the summary.
#include "gameplay/level_end.h"

#include <cstdio>

void Update_GameOver() {}
void Sprawdz_Czy_Mamy_Pusta_Kolumne_Na_Ekranie() {}
void Set_Level_Summary_DialogBox_Texts() {}
void ConvertFromIntToTime(int iSetne, char* szOut, int iSize)
{
    if (!szOut || iSize <= 0)
        return;
    if (iSetne < 0)
        iSetne = 0;
    snprintf(szOut, iSize, "%d:%02d.%02d", iSetne / 6000, (iSetne / 100) % 60, iSetne % 100);
}
uint32_t LEVEL_END___KolorOkna(double) { return 0xFFFFFFFF; }
