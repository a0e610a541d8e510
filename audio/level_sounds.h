// The sounds that frame a level: the boom shortly after it starts, the crash of a won level and
// the buzzer of a lost one.
#pragma once

struct strSound;

void LEVEL_SOUNDS___Init();
void LEVEL_SOUNDS___DeInit();
void LEVEL_SOUNDS___PlayStart();
void LEVEL_SOUNDS___PlaySuccess();
void LEVEL_SOUNDS___PlayFailure();

const int LEVEL_SOUNDS_COUNT = 3;
// 0 start boom, 1 success crash, 2 failure buzzer; null when its wave is missing.
strSound* LEVEL_SOUNDS___GetSound(int i);
