// The picture of the well: every ball with its rotation frame, tint, fade and shadow (and its
// colour's symbol in colour-blind mode), and the pendulum's rope with its shadow. Owns the ball
// sheets, their symbol sheets, the ball shadow and the two rope textures; the gameplay core
// loads them in its loading stages and calls the drawing in order.
#pragma once
#include <cstdint>

struct strKulka;
struct strTexture;

const int LIGHT_X = 400; // the light point the shadows are pushed away from
const int LIGHT_Y = 300;
const int KULKA_FRAMES_IN_ROW = 16; // a ball sheet holds 16 x 16 frames of 64 x 64
const int KULKA_FRAMES = 256;
const int ZNAK_ROZMIAR = 32;           // a symbol sheet holds one 32 x 32 frame per ball frame
const int SHADOW_FRAMES = 8;           // the shadow strip holds eight frames in a row
// Nothing of the well is ever this far from the screen; a position beyond it (a damaged save)
// is drawn at this distance, off screen, instead of overflowing the arithmetic of the drawing.
const int GAMEPLAY_RENDER_REACH = 4 * 800;

// A position in whole pixels, held within GAMEPLAY_RENDER_REACH of the screen's origin (not a
// number: the far top or left).
int GAMEPLAY_RENDER___Pixel(double v);

// Loading stage 1: the ball shadow and the rope's shadow copy (render order 20).
void GAMEPLAY_RENDER___Init_1();
// Loading stage 2: the rope itself (render order 27) and the named particle templates.
void GAMEPLAY_RENDER___Init_2();
// Loading stage 3, once per colour 0..5: the ball sheet with its alpha mask (render order 28) and
// the colour's symbol sheet (render order 29).
void GAMEPLAY_RENDER___Init_3(int iKolor);
// The ball sheet of a colour (null before loading or for a bad colour); the help screen draws
// its demonstration balls from it.
strTexture* GAMEPLAY_RENDER___BallSheet(int iKolor);
// In colour-blind mode, the colour's symbol over a ball centred on (x, y) in the ball's frame,
// tinted like the ball and turned by dObrot about its centre (as a vanishing ball turns);
// otherwise nothing.
void GAMEPLAY_RENDER___RenderZnak(int iKolor, int iKlatka, int x, int y, uint32_t dwColor, double dObrot);
// Frees every texture of the well's picture.
void GAMEPLAY_RENDER___DeInit();

// The rope of the pendulum levels from the pivot to the bob, with its shadow.
void Render_Lina();
// The sparks of vanishing and hanging balls, every gameplay update.
void GAMEPLAY_RENDER___UpdateBallParticles(double dt);
// Every ball that is on screen, with its shadow.
void GAMEPLAY_RENDER___RenderBalls();

// Where the shadow of a point falls: pushed away from the light by an eighth of its distance.
void TransformByLight(int x, int y, int* pX, int* pY);
// Would the ball be drawn at all (its state, and its sprite not wholly below the screen)?
bool GAMEPLAY_RENDER___BallVisible(const strKulka* k);
// The ball's colour multiplier in the current level phase, alpha included.
uint32_t GAMEPLAY_RENDER___BallColour(const strKulka* k, int iPhase);
