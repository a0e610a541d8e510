// Pendulum sound. The swish arrives with the gameplay sounds work.
#include "audio/wahadlo_sound.h"

void WAHADLO_SOUND___Init() {}
void WAHADLO_SOUND___DeInit() {}
void WAHADLO_SOUND___StartLevel() {}
void WAHADLO_SOUND___Update(strWahadlo*, double) {}
