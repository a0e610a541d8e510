// The rising floor: intensity, the one-pixel rise, and survival's guard-row exchange.
#include "gameplay/rising_floor.h"

void Update_GamePlay_Intensywnosc() {}
void Update_Podnies_Poziom() {}
void Zamien_Straznikow_Na_Kulki() {}
int NajwyzszaKulkaY(bool) { return DNO_EKRANU; }
