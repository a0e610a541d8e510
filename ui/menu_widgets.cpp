// Shared buttons, pictures and questions of the screens at the menu layer.
#include "ui/menu_widgets.h"

#include "data/localization.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/dialog_box.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"

#include <cstdio>

namespace {
// The render orders of a menu-layer button's four layers keep this ranking: text 109, border 107,
// frame 106, background 105. Every button made here, and every InitOwnButtonParams, uses them.
const int ORDER_TEXT = 109;
const int ORDER_BORDER = 107;
const int ORDER_FRAME = 106;
const int ORDER_BACKGROUND = 105;
} // namespace

namespace {
// Each look maps to button flags in Create. LABEL sets bLabel and CAPTION_ONLY drops the plate.
// CHECK_BOX also drops the plate, sets bCheckButton and aligns the text left.
enum ButtonLook { LOOK_BUTTON, LOOK_LABEL, LOOK_CAPTION_ONLY, LOOK_CHECK_BOX };

strGameButton* Create(int x1, int y1, int x2, int y2, const char* szKey, int iFont, ButtonLook eLook)
{
    strGameButtonParams p;
    p.Init();
    p.iType = GAMEBUTTON_PUSH;
    p.iX1 = x1;
    p.iY1 = y1;
    p.iX2 = x2;
    p.iY2 = y2;
    // The key is looked up in the language file, and a null key gives an empty caption. snprintf
    // cuts a long text to fit the buffer.
    snprintf(p.szText, sizeof(p.szText), "%s", szKey ? LOCALIZATION___GetText(szKey) : "");
    p.iTextRenderOrder = ORDER_TEXT;
    p.iBorderRenderOrder = ORDER_BORDER;
    p.iFrameRenderOrder = ORDER_FRAME;
    p.iBackgroundRenderOrder = ORDER_BACKGROUND;
    p.iFont = iFont;
    p.iTextAlign = eLook == LOOK_CHECK_BOX ? GAMEBUTTON_ALIGN_LEFT : GAMEBUTTON_ALIGN_CENTER;
    // Plates and check boxes come from the shared interface images, which the button does not
    // free.
    p.bCommonTextures = 1;
    p.bLabel = eLook == LOOK_LABEL;
    p.bCheckButton = eLook == LOOK_CHECK_BOX;
    p.bNoBackground = eLook == LOOK_CAPTION_ONLY || eLook == LOOK_CHECK_BOX;
    return GAMEBUTTON___Create(&p);
}
} // namespace

void MENU_WIDGETS___InitOwnButtonParams(strGameButtonParams* p, int x1, int y1, int x2, int y2)
{
    // Init clears every field first, so the caller sets the type and picture afterwards.
    // bCommonTextures 0 makes the button use pictures of its own.
    p->Init();
    p->iX1 = x1;
    p->iY1 = y1;
    p->iX2 = x2;
    p->iY2 = y2;
    p->iTextRenderOrder = ORDER_TEXT;
    p->iBorderRenderOrder = ORDER_BORDER;
    p->iFrameRenderOrder = ORDER_FRAME;
    p->iBackgroundRenderOrder = ORDER_BACKGROUND;
    p->bCommonTextures = 0;
}

strGameButton* MENU_WIDGETS___CreateButton(int x1, int y1, int x2, int y2, const char* szKey, int iFont)
{
    return Create(x1, y1, x2, y2, szKey, iFont, LOOK_BUTTON);
}

strGameButton* MENU_WIDGETS___CreateCaptionButton(int x1, int y1, int x2, int y2, const char* szKey, int iFont)
{
    return Create(x1, y1, x2, y2, szKey, iFont, LOOK_CAPTION_ONLY);
}

strGameButton* MENU_WIDGETS___CreateLabel(int x1, int y1, int x2, int y2, const char* szKey, int iFont)
{
    return Create(x1, y1, x2, y2, szKey, iFont, LOOK_LABEL);
}

strGameButton* MENU_WIDGETS___CreateCheckBox(int x1, int y1, int x2, int y2, const char* szKey, int iFont)
{
    return Create(x1, y1, x2, y2, szKey, iFont, LOOK_CHECK_BOX);
}

strGameButton* MENU_WIDGETS___CreateCentredButton(int cx, int cy, int hw, int hh, const char* szKey, int iFont)
{
    // Centre (400, 300) with half sizes 100 and 20 gives (300, 280)-(500, 320).
    return MENU_WIDGETS___CreateButton(cx - hw, cy - hh, cx + hw, cy + hh, szKey, iFont);
}

strTexture* MENU_WIDGETS___LoadPicture(const char* szFile, int iRenderOrder, bool bMask, bool bAdditive)
{
    strTexture* t = rLoadTexture(szFile);
    if (!t)
        return nullptr;
    // The mask is added before the upload, so the uploaded texture carries it.
    if (bMask)
        rAddAlphaMaskToTextureBMP(t);
    t->bAdditive = bAdditive;
    rSetRenderOrderIndex(t, iRenderOrder);
    rUpdateTexture(t);
    return t;
}

void MENU_WIDGETS___SetText(strGameText** pp, bool bSmallFont, const char* szText, int iRenderOrder)
{
    // The old text is destroyed first, so calling again replaces it. The render order is set only
    // when a new text was made.
    GAMEFONTS___DestroyText(pp);
    *pp = GAMEFONTS___CreateText(bSmallFont ? hRodedizeFontSmall : hRodedizeFontTiny, szText);
    if (*pp)
        rSetRenderOrderIndex((*pp)->pTexture, iRenderOrder);
}

void MENU_WIDGETS___Draw(strTexture* t, int x, int y, unsigned dwColor)
{
    if (t)
        rDrawSpriteRect(t, x, y, t->iWidth, t->iHeight, dwColor);
}

bool MENU_WIDGETS___Clicked(const strGameButton* b)
{
    return b && b->iState == GAMEBUTTON_CLICKED;
}

strGameDialogBox* MENU_WIDGETS___OpenDialog(int iKind, const char* szText)
{
    strGameDialogBox* p = GAME_DIALOG_BOX___Create(iKind);
    GAME_DIALOG_BOX___SetCentralText(p, szText);
    GAME_DIALOG_BOX___ON(p);
    return p;
}

int MENU_WIDGETS___DialogAnswer(strGameDialogBox* p, int iEscapeAnswer)
{
    // Update runs every frame even when Back is pressed, so the dialog keeps animating; Back then
    // overrides its answer.
    int r = GAME_DIALOG_BOX___Update(p);
    return rInputWentDown(INPUT_BACK) ? iEscapeAnswer : r;
}

void MENU_WIDGETS___CloseDialog(strGameDialogBox** pp)
{
    // The dialog is switched off before it is destroyed.
    GAME_DIALOG_BOX___OFF(*pp);
    GAME_DIALOG_BOX___Destroy(pp);
}
