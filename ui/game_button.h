// Buttons: every clickable rectangle of the menus, dialogs and heads-up display. The same
// record serves as a horizontal slider, a check box and a passive multi-line label. Buttons are
// polled: the owner calls GAMEBUTTON___Update once per frame and then reads iState, where 3
// means "clicked in this frame" (it lasts exactly one update).
#pragma once
#include <cstdint>

struct strTexture;
struct strGameText;
struct strGameWindowBorder;

const int GAMEBUTTON_MAX_LINII_TEXTU = 5;
const int GAMEBUTTON_MAX_CHARACTERS = 150;
const int GAMEBUTTON_TEXT_SIZE = 150;
const int GAMEBUTTON_FILE_SIZE = 256;

// iType
const int GAMEBUTTON_PUSH = 0;
const int GAMEBUTTON_SLIDER = 1;

// iFont: which of the game's fonts draws the caption.
const int GAMEBUTTON_FONT_BIG = 0;  // never loaded: such captions stay invisible
const int GAMEBUTTON_FONT_SMALL = 1;
const int GAMEBUTTON_FONT_TINY = 2;

// iTextAlign
const int GAMEBUTTON_ALIGN_LEFT = 0;
const int GAMEBUTTON_ALIGN_RIGHT = 1;
const int GAMEBUTTON_ALIGN_CENTER = 2;

// The caption's colour on a button under the pointer or the keys' focus (a screen that draws a
// focus of its own shows it the same way).
const uint32_t GAMEBUTTON_FOCUS_CAPTION_COLOUR = 0xFFFF0F0F;

// iState
const int GAMEBUTTON_NORMAL = 0;
const int GAMEBUTTON_OVER = 1;
const int GAMEBUTTON_DOWN = 2;
const int GAMEBUTTON_CLICKED = 3;

// The creation record: filled on the caller's stack and copied into the button.
struct strGameButtonParams
{
    int32_t iType;
    int32_t iX1, iY1, iX2, iY2;   // both corners inclusive
    char szText[GAMEBUTTON_TEXT_SIZE]; // '^' separates the lines
    char szTextureFile[GAMEBUTTON_FILE_SIZE];
    int32_t iTextRenderOrder;
    int32_t iBorderRenderOrder;
    int32_t iFrameRenderOrder;
    int32_t iBackgroundRenderOrder;
    int32_t iFont;
    uint8_t bLabel;
    uint8_t bWindowBorder;
    int32_t iTextAlign;
    uint8_t bCheckButton;
    int32_t iCheckState;
    uint8_t bCommonTextures;
    uint8_t bDialogLayer;
    uint8_t bNoBackground;
    uint8_t bParticles;
    void Init();
};

struct strGameButton : strGameButtonParams
{
    uint8_t bVisible;
    int32_t iState;
    uint8_t bDisabled;
    uint8_t bFocus;
    strTexture* pTexture;
    strTexture* pTexturePressed;
    double dHitScaleX, dHitScaleY;
    double dSliderValue;          // 0..1
    uint8_t bPressedInside;
    strTexture* pWhiteTexture;
    double dHighlight;            // hover glow 0..1
    int32_t iCheckStateNow;
    int32_t iLineCount;
    strGameText* pLines[GAMEBUTTON_MAX_LINII_TEXTU];
    strGameWindowBorder* pBorder;
    double dParticleTimer;
    // The keyboard and pad focus is on this button (set by its screen's focus every frame):
    // while the keys drive, it glows as if under the pointer and Enter or pad A presses it.
    uint8_t bKeyFocus;
    double dSliderNudge;   // a slider's move asked by the keys this frame
    uint8_t bPressedByKey; // Enter or pad A pressed it this frame
    void Init();
};

// Null for null parameters.
strGameButton* GAMEBUTTON___Create(strGameButtonParams* pParams);
// A caption only: text in the rectangle, no border, frame or background; its text is set later.
strGameButton* GAMEBUTTON___CreateCaption(int x1, int y1, int x2, int y2, int iFont, int iTextRenderOrder);
// Frees the button's own textures, texts and border (never the shared images); nulls the pointer.
void GAMEBUTTON___Destroy(strGameButton** pp);
// One frame of mouse handling.
void GAMEBUTTON___Update(strGameButton* b);
void GAMEBUTTON___Render(strGameButton* b);
void GAMEBUTTON___ChangeText(strGameButton* b, const char* szText);
// Showing or hiding forgets a press begun on the button; setting what it already is changes nothing.
void GAMEBUTTON___SetVisiblity(strGameButton* b, bool bVisible);
// No glow or click survives: a screen calls this whenever it opens.
void GAMEBUTTON___ResetState(strGameButton* b);
void GAMEBUTTON___SetFocus(strGameButton* b, bool bFocus);
// The keyboard's or pad's press: the button reads as clicked in this frame's update, as a mouse
// click released on it would (a check box turns).
void GAMEBUTTON___Press(strGameButton* b);
// Moves a slider by dDelta (of its 0..1) in this frame's update, read as held.
void GAMEBUTTON___NudgeSlider(strGameButton* b, double dDelta);
void GAMEBUTTON___SetCheckButtonState(strGameButton* b, int iState);
int GAMEBUTTON___GetCheckButtonState(strGameButton* b);
// Moves the rectangle's top-left corner to (x, y), keeping its size.
void GAMEBUTTON___MoveToPosition(strGameButton* b, int x, int y);

// Splits a caption at '^' into at most GAMEBUTTON_MAX_LINII_TEXTU zero-terminated lines of at
// most GAMEBUTTON_MAX_CHARACTERS - 1 characters; an overflow is logged and keeps what was
// gathered. Returns the number of lines filled.
int GAMEBUTTON___SplitCaption(const char* szText, char szLines[GAMEBUTTON_MAX_LINII_TEXTU][GAMEBUTTON_MAX_CHARACTERS + 1]);
