// The keyboard and pad focus of one screen: its buttons in their order, one of them focused.
// Arrows, Tab and the pad's D-pad or stick move the focus over the buttons that can take it
// (visible, enabled, not a label), wrapping at the ends; on a slider Left and Right move the
// slider instead. The focus is drawn with the buttons' own hover glow, and only while the keys
// drive. Enter or pad A presses the focused button; Escape or pad B is reported to the owner.
// One stop of the order may hold items of the screen's own (the award signs, the player list's
// rows) instead of a button: the arrows walk those first and leave the stop past its edges.
#pragma once
#include <cstdint>

#include "engine/input.h"

struct strGameButton;

const int BUTTON_FOCUS_NONE = -1;
// A key press moves a slider by this share of its length.
const double BUTTON_FOCUS_SLIDER_STEP = 0.05;

// Which keys move the focus: the screen may keep some for itself.
enum
{
    BUTTON_FOCUS_MOVES_ALL = 0,    // arrows, D-pad, stick and Tab
    BUTTON_FOCUS_MOVES_UP_DOWN = 1, // Left and Right belong to the screen (the map's levels)
    BUTTON_FOCUS_MOVES_TAB = 2      // the arrows belong to the screen (a text field)
};

enum
{
    BUTTON_FOCUS_STAYED = 0,
    BUTTON_FOCUS_BACK = 1 // Escape or pad B
};

// The stop that holds items, laid out in rows of iColumns: while the focus is on it the arrows
// walk its items and leave it past the first or last row or a row's end; Tab leaves it at once;
// Up and Down enter a grid at its last or first row, in the column last held (other keys, and a
// list of one column, come back to the item last held); Enter or pad A picks the item. Its entry in the order may be null: the owner draws the item
// (BUTTON_FOCUS___ShownItem), as the pointer would show it.
struct strFocusItems
{
    int32_t iStop;    // its index in the order; BUTTON_FOCUS_NONE: the screen has no such stop
    int32_t iCount;
    int32_t iColumns;
    int32_t iItem;    // the item the focus is on, kept while the focus is on another stop
    int32_t iPicked;  // the item Enter or pad A picked in the last update; BUTTON_FOCUS_NONE
    void Init();
};

struct strButtonFocus
{
    int32_t iFocused;  // index in the owner's order; BUTTON_FOCUS_NONE before the first frame
    int32_t iMain;     // where the focus starts: the screen's main action
    uint8_t bWasShown; // the keys drove in the last frame: a move now moves the shown focus
    int32_t iMoveKeys; // BUTTON_FOCUS_MOVES_*: which keys move the focus
    strInputRepeat Repeat[4];
    strFocusItems Items;
    void Init();
};

// Puts the focus back on the screen's main action (a screen calls it when it opens).
void BUTTON_FOCUS___Start(strButtonFocus* f, int iMain);
// One frame over the screen's buttons in order (null entries are skipped): moves the focus,
// marks the focused button and presses it for Enter or pad A. Call before the buttons' update.
// Returns BUTTON_FOCUS_BACK when the player backs out; the owner that acts on it consumes the
// press (rInputConsume). A press of the focused button is consumed here.
int BUTTON_FOCUS___Update(strButtonFocus* f, strGameButton* const* pOrder, int iCount, double dt);
// The same for a screen with a back button: Escape or pad B presses it.
void BUTTON_FOCUS___UpdateWithBack(strButtonFocus* f, strGameButton* const* pOrder, int iCount, double dt,
                                   strGameButton* pBack);
// A screen that picks one of its items (a level) with Left and Right, held to run on, and has a
// back and a play button: Up, Down and Tab move the focus between those two, starting on play.
struct strPickerFocus
{
    strButtonFocus Focus;
    strInputRepeat Walk[2]; // Left, Right
    void Init();
};
void BUTTON_FOCUS___StartPicker(strPickerFocus* p);
// One frame; returns the item picked now (iPicked when the keys left it, never outside
// 0..iCount-1). Escape or pad B presses back.
int BUTTON_FOCUS___UpdatePicker(strPickerFocus* p, strGameButton* pBack, strGameButton* pPlay, int iPicked, int iCount,
                                double dt);

// Makes stop iStop of the order hold iCount items in rows of iColumns (call before every update:
// the count may change); the focused item stays where it was, within the items.
void BUTTON_FOCUS___SetItems(strButtonFocus* f, int iStop, int iCount, int iColumns);
// The item the focus shows now (on the items' stop while the keys drive), else BUTTON_FOCUS_NONE.
int BUTTON_FOCUS___ShownItem(const strButtonFocus* f);
// The item Enter or pad A picked in the last update, else BUTTON_FOCUS_NONE.
int BUTTON_FOCUS___PickedItem(const strButtonFocus* f);

// What the latest update of any focus showed (the screen or dialog up now), for drivers and
// tests: the focused button, or null with *pItem the item on the items' stop; null with *pItem
// BUTTON_FOCUS_NONE while the focus is not shown.
const strGameButton* BUTTON_FOCUS___LastShown(int* pItem);

// The focused button (null when none can take it).
strGameButton* BUTTON_FOCUS___Focused(const strButtonFocus* f, strGameButton* const* pOrder, int iCount);
// Whether a button can take the focus.
bool BUTTON_FOCUS___CanTake(const strGameButton* b);
// Takes the focus off every button in the order (a screen that stops taking input).
void BUTTON_FOCUS___Clear(strGameButton* const* pOrder, int iCount);
