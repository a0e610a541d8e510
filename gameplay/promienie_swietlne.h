// The six light rays that point at the hanging ball from the well's edges and top.
#pragma once
#include <cstdint>

const int RAY_COUNT = 6;

extern double dOriginalSpeed[RAY_COUNT];
extern double PromienieSwietlne_dVisibilityCoef;
extern bool PromienieSwietlne_bActive;
extern int PromienieSwietlne_Color[3];

// Makes the six rays with their base speeds.
void InitSwietlnePromienie();
void DeInitLightRays();
// Switches the rays on or off.
void PromienieSwietlne_SetActive(bool bActive);
// Aims the rays at the ball at (x, y).
void PromienieSwietlne_SetCel(int x, int y);
// Keeps red, green and blue of an ARGB colour.
void PromienieSwietlne_SetColor(uint32_t dwColor);
// 0..1: the rays' alpha and speed follow it.
void PromienieSwietlne_SetVisibility(double v);
void PromienieSwietlne_Update(double dt);
void PromienieSwietlne_Render();
// One of the six rays (null outside 0..5 or before they are made), for tests and reports.
struct strLightLine;
strLightLine* PromienieSwietlne_Ray(int i);
