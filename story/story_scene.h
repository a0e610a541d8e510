// What the two story scenes (the intro and the ending) share: their black backdrop and dips,
// the porthole mask that closes the picture down to a round window, their captions in the story
// font, their three-part music and the clamped alphas of their fades.
#pragma once
#include <cstdint>

struct strTexture;
struct strGameText;
struct strGameMusic;
struct strSound;

// The porthole mask's size (it is drawn five times larger, over the whole screen).
const int STORY_PORTHOLE_W = 160;
const int STORY_PORTHOLE_H = 120;

// Music sections of a story scene: its own theme, the continuation both scenes share, silence.
const int STORY_MUSIC_THEME = 0;
const int STORY_MUSIC_CONTINUATION = 1;
const int STORY_MUSIC_SILENCE = 2;

// A value truncated to an integer alpha and kept within 0..255.
int STORY_SCENE___Alpha(double dValue);
// 0xFF000000-based colours: white or black with that alpha.
uint32_t STORY_SCENE___White(int iAlpha);
// True for a porthole pixel that lets the picture through: near the window's centre, or in the
// bottom band kept free for the captions.
bool STORY_SCENE___PortholeIsOpen(int x, int y);

// An opaque black 2 x 2 texture at the render order (backdrop and dips).
strTexture* STORY_SCENE___CreateBlack(int iRenderOrder);
strTexture* STORY_SCENE___CreatePorthole(int iRenderOrder);
// A caption from a text key in the story font; null when it makes no picture.
strGameText* STORY_SCENE___CreateCaption(const char* szKey, int iRenderOrder);

// Where sign i of the thirty stands on the oval the signs circle on, turned by dTurn whole
// rounds (only its fraction counts).
void STORY_SCENE___SignOnCircle(int i, int iSigns, double dTurn, int* pX, int* pY);

// The texture stretched over the whole screen with the alpha.
void STORY_SCENE___DrawFullScreen(strTexture* t, int iAlpha);
// The whole texture centred on (cx, cy).
void STORY_SCENE___DrawCentred(strTexture* t, int cx, int cy, int iAlpha);
// The porthole centred on (400, 299), five times larger about the screen's centre.
void STORY_SCENE___DrawPorthole(strTexture* t, int iAlpha);
// A caption centred on (cx, cy) in white; one wider than the screen is narrowed to fit.
void STORY_SCENE___DrawCaption(strGameText* pText, int cx, int cy, int iAlpha);

// The scene's music: its theme, then the continuation, with the silence ready as the last part.
strGameMusic* STORY_SCENE___CreateMusic(const char* szThemeFile);
// From the theme's start, the continuation queued to follow.
void STORY_SCENE___StartMusic(strGameMusic* pMusic);
// Plays the sound from its start at that pitch and volume.
void STORY_SCENE___PlaySound(strSound* pSound, double dPitch, double dVolume);
// True in the frame the player presses Escape.
bool STORY_SCENE___EscapePressed();
