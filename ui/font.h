// Bitmap fonts and pre-rendered texts. A font is a 16 x 16 grid of glyph cells cut from one
// outlined font image, one cell per byte of the active code page. Every text on screen is laid
// out once into a texture of its own and drawn as one sprite; a caller that changes a text
// destroys it and creates it again. Also owns the pool of one-frame debug texts.
#pragma once
#include <cstdint>

struct strTexture;

const int FONT_GLYPHS = 256;
const int FONT_GRID_COLUMNS = 16;
const int MAX_DEBUG_TEXTS = 30;

// Where iX of a draw request stands.
const int TEXT_ALIGN_LEFT = 0;
const int TEXT_ALIGN_RIGHT = 1;
const int TEXT_ALIGN_CENTER = 2;

struct strGameFont
{
    int32_t iCellWidth;
    int32_t iCellHeight;
    uint32_t* bitmaps; // 256 cells of iCellWidth x iCellHeight ARGB pixels, row by row
    int32_t iLeft[FONT_GLYPHS];      // first column of the letter body in its cell
    int32_t iRight[FONT_GLYPHS];     // end of the letter body (ink plus the extra column)
    int32_t iLeftEdge[FONT_GLYPHS];  // first column with the outline halo, >= 0
    int32_t iRightEdge[FONT_GLYPHS]; // last column with the halo, <= iCellWidth - 1
    int32_t iTextTop;    // band the letters occupy inside a cell (captions centre on it)
    int32_t iTextBottom;
    void Init();
};

// One line of text rendered into its own texture (width = the text's, height = the cell's).
struct strGameText
{
    strTexture* pTexture;
    strGameFont* pFont;
};

struct strRenderTextParams
{
    strGameText* pText;
    int32_t iX, iY;   // iY is the top of the cell row; iX depends on iAlign
    uint32_t dwColor; // multiplier, 0xFFFFFFFF = as rendered
    int32_t iAlign;   // TEXT_ALIGN_*
    void Init();
};

struct strDebugText
{
    strGameText* pText; // null = free slot
    strRenderTextParams Params;
    void Init();
};

extern strGameFont* hRodedizeFontSmall; // 48 x 48 cells
extern strGameFont* hRodedizeFontTiny;  // 32 x 32 cells
extern strGameFont* hRodedizeFontBig;   // never loaded: stays null, its users must accept that

// Cuts a font out of its image (plus the "_alpha.bmp" mask) with its glyph table of 256 rows
// (x-min, y-min, x-max, y-max in image pixels); null and a log line on failure.
strGameFont* CreateNewBitmapGameFont(const char* szFileName, int iCellWidth, int iCellHeight, const int* pSizes,
                                     int iEdge, int iExtra);
void DestroyGameFont(strGameFont** pp);

// Loads the fonts of the active code page (1250 images for Polish, else 1252) / frees them.
void GAMEFONTS___Init();
void GAMEFONTS___DeInit();
bool GAMEFONTS___IsInitted();

// Width in pixels of the texture GAMEFONTS___CreateText would make (0 for empty or null).
int GAMEFONTS___CalculateTextLength(strGameFont* pFont, const char* szText);
// Copies szText into szOut (of iOutSize bytes) cut short with "..." where its width would pass
// iMaxWidth, so a long name never runs over what stands beside it; the whole text when it fits.
void GAMEFONTS___FitText(strGameFont* pFont, const char* szText, int iMaxWidth, char* szOut, int iOutSize);
// A text owned by the caller; null for a null font, an empty text or before GAMEFONTS___Init.
strGameText* GAMEFONTS___CreateText(strGameFont* pFont, const char* szText);
void GAMEFONTS___DestroyText(strGameText** pp);
// Queues the text's sprite.
void GAMEFONTS___RenderText(const strRenderTextParams* p);
// Convenience for the common case: one text at a place, colour and alignment.
void GAMEFONTS___RenderTextAt(strGameText* pText, int iX, int iY, uint32_t dwColor, int iAlign);

// Debug texts live until the next GAMEFONTS___UpdateDebugTexts.
void GAMEFONTS___DisplayDebugText(const char* szText, int iX, int iY);
void GAMEFONTS___UpdateDebugTexts();
void GAMEFONTS___RenderDebugTexts();

// The channel blend texts are laid out with: the source pixel over the destination by the
// source's alpha, every channel (alpha too) floor((255 - a) * d / 256) + floor(s * a / 256),
// capped at 255.
uint32_t GAMEFONTS___BlendPixel(uint32_t dwDst, uint32_t dwSrc);
