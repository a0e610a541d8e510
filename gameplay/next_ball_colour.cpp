// The colour of each new ball on the pendulum.
#include "gameplay/next_ball_colour.h"

void Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze(strKulka*) {}
void Nowa_Kulka_Na_Wahadle___Decyduj_O_Kolorze_GdyJestMaloKulek(strKulka*) {}
int LosujKolorKulki() { return 0; }
