// Awards. The goals arrive with the awards work; until then no sign is ever won.
#include "story/awards.h"

bool AWARDS___CzyZdobylem(bool) { return false; }
