// Fade controls: a black overlay over the whole screen whose opacity follows a visibility
// (1 shows the scene, 0 hides it). A fixed pool; the caller keeps a pointer.
#pragma once
#include <cstdint>

const int MAX_FADE_CONTROLS = 15;

// Modes.
const int FADE_BRAK = 0;
const int FADE_CONSTANT = 1;
const int FADE_IN = 2;
const int FADE_OUT = 3;
const int FADE_OUT_TO_CONSTANT = 4;
const int FADE_OUT_END = 5;
const int FADE_IN_END = 6;

struct strTexture;

struct strFadeControl
{
    uint8_t bUsed;
    int32_t iMode;
    int32_t iModeRendered;
    double dVisibility;
    double dFadeInSpeed;
    double dFadeOutSpeed;
    double dTargetVisibility;
    strTexture* pTexture;
    void Init();
};

// Takes the first free slot (null and a log line when all are used).
strFadeControl* FadeControl___Create();
void FadeControl___Destroy(strFadeControl** pp);
void FadeControl___StartFadeIn(strFadeControl* fc, double dSpeed);
void FadeControl___StartFadeOut(strFadeControl* fc, double dSpeed);
void FadeControl___StartFadeOutToConstant(strFadeControl* fc, double dSpeed, double dTarget);
void FadeControl___SetVisibilityCoef(strFadeControl* fc, double v);
void FadeControl___Update(strFadeControl* fc, double dt);
void FadeControl___Render(strFadeControl* fc);
// True while fading, and for the first frame after a fade ended (until it is drawn again).
bool FadeControl___Is_FadeIn_or_FadeOut(strFadeControl* fc);
void FadeControl___SetRenderOrderIndex(strFadeControl* fc, int iRenderOrder);
