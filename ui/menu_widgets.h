// Small building blocks of the screens drawn at the menu layer (the menus, the story scenes, the
// loading screen): their buttons (shared images, the menu layer's render orders, a caption from
// the language file), their pictures and texts and the questions they ask.
#pragma once
struct strGameButton;
struct strTexture;
struct strGameText;
struct strGameButtonParams;
struct strGameDialogBox;

// Top of the title line of the main menu's pages, where the welcome and the options caption stand
// (in the small font), under the background's winged disc and above its painted band.
const int MENU_TITLE_LINE_Y = 35;
// Width the title line may take, centred on the screen, clear of the friezes at its sides; a
// long player's name is cut short with "..." to stay inside it.
const int MENU_TITLE_LINE_WIDTH = 370;

// A push button over (x1, y1)-(x2, y2) with the text of szKey in the given GAMEBUTTON_FONT_*.
strGameButton* MENU_WIDGETS___CreateButton(int x1, int y1, int x2, int y2, const char* szKey, int iFont);
// A push button drawn as its caption alone, without a plate.
strGameButton* MENU_WIDGETS___CreateCaptionButton(int x1, int y1, int x2, int y2, const char* szKey, int iFont);
// A caption that takes no clicks.
strGameButton* MENU_WIDGETS___CreateLabel(int x1, int y1, int x2, int y2, const char* szKey, int iFont);
// A check box at the left of (x1, y1)-(x2, y2) with the text of szKey after it; a click turns it.
strGameButton* MENU_WIDGETS___CreateCheckBox(int x1, int y1, int x2, int y2, const char* szKey, int iFont);
// The same as CreateButton from a centre and half sizes.
strGameButton* MENU_WIDGETS___CreateCentredButton(int cx, int cy, int hw, int hh, const char* szKey, int iFont);
// Parameters of a button over (x1, y1)-(x2, y2) at the menu layer's render orders with pictures of
// its own (a slider, an arrow); the caller sets its type or picture file.
void MENU_WIDGETS___InitOwnButtonParams(strGameButtonParams* p, int x1, int y1, int x2, int y2);
// Picture file at a render order, with its "_alpha.bmp" mask when bMask; additive when asked.
strTexture* MENU_WIDGETS___LoadPicture(const char* szFile, int iRenderOrder, bool bMask, bool bAdditive);
// Replaces *pp with a new text of szText in the tiny or small font at a render order.
void MENU_WIDGETS___SetText(strGameText** pp, bool bSmallFont, const char* szText, int iRenderOrder);
// Draws the whole texture with its top-left corner at (x, y).
void MENU_WIDGETS___Draw(strTexture* t, int x, int y, unsigned dwColor);
// True when the button was clicked in this frame (false for none).
bool MENU_WIDGETS___Clicked(const strGameButton* b);
// A new dialog of a kind with a central text ('^' breaks lines), switched on.
strGameDialogBox* MENU_WIDGETS___OpenDialog(int iKind, const char* szText);
// A dialog's answer this frame (DIALOG_RESULT_*); Escape gives the answer that changes nothing.
int MENU_WIDGETS___DialogAnswer(strGameDialogBox* p, int iEscapeAnswer);
// Switches the dialog off and destroys it.
void MENU_WIDGETS___CloseDialog(strGameDialogBox** pp);
