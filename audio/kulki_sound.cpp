// Ball sounds. The voices arrive with the gameplay sounds work.
#include "audio/kulki_sound.h"

void KULKI_SOUND___Init() {}
void KULKI_SOUND___DeInit() {}
void KULKI_SOUND___Update(double) {}
void KULKI_SOUND___KulkaKolizja_StartSound(double, double) {}
void KULKI_SOUND___KulkaZanika_StartSound(double, double) {}
void KULKI_SOUND___KulkaLeciWDol_StartSound() {}
