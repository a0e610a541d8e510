// The balls' sounds: landing knocks, the vanishing of a matched group, the whoosh of a drop.
#pragma once

void KULKI_SOUND___Init();
void KULKI_SOUND___DeInit();
void KULKI_SOUND___Update(double dt);
// A landing knock (the second argument has no effect).
void KULKI_SOUND___KulkaKolizja_StartSound(double dVolume, double dUnused);
// A group vanishes; the volume is already converted (the first argument has no effect).
void KULKI_SOUND___KulkaZanika_StartSound(double dUnused, double dVolume);
// A dropped ball starts to fall.
void KULKI_SOUND___KulkaLeciWDol_StartSound();
