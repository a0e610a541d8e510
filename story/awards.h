// The thirty award signs uncovered by meeting goals.
#pragma once

// Tests the goals against the player record; true when a sign was just won (sound if bSound).
bool AWARDS___CzyZdobylem(bool bSound);
