// Thunder lines and light lines: their textures, points, updates and drawing.
#include "ui/lightning.h"

#include <cmath>
#include <cstdio>

#include "data/savegame_file.h"
#include "engine/console.h"
#include "engine/memory_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/interpolation.h"
#include "ui/generated_textures.h"

// Default kink spread in pixels: with 10, Jitter moves each point by -5..4 on each axis.
static const int THUNDERLINE_DEFAULT_SPREAD = 10;
// Default scroll speed of a light line's pattern, in pixels per second. At 0.02 s a frame the
// phase grows by 3.2.
static const double LIGHTLINE_DEFAULT_SPEED = 160.0;
static const int SHAPE2_EXTRA_SEGMENTS = 5; // the bolts across a circle: points 0..4 and back to 0

void strThunderLineCreationParams::Init()
{
    // Straight shape, thickness 0 (Create raises it to 3) and render order 0.
    iShape = THUNDERLINE_SHAPE_LINE;
    iThickness = 0;
    iRenderOrderIndex = 0;
}

// Starts the line off, with no points ready and no textures. It has 50 divisions, white colour and
// spread 10. The countdown starts at 0, so the first Update while on reshapes at once.
void strThunderLine::Init()
{
    CreationParams.Init();
    bOn = false;
    bPointsReady = false;
    iHalfThickness = 0;
    pBeam = nullptr;
    pGlow = nullptr;
    iNumDivisions = THUNDERLINE_MAX_DIVISIONS;
    x1 = y1 = x2 = y2 = 0;
    iRadius = 0;
    for (int i = 0; i < THUNDERLINE_MAX_DIVISIONS; i++)
        Points[i] = ExtraPoints[i] = {0, 0};
    dwColor = 0xFFFFFFFFu;
    iSpread = THUNDERLINE_DEFAULT_SPREAD;
    dTimeToReshape = 0.0;
}

// Without a file name, Create builds a plain white beam one pixel wide.
void strLightLineCreationParams::Init()
{
    iThickness = 0;
    iPatternWidth = 1;
    iRenderOrderIndex = 0;
    szPatternFile[0] = 0;
}

void strLightLine::Init()
{
    CreationParams.Init();
    iHalfThickness = 0;
    pBeam = nullptr;
    dPhase = 0.0;
    x1 = y1 = x2 = y2 = 0;
    dwColor = 0xFFFFFFFFu;
    dSpeed = LIGHTLINE_DEFAULT_SPEED;
}

// ------------------------------------------------------------------------------ shared helpers

int LIGHTNING___HalfThickness(int iThickness)
{
    // Thickness 5 gives 2, so rows 0..1 lie above the centre row and rows 3..4 below it. Thickness
    // 4 gives 1, so rows 0..2 carry the profile and row 3 gets alpha 0 from BeamAlpha.
    int h = iThickness / 2;
    return (iThickness % 2 == 0) ? h - 1 : h;
}

// Alpha falls along a quarter sine of the distance from row h. With h = 2, row 2 gives 255, rows 1
// and 3 give 255 - 181 = 74, and rows 0 and 4 give 0. Rows outside 0..2h, and a non-positive h,
// give 0.
int LIGHTNING___BeamAlpha(int j, int h)
{
    if (h <= 0 || j < 0 || j > 2 * h)
        return 0;
    int s = (int)(sin((double)std::abs(j - h) / h * M_PI / 2.0) * 256.0);
    // At the edge rows the sine reaches 1, which gives 256; the clamp keeps the value within
    // 0..255.
    if (s < 0)
        s = 0;
    if (s > 255)
        s = 255;
    return 255 - s;
}

static int MinimumThickness(int iThickness)
{
    return iThickness < THUNDERLINE_MIN_THICKNESS ? THUNDERLINE_MIN_THICKNESS : iThickness;
}

// Sets additive blending, then the render order, then uploads. The upload comes last so it carries
// the pixels written before it.
static void FinishEffectTexture(strTexture* t, int iRenderOrderIndex)
{
    if (!t)
        return;
    t->bAdditive = true;
    rSetRenderOrderIndex(t, iRenderOrderIndex);
    rUpdateTexture(t);
}

// One stretched beam sprite from (xa, ya) towards (xb, yb); zero-length segments draw nothing.
static void DrawBeamSegment(strTexture* pBeam, int h, int iThickness, int xa, int ya, int xb, int yb, uint32_t dwColor,
                            int iSrcX, int iSrcWidth)
{
    // The sprite is laid unrotated from (xa, ya - h), L pixels long and iThickness high. It is
    // then turned by the segment's angle about (xa, ya), so row h of the beam runs along the
    // segment. From (0, 0) to (3, 4), L = 5 and the angle is atan2(4, 3). L is truncated, so a
    // segment shorter than one pixel draws nothing.
    double dx = xb - xa, dy = yb - ya;
    int L = (int)sqrt(dx * dx + dy * dy);
    if (L == 0 || !pBeam)
        return;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = pBeam;
    s.iX = xa;
    s.iY = ya - h;
    s.iWidth = L;
    s.iHeight = iThickness;
    s.dwColor = dwColor;
    s.bTransform = true;
    s.dAngle = atan2(dy, dx);
    s.dPivotX = xa;
    s.dPivotY = ya;
    s.iSrcX = iSrcX;
    s.iSrcY = 0;
    s.iSrcWidth = iSrcWidth;
    s.iSrcHeight = iThickness;
    rDrawSprite(&s);
}

// ------------------------------------------------------------------------------ thunder line

static int Jitter(int iSpread)
{
    // With spread 10 this gives 0..9 minus 5, so -5..4. The modulo needs a spread of at least 1,
    // which SetRozrzut and the save loader keep.
    return RANDOM___Next() % iSpread - iSpread / 2;
}

static strThunderLinePoint CirclePoint(const strThunderLine* p, double a)
{
    strThunderLinePoint pt;
    // x uses sin and y uses cos, so angle 0 lands at (x1, y1 + radius) and growing angles move
    // towards +x.
    pt.x = (int)(sin(a) * p->iRadius + p->x1);
    pt.y = (int)(cos(a) * p->iRadius + p->y1);
    return pt;
}

static void JitterPoint(strThunderLinePoint* pt, int iSpread)
{
    pt->x += Jitter(iSpread);
    pt->y += Jitter(iSpread);
}

// A beam: the pattern's colours (or white, for a bolt or a line without a pattern) under the
// beam's alpha profile across its height.
static strTexture* CreateBeamTexture(const strTexture* pPattern, int iWidth, int iThickness, int h)
{
    // Every row gets its alpha from BeamAlpha. The pattern is tiled by modulo both ways, so a
    // texture larger than the pattern repeats it, and only the pattern's colour bits are kept.
    strTexture* t = rCreateBlankTexture(iWidth, iThickness);
    if (!t)
        return nullptr;
    for (int y = 0; y < iThickness; y++)
    {
        const uint32_t a = (uint32_t)LIGHTNING___BeamAlpha(y, h) << 24;
        for (int x = 0; x < iWidth; x++)
        {
            uint32_t rgb = 0x00FFFFFFu;
            if (pPattern)
                rgb = pPattern->data[(y % pPattern->iHeight) * pPattern->iWidth + x % pPattern->iWidth] & 0x00FFFFFFu;
            t->data[y * iWidth + x] = a | rgb;
        }
    }
    return t;
}

strThunderLine* THUNDERLINE___Create(const strThunderLineCreationParams* pParams)
{
    if (!pParams)
        return nullptr;
    strThunderLine* p = (strThunderLine*)rMEMORY_SYSTEM___new(sizeof(strThunderLine), "strThunderLine");
    if (!p)
        return nullptr;
    p->Init();
    p->CreationParams = *pParams;
    // The raised thickness is stored back, so the half thickness, both textures and every draw use
    // the same value.
    p->CreationParams.iThickness = MinimumThickness(pParams->iThickness);
    const int iThickness = p->CreationParams.iThickness;
    p->iHalfThickness = LIGHTNING___HalfThickness(iThickness);
    // The bolt's beam is a single white column, stretched along each segment when drawn.
    p->pBeam = CreateBeamTexture(nullptr, 1, iThickness, p->iHalfThickness);
    // The glow disc is four fifths of the thickness: thickness 10 gives an 8 by 8 disc.
    const int g = iThickness * 4 / 5;
    p->pGlow = GenerateTexture_Circle(g, g);
    if (!p->pBeam || !p->pGlow)
    {
        Console.Print(" ");
        Console.Print("ERROR in THUNDERLINE___Create(): textures not created!");
        Console.Print(" ");
        // Destroy frees whichever texture was made and nulls p.
        THUNDERLINE___Destroy(&p);
        return nullptr;
    }
    FinishEffectTexture(p->pBeam, p->CreationParams.iRenderOrderIndex);
    FinishEffectTexture(p->pGlow, p->CreationParams.iRenderOrderIndex);
    // The ends are still 0 here. The points follow the real ends at the first reshaping after
    // SetParams and ON.
    THUNDERLINE___UpdatePoints(p);
    return p;
}

void THUNDERLINE___Destroy(strThunderLine** pp)
{
    if (!pp || !*pp)
        return;
    rDestroyTexture(&(*pp)->pBeam);
    rDestroyTexture(&(*pp)->pGlow);
    rMEMORY_SYSTEM___delete(pp);
}

void THUNDERLINE___UpdatePoints(strThunderLine* p)
{
    if (!p)
        return;
    const int n = p->iNumDivisions;
    const int s = p->iSpread;
    if (p->CreationParams.iShape == THUNDERLINE_SHAPE_LINE)
    {
        for (int i = 0; i < n; i++)
        {
            strThunderLinePoint& pt = p->Points[i];
            // Point i sits i/n of the way from (x1, y1) towards (x2, y2); with n = 50, point 25 is
            // at the middle. Point 0 is never jittered, so the bolt leaves its start exactly, and
            // Render joins the last point to (x2, y2).
            GetPointBetweenLinear(p->x1, p->y1, p->x2, p->y2, (double)i / n, &pt.x, &pt.y);
            if (i > 0)
                JitterPoint(&pt, s);
        }
    }
    else
    {
        for (int i = 0; i < n; i++)
        {
            // Places n points evenly around the centre and jitters each one; Render closes the
            // ring back to point 0.
            p->Points[i] = CirclePoint(p, 2.0 * M_PI * i / n);
            JitterPoint(&p->Points[i], s);
        }
        if (p->CreationParams.iShape == THUNDERLINE_SHAPE_CIRCLE_WITH_LIGHTNING)
            for (int i = 0; i < n; i++)
            {
                // Extra points sit on randomly chosen ones of the same n angles, so bolts cut
                // across the circle between them.
                p->ExtraPoints[i] = CirclePoint(p, 2.0 * M_PI * (RANDOM___Next() % n) / n);
                JitterPoint(&p->ExtraPoints[i], s);
            }
    }
    p->bPointsReady = true;
}

void THUNDERLINE___Update(strThunderLine* p, double dt)
{
    if (!p || !p->bOn)
        return;
    // The countdown is reset, not carried over, so one Update call reshapes at most once however
    // long dt is.
    p->dTimeToReshape -= dt;
    if (p->dTimeToReshape < 0.0)
    {
        p->dTimeToReshape = THUNDERLINE_REBUILD_TIME;
        THUNDERLINE___UpdatePoints(p);
    }
}

static void DrawThunderSegment(const strThunderLine* p, strThunderLinePoint a, strThunderLinePoint b)
{
    DrawBeamSegment(p->pBeam, p->iHalfThickness, p->CreationParams.iThickness, a.x, a.y, b.x, b.y, p->dwColor, 0, -1);
}

static void DrawBoltGlow(const strThunderLine* p, int x, int y)
{
    if (!p->pGlow)
        return;
    rDrawSpriteAt(p->pGlow, x - p->pGlow->iWidth / 2, y - p->pGlow->iHeight / 2, p->dwColor);
}

void THUNDERLINE___Render(strThunderLine* p)
{
    if (!p || !p->bOn || !p->bPointsReady)
        return;
    const int n = p->iNumDivisions;
    const bool bLine = p->CreationParams.iShape == THUNDERLINE_SHAPE_LINE;
    for (int i = 0; i < n; i++)
    {
        strThunderLinePoint next;
        // The last segment runs to the unjittered end for a line, and back to point 0 for a
        // circle.
        if (i + 1 < n)
            next = p->Points[i + 1];
        else if (bLine)
            next = {p->x2, p->y2};
        else
            next = p->Points[0];
        DrawThunderSegment(p, p->Points[i], next);
        // Draws a glow at every point; a line gets one more glow at its end after the loop.
        DrawBoltGlow(p, p->Points[i].x, p->Points[i].y);
    }
    if (bLine)
        DrawBoltGlow(p, p->x2, p->y2);
    if (p->CreationParams.iShape == THUNDERLINE_SHAPE_CIRCLE_WITH_LIGHTNING)
        for (int i = 0; i < SHAPE2_EXTRA_SEGMENTS; i++)
            DrawThunderSegment(p, p->ExtraPoints[i], p->ExtraPoints[(i + 1) % SHAPE2_EXTRA_SEGMENTS]);
}

void THUNDERLINE___SetParamsLine(strThunderLine* p, int x1, int y1, int x2, int y2)
{
    if (!p)
        return;
    // Only the ends change here; the points move at the next reshaping or SetNumPodzialow.
    p->x1 = x1;
    p->y1 = y1;
    p->x2 = x2;
    p->y2 = y2;
}

void THUNDERLINE___SetParamsCircle(strThunderLine* p, int x, int y, int iRadius)
{
    if (!p)
        return;
    p->x1 = x;
    p->y1 = y;
    p->iRadius = iRadius;
}

void THUNDERLINE___SetColor(strThunderLine* p, uint32_t dwColor)
{
    if (p)
        p->dwColor = dwColor;
}

void THUNDERLINE___SetRozrzut(strThunderLine* p, int iSpread)
{
    if (p)
        p->iSpread = iSpread < 1 ? 1 : iSpread; // the kinks are drawn modulo the spread
}

void THUNDERLINE___SetNumPodzialow(strThunderLine* p, int iNum)
{
    if (!p)
        return;
    if (iNum > THUNDERLINE_MAX_DIVISIONS)
        iNum = THUNDERLINE_MAX_DIVISIONS;
    if (iNum < 1)
        iNum = 1; // the circle's extra points are drawn modulo the count
    p->iNumDivisions = iNum;
    // The points are rebuilt at once because Render reads Points[0..n-1] for the new count.
    THUNDERLINE___UpdatePoints(p);
}

void THUNDERLINE___ON(strThunderLine* p)
{
    if (!p)
        return;
    // bPointsReady is cleared so points from before are not drawn. Render waits until Update
    // reshapes, which happens once the countdown runs out.
    p->bOn = true;
    p->bPointsReady = false;
}

void THUNDERLINE___OFF(strThunderLine* p)
{
    if (!p)
        return;
    p->bOn = false;
    p->bPointsReady = false;
}

void THUNDERLINE___SaveGame(strThunderLine* p, int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    if (!p)
        return;
    auto Copy = [&](void* pData, int iSize) {
        KopiujDaneSaveGame(iMode, (char*)pData, iSize, pBuffer, piPosition, iCapacity);
    };
    // The same calls write or read depending on iMode, so their order is the record layout. It
    // holds 12 bytes of parameters, 2 flag bytes, 36 bytes of numbers and colour, 8 for the
    // countdown and 400 for each point table: 858 in all.
    Copy(&p->CreationParams.iShape, 4);
    Copy(&p->CreationParams.iThickness, 4);
    Copy(&p->CreationParams.iRenderOrderIndex, 4);
    // A flag goes through a byte: a damaged save may hold any value there, and a bool may only
    // ever be read as 0 or 1.
    auto CopyFlag = [&](bool* pb) {
        uint8_t v = *pb ? 1 : 0;
        Copy(&v, 1);
        *pb = v != 0;
    };
    CopyFlag(&p->bOn);
    CopyFlag(&p->bPointsReady);
    Copy(&p->iHalfThickness, 4);
    Copy(&p->iNumDivisions, 4);
    Copy(&p->x1, 4);
    Copy(&p->y1, 4);
    Copy(&p->x2, 4);
    Copy(&p->y2, 4);
    Copy(&p->iRadius, 4);
    Copy(&p->dwColor, 4);
    Copy(&p->iSpread, 4);
    Copy(&p->dTimeToReshape, 8);
    Copy(p->Points, (int)sizeof(p->Points));
    Copy(p->ExtraPoints, (int)sizeof(p->ExtraPoints));
    if (iMode == SAVEGAME_READ)
    {
        // Values read back index the point tables and divide: keep them in range.
        THUNDERLINE___SetRozrzut(p, p->iSpread);
        if (p->iNumDivisions < 1 || p->iNumDivisions > THUNDERLINE_MAX_DIVISIONS)
            p->iNumDivisions = THUNDERLINE_MAX_DIVISIONS;
    }
}

// ------------------------------------------------------------------------------ light line

strLightLine* LIGHTLINE___Create(const strLightLineCreationParams* pParams)
{
    if (!pParams)
        return nullptr;
    strLightLine* p = (strLightLine*)rMEMORY_SYSTEM___new(sizeof(strLightLine), "strLightLine");
    if (!p)
        return nullptr;
    p->Init();
    p->CreationParams = *pParams;
    // Forces a terminator into the copied name, so a name that fills the whole buffer is cut short
    // rather than read past.
    p->CreationParams.szPatternFile[LIGHTLINE_FILE_NAME - 1] = 0;
    p->CreationParams.iThickness = MinimumThickness(pParams->iThickness);
    strTexture* pPattern = nullptr;
    // An empty name loads nothing. A failed load, or a picture without pixels, falls back to the
    // white one-pixel beam.
    if (p->CreationParams.szPatternFile[0])
        pPattern = rLoadTexture(p->CreationParams.szPatternFile);
    if (!pPattern || !pPattern->data)
        p->CreationParams.iPatternWidth = 1;
    if (p->CreationParams.iPatternWidth < 1)
        p->CreationParams.iPatternWidth = 1;
    p->iHalfThickness = LIGHTNING___HalfThickness(p->CreationParams.iThickness);
    // The beam texture is iPatternWidth wide, with the pattern tiled into it. The loaded picture
    // is freed right after, because only the beam's copy is used.
    p->pBeam = CreateBeamTexture(pPattern && pPattern->data ? pPattern : nullptr, p->CreationParams.iPatternWidth,
                                      p->CreationParams.iThickness, p->iHalfThickness);
    rDestroyTexture(&pPattern);
    if (!p->pBeam)
    {
        Console.Print(" ");
        Console.Print("ERROR in LIGHTLINE___Create(): texture not created!");
        Console.Print(" ");
        // No texture exists on this path, so only the line itself is freed.
        rMEMORY_SYSTEM___delete(&p);
        return nullptr;
    }
    FinishEffectTexture(p->pBeam, p->CreationParams.iRenderOrderIndex);
    return p;
}

void LIGHTLINE___Destroy(strLightLine** pp)
{
    if (!pp || !*pp)
        return;
    rDestroyTexture(&(*pp)->pBeam);
    rMEMORY_SYSTEM___delete(pp);
}

void LIGHTLINE___UpdateParams(strLightLine*) {}

void LIGHTLINE___Update(strLightLine* p, double dt)
{
    if (!p)
        return;
    // The phase grows without bound; Render folds it back into the pattern.
    p->dPhase += p->dSpeed * dt;
    LIGHTLINE___UpdateParams(p);
}

void LIGHTLINE___SetSpeed(strLightLine* p, double dSpeed)
{
    if (!p)
        return;
    p->dSpeed = dSpeed;
    LIGHTLINE___UpdateParams(p);
}

void LIGHTLINE___SetParams(strLightLine* p, int x1, int y1, int x2, int y2)
{
    if (!p)
        return;
    p->x1 = x1;
    p->y1 = y1;
    p->x2 = x2;
    p->y2 = y2;
    LIGHTLINE___UpdateParams(p);
}

void LIGHTLINE___SetColor(strLightLine* p, uint32_t dwColor)
{
    if (!p)
        return;
    p->dwColor = dwColor;
    LIGHTLINE___UpdateParams(p);
}

void LIGHTLINE___Render(strLightLine* p)
{
    if (!p)
        return;
    const int iPattern = p->CreationParams.iPatternWidth;
    // The visible window is half the pattern wide and starts within the first half, so it always
    // stays inside the texture. A 64-wide pattern gives w = 32; phase 100.7 then gives start 100
    // mod 32 = 4 and a window over texels 4..35.
    const int w = iPattern > 1 ? iPattern / 2 : 1;
    // The window into the pattern scrolls with the phase; fmod keeps a long run in range.
    int iStart = (int)fmod(trunc(p->dPhase), (double)w);
    // fmod keeps the sign of a negative phase: -5 gives -5, which is moved to 27.
    if (iStart < 0)
        iStart += w;
    // The whole window is stretched over the line's length. One pixel of phase moves the window by
    // one texel.
    DrawBeamSegment(p->pBeam, p->iHalfThickness, p->CreationParams.iThickness, p->x1, p->y1, p->x2, p->y2, p->dwColor,
                    iStart, w);
}
