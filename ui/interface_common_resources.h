// The interface resources every button and dialog shares: button and check-box images, the
// sparkle images, the dialog frame strip, the menu background rock, the three interface sounds
// and the sparkle template. Loaded once; buttons never own or free them.
#pragma once

#include <cstdint>

struct strTexture;
struct strSound;
struct strParticleParams;

const int INTERFACE_COMMON_TEXTURES = 13;
const int INTERFACE_COMMON_SOUNDS = 3;

// Texture slots.
const int ICR_BUTTON = 0;              // push button, menu layer
const int ICR_BUTTON_CLICKED = 1;
const int ICR_BUTTON_DIALOG = 2;       // push button, dialog layer
const int ICR_BUTTON_DIALOG_CLICKED = 3;
const int ICR_DIALOG_FRAME = 4;        // glowing frame strip of dialogs
const int ICR_SPARE = 5;
const int ICR_SPARKLE = 6;             // sparkle, menu layer
const int ICR_SPARKLE_DIALOG = 7;      // sparkle, dialog layer
const int ICR_STAR = 8;
const int ICR_CHECK_OFF = 9;
const int ICR_CHECK_ON = 10;
const int ICR_MENU_ROCK = 11;          // rock panel behind several menu screens
const int ICR_MENU_ROCK_TINT = 12;

// Sound slots.
const int ICR_SOUND_CLICK = 0;
const int ICR_SOUND_PRESS = 1;         // also every key typed into a dialog
const int ICR_SOUND_DIALOG = 2;        // a dialog opens

// The picture the dialog panels and the in-game menu are cut from.
extern const char* const INTERFACE_ROCK_IMAGE;

extern strTexture* INTERFACE_COMMON_RESOURCES___Textures[INTERFACE_COMMON_TEXTURES];
extern strSound* INTERFACE_COMMON_RESOURCES___Sounds[INTERFACE_COMMON_SOUNDS];
// The sparkle template "button_particle"; the button gives each sparkle its place and colour.
extern strParticleParams INTERFACE_COMMON_RESOURCES___ParticleParams;

// Slots 0..10 and the sounds.
void INTERFACE_COMMON_RESOURCES___Init();
// Slots 11 and 12 (the menu rock), loaded later with the menus.
void INTERFACE_COMMON_RESOURCES___Init_2();
void INTERFACE_COMMON_RESOURCES___DeInit();
// The help screen draws behind everything: the rock panel goes to the back while it shows.
void INTERFACE_COMMON_RESOURCES___Enable_HelpScreenRenderOrder();
void INTERFACE_COMMON_RESOURCES___Disable_HelpScreenRenderOrder();
void INTERFACE_COMMON_RESOURCES___Update();
void INTERFACE_COMMON_RESOURCES___Render();

// Plays one of the shared interface sounds (silence when it is missing).
void INTERFACE_COMMON_RESOURCES___PlaySound(int iSlot);
// Starts one button sparkle at (x, y) in the given colour, on the menu or the dialog layer.
void INTERFACE_COMMON_RESOURCES___StartSparkle(int x, int y, uint32_t dwColor, bool bDialogLayer);

// A texture of one colour, uploaded, at a render order (null on failure).
strTexture* INTERFACE_COMMON_RESOURCES___CreateSolidTexture(int iWidth, int iHeight, uint32_t dwColor, int iRenderOrder);
// A pixel of a loaded picture, black outside it (a panel larger than the picture stays inside).
uint32_t INTERFACE_COMMON_RESOURCES___RockPixel(const strTexture* pImage, int x, int y);
