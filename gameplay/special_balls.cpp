// Special balls: bombs and stop balls, their countdowns, placement, expiry and effects.
#include "gameplay/special_balls.h"

double dTimeLeftToNextBomba = 0.0;
int ile_razy_byla_bomba_na_planszy = 0;
double dTimeLeftToNextWstrzymywacz = 0.0;
int ile_razy_byl_wstrzymywacz_na_planszy = 0;
bool bWstrzymajRuchKulekIsActive = false;
double dTimeOfZatrzymanyRuchKulek = 0.0;

void Init_Kulki_Bomba_i_Wstrzymywacz() {}
void Update_Kulki_Bomba() {}
void Update_Kulki_ZatrzymajRuch() {}
void WybuchBomby_START(int) {}
void ZatrzymajRuchKulek_START(int) {}
