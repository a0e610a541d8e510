// Shouts. The voices arrive with the gameplay sounds work.
#include "audio/okrzyki.h"

void OKRZYKI___Init() {}
void OKRZYKI___DeInit() {}
void OKRZYKI___StartLevel() {}
void OKRZYKI___SetActive(bool) {}
void OKRZYKI___Update(double) {}
