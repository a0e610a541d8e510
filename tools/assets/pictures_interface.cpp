// The interface family: push-button slabs, check boxes, the dialog frame strip, the spare sparkle,
// the HUD plate and life icon, the player-list arrows, the help screen's mouse pointer and the
// screen frame. One look: dark lapis stone panels with thin gold borders, light from the upper left.
#include <cmath>

#include "tools/assets/draw_kit.h"
#include "tools/assets/pictures_game.h"
#include "tools/assets/sign_shapes.h"

static const int PACK_MENUS = 1, PACK_GAME = 2;

// A lapis stone slab with a gold border inside (x, y, w, h). Pressed slabs are darker, sunk in and
// shaded from the upper left; raised ones carry a soft highlight along their top.
static void DrawLapisSlab(strDrawCanvas& canvas, double x, double y, double w, double h, double dRadius,
                          bool bPressed, uint32_t uiSeed)
{
    strDrawCanvas shape;
    if (!DRAW_KIT___CreateCanvas(shape, canvas.iWidth, canvas.iHeight, true))
        return;
    DRAW_KIT___RoundedRect(shape.pCairo, x, y, w, h, dRadius);
    cairo_fill(shape.pCairo);
    const strGradientStop RAISED[] = {{0.0, DRAW_KIT___Colour(0x3A6DB8)},
                                      {0.45, DRAW_KIT___Colour(0x21478F)},
                                      {1.0, DRAW_KIT___Colour(0x12285A)}};
    const strGradientStop SUNK[] = {{0.0, DRAW_KIT___Colour(0x0E1D44)},
                                    {0.5, DRAW_KIT___Colour(0x17336E)},
                                    {1.0, DRAW_KIT___Colour(0x1C3C7C)}};
    DRAW_KIT___LinearGradient(canvas, 0, y, 0, y + h, bPressed ? SUNK : RAISED, 3, &shape);
    // Lapis is flecked: veins from noise plus a few gold specks.
    DRAW_KIT___Stone(canvas, DRAW_KIT___Colour(bPressed ? 0x10234F : 0x24509A, 0.35), 10.0, uiSeed, &shape);
    cairo_t* cr = canvas.pCairo;
    for (int i = 0; i < (int)(w * h / 260.0); i++)
    {
        double sx = x + 6 + DRAW_KIT___Hash01(i, 1, uiSeed) * (w - 12);
        double sy = y + 5 + DRAW_KIT___Hash01(i, 2, uiSeed) * (h - 10);
        DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD_BRIGHT, 0.25 + 0.4 * DRAW_KIT___Hash01(i, 3, uiSeed));
        cairo_arc(cr, sx, sy, 0.5 + 0.5 * DRAW_KIT___Hash01(i, 4, uiSeed), 0, 2 * M_PI);
        cairo_fill(cr);
    }
    if (bPressed)
    {
        // Inner shadow from the upper-left rim.
        cairo_save(cr);
        DRAW_KIT___RoundedRect(cr, x, y, w, h, dRadius);
        cairo_clip(cr);
        DRAW_KIT___RoundedRect(cr, x + 3, y + 3, w + 6, h + 6, dRadius);
        cairo_set_line_width(cr, 7.0);
        DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.45);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    else
    {
        cairo_pattern_t* pSheen = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
        cairo_pattern_add_color_stop_rgba(pSheen, 0.0, 1, 1, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(pSheen, 1.0, 1, 1, 1, 0.0);
        DRAW_KIT___RoundedRect(cr, x + 3, y + 3, w - 6, h * 0.5, dRadius * 0.7);
        cairo_set_source(cr, pSheen);
        cairo_fill(cr);
        cairo_pattern_destroy(pSheen);
    }
    // Border: a thin dark groove, then the gold line.
    DRAW_KIT___RoundedRect(cr, x + 4.5, y + 4.5, w - 9, h - 9, std::max(1.0, dRadius - 4));
    cairo_set_line_width(cr, 1.0);
    DRAW_KIT___SetSourceRgb(cr, 0x07102A, 0.6);
    cairo_stroke(cr);
    DRAW_KIT___RoundedRect(cr, x + 1.6, y + 1.6, w - 3.2, h - 3.2, dRadius - 1);
    DRAW_KIT___StrokeGold(cr, 2.2);
    if (bPressed)
    {
        DRAW_KIT___RoundedRect(cr, x, y, w, h, dRadius);
        DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.18);
        cairo_fill(cr);
    }
    DRAW_KIT___DestroyCanvas(shape);
}

// Push-button slab, stretched by the game over rectangles from 90 x 45 to 521 x 55. Its hit box is
// the drawn rectangle scaled by (1/1.1, 0.75), so the slab leaves ~4.5 % of the width and 12.5 %
// of the height transparent on each side; a soft drop shadow lives in that margin.
static void GenerateButton(std::vector<strGeneratedPicture>& out, const char* szName, bool bPressed)
{
    const int W = 256, H = 64;
    const double MARGIN_X = 11.5, MARGIN_Y = 8.0, RADIUS = 11.0;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H))
        return;
    cairo_t* cr = canvas.pCairo;
    if (!bPressed)
    {
        strDrawCanvas shadow;
        if (DRAW_KIT___CreateCanvas(shadow, W, H))
        {
            DRAW_KIT___RoundedRect(shadow.pCairo, MARGIN_X + 2, MARGIN_Y + 3, W - 2 * MARGIN_X, H - 2 * MARGIN_Y, RADIUS);
            DRAW_KIT___SetSourceRgb(shadow.pCairo, 0x000000, 0.55);
            cairo_fill(shadow.pCairo);
            DRAW_KIT___Blur(shadow, 2.5);
            cairo_set_source_surface(cr, shadow.pSurface, 0, 0);
            cairo_paint(cr);
            DRAW_KIT___DestroyCanvas(shadow);
        }
    }
    double dSink = bPressed ? 1.0 : 0.0;
    DrawLapisSlab(canvas, MARGIN_X + dSink, MARGIN_Y + dSink, W - 2 * MARGIN_X - dSink, H - 2 * MARGIN_Y - dSink,
                  RADIUS, bPressed, 0xB077u);
    // Small gold studs at both ends, away from the centred caption.
    for (int iSide = 0; iSide < 2; iSide++)
    {
        double cx = iSide ? W - MARGIN_X - 12.0 : MARGIN_X + 12.0, cy = H * 0.5 + dSink;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, M_PI / 4);
        cairo_rectangle(cr, -2.6, -2.6, 5.2, 5.2);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1.0);
        cairo_path_t* pPath = cairo_copy_path(cr);
        DRAW_KIT___SetSourceRgb(cr, bPressed ? PALETTE_GOLD_DARK : PALETTE_GOLD_BRIGHT);
        cairo_fill(cr);
        cairo_append_path(cr, pPath);
        DRAW_KIT___SetSourceRgb(cr, 0x2A1604, 0.8);
        cairo_stroke(cr);
        cairo_path_destroy(pPath);
    }
    DRAW_KIT___FadeBorder(canvas, 4.0);
    DRAW_KIT___FinishPictureInto(out, canvas, szName, PACK_MENUS, true, false);
}

// Check boxes are opaque (no mask): a sunk lapis well with a gold rim filling the whole square.
static void GenerateCheckBox(std::vector<strGeneratedPicture>& out, const char* szName, bool bTicked)
{
    const int S = 28;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, S, S))
        return;
    DRAW_KIT___Clear(canvas, 0x2A1A08);
    cairo_t* cr = canvas.pCairo;
    cairo_pattern_t* pRim = cairo_pattern_create_linear(0, 0, S, S);
    cairo_pattern_add_color_stop_rgb(pRim, 0.0, 1.0, 0.91, 0.64);
    cairo_pattern_add_color_stop_rgb(pRim, 0.45, 0.79, 0.54, 0.11);
    cairo_pattern_add_color_stop_rgb(pRim, 1.0, 0.36, 0.2, 0.03);
    cairo_rectangle(cr, 1, 1, S - 2, S - 2);
    cairo_set_source(cr, pRim);
    cairo_fill(cr);
    cairo_pattern_destroy(pRim);
    const strGradientStop WELL[] = {{0.0, DRAW_KIT___Colour(0x0A1636)}, {1.0, DRAW_KIT___Colour(0x1D3F80)}};
    strDrawCanvas inner;
    if (DRAW_KIT___CreateCanvas(inner, S, S, true))
    {
        cairo_rectangle(inner.pCairo, 4, 4, S - 8, S - 8);
        cairo_fill(inner.pCairo);
        DRAW_KIT___LinearGradient(canvas, 4, 4, S - 4, S - 4, WELL, 2, &inner);
        DRAW_KIT___DestroyCanvas(inner);
    }
    // Shadow of the rim on the well floor.
    cairo_move_to(cr, 4.5, S - 4);
    cairo_line_to(cr, 4.5, 4.5);
    cairo_line_to(cr, S - 4, 4.5);
    cairo_set_line_width(cr, 2.0);
    DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.5);
    cairo_stroke(cr);
    if (bTicked)
    {
        strDrawCanvas glow;
        if (DRAW_KIT___CreateCanvas(glow, S, S))
        {
            cairo_move_to(glow.pCairo, 7.5, 14.5);
            cairo_line_to(glow.pCairo, 12.0, 19.5);
            cairo_line_to(glow.pCairo, 21.5, 7.5);
            cairo_set_line_width(glow.pCairo, 5.0);
            cairo_set_line_cap(glow.pCairo, CAIRO_LINE_CAP_ROUND);
            DRAW_KIT___SetSourceRgb(glow.pCairo, PALETTE_TURQUOISE_LIGHT, 0.8);
            cairo_stroke(glow.pCairo);
            DRAW_KIT___Blur(glow, 1.6);
            cairo_set_source_surface(cr, glow.pSurface, 0, 0);
            cairo_paint(cr);
            DRAW_KIT___DestroyCanvas(glow);
        }
        cairo_move_to(cr, 7.5, 14.0);
        cairo_line_to(cr, 12.0, 19.0);
        cairo_line_to(cr, 21.0, 7.5);
        DRAW_KIT___StrokeGold(cr, 2.6);
    }
    DRAW_KIT___FinishPictureInto(out, canvas, szName, PACK_MENUS, false, false);
}

// Dialog frame strip: the top edge of the strip is the panel's outer edge (the game rotates copies
// for the other sides). A bright white line near the outside, a fainter second line, and a glow
// fading inward; the game tints it between red and white.
static void GenerateFrameStrip(std::vector<strGeneratedPicture>& out)
{
    const int W = 256, H = 20;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H))
        return;
    DRAW_KIT___Paint(canvas, [](double x, double d) {
        double dLine = std::exp(-std::pow((d - 3.0) / 1.6, 2.0));
        double dSecond = 0.5 * std::exp(-std::pow((d - 8.0) / 0.9, 2.0));
        double dGlow = 0.8 * std::exp(-(d - 3.0) / 6.0) * (d > 3.0 ? 1.0 : std::exp(-std::pow(d - 3.0, 2.0)));
        double a = DRAW_KIT___Clamp01(dLine + dSecond + dGlow) * (1.0 - DRAW_KIT___SmoothStep(15.0, 20.0, d));
        double v = 0.62 + 0.38 * DRAW_KIT___Clamp01(dLine + dSecond);
        v *= 0.9 + 0.1 * DRAW_KIT___Fbm(x / 16.0, d / 4.0, 2, 0x0B0u);
        return strDrawColour{v, v, v, a};
    });
    DRAW_KIT___FinishPictureInto(out, canvas, "obramowanie_render.bmp", PACK_MENUS, true, false);
}

// A four-pointed sparkle on black: two thin spikes and a round core.
static void DrawSparkle(strDrawCanvas& canvas, double cx, double cy, double dSize, const strDrawColour& c)
{
    DRAW_KIT___AddGlow(canvas, cx, cy, dSize * 0.45, c, 0.9);
    for (int y = 0; y < canvas.iHeight; y++)
        for (int x = 0; x < canvas.iWidth; x++)
        {
            double dx = std::fabs(x + 0.5 - cx) / dSize, dy = std::fabs(y + 0.5 - cy) / dSize;
            double v = std::exp(-dx * dx * 900.0) * std::pow(DRAW_KIT___Clamp01(1.0 - dy * 2.0), 2.0) +
                       std::exp(-dy * dy * 900.0) * std::pow(DRAW_KIT___Clamp01(1.0 - dx * 2.0), 2.0);
            if (v > 0.002)
                DRAW_KIT___AddGlow(canvas, x + 0.5, y + 0.5, 0.75, c, v);
        }
}

static void GenerateStarSparkle(std::vector<strGeneratedPicture>& out)
{
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, 32, 32))
        return;
    DRAW_KIT___Clear(canvas, 0x000000);
    DrawSparkle(canvas, 16, 16, 32, DRAW_KIT___Colour(PALETTE_GOLD_PALE));
    DRAW_KIT___FinishPictureInto(out, canvas, "gwiazdka_regularna_02.bmp", PACK_MENUS, false, false);
}

// Life icon, added onto the HUD: a glowing ankh-like loop, gold with a red heart of light.
static void GenerateLifeIcon(std::vector<strGeneratedPicture>& out)
{
    const int S = 20;
    strDrawCanvas canvas, sign;
    if (!DRAW_KIT___CreateCanvas(canvas, S, S) || !DRAW_KIT___CreateCanvas(sign, S, S))
        return;
    DRAW_KIT___Clear(canvas, 0x000000);
    cairo_t* cr = sign.pCairo;
    cairo_translate(cr, 1.0, 0.5);
    cairo_scale(cr, S - 2.0, S - 1.0);
    DRAW_KIT___SetSourceRgb(cr, PALETTE_RED, 1.0);
    SIGN_SHAPES___Draw(cr, SHAPE_ANKH, 0.16);
    DRAW_KIT___Blur(sign, 1.4);
    cairo_set_source_surface(canvas.pCairo, sign.pSurface, 0, 0);
    cairo_set_operator(canvas.pCairo, CAIRO_OPERATOR_ADD);
    cairo_paint(canvas.pCairo);
    cairo_paint(canvas.pCairo);
    cairo_set_operator(canvas.pCairo, CAIRO_OPERATOR_OVER);
    cairo_save(canvas.pCairo);
    cairo_translate(canvas.pCairo, 1.0, 0.5);
    cairo_scale(canvas.pCairo, S - 2.0, S - 1.0);
    DRAW_KIT___SetSourceRgb(canvas.pCairo, PALETTE_GOLD_PALE, 1.0);
    SIGN_SHAPES___Draw(canvas.pCairo, SHAPE_ANKH, 0.09);
    cairo_restore(canvas.pCairo);
    DRAW_KIT___DestroyCanvas(sign);
    DRAW_KIT___FinishPictureInto(out, canvas, "hud_life_sprite_2.bmp", PACK_GAME, false, false);
}

// HUD plate. The game recolours it from dark teal-black through olive to pale peach by brightness,
// so it is drawn in grey with the full range: a bright bevelled rim around a dark field for white text.
static void GenerateHudPlate(std::vector<strGeneratedPicture>& out)
{
    const int W = 90, H = 30;
    strDrawCanvas canvas, field;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H) || !DRAW_KIT___CreateCanvas(field, W, H, true))
        return;
    cairo_t* cr = canvas.pCairo;
    // Cartouche outline: rounded ends.
    DRAW_KIT___RoundedRect(cr, 0.5, 0.5, W - 1.0, H - 1.0, 12.0);
    cairo_pattern_t* pRim = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgb(pRim, 0.0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(pRim, 0.5, 0.66, 0.66, 0.66);
    cairo_pattern_add_color_stop_rgb(pRim, 1.0, 0.34, 0.34, 0.34);
    cairo_set_source(cr, pRim);
    cairo_fill(cr);
    cairo_pattern_destroy(pRim);
    DRAW_KIT___RoundedRect(field.pCairo, 3.5, 3.5, W - 7.0, H - 7.0, 9.0);
    cairo_fill(field.pCairo);
    const strGradientStop FIELD[] = {{0.0, DRAW_KIT___Colour(0x121212)}, {0.6, DRAW_KIT___Colour(0x262626)},
                                     {1.0, DRAW_KIT___Colour(0x3A3A3A)}};
    DRAW_KIT___LinearGradient(canvas, 0, 3, 0, H - 3, FIELD, 3, &field);
    DRAW_KIT___Stone(canvas, DRAW_KIT___Colour(0x303030, 0.25), 6.0, 0x4D0u, &field);
    // Inner shadow under the upper rim and a thin light line along the lower one.
    cairo_save(cr);
    DRAW_KIT___RoundedRect(cr, 3.5, 3.5, W - 7.0, H - 7.0, 9.0);
    cairo_clip(cr);
    DRAW_KIT___RoundedRect(cr, 4.5, 5.5, W - 7.0, H - 6.0, 9.0);
    cairo_set_line_width(cr, 3.0);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    DRAW_KIT___RoundedRect(cr, 3.5, 3.5, W - 7.0, H - 7.0, 9.0);
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_stroke(cr);
    DRAW_KIT___DestroyCanvas(field);
    DRAW_KIT___FinishPictureInto(out, canvas, "hud_level_nr_tlo_2.bmp", PACK_GAME, true, false);
}

// Player-list scroll arrows: a narrow lapis slab with a gold double chevron. The game multiplies
// the colour (dim, brighter on hover, dark when pressed), so the picture itself is at full strength.
static void GenerateListArrow(std::vector<strGeneratedPicture>& out, const char* szName, bool bUp)
{
    const int W = 21, H = 86;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H))
        return;
    DrawLapisSlab(canvas, 0.5, 0.5, W - 1.0, H - 1.0, 6.0, false, bUp ? 0xA1u : 0xA2u);
    cairo_t* cr = canvas.pCairo;
    for (int i = 0; i < 2; i++)
    {
        double cy = H * 0.5 + (i == 0 ? -7.0 : 7.0);
        double tip = bUp ? -5.0 : 5.0;
        cairo_move_to(cr, W * 0.5 - 5.5, cy - tip);
        cairo_line_to(cr, W * 0.5, cy + tip);
        cairo_line_to(cr, W * 0.5 + 5.5, cy - tip);
        DRAW_KIT___StrokeGold(cr, 2.4);
    }
    DRAW_KIT___FinishPictureInto(out, canvas, szName, PACK_GAME, true, false);
}

// The help screen's pointer: tip at the top-left pixel, gold with a dark outline.
static void GenerateMouseCursor(std::vector<strGeneratedPicture>& out)
{
    const int S = 32;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, S, S))
        return;
    cairo_t* cr = canvas.pCairo;
    auto arrowPath = [cr](double d) {
        cairo_move_to(cr, 1.5 + d, 1.5 + d);
        cairo_line_to(cr, 1.5 + d, 24.0 + d);
        cairo_line_to(cr, 7.5 + d, 18.5 + d);
        cairo_line_to(cr, 12.0 + d, 28.5 + d);
        cairo_line_to(cr, 16.0 + d, 26.5 + d);
        cairo_line_to(cr, 11.5 + d, 17.0 + d);
        cairo_line_to(cr, 19.5 + d, 17.0 + d);
        cairo_close_path(cr);
    };
    arrowPath(1.5);
    DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.35);
    cairo_fill(cr);
    arrowPath(0.0);
    cairo_pattern_t* pGold = cairo_pattern_create_linear(0, 0, 18, 28);
    cairo_pattern_add_color_stop_rgb(pGold, 0.0, 1.0, 0.91, 0.64);
    cairo_pattern_add_color_stop_rgb(pGold, 0.5, 0.95, 0.76, 0.31);
    cairo_pattern_add_color_stop_rgb(pGold, 1.0, 0.6, 0.37, 0.07);
    cairo_set_source(cr, pGold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pGold);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    DRAW_KIT___SetSourceRgb(cr, 0x2A1604);
    cairo_stroke(cr);
    cairo_move_to(cr, 3.6, 5.5);
    cairo_line_to(cr, 3.6, 18.5);
    cairo_set_line_width(cr, 1.0);
    DRAW_KIT___SetSourceRgb(cr, 0xFFFFFF, 0.6);
    cairo_stroke(cr);
    DRAW_KIT___FinishPictureInto(out, canvas, "mouse_cursor.bmp", PACK_GAME, true, false);
}

// Screen frame: only the outer 32 px are used and they lie over every screen, the HUD included
// (its texts start at y 20), so the solid part stays narrow: a dark lapis band with a gold line,
// then a soft shadow fading to nothing inside. The corners carry small gold sun-disc rosettes.
static void GenerateScreenFrame(std::vector<strGeneratedPicture>& out)
{
    const int W = 800, H = 600, BAND = 9;
    strDrawCanvas canvas, band;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H) || !DRAW_KIT___CreateCanvas(band, W, H, true))
        return;
    cairo_t* cr = canvas.pCairo;
    // Soft inner shadow, strongest at the band and gone 20 px further in.
    for (int i = 0; i < 20; i++)
    {
        double a = 0.5 * std::pow(1.0 - i / 20.0, 2.0);
        cairo_rectangle(cr, BAND + i + 0.5, BAND + i + 0.5, W - 2.0 * (BAND + i) - 1.0, H - 2.0 * (BAND + i) - 1.0);
        cairo_set_line_width(cr, 1.0);
        DRAW_KIT___SetSourceRgb(cr, 0x03050C, a);
        cairo_stroke(cr);
    }
    cairo_set_fill_rule(band.pCairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(band.pCairo, 0, 0, W, H);
    cairo_rectangle(band.pCairo, BAND, BAND, W - 2 * BAND, H - 2 * BAND);
    cairo_fill(band.pCairo);
    const strGradientStop LAPIS[] = {{0.0, DRAW_KIT___Colour(0x1A3570)}, {1.0, DRAW_KIT___Colour(0x0B1838)}};
    DRAW_KIT___LinearGradient(canvas, 0, 0, W, H, LAPIS, 2, &band);
    DRAW_KIT___Stone(canvas, DRAW_KIT___Colour(0x1E3B7A, 0.3), 8.0, 0xF3A3u, &band);
    cairo_rectangle(cr, BAND - 1.5, BAND - 1.5, W - 2 * BAND + 3.0, H - 2 * BAND + 3.0);
    DRAW_KIT___StrokeGold(cr, 2.0);
    cairo_rectangle(cr, 2.5, 2.5, W - 5.0, H - 5.0);
    cairo_set_line_width(cr, 1.0);
    DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD_DARK, 0.8);
    cairo_stroke(cr);
    // Corner rosettes: a gold disc with a lapis eye, inside the 32-px corners.
    const double CORNER = 13.0;
    const double CORNERS[4][2] = {{CORNER, CORNER}, {W - CORNER, CORNER}, {CORNER, H - CORNER}, {W - CORNER, H - CORNER}};
    for (const auto& c : CORNERS)
    {
        cairo_arc(cr, c[0] + 1.0, c[1] + 1.5, 9.5, 0, 2 * M_PI);
        DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.45);
        cairo_fill(cr);
        cairo_arc(cr, c[0], c[1], 9.0, 0, 2 * M_PI);
        DRAW_KIT___SetSourceRgb(cr, 0x0E1D44);
        cairo_fill_preserve(cr);
        DRAW_KIT___StrokeGold(cr, 2.4);
        for (int k = 0; k < 8; k++)
        {
            double a = k * M_PI / 4;
            cairo_move_to(cr, c[0] + std::cos(a) * 3.5, c[1] + std::sin(a) * 3.5);
            cairo_line_to(cr, c[0] + std::cos(a) * 6.2, c[1] + std::sin(a) * 6.2);
        }
        DRAW_KIT___StrokeGold(cr, 1.1);
        cairo_arc(cr, c[0], c[1], 2.4, 0, 2 * M_PI);
        DRAW_KIT___SetSourceRgb(cr, PALETTE_TURQUOISE_LIGHT);
        cairo_fill(cr);
    }
    DRAW_KIT___DestroyCanvas(band);
    DRAW_KIT___FinishPictureInto(out, canvas, "ramka_screen_2.bmp", PACK_GAME, true, false);
}

void ASSET_PICTURES___GenerateInterface(std::vector<strGeneratedPicture>& out)
{
    GenerateButton(out, "button_3.bmp", false);
    GenerateButton(out, "button_3_clicked.bmp", true);
    GenerateFrameStrip(out);
    GenerateCheckBox(out, "check_button_off.bmp", false);
    GenerateCheckBox(out, "check_button_on.bmp", true);
    GenerateStarSparkle(out);
    GenerateScreenFrame(out);
    GenerateListArrow(out, "strzalka_w_gore_2.bmp", true);
    GenerateListArrow(out, "strzalka_w_dol_2.bmp", false);
    GenerateLifeIcon(out);
    GenerateHudPlate(out);
    GenerateMouseCursor(out);
}
