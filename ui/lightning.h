// Bright strokes between points. A thunder line is a jagged bolt (straight, a circle, or a
// circle with bolts across it) whose kinks are re-drawn about sixty times a second; a light line
// is a straight beam whose pattern scrolls along it. Each is created from a parameter record,
// owned through a pointer by whoever made it, and drawn as rotated, stretched sprites.
#pragma once
#include <cstdint>

struct strTexture;

const int THUNDERLINE_MAX_DIVISIONS = 50;
const int THUNDERLINE_MIN_THICKNESS = 3;
const double THUNDERLINE_REBUILD_TIME = 0.017; // seconds between two reshapings
const int THUNDERLINE_SHAPE_LINE = 0;
const int THUNDERLINE_SHAPE_CIRCLE = 1;
const int THUNDERLINE_SHAPE_CIRCLE_WITH_LIGHTNING = 2;
const int THUNDERLINE_SAVE_BYTES = 858;
const int LIGHTLINE_FILE_NAME = 256;

struct strThunderLineCreationParams
{
    int32_t iShape;      // THUNDERLINE_KSZTALT_*
    int32_t iThickness;  // pixels; below 3 becomes 3
    int32_t iRenderOrderIndex;
    void Init();
};

struct strThunderLinePoint
{
    int32_t x, y;
};

struct strThunderLine
{
    strThunderLineCreationParams CreationParams;
    bool bOn;
    bool bPointsReady;
    int32_t iHalfThickness;
    strTexture* pBeam;
    strTexture* pGlow;
    int32_t iNumDivisions;
    int32_t x1, y1, x2, y2; // ends; a circle's centre is (x1, y1)
    int32_t iRadius;
    strThunderLinePoint Points[THUNDERLINE_MAX_DIVISIONS];
    strThunderLinePoint ExtraPoints[THUNDERLINE_MAX_DIVISIONS];
    uint32_t dwColor;
    int32_t iSpread;     // spread of the kinks in pixels, at least 1
    double dTimeToReshape;
    void Init();
};

struct strLightLineCreationParams
{
    int32_t iThickness;     // raised to at least 3
    int32_t iPatternWidth;  // 1 without a pattern
    int32_t iRenderOrderIndex;
    char szPatternFile[LIGHTLINE_FILE_NAME];
    void Init();
};

struct strLightLine
{
    strLightLineCreationParams CreationParams;
    int32_t iHalfThickness;
    strTexture* pBeam;
    double dPhase;  // how far the pattern has scrolled, in pixels
    int32_t x1, y1, x2, y2;
    uint32_t dwColor;
    double dSpeed;  // pixels per second
    void Init();
};

// Half the thickness, one less for an even thickness: the row of a beam texture that is
// brightest, with as many rows above it as below.
int LIGHTNING___HalfThickness(int iThickness);
// Alpha of row j of a beam with half thickness h: opaque at h, fading to nothing at the edges.
int LIGHTNING___BeamAlpha(int j, int h);

// A new line with its textures and first points; null without parameters or on failure.
strThunderLine* THUNDERLINE___Create(const strThunderLineCreationParams* pParams);
// Frees the line the caller's pointer names, with its textures, and nulls the pointer.
void THUNDERLINE___Destroy(strThunderLine** pp);
// While on, re-draws the kinks every 0.017 s.
void THUNDERLINE___Update(strThunderLine* p, double dt);
void THUNDERLINE___Render(strThunderLine* p);
// Re-draws every point from the current shape, ends and spread.
void THUNDERLINE___UpdatePoints(strThunderLine* p);
void THUNDERLINE___SetParamsLine(strThunderLine* p, int x1, int y1, int x2, int y2);
void THUNDERLINE___SetParamsCircle(strThunderLine* p, int x, int y, int iRadius);
void THUNDERLINE___SetColor(strThunderLine* p, uint32_t dwColor);
// The kinks' spread; below 1 becomes 1.
void THUNDERLINE___SetRozrzut(strThunderLine* p, int iSpread);
// Number of segments, 1..50; the points are rebuilt at once.
void THUNDERLINE___SetNumPodzialow(strThunderLine* p, int iNum);
// On: shown from its next reshaping. Off: hidden.
void THUNDERLINE___ON(strThunderLine* p);
void THUNDERLINE___OFF(strThunderLine* p);
// The line's 858 bytes of the save game, out (mode 0) or in (mode 1); textures are not saved.
void THUNDERLINE___SaveGame(strThunderLine* p, int iMode, char* pBuffer, int* piPosition, int iCapacity);

// A new beam built from the pattern image (or white without one); null on failure.
strLightLine* LIGHTLINE___Create(const strLightLineCreationParams* pParams);
void LIGHTLINE___Destroy(strLightLine** pp);
// Scrolls the pattern: phase += speed x dt.
void LIGHTLINE___Update(strLightLine* p, double dt);
void LIGHTLINE___SetSpeed(strLightLine* p, double dSpeed);
void LIGHTLINE___SetParams(strLightLine* p, int x1, int y1, int x2, int y2);
void LIGHTLINE___SetColor(strLightLine* p, uint32_t dwColor);
// Hook run after every change of a beam (nothing needs recomputing today).
void LIGHTLINE___UpdateParams(strLightLine* p);
void LIGHTLINE___Render(strLightLine* p);
