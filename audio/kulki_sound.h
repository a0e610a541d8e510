// The balls' sounds: landing knocks, the vanishing of a matched group, the whoosh of a drop.
// Each family rotates over several voices so quick repeats overlap instead of cutting off.
#pragma once

struct strSound;

void KULKI_SOUND___Init();
void KULKI_SOUND___DeInit();
// Advances the module clock that tells which voice was started longest ago.
void KULKI_SOUND___Update(double dt);
// A landing knock at a linear volume (the second argument has no effect).
void KULKI_SOUND___KulkaKolizja_StartSound(double dVolume, double dUnused);
// A group vanishes; the volume is already converted (the first argument has no effect).
void KULKI_SOUND___KulkaZanika_StartSound(double dUnused, double dVolume);
// A dropped ball starts to fall.
void KULKI_SOUND___KulkaLeciWDol_StartSound();

const int KULKI_SOUND_VOICES = 14;
// Voice i (0..5 knocks, 6..11 vanishing, 12..13 falling); null when its wave is missing.
strSound* KULKI_SOUND___GetSound(int i);
