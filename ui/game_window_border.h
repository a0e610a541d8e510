// Window borders: the thin shadow, three rings fading outwards, drawn just outside an
// own-texture button's rectangle.
#pragma once
#include <cstdint>

struct strTexture;

const int WINDOW_BORDER_CORNERS = 4;

struct strGameWindowBorderParams
{
    int32_t iType;       // 1 around a slider, else 0 (kept, not used for drawing)
    int32_t iX1, iY1, iX2, iY2;
    int32_t iCornerRenderOrder;
    int32_t iLineRenderOrder;
    void Init();
};

struct strGameWindowBorder : strGameWindowBorderParams
{
    uint8_t bVisible;
    strTexture* pWhiteTexture;
    strTexture* pCorners[WINDOW_BORDER_CORNERS]; // room for corner images; none is supplied
    void Init();
};

// Null for null parameters.
strGameWindowBorder* GAMEWINDOWBORDER___Create(strGameWindowBorderParams* pParams);
void GAMEWINDOWBORDER___SetVisiblity(strGameWindowBorder* p, bool bVisible);
void GAMEWINDOWBORDER___Update(strGameWindowBorder* p);
void GAMEWINDOWBORDER___Render(strGameWindowBorder* p);
void GAMEWINDOWBORDER___Destroy(strGameWindowBorder** pp);
