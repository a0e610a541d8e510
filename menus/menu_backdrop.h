// The main menu's backdrop: the background with its flickering glow, the torch flames, the
// maker's logo, the version in the corner, the installation's optional pictures, and the fade
// the menu comes in and goes out by. Loaded once at start and kept until the shutdown.
#pragma once

// Loads in four loading steps, in this order: the backgrounds; the torch flames; the fade, the
// logo and the version text; the optional pictures. Once all four are done each does nothing.
void MENU_BACKDROP___Init_1();
void MENU_BACKDROP___Init_2();
void MENU_BACKDROP___Init_3();
void MENU_BACKDROP___Init_4();
void MENU_BACKDROP___DeInit();
// True from the fourth loading step to the shutdown.
bool MENU_BACKDROP___IsLoaded();
// "ver 1.06": the corner text.
const char* MENU_BACKDROP___VersionText();
// Quickly in from black as the menu starts; slowly out behind the closing shutter.
void MENU_BACKDROP___FadeIn();
void MENU_BACKDROP___FadeOut();
// The glow flickers on across the menu's visits; the torches burn only while bFlames.
void MENU_BACKDROP___Update(double dt, bool bFlames);
void MENU_BACKDROP___RenderFade();
// The background and its glow, under the pages and the name entry.
void MENU_BACKDROP___RenderBackground();
// The maker's logo, the version and the optional pictures along the bottom of the pages.
void MENU_BACKDROP___RenderLogos();
