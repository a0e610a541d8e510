// The chosen level's picture on the adventure map and on the level-chosen screen: when the
// choice changes, the old picture shrinks away, the new one is loaded and grows back in.
#pragma once

struct strTexture;

// LevelScreenState values.
const int LEVEL_PREVIEW_SHOWN = 0;
const int LEVEL_PREVIEW_GROWING = 1;
const int LEVEL_PREVIEW_SHRINKING = 2;
// The picture's size.
const int LEVEL_PREVIEW_WIDTH = 200;
const int LEVEL_PREVIEW_HEIGHT = 150;

struct strLevelPreview
{
    int LevelScreenState;
    double dLevelScreenCoef;   // 0 nothing .. 1 whole
    int iActShownLevelScreen;  // the level whose picture is loaded, or none
    strTexture* hActLevelScreen;
    void Init();
};

// Frees the picture and starts over: growing from nothing, no level shown, so the next update
// always loads the wanted level.
void LEVEL_PREVIEW___Restart(strLevelPreview* p);
// Advances the phases towards the wanted level. True in the frame the wanted level takes over:
// the old picture is gone, and the caller loads the new one and rebuilds what goes with it.
bool LEVEL_PREVIEW___Update(strLevelPreview* p, int iWanted, double dt);
// Loads "small_level_screen_200x150_<number>.bmp" as the shown picture.
void LEVEL_PREVIEW___LoadPicture(strLevelPreview* p, int iPictureNumber);
void LEVEL_PREVIEW___Destroy(strLevelPreview* p);
// The picture's alpha now, 0..255.
int LEVEL_PREVIEW___Alpha(const strLevelPreview* p);
// The picture number of adventure level index i (its background's number; 1 outside the table).
int LEVEL_PREVIEW___AdventurePictureNumber(int iIndex);
