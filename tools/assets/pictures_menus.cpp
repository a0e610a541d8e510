// Menu and loading-screen pictures: the main-menu hall with its torch glow, the survival table,
// the level-chosen screen, the rock panel behind dialogs, the title picture with its eye glow,
// tunnel ring and loading bar, and the terrain brick with its seventeen carved symbols.
// Each backdrop is painted around the layout the game puts over it (given per picture).
#include <cmath>

#include "tools/assets/draw_kit.h"
#include "tools/assets/pictures_game.h"
#include "tools/assets/scene_paint.h"
#include "tools/assets/sign_shapes.h"
#include "tools/assets/stroke_letters.h"

static const int PACK_LOADING = 0, PACK_GAME = 2, PACK_RUNTIME = 3;
static const int SCREEN_W = 800, SCREEN_H = 600;

// ---------------------------------------------------------------------------------------------
// Shared pieces

// Night-time sandstone wall: blocks in running bond, dimmed towards the top and the edges.
static void PaintWall(strDrawCanvas& canvas, uint32_t uiStone, int iBlockW, int iBlockH, uint32_t uiSeed)
{
    DRAW_KIT___StoneBlocks(canvas, 0, 0, canvas.iWidth, canvas.iHeight, iBlockW, iBlockH, DRAW_KIT___Colour(uiStone),
                           uiSeed);
    const strGradientStop NIGHT[] = {{0.0, DRAW_KIT___Colour(PALETTE_NIGHT_DEEP, 0.72)},
                                     {0.55, DRAW_KIT___Colour(PALETTE_NIGHT, 0.35)},
                                     {1.0, DRAW_KIT___Colour(PALETTE_NIGHT, 0.15)}};
    DRAW_KIT___LinearGradient(canvas, 0, 0, 0, canvas.iHeight, NIGHT, 3);
}

// A recess cut into the wall: darker floor, shadow under its upper-left rim, lit lower-right lip,
// and an optional thin gold border.
static void Recess(strDrawCanvas& canvas, double x, double y, double w, double h, double dRadius, uint32_t uiFloor,
                   double dFloorAlpha, bool bGold)
{
    strDrawCanvas mask;
    if (!DRAW_KIT___CreateCanvas(mask, canvas.iWidth, canvas.iHeight, true))
        return;
    DRAW_KIT___RoundedRect(mask.pCairo, x, y, w, h, dRadius);
    cairo_fill(mask.pCairo);
    cairo_t* cr = canvas.pCairo;
    DRAW_KIT___RoundedRect(cr, x, y, w, h, dRadius);
    DRAW_KIT___SetSourceRgb(cr, uiFloor, dFloorAlpha);
    cairo_fill(cr);
    DRAW_KIT___Carve(canvas, mask, 5.0, 1.0);
    if (bGold)
    {
        DRAW_KIT___RoundedRect(cr, x - 2.5, y - 2.5, w + 5, h + 5, dRadius + 2);
        DRAW_KIT___StrokeGold(cr, 2.0);
    }
    DRAW_KIT___DestroyCanvas(mask);
}

// A row of carved signs centred on y, evenly spaced between x0 and x1.
static void CarvedFrieze(strDrawCanvas& canvas, double x0, double x1, double y, double dSize, int iCount,
                         int iFirstSign)
{
    strDrawCanvas mask;
    if (!DRAW_KIT___CreateCanvas(mask, canvas.iWidth, canvas.iHeight, true))
        return;
    double dStep = iCount > 1 ? (x1 - x0) / (iCount - 1) : 0.0;
    for (int i = 0; i < iCount; i++)
    {
        cairo_save(mask.pCairo);
        cairo_translate(mask.pCairo, x0 + i * dStep - dSize * 0.5, y - dSize * 0.5);
        cairo_scale(mask.pCairo, dSize, dSize);
        SIGN_SHAPES___Draw(mask.pCairo, (iFirstSign + i) % SHAPE_COUNT, 0.1);
        cairo_restore(mask.pCairo);
    }
    DRAW_KIT___Carve(canvas, mask, 1.6, 1.1);
    DRAW_KIT___DestroyCanvas(mask);
}

// A tall gold-framed lapis panel with a column of gold-inlaid signs, as on the level walls.
static void SignPanel(strDrawCanvas& canvas, double x, double y, double w, double h, int iFirstSign, int iCount)
{
    Recess(canvas, x, y, w, h, 3, 0x0E1D44, 0.9, true);
    strDrawCanvas signs;
    if (!DRAW_KIT___CreateCanvas(signs, canvas.iWidth, canvas.iHeight, true))
        return;
    double dSize = std::min(w - 14.0, (h - 10.0) / iCount - 8.0);
    double dStep = (h - 10.0) / iCount;
    for (int i = 0; i < iCount; i++)
    {
        cairo_save(signs.pCairo);
        cairo_translate(signs.pCairo, x + (w - dSize) * 0.5, y + 5.0 + i * dStep + (dStep - dSize) * 0.5);
        cairo_scale(signs.pCairo, dSize, dSize);
        SIGN_SHAPES___Draw(signs.pCairo, (iFirstSign + i) % SHAPE_COUNT, 0.1);
        cairo_restore(signs.pCairo);
    }
    DRAW_KIT___GoldInlay(canvas, signs, 1.4);
    DRAW_KIT___DestroyCanvas(signs);
}

// The game's name in gold capitals with a warm glow behind, centred on (cx, y .. y + cap).
static void GoldTitle(strDrawCanvas& canvas, const char* szText, double cx, double y, double dCap, double dGlow)
{
    const double STROKE = 0.17;
    double x = cx - STROKE_LETTERS___Width(szText, STROKE) * dCap * 0.5;
    auto path = [&](cairo_t* cr, double dWidth) {
        STROKE_LETTERS___AddPath(cr, szText, x, y, dCap, STROKE);
        cairo_set_line_width(cr, dWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    strDrawCanvas glow, letters;
    if (!DRAW_KIT___CreateCanvas(glow, canvas.iWidth, canvas.iHeight) ||
        !DRAW_KIT___CreateCanvas(letters, canvas.iWidth, canvas.iHeight, true))
        return;
    DRAW_KIT___SetSourceRgb(glow.pCairo, 0xE08A2A, dGlow);
    path(glow.pCairo, dCap * STROKE * 3.0);
    DRAW_KIT___Blur(glow, dCap * 0.08);
    cairo_set_operator(canvas.pCairo, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(canvas.pCairo, glow.pSurface, 0, 0);
    cairo_paint(canvas.pCairo);
    cairo_set_operator(canvas.pCairo, CAIRO_OPERATOR_OVER);
    DRAW_KIT___SetSourceRgb(canvas.pCairo, 0x1A0C02);
    path(canvas.pCairo, dCap * STROKE + 3.0);
    path(letters.pCairo, dCap * STROKE);
    DRAW_KIT___GoldInlay(canvas, letters, 2.2);
    DRAW_KIT___DestroyCanvas(glow);
    DRAW_KIT___DestroyCanvas(letters);
}

// A painted band of the temple walls: coloured blocks (lapis, gold, red, turquoise) between gold
// rules, the same rhythm the level backgrounds use.
static void PaintedBand(strDrawCanvas& canvas, double x0, double x1, double y, double h)
{
    static const uint32_t COLOURS[4] = {PALETTE_LAPIS_DEEP, PALETTE_GOLD, PALETTE_RED_DARK, PALETTE_TURQUOISE};
    cairo_t* cr = canvas.pCairo;
    double dBlock = h * 1.25;
    int i = 0;
    for (double x = x0; x < x1; x += dBlock, i++)
    {
        cairo_rectangle(cr, x + 0.5, y + 1.5, std::min(dBlock, x1 - x) - 1.0, h - 3.0);
        DRAW_KIT___SetSourceRgb(cr, COLOURS[i % 4], 0.85);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x0, y, x1 - x0, 1.5);
    cairo_rectangle(cr, x0, y + h - 1.5, x1 - x0, 1.5);
    SCENE___GoldSource(cr, x0, y, x0, y + h);
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y + h, x1 - x0, 2.0);
    DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.35);
    cairo_fill(cr);
}

// A floor of large slabs below dTop, darker towards the viewer.
static void PaintFloor(strDrawCanvas& canvas, double dTop, uint32_t uiStone, uint32_t uiSeed)
{
    strDrawCanvas floor;
    if (!DRAW_KIT___CreateCanvas(floor, canvas.iWidth, canvas.iHeight))
        return;
    DRAW_KIT___StoneBlocks(floor, 0, (int)dTop, canvas.iWidth, canvas.iHeight - (int)dTop, 160, 40,
                           DRAW_KIT___Colour(uiStone), uiSeed);
    const strGradientStop SHADE[] = {{0.0, DRAW_KIT___Colour(0x000000, 0.15)},
                                     {1.0, DRAW_KIT___Colour(PALETTE_NIGHT_DEEP, 0.7)}};
    strDrawCanvas area;
    if (DRAW_KIT___CreateCanvas(area, canvas.iWidth, canvas.iHeight, true))
    {
        cairo_rectangle(area.pCairo, 0, dTop, canvas.iWidth, canvas.iHeight - dTop);
        cairo_fill(area.pCairo);
        DRAW_KIT___LinearGradient(floor, 0, dTop, 0, canvas.iHeight, SHADE, 2, &area);
        DRAW_KIT___DestroyCanvas(area);
    }
    cairo_set_source_surface(canvas.pCairo, floor.pSurface, 0, 0);
    cairo_paint(canvas.pCairo);
    // The edge where wall meets floor.
    cairo_rectangle(canvas.pCairo, 0, dTop - 1, canvas.iWidth, 3);
    DRAW_KIT___SetSourceRgb(canvas.pCairo, 0x000000, 0.5);
    cairo_fill(canvas.pCairo);
    DRAW_KIT___DestroyCanvas(floor);
}

// ---------------------------------------------------------------------------------------------
// Main menu: buttons in a column centred on x 400 between y 95 and 494, the player list panel at
// (168, 65) 464 x 194, flames rising from (93, 495) and (700, 495), logos at the bottom centre.

static const double MENU_TORCH_X[2] = {93.0, 700.0};
static const double MENU_TORCH_Y = 495.0;

static void GenerateMainMenu(std::vector<strGeneratedPicture>& out)
{
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, SCREEN_W, SCREEN_H))
        return;
    PaintWall(canvas, 0x8A6440, 100, 50, 0x3E1u);
    PaintFloor(canvas, 540, 0x6A4A30, 0x3E2u);
    PaintedBand(canvas, 0, SCREEN_W, 72, 9);
    PaintedBand(canvas, 0, SCREEN_W, 527, 9);
    // The calm dark niche behind the button column, a faint lapis light at its top.
    Recess(canvas, 232, 84, 336, 430, 14, 0x24160C, 0.78, true);
    DRAW_KIT___AddGlow(canvas, 400, 84, 200, DRAW_KIT___Colour(PALETTE_LAPIS), 0.12);
    CarvedFrieze(canvas, 60, 210, 52, 28, 4, SHAPE_EYE);
    CarvedFrieze(canvas, 590, 740, 52, 28, 4, SHAPE_LOTUS);
    SignPanel(canvas, 62, 120, 58, 270, SHAPE_ANKH, 5);
    SignPanel(canvas, 680, 120, 58, 270, SHAPE_SCARAB, 5);
    // A small winged disc crowns the menu's title line (the welcome and options captions, y 47..70)
    // from above, between the two carved friezes.
    SCENE___WingedDisc(canvas, 400, 26, 160);
    const strDrawColour STONE = DRAW_KIT___Colour(0xA07A50);
    SCENE___Column(canvas, 178, 90, 540, 46, STONE, 0.9, 0x3E3u);
    SCENE___Column(canvas, 622, 90, 540, 46, STONE, 0.9, 0x3E4u);
    for (double x : MENU_TORCH_X)
        SCENE___Brazier(canvas, x, MENU_TORCH_Y + 52.0 * 1.1, 1.1, 1.0);
    DRAW_KIT___Vignette(canvas, 0.45, 0.55);
    DRAW_KIT___Grain(canvas, 3.0, 0x3E5u);
    DRAW_KIT___FinishPictureInto(out, canvas, "menu_tlo_1.bmp", PACK_GAME, false, true);
}

// Torch light laid over each side of the main menu (added, flickering). Drawn at (-37, 53) and
// (516, 64), so the braziers sit near (130..184, 431..442) in this picture.
static void GenerateMenuTorchGlow(std::vector<strGeneratedPicture>& out)
{
    const int W = 320, H = 480;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H))
        return;
    const int STOPS = 17;
    strGradientStop glow[STOPS];
    for (int i = 0; i < STOPS; i++)
    {
        double r = (double)i / (STOPS - 1);
        glow[i].t = r;
        glow[i].colour = DRAW_KIT___Colour(0xFFA24A, std::pow(1.0 - r, 2.2));
    }
    DRAW_KIT___RadialGradient(canvas, 157, 400, 170, glow, STOPS, nullptr, 1.7);
    DRAW_KIT___AddGlow(canvas, 157, 425, 70, DRAW_KIT___Colour(0xFFD080), 0.6);
    DRAW_KIT___FadeBorder(canvas, 48.0);
    DRAW_KIT___FinishPictureInto(out, canvas, "menu_main_additive2.bmp", PACK_GAME, true, false);
}

// ---------------------------------------------------------------------------------------------
// Survival table: twelve thumbnails of 134 x 100 centred at x 137/312/487/662 and y 112/264/416
// (the game draws 142 x 108 panels behind them, and each title 80 px above the centre, in the
// tiny font); buttons at y 485..575.

static void GenerateSurvivalMenu(std::vector<strGeneratedPicture>& out)
{
    const double XS[4] = {137, 312, 487, 662}, YS[3] = {112, 264, 416};
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, SCREEN_W, SCREEN_H))
        return;
    PaintWall(canvas, 0x7A6A58, 88, 44, 0x5E1u);
    PaintFloor(canvas, 482, 0x5A4A3A, 0x5E2u);
    PaintedBand(canvas, 0, SCREEN_W, 34, 9);
    PaintedBand(canvas, 0, SCREEN_W, 470, 9);
    for (double y : YS)
        for (double x : XS)
            Recess(canvas, x - 79, y - 61, 158, 122, 6, 0x0E1530, 0.8, true);
    // A name plate on each frame's upper edge: the level's title is written across that edge.
    for (double y : YS)
        for (double x : XS)
            Recess(canvas, x - 62, y - 78, 124, 24, 8, 0x1A1008, 0.92, true);
    // Lapis bands between the rows, carved with a running line of signs.
    for (int i = 0; i < 2; i++)
    {
        double y = (YS[i] + YS[i + 1]) * 0.5;
        CarvedFrieze(canvas, 60, 740, y, 14, 17, i * 5);
    }
    SCENE___Torch(canvas, 48, 260, 0.8, 0.8);
    SCENE___Torch(canvas, 752, 260, 0.8, 0.8);
    DRAW_KIT___Vignette(canvas, 0.5, 0.5);
    DRAW_KIT___Grain(canvas, 3.0, 0x5E3u);
    DRAW_KIT___FinishPictureInto(out, canvas, "menu_tlo_endless.bmp", PACK_RUNTIME, false, true);
}

// ---------------------------------------------------------------------------------------------
// Level-chosen screen: the title at (400, 45) and the balls-in-a-row line at (400, 70) (letters
// from y 50 to 96), preview box (295, 110) 210 x 160 with a pendulum from (400, 115), two score
// tables x 52..387 and 416..751, y 291..483, buttons at the bottom.

static void GenerateLevelChosenMenu(std::vector<strGeneratedPicture>& out)
{
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, SCREEN_W, SCREEN_H))
        return;
    PaintWall(canvas, 0x8A6A48, 96, 48, 0x7C1u);
    PaintFloor(canvas, 490, 0x644834, 0x7C2u);
    // The upper band runs behind the preview frame, clear of the two text lines.
    PaintedBand(canvas, 0, SCREEN_W, 112, 9);
    PaintedBand(canvas, 0, SCREEN_W, 232, 9);
    // Title cartouche, tall enough for the title and the balls-in-a-row line under it; it rests
    // on the preview frame.
    Recess(canvas, 150, 42, 500, 60, 20, 0x1A1008, 0.72, true);
    // Preview frame and the pendulum's mount above it.
    Recess(canvas, 289, 107, 222, 169, 4, 0x05070F, 0.9, true);
    cairo_t* cr = canvas.pCairo;
    cairo_arc(cr, 400, 113, 4.0, 0, 2 * M_PI);
    DRAW_KIT___StrokeGold(cr, 2.0);
    // Two lapis tablets for the score tables.
    for (double x : {44.0, 408.0})
        Recess(canvas, x, 283, 351, 206, 10, 0x0C1838, 0.85, true);
    CarvedFrieze(canvas, 60, 250, 190, 26, 4, SHAPE_SUN_RAYS);
    CarvedFrieze(canvas, 550, 740, 190, 26, 4, SHAPE_REED);
    SCENE___Torch(canvas, 90, 136, 0.8, 0.9);
    SCENE___Torch(canvas, 710, 136, 0.8, 0.9);
    DRAW_KIT___Vignette(canvas, 0.45, 0.55);
    DRAW_KIT___Grain(canvas, 3.0, 0x7C3u);
    DRAW_KIT___FinishPictureInto(out, canvas, "menu_level_chosen.bmp", PACK_RUNTIME, false, true);
}

// ---------------------------------------------------------------------------------------------
// Rock panel: behind the map, game-type, language and help screens, and the source of every
// dialog panel (cut from its top-left corner and dimmed), so it is an even, dark, layered rock.

static void GenerateRockPanel(std::vector<strGeneratedPicture>& out)
{
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, SCREEN_W, SCREEN_H))
        return;
    const strGradientStop ROCK[] = {{0.0, DRAW_KIT___Colour(0x1E1812)}, {0.35, DRAW_KIT___Colour(0x3A2C20)},
                                    {0.6, DRAW_KIT___Colour(0x5A4632)}, {0.85, DRAW_KIT___Colour(0x6E5A42)},
                                    {1.0, DRAW_KIT___Colour(0x8A7052)}};
    auto height = [](double x, double y) {
        double dWarp = DRAW_KIT___Fbm(x / 220.0, y / 110.0, 3, 0xC11Fu) * 70.0;
        double dLoss = 0.5 + 0.5 * std::sin((y + dWarp) / 11.0 + DRAW_KIT___Fbm(x / 90.0, y / 50.0, 2, 0xC120u) * 2.5);
        double dBody = DRAW_KIT___Fbm(x / 90.0, y / 40.0, 6, 0xC121u);
        double dPits = DRAW_KIT___Fbm(x / 6.0, y / 6.0, 2, 0xC122u);
        return 0.5 * dBody + 0.28 * dLoss * (0.4 + dBody) + 0.06 * dPits;
    };
    std::vector<float> h((size_t)SCREEN_W * SCREEN_H);
    for (int y = 0; y < SCREEN_H; y++)
        for (int x = 0; x < SCREEN_W; x++)
            h[(size_t)y * SCREEN_W + x] = (float)height(x, y);
    DRAW_KIT___Paint(canvas, [&](double px, double py) {
        int x = (int)px, y = (int)py;
        size_t i = (size_t)y * SCREEN_W + x;
        double hx = h[y * SCREEN_W + std::min(x + 1, SCREEN_W - 1)] - h[y * SCREEN_W + std::max(x - 1, 0)];
        double hy = h[std::min(y + 1, SCREEN_H - 1) * SCREEN_W + x] - h[std::max(y - 1, 0) * SCREEN_W + x];
        double dLight = 0.5 - 6.0 * (hx + hy); // relief lit from the upper left
        double t = 0.15 + 0.7 * h[i] + 0.25 * (dLight - 0.5);
        return DRAW_KIT___Shade(DRAW_KIT___GradientAt(ROCK, 5, t), 0.85 + 0.3 * DRAW_KIT___Clamp01(dLight));
    });
    DRAW_KIT___Grain(canvas, 5.0, 0xC123u);
    DRAW_KIT___FinishPictureInto(out, canvas, "cliff0068_01_3.bmp", PACK_RUNTIME, false, true);
}

// ---------------------------------------------------------------------------------------------
// Loading screen. The title picture carries: a band of eyes at y 222..245 (an added overlay makes
// them glow), two sun discs at (73, 109) and (724, 109) where light circles turn, the loading
// bar's slot at (208, 270) 384 wide, and a dark gateway where the title pendulum swings from
// (400, 350) (length 206, amplitude 180).

static const int EYE_COUNT = 9;
static const double EYE_BAND_Y = 222.0, EYE_BAND_H = 24.0, EYE_FIRST_X = 80.0, EYE_LAST_X = 720.0;

static double EyeX(int i)
{
    return EYE_FIRST_X + i * (EYE_LAST_X - EYE_FIRST_X) / (EYE_COUNT - 1);
}

static void GenerateTitlePicture(std::vector<strGeneratedPicture>& out)
{
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, SCREEN_W, SCREEN_H))
        return;
    cairo_t* cr = canvas.pCairo;
    // Sky over the temple roof.
    const strGradientStop SKY[] = {{0.0, DRAW_KIT___Colour(PALETTE_NIGHT_DEEP)},
                                   {0.6, DRAW_KIT___Colour(PALETTE_NIGHT)},
                                   {1.0, DRAW_KIT___Colour(0x26305E)}};
    DRAW_KIT___LinearGradient(canvas, 0, 0, 0, 200, SKY, 3);
    SCENE___Stars(canvas, 0, 0, SCREEN_W, 180, 140, 1.0, 0x71u);
    // Facade: two pylons at the sides, a wall between them.
    strDrawCanvas wall;
    if (DRAW_KIT___CreateCanvas(wall, SCREEN_W, SCREEN_H))
    {
        DRAW_KIT___StoneBlocks(wall, 0, 0, SCREEN_W, SCREEN_H, 90, 44, DRAW_KIT___Colour(0x8A6440), 0x72u);
        strDrawCanvas shape;
        if (DRAW_KIT___CreateCanvas(shape, SCREEN_W, SCREEN_H, true))
        {
            cairo_t* s = shape.pCairo;
            cairo_rectangle(s, 0, 190, SCREEN_W, SCREEN_H - 190);
            for (double x : {0.0, 650.0}) // pylons, slightly battered
            {
                cairo_move_to(s, x + 6, 38);
                cairo_line_to(s, x + 144, 38);
                cairo_line_to(s, x + 150, 190);
                cairo_line_to(s, x, 190);
                cairo_close_path(s);
            }
            cairo_fill(s);
            DRAW_KIT___ApplyMask(wall, shape);
            DRAW_KIT___DestroyCanvas(shape);
        }
        cairo_set_source_surface(cr, wall.pSurface, 0, 0);
        cairo_paint(cr);
        DRAW_KIT___DestroyCanvas(wall);
    }
    const strGradientStop DIM[] = {{0.0, DRAW_KIT___Colour(PALETTE_NIGHT_DEEP, 0.55)},
                                   {0.45, DRAW_KIT___Colour(PALETTE_NIGHT, 0.25)},
                                   {1.0, DRAW_KIT___Colour(PALETTE_NIGHT_DEEP, 0.5)}};
    strDrawCanvas solid;
    if (DRAW_KIT___CreateCanvas(solid, SCREEN_W, SCREEN_H, true))
    {
        cairo_rectangle(solid.pCairo, 0, 190, SCREEN_W, SCREEN_H - 190);
        cairo_rectangle(solid.pCairo, 0, 38, 150, 152);
        cairo_rectangle(solid.pCairo, 650, 38, 150, 152);
        cairo_fill(solid.pCairo);
        DRAW_KIT___LinearGradient(canvas, 0, 0, 0, SCREEN_H, DIM, 3, &solid);
        DRAW_KIT___DestroyCanvas(solid);
    }
    // Cornices on the pylons and the lintel.
    for (double x : {0.0, 650.0})
    {
        cairo_rectangle(cr, x + 2, 32, 146, 10);
        SCENE___GoldSource(cr, x, 32, x, 42);
        cairo_fill(cr);
    }
    // The eye band: a dark lintel with nine carved eyes whose pupils the overlay lights.
    cairo_rectangle(cr, 0, 206, SCREEN_W, 56);
    DRAW_KIT___SetSourceRgb(cr, 0x2A1A10, 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 205, SCREEN_W, 2.5);
    cairo_rectangle(cr, 0, 259, SCREEN_W, 2.5);
    SCENE___GoldSource(cr, 0, 205, 0, 262);
    cairo_fill(cr);
    strDrawCanvas eyes;
    if (DRAW_KIT___CreateCanvas(eyes, SCREEN_W, SCREEN_H, true))
    {
        for (int i = 0; i < EYE_COUNT; i++)
        {
            cairo_save(eyes.pCairo);
            cairo_translate(eyes.pCairo, EyeX(i) - 26, EYE_BAND_Y - 12);
            cairo_scale(eyes.pCairo, 52, 52);
            SIGN_SHAPES___Draw(eyes.pCairo, SHAPE_EYE, 0.07);
            cairo_restore(eyes.pCairo);
        }
        DRAW_KIT___GoldInlay(canvas, eyes, 1.5);
        DRAW_KIT___DestroyCanvas(eyes);
    }
    // Lamps on the pylons where the light circles turn: dark carnelian glass that the game's red
    // light (added over it) kindles. Glass that is already bright red would swallow that light, so
    // the lamp stays dim; a dull gold sun inlaid in it turns orange in the red light.
    for (double x : {73.0, 724.0})
    {
        cairo_arc(cr, x + 2, 112, 30, 0, 2 * M_PI);
        DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.55);
        cairo_fill(cr);
        cairo_pattern_t* pDisc = cairo_pattern_create_radial(x - 9, 99, 1, x, 109, 28);
        cairo_pattern_add_color_stop_rgb(pDisc, 0.0, 0.30, 0.12, 0.09);
        cairo_pattern_add_color_stop_rgb(pDisc, 0.45, 0.17, 0.05, 0.05);
        cairo_pattern_add_color_stop_rgb(pDisc, 1.0, 0.07, 0.02, 0.03);
        cairo_arc(cr, x, 109, 28, 0, 2 * M_PI);
        cairo_set_source(cr, pDisc);
        cairo_fill(cr);
        cairo_pattern_destroy(pDisc);
        for (int i = 0; i < 6; i++)
        {
            const double a = i * M_PI / 3.0;
            cairo_move_to(cr, x + std::cos(a) * 7.0, 109 + std::sin(a) * 7.0);
            cairo_line_to(cr, x + std::cos(a) * 20.0, 109 + std::sin(a) * 20.0);
        }
        cairo_set_line_width(cr, 2.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        DRAW_KIT___SetSourceRgb(cr, 0x8A5A20, 0.75);
        cairo_stroke(cr);
        cairo_arc(cr, x, 109, 5.0, 0, 2 * M_PI);
        DRAW_KIT___SetSourceRgb(cr, 0x8A5A20, 0.75);
        cairo_fill(cr);
        // A small cold glint, upper left, so the disc reads as glass before it is lit.
        cairo_arc(cr, x - 10, 98, 3.5, 0, 2 * M_PI);
        DRAW_KIT___SetSourceRgb(cr, 0xE8D8C8, 0.45);
        cairo_fill(cr);
        cairo_arc(cr, x, 109, 28, 0, 2 * M_PI);
        DRAW_KIT___StrokeGold(cr, 2.5);
    }
    // The title over the sky between the pylons.
    GoldTitle(canvas, "VELMORA", 400, 80, 66, 0.5);
    // Cornice of the wall between the pylons, under the title.
    cairo_rectangle(cr, 146, 182, 508, 9);
    SCENE___GoldSource(cr, 146, 182, 146, 191);
    cairo_fill(cr);
    cairo_rectangle(cr, 146, 191, 508, 3);
    DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.45);
    cairo_fill(cr);
    // Loading bar slot (the fill is uncovered from the left at (208, 270), 384 x 16).
    Recess(canvas, 204, 266, 392, 24, 5, 0x04060E, 0.95, true);
    // The gateway: a deep dark opening framed by jambs, with the pendulum's beam and mount.
    strDrawCanvas gate;
    if (DRAW_KIT___CreateCanvas(gate, SCREEN_W, SCREEN_H, true))
    {
        cairo_rectangle(gate.pCairo, 196, 318, 408, 300);
        cairo_fill(gate.pCairo);
        const strGradientStop DARK[] = {{0.0, DRAW_KIT___Colour(0x070A18)}, {0.6, DRAW_KIT___Colour(0x0B1230)},
                                        {1.0, DRAW_KIT___Colour(0x141B3D)}};
        DRAW_KIT___LinearGradient(canvas, 0, 318, 0, SCREEN_H, DARK, 3, &gate);
        DRAW_KIT___Carve(canvas, gate, 8.0, 0.8);
        DRAW_KIT___DestroyCanvas(gate);
    }
    DRAW_KIT___AddGlow(canvas, 400, 600, 260, DRAW_KIT___Colour(PALETTE_LAPIS), 0.35);
    cairo_rectangle(cr, 196, 340, 408, 10);
    SCENE___GoldSource(cr, 196, 340, 196, 350);
    cairo_fill(cr);
    cairo_arc(cr, 400, 350, 7, 0, 2 * M_PI);
    SCENE___GoldSource(cr, 393, 343, 407, 357);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    DRAW_KIT___SetSourceRgb(cr, 0x2A1604);
    cairo_stroke(cr);
    cairo_rectangle(cr, 190, 312, 420, 6);
    SCENE___GoldSource(cr, 190, 312, 190, 318);
    cairo_fill(cr);
    SCENE___Torch(canvas, 150, 420, 1.0, 1.0);
    SCENE___Torch(canvas, 650, 420, 1.0, 1.0);
    // Steps at the foot of the gate.
    for (int i = 0; i < 3; i++)
    {
        double y = 560 + i * 14;
        cairo_rectangle(cr, 160 - i * 20, y, 480 + i * 40, 14);
        DRAW_KIT___SetSourceRgb(cr, 0x4A3422, 0.9 - i * 0.1);
        cairo_fill(cr);
        cairo_rectangle(cr, 160 - i * 20, y, 480 + i * 40, 1.5);
        DRAW_KIT___SetSourceRgb(cr, PALETTE_SAND_LIGHT, 0.35);
        cairo_fill(cr);
    }
    DRAW_KIT___Vignette(canvas, 0.35, 0.6);
    DRAW_KIT___Grain(canvas, 3.0, 0x73u);
    DRAW_KIT___FinishPictureInto(out, canvas, "intro_6.bmp", PACK_LOADING, false, true);
}

// Added over the eye band (tinted red, pulsing): light on each pupil and a faint line along the band.
static void GenerateEyeGlow(std::vector<strGeneratedPicture>& out)
{
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, SCREEN_W, (int)EYE_BAND_H))
        return;
    DRAW_KIT___Clear(canvas, 0x000000);
    // The eye sign's pupil sits at (0.5, 0.45) of its 52-px box, whose top is 12 px above the band.
    double dPupilY = -12.0 + 0.45 * 52.0;
    for (int i = 0; i < EYE_COUNT; i++)
    {
        DRAW_KIT___AddGlow(canvas, EyeX(i), dPupilY, 22.0, DRAW_KIT___Colour(0xFFFFFF), 0.7);
        DRAW_KIT___AddGlow(canvas, EyeX(i), dPupilY, 7.0, DRAW_KIT___Colour(0xFFFFFF), 0.8);
    }
    DRAW_KIT___FinishPictureInto(out, canvas, "intro_6_oczy3___height_800x24.bmp", PACK_LOADING, false, false);
}

// Tunnel ring: six copies turn and zoom over the screen while the title fades; a lapis ring of
// gold signs with a transparent centre and corners.
static void GenerateTunnel(std::vector<strGeneratedPicture>& out)
{
    const int S = 512;
    const double C = S * 0.5, R_IN = 150.0, R_OUT = 236.0;
    strDrawCanvas canvas, ring, signs;
    if (!DRAW_KIT___CreateCanvas(canvas, S, S) || !DRAW_KIT___CreateCanvas(ring, S, S, true) ||
        !DRAW_KIT___CreateCanvas(signs, S, S, true))
        return;
    cairo_t* cr = canvas.pCairo;
    cairo_set_fill_rule(ring.pCairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(ring.pCairo, C, C, R_OUT, 0, 2 * M_PI);
    cairo_new_sub_path(ring.pCairo);
    cairo_arc(ring.pCairo, C, C, R_IN, 0, 2 * M_PI);
    cairo_fill(ring.pCairo);
    const strGradientStop LAPIS[] = {{0.0, DRAW_KIT___Colour(0x0B1838)}, {0.62, DRAW_KIT___Colour(0x1F4E9C)},
                                     {0.8, DRAW_KIT___Colour(0x2F7FD1)}, {1.0, DRAW_KIT___Colour(0x0E1D44)}};
    DRAW_KIT___RadialGradient(canvas, C, C, R_OUT, LAPIS, 4, &ring);
    DRAW_KIT___Stone(canvas, DRAW_KIT___Colour(0x2050A0, 0.3), 14.0, 0x7E1u, &ring);
    const int SIGNS = 14;
    for (int i = 0; i < SIGNS; i++)
    {
        double a = i * 2.0 * M_PI / SIGNS, r = (R_IN + R_OUT) * 0.5, dSize = 56.0;
        cairo_save(signs.pCairo);
        cairo_translate(signs.pCairo, C + std::cos(a) * r, C + std::sin(a) * r);
        cairo_rotate(signs.pCairo, a + M_PI / 2);
        cairo_translate(signs.pCairo, -dSize * 0.5, -dSize * 0.5);
        cairo_scale(signs.pCairo, dSize, dSize);
        SIGN_SHAPES___Draw(signs.pCairo, i % SHAPE_COUNT, 0.1);
        cairo_restore(signs.pCairo);
    }
    DRAW_KIT___GoldInlay(canvas, signs, 1.8);
    for (double r : {R_IN + 4.0, R_OUT - 4.0})
    {
        cairo_arc(cr, C, C, r, 0, 2 * M_PI);
        DRAW_KIT___StrokeGold(cr, 4.0);
    }
    // Soft light spilling inward and outward, so the ring edges melt into the screen.
    strDrawCanvas halo;
    if (DRAW_KIT___CreateCanvas(halo, S, S))
    {
        const int STOPS = 25;
        strGradientStop light[STOPS];
        for (int i = 0; i < STOPS; i++)
        {
            double r = (double)i / (STOPS - 1) * C;
            double a = std::max(std::exp(-std::pow((r - R_IN) / 26.0, 2.0)), std::exp(-std::pow((r - R_OUT) / 14.0, 2.0)));
            light[i].t = (double)i / (STOPS - 1);
            light[i].colour = DRAW_KIT___Colour(0x5FD3C6, 0.6 * a * (1.0 - DRAW_KIT___SmoothStep(C - 14, C, r)));
        }
        DRAW_KIT___RadialGradient(halo, C, C, C, light, STOPS);
        cairo_set_source_surface(halo.pCairo, canvas.pSurface, 0, 0);
        cairo_paint(halo.pCairo);
        DRAW_KIT___DestroyCanvas(canvas);
        canvas = halo;
    }
    DRAW_KIT___DestroyCanvas(ring);
    DRAW_KIT___DestroyCanvas(signs);
    DRAW_KIT___FadeBorder(canvas, 6.0);
    DRAW_KIT___FinishPictureInto(out, canvas, "intro_tunel.bmp", PACK_LOADING, true, false);
}

// Loading-bar fill, uncovered from the left: turquoise light with a bright core and fine segments.
static void GenerateLoadingBar(std::vector<strGeneratedPicture>& out)
{
    const int W = 384, H = 16;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H))
        return;
    DRAW_KIT___Paint(canvas, [](double x, double y) {
        double v = y / H * 2.0 - 1.0;
        double dCore = std::exp(-v * v * 5.0);
        double dSegment = 0.85 + 0.15 * std::cos(std::fmod(x - 0.5, 16.0) / 16.0 * 2.0 * M_PI);
        double dFlow = 0.9 + 0.1 * DRAW_KIT___Fbm(x / 20.0, y / 6.0, 3, 0xBA5u);
        strDrawColour c = DRAW_KIT___Mix(DRAW_KIT___Colour(0x0C3C48), DRAW_KIT___Colour(PALETTE_TURQUOISE), dCore);
        c = DRAW_KIT___Mix(c, DRAW_KIT___Colour(0xE8FFF8), std::pow(dCore, 6.0) * 0.8);
        return DRAW_KIT___Shade(c, dSegment * dFlow * (1.0 - 0.5 * DRAW_KIT___SmoothStep(0.75, 1.0, std::fabs(v))));
    });
    DRAW_KIT___FinishPictureInto(out, canvas, "pasek_loaded_3.bmp", PACK_LOADING, false, false);
}

// ---------------------------------------------------------------------------------------------
// Terrain: the brick the well floor is built from, and the 17 symbols that darken copies of it
// (factor (R+G+B)/768: white leaves the brick, black makes it black).

static const int TILE = 46;

static void GenerateBrick(std::vector<strGeneratedPicture>& out)
{
    strDrawCanvas canvas, shape;
    if (!DRAW_KIT___CreateCanvas(canvas, TILE, TILE) || !DRAW_KIT___CreateCanvas(shape, TILE, TILE, true))
        return;
    DRAW_KIT___RoundedRect(shape.pCairo, 0.5, 0.5, TILE - 1.0, TILE - 1.0, 4.0);
    cairo_fill(shape.pCairo);
    DRAW_KIT___Stone(canvas, DRAW_KIT___Colour(0xB08250), 9.0, 0xB1Cu, &shape);
    cairo_t* cr = canvas.pCairo;
    // Bevel: lit top-left edges, shaded bottom-right edges.
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, 2, TILE - 4);
    cairo_line_to(cr, 2, 2);
    cairo_line_to(cr, TILE - 4, 2);
    DRAW_KIT___SetSourceRgb(cr, PALETTE_SAND_PALE, 0.45);
    cairo_stroke(cr);
    cairo_move_to(cr, TILE - 2, 4);
    cairo_line_to(cr, TILE - 2, TILE - 2);
    cairo_line_to(cr, 4, TILE - 2);
    DRAW_KIT___SetSourceRgb(cr, 0x2A1808, 0.55);
    cairo_stroke(cr);
    DRAW_KIT___ApplyMask(canvas, shape);
    DRAW_KIT___DestroyCanvas(shape);
    DRAW_KIT___FinishPictureInto(out, canvas, "cegielki_tamo_01.bmp", PACK_RUNTIME, true, false);
}

static void GenerateTerrainSymbols(std::vector<strGeneratedPicture>& out)
{
    const int SYMBOLS = 17;
    const double SIGN = 30.0;
    for (int i = 0; i < SYMBOLS; i++)
    {
        strDrawCanvas canvas, mask;
        if (!DRAW_KIT___CreateCanvas(canvas, TILE, TILE) || !DRAW_KIT___CreateCanvas(mask, TILE, TILE, true))
            return;
        DRAW_KIT___Clear(canvas, 0xFFFFFF);
        cairo_save(mask.pCairo);
        cairo_translate(mask.pCairo, (TILE - SIGN) * 0.5, (TILE - SIGN) * 0.5);
        cairo_scale(mask.pCairo, SIGN, SIGN);
        SIGN_SHAPES___Draw(mask.pCairo, i, 0.11);
        cairo_restore(mask.pCairo);
        DRAW_KIT___Carve(canvas, mask, 1.5, 1.5);
        DRAW_KIT___DestroyCanvas(mask);
        char szName[32];
        snprintf(szName, sizeof(szName), "csymb%02d_46x46.bmp", i + 1);
        DRAW_KIT___FinishPictureInto(out, canvas, szName, PACK_RUNTIME, false, false);
    }
}

void ASSET_PICTURES___GenerateMenus(std::vector<strGeneratedPicture>& out)
{
    GenerateTitlePicture(out);
    GenerateEyeGlow(out);
    GenerateTunnel(out);
    GenerateLoadingBar(out);
    GenerateMainMenu(out);
    GenerateMenuTorchGlow(out);
    GenerateSurvivalMenu(out);
    GenerateLevelChosenMenu(out);
    GenerateRockPanel(out);
    GenerateBrick(out);
    GenerateTerrainSymbols(out);
}
