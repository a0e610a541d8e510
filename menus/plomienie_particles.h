// The flames of the two torches at the bottom of the main menu's background: small yellow and
// red flames rising from each torch and a slowly turning glow around them.
#pragma once

// Makes the two pictures and the template (once; nothing when already made).
void Plomienie_Particles___Init();
// Emits the flames due this frame.
void Plomienie_Particles___Update(double dt);
void Plomienie_Particles___DeInit();
