// Gameplay effect and map pictures: the stop-count gauge, the bomb's fire sparks, the column
// arrows, the map's highlights and level symbols, the small and title pendulums, the game-over
// lettering in every language and the maker's emblem.
#include <cmath>

#include "tools/assets/draw_kit.h"
#include "tools/assets/pictures_game.h"
#include "tools/assets/sign_shapes.h"
#include "tools/assets/stroke_letters.h"

static const int PACK_LOADING = 0, PACK_GAME = 2;

// Paints a Cairo-drawn shape (given as a callback on an A8 mask) blurred and added as light.
template <typename Shape>
static void AddLight(strDrawCanvas& canvas, double dBlur, const strDrawColour& c, double dStrength, Shape shape)
{
    strDrawCanvas light;
    if (!DRAW_KIT___CreateCanvas(light, canvas.iWidth, canvas.iHeight))
        return;
    DRAW_KIT___SetSource(light.pCairo, c);
    shape(light.pCairo);
    if (dBlur > 0.0)
        DRAW_KIT___Blur(light, dBlur);
    cairo_set_operator(canvas.pCairo, CAIRO_OPERATOR_ADD);
    cairo_set_source_surface(canvas.pCairo, light.pSurface, 0, 0);
    cairo_paint_with_alpha(canvas.pCairo, DRAW_KIT___Clamp01(dStrength));
    if (dStrength > 1.0)
        cairo_paint_with_alpha(canvas.pCairo, DRAW_KIT___Clamp01(dStrength - 1.0));
    cairo_set_operator(canvas.pCairo, CAIRO_OPERATOR_OVER);
    DRAW_KIT___DestroyCanvas(light);
}

// ---------------------------------------------------------------------------------------------
// Stop-count gauge: the game centres it on (65, 300) and fills the channel x 54..76, y 208..395
// (picture x 17..39, y 24..211) from the bottom over eight seconds, so the channel is an empty
// glass tube with eight gold marks, under a small clock dial and over a gold foot.

static void GenerateStopGauge(std::vector<strGeneratedPicture>& out)
{
    const int W = 56, H = 232;
    const double CH_X = 17, CH_Y = 24, CH_W = 22, CH_H = 187, DIAL_X = 28, DIAL_Y = 13, DIAL_R = 12;
    strDrawCanvas canvas, body;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H) || !DRAW_KIT___CreateCanvas(body, W, H, true))
        return;
    cairo_t* cr = canvas.pCairo;
    // Lapis casing around the tube.
    DRAW_KIT___RoundedRect(body.pCairo, CH_X - 8, CH_Y - 6, CH_W + 16, CH_H + 12, 8);
    cairo_fill(body.pCairo);
    const strGradientStop CASE[] = {{0.0, DRAW_KIT___Colour(0x2C5AA6)}, {1.0, DRAW_KIT___Colour(0x0F2150)}};
    DRAW_KIT___LinearGradient(canvas, CH_X - 8, 0, CH_X + CH_W + 8, 0, CASE, 2, &body);
    DRAW_KIT___Stone(canvas, DRAW_KIT___Colour(0x1E3F80, 0.3), 6.0, 0x6A6Eu, &body);
    DRAW_KIT___RoundedRect(cr, CH_X - 7, CH_Y - 5, CH_W + 14, CH_H + 10, 7);
    DRAW_KIT___StrokeGold(cr, 1.6);
    // The glass channel: dark, with a cool reflection down its left side.
    cairo_rectangle(cr, CH_X, CH_Y, CH_W, CH_H);
    DRAW_KIT___SetSourceRgb(cr, 0x050816, 0.92);
    cairo_fill(cr);
    cairo_pattern_t* pGlass = cairo_pattern_create_linear(CH_X, 0, CH_X + CH_W, 0);
    cairo_pattern_add_color_stop_rgba(pGlass, 0.0, 0.6, 0.8, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(pGlass, 0.18, 0.6, 0.8, 1.0, 0.28);
    cairo_pattern_add_color_stop_rgba(pGlass, 0.35, 0.6, 0.8, 1.0, 0.04);
    cairo_pattern_add_color_stop_rgba(pGlass, 0.85, 0.6, 0.8, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(pGlass, 1.0, 0.6, 0.8, 1.0, 0.12);
    cairo_rectangle(cr, CH_X, CH_Y, CH_W, CH_H);
    cairo_set_source(cr, pGlass);
    cairo_fill(cr);
    cairo_pattern_destroy(pGlass);
    cairo_rectangle(cr, CH_X - 0.5, CH_Y - 0.5, CH_W + 1, CH_H + 1);
    cairo_set_line_width(cr, 1.0);
    DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.8);
    cairo_stroke(cr);
    // Eight seconds, eight marks on both sides of the tube.
    for (int k = 1; k < 8; k++)
    {
        double y = CH_Y + CH_H - k * CH_H / 8.0;
        double dLen = (k % 2 == 0) ? 5.0 : 3.0;
        cairo_move_to(cr, CH_X - 1.5 - dLen, y);
        cairo_line_to(cr, CH_X - 1.5, y);
        cairo_move_to(cr, CH_X + CH_W + 1.5, y);
        cairo_line_to(cr, CH_X + CH_W + 1.5 + dLen, y);
        DRAW_KIT___StrokeGold(cr, 1.2);
    }
    // Gold foot.
    cairo_move_to(cr, CH_X - 10, H - 1.5);
    cairo_line_to(cr, CH_X - 4, CH_Y + CH_H + 5);
    cairo_line_to(cr, CH_X + CH_W + 4, CH_Y + CH_H + 5);
    cairo_line_to(cr, CH_X + CH_W + 10, H - 1.5);
    cairo_close_path(cr);
    cairo_pattern_t* pFoot = cairo_pattern_create_linear(0, CH_Y + CH_H, 0, H);
    cairo_pattern_add_color_stop_rgb(pFoot, 0.0, 0.95, 0.76, 0.31);
    cairo_pattern_add_color_stop_rgb(pFoot, 1.0, 0.48, 0.29, 0.05);
    cairo_set_source(cr, pFoot);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pFoot);
    cairo_set_line_width(cr, 1.0);
    DRAW_KIT___SetSourceRgb(cr, 0x2A1604);
    cairo_stroke(cr);
    // Clock dial: gold ring, lapis face, eight gold hour marks and one hand.
    cairo_arc(cr, DIAL_X, DIAL_Y, DIAL_R, 0, 2 * M_PI);
    DRAW_KIT___SetSourceRgb(cr, 0x10244F);
    cairo_fill_preserve(cr);
    DRAW_KIT___StrokeGold(cr, 2.2);
    for (int k = 0; k < 8; k++)
    {
        double a = k * M_PI / 4;
        cairo_move_to(cr, DIAL_X + std::cos(a) * 6.5, DIAL_Y + std::sin(a) * 6.5);
        cairo_line_to(cr, DIAL_X + std::cos(a) * 8.8, DIAL_Y + std::sin(a) * 8.8);
    }
    DRAW_KIT___StrokeGold(cr, 1.2);
    cairo_move_to(cr, DIAL_X, DIAL_Y);
    cairo_line_to(cr, DIAL_X + 4.0, DIAL_Y - 4.5);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    DRAW_KIT___SetSourceRgb(cr, PALETTE_TURQUOISE_LIGHT);
    cairo_stroke(cr);
    cairo_arc(cr, DIAL_X, DIAL_Y, 1.6, 0, 2 * M_PI);
    DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD_PALE);
    cairo_fill(cr);
    DRAW_KIT___DestroyCanvas(body);
    DRAW_KIT___FinishPictureInto(out, canvas, "wstrzymywacz_render.bmp", PACK_GAME, true, false);
}

// ---------------------------------------------------------------------------------------------
// Fire sparks of the bomb warning (added on black, drawn dim and spinning by the game).

// Fire colour ramp for a heat value 0..1.
static strDrawColour FireColour(double dHeat)
{
    const strGradientStop RAMP[] = {{0.0, DRAW_KIT___Colour(0x000000)}, {0.3, DRAW_KIT___Colour(0x8E1B12)},
                                    {0.55, DRAW_KIT___Colour(0xE0601A)}, {0.8, DRAW_KIT___Colour(0xF2C14E)},
                                    {1.0, DRAW_KIT___Colour(0xFFF6DC)}};
    return DRAW_KIT___GradientAt(RAMP, 5, dHeat);
}

// Writes a heat field through the fire ramp; the canvas is opaque black outside the fire.
template <typename Heat>
static void PaintHeat(strDrawCanvas& canvas, Heat heat)
{
    DRAW_KIT___Paint(canvas, [&](double x, double y) { return FireColour(heat(x, y)); });
}

static void GenerateFireSprites(std::vector<strGeneratedPicture>& out)
{
    const int S = 64;
    const double C = S * 0.5;
    strDrawCanvas canvas;
    // 04: a flame tongue licking upwards, its outline torn by noise.
    if (DRAW_KIT___CreateCanvas(canvas, S, S))
    {
        PaintHeat(canvas, [&](double x, double y) {
            double u = (x - C) / 14.0, v = (y - 42.0) / 30.0; // v < 0 above the base
            if (v > 0.45)
                return 0.0;
            double dWobble = 0.4 * (DRAW_KIT___Fbm(x / 7.0, y / 5.0, 3, 0xF104u) - 0.5);
            double dWidth = v < 0 ? (1.0 + v) * (1.0 + 0.5 * v) : 1.0 - v * v * 4.0;
            double d = std::fabs(u + dWobble + 0.3 * v * v) / std::max(0.05, dWidth);
            double dEdge = 1.0 - DRAW_KIT___SmoothStep(0.25, 1.0, d);
            double dBase = 1.0 - DRAW_KIT___SmoothStep(0.2, 0.45, v);
            double dTip = DRAW_KIT___SmoothStep(-1.0, -0.4, v);
            double dThin = DRAW_KIT___SmoothStep(0.0, 0.2, dWidth);
            return dEdge * dBase * dThin * (0.35 + 0.6 * dTip) * (0.75 + 0.25 * (1.0 - d));
        });
        DRAW_KIT___FinishPictureInto(out, canvas, "fire_sprite_04.bmp", PACK_GAME, false, false);
    }
    // 07: a burst of sparks: uneven rays around a white-hot core.
    if (DRAW_KIT___CreateCanvas(canvas, S, S))
    {
        PaintHeat(canvas, [&](double x, double y) {
            double dx = x - C, dy = y - C, r = std::sqrt(dx * dx + dy * dy) / C;
            double a = std::atan2(dy, dx);
            double dRays = 0.0;
            for (int i = 0; i < 11; i++)
            {
                double dAngle = i * 2.0 * M_PI / 11.0 + 0.3 * DRAW_KIT___Hash01(i, 0, 0x0707u);
                double dLen = 0.55 + 0.4 * DRAW_KIT___Hash01(i, 1, 0x0707u);
                double da = std::remainder(a - dAngle, 2.0 * M_PI);
                double w = 0.05 + 0.06 * (1.0 - r);
                dRays = std::max(dRays, std::exp(-da * da / (w * w)) * (1.0 - DRAW_KIT___SmoothStep(dLen * 0.6, dLen, r)));
            }
            double dCore = std::exp(-r * r * 30.0);
            return std::min(1.0, 0.85 * dRays + dCore + 0.35 * std::exp(-r * r * 6.0));
        });
        DRAW_KIT___FinishPictureInto(out, canvas, "fire_sprite_07.bmp", PACK_GAME, false, false);
    }
    // 08: embers on a curl of smoke-fire.
    if (DRAW_KIT___CreateCanvas(canvas, S, S))
    {
        PaintHeat(canvas, [&](double x, double y) {
            double dx = x - C, dy = y - C, r = std::sqrt(dx * dx + dy * dy) / C;
            double a = std::atan2(dy, dx);
            double dSpiral = std::sin(2.0 * a + r * 9.0 + 2.0 * DRAW_KIT___Fbm(x / 9.0, y / 9.0, 3, 0x0808u));
            double dBody = (0.5 + 0.5 * dSpiral) * (1.0 - DRAW_KIT___SmoothStep(0.3, 0.95, r));
            double dEmbers = 0.0;
            for (int i = 0; i < 9; i++)
            {
                double ex = C + (DRAW_KIT___Hash01(i, 2, 0x0808u) - 0.5) * 40.0;
                double ey = C + (DRAW_KIT___Hash01(i, 3, 0x0808u) - 0.5) * 40.0;
                double d2 = ((x - ex) * (x - ex) + (y - ey) * (y - ey)) / 4.0;
                dEmbers = std::max(dEmbers, std::exp(-d2));
            }
            return std::min(1.0, 0.75 * dBody + dEmbers + 0.6 * std::exp(-r * r * 14.0));
        });
        DRAW_KIT___FinishPictureInto(out, canvas, "fire_sprite_08.bmp", PACK_GAME, false, false);
    }
}

// Column arrow: a blurred white chevron pointing up, with a fainter one trailing below.
static void GenerateColumnArrow(std::vector<strGeneratedPicture>& out)
{
    const int W = 24, H = 32;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H))
        return;
    DRAW_KIT___Clear(canvas, 0x000000);
    for (int i = 0; i < 2; i++)
    {
        double y = 11.0 + i * 10.0;
        AddLight(canvas, 1.8, DRAW_KIT___Colour(0xFFFFFF), i == 0 ? 1.6 : 0.8, [&](cairo_t* cr) {
            cairo_move_to(cr, 5.0, y + 5.0);
            cairo_line_to(cr, 12.0, y - 2.0);
            cairo_line_to(cr, 19.0, y + 5.0);
            cairo_set_line_width(cr, 3.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        });
    }
    DRAW_KIT___FinishPictureInto(out, canvas, "strzalka_kierunek_ruchu_kulek_gauss.bmp", PACK_GAME, false, false);
}

// ---------------------------------------------------------------------------------------------
// Adventure map

// Soft halo under the element the mouse is over (added, tinted red by the game).
static void GenerateMapHighlight(std::vector<strGeneratedPicture>& out)
{
    const int S = 48;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, S, S))
        return;
    const int STOPS = 17;
    strGradientStop halo[STOPS];
    for (int i = 0; i < STOPS; i++)
    {
        double r = (double)i / (STOPS - 1);
        double a = 0.55 * std::exp(-std::pow((r - 0.55) / 0.25, 2.0)) + 0.35 * (1.0 - r);
        halo[i].t = r;
        halo[i].colour = DRAW_KIT___Colour(0xFFFFFF, DRAW_KIT___Clamp01(a * (1.0 - DRAW_KIT___SmoothStep(0.75, 1.0, r))));
    }
    DRAW_KIT___RadialGradient(canvas, S * 0.5, S * 0.5, S * 0.5, halo, STOPS);
    DRAW_KIT___FadeBorder(canvas, 3.0);
    DRAW_KIT___FinishPictureInto(out, canvas, "1_podswietlenie2.bmp", PACK_GAME, true, false);
}

// Unlock glow: a soft glowing square added on each unlocked element (tinted blue by the game).
static void GenerateUnlockGlow(std::vector<strGeneratedPicture>& out)
{
    const int W = 48, H = 40;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H))
        return;
    DRAW_KIT___Clear(canvas, 0x000000);
    AddLight(canvas, 4.0, DRAW_KIT___Colour(0xFFFFFF), 1.0, [&](cairo_t* cr) {
        DRAW_KIT___RoundedRect(cr, 12, 10, W - 24, H - 20, 5);
        cairo_fill(cr);
    });
    AddLight(canvas, 1.2, DRAW_KIT___Colour(0xFFFFFF), 0.5, [&](cairo_t* cr) {
        DRAW_KIT___RoundedRect(cr, 13.5, 11.5, W - 27, H - 23, 4);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
    DRAW_KIT___FinishPictureInto(out, canvas, "1_kwadracik_podswietlenie2.bmp", PACK_GAME, false, false);
}

// A gold ring with a dark outline around a disc of the given colour.
static void MedallionBase(cairo_t* cr, double cx, double cy, double r, uint32_t uiFace)
{
    cairo_arc(cr, cx + 0.8, cy + 1.2, r, 0, 2 * M_PI);
    DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.45);
    cairo_fill(cr);
    cairo_pattern_t* pFace = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r);
    strDrawColour f = DRAW_KIT___Colour(uiFace);
    cairo_pattern_add_color_stop_rgb(pFace, 0.0, std::min(1.0, f.r * 1.6 + 0.1), std::min(1.0, f.g * 1.6 + 0.1),
                                     std::min(1.0, f.b * 1.6 + 0.1));
    cairo_pattern_add_color_stop_rgb(pFace, 1.0, f.r * 0.6, f.g * 0.6, f.b * 0.6);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, pFace);
    cairo_fill(cr);
    cairo_pattern_destroy(pFace);
    cairo_arc(cr, cx, cy, r - 1.2, 0, 2 * M_PI);
    DRAW_KIT___StrokeGold(cr, 2.0);
}

// A gold sign on a medallion face, drawn through the sign shapes.
static void MedallionSign(cairo_t* cr, double cx, double cy, double dSize, int iSign, uint32_t uiColour)
{
    cairo_save(cr);
    cairo_translate(cr, cx - dSize * 0.5 + 0.6, cy - dSize * 0.5 + 0.8);
    cairo_scale(cr, dSize, dSize);
    DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.5);
    SIGN_SHAPES___Draw(cr, iSign, 0.12);
    cairo_translate(cr, -0.6 / dSize, -0.8 / dSize);
    DRAW_KIT___SetSourceRgb(cr, uiColour);
    SIGN_SHAPES___Draw(cr, iSign, 0.12);
    cairo_restore(cr);
}

static void GenerateMapSymbols(std::vector<strGeneratedPicture>& out)
{
    const int S = 32;
    const double C = S * 0.5;
    strDrawCanvas canvas;
    // Ordinary level: a lapis medallion with a gold eight-petal rosette.
    if (DRAW_KIT___CreateCanvas(canvas, S, S))
    {
        cairo_t* cr = canvas.pCairo;
        MedallionBase(cr, C, C, 13.0, PALETTE_LAPIS_DEEP);
        for (int k = 0; k < 8; k++)
        {
            cairo_save(cr);
            cairo_translate(cr, C, C);
            cairo_rotate(cr, k * M_PI / 4);
            cairo_move_to(cr, 0, -2.0);
            cairo_curve_to(cr, 2.6, -4.5, 1.6, -8.5, 0, -9.3);
            cairo_curve_to(cr, -1.6, -8.5, -2.6, -4.5, 0, -2.0);
            cairo_restore(cr);
        }
        DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD_BRIGHT);
        cairo_fill(cr);
        cairo_arc(cr, C, C, 2.4, 0, 2 * M_PI);
        DRAW_KIT___SetSourceRgb(cr, PALETTE_TURQUOISE_LIGHT);
        cairo_fill(cr);
        DRAW_KIT___FinishPictureInto(out, canvas, "1_Ornaments0191_thumb_obrobione_small.bmp", PACK_GAME, true, false);
    }
    // Pendulum level: a polished gold knob, a pendulum hangs above it on the map.
    if (DRAW_KIT___CreateCanvas(canvas, S, S))
    {
        cairo_t* cr = canvas.pCairo;
        cairo_arc(cr, C + 1, C + 1.5, 12.0, 0, 2 * M_PI);
        DRAW_KIT___SetSourceRgb(cr, 0x000000, 0.45);
        cairo_fill(cr);
        cairo_pattern_t* pKnob = cairo_pattern_create_radial(C - 4, C - 5, 0.5, C, C, 12.0);
        cairo_pattern_add_color_stop_rgb(pKnob, 0.0, 1.0, 0.97, 0.85);
        cairo_pattern_add_color_stop_rgb(pKnob, 0.25, 0.95, 0.76, 0.31);
        cairo_pattern_add_color_stop_rgb(pKnob, 0.75, 0.62, 0.38, 0.07);
        cairo_pattern_add_color_stop_rgb(pKnob, 1.0, 0.3, 0.17, 0.03);
        cairo_arc(cr, C, C, 12.0, 0, 2 * M_PI);
        cairo_set_source(cr, pKnob);
        cairo_fill(cr);
        cairo_pattern_destroy(pKnob);
        cairo_arc(cr, C, C, 6.5, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1.2);
        DRAW_KIT___SetSourceRgb(cr, 0x4A2C06, 0.7);
        cairo_stroke(cr);
        cairo_arc(cr, C + 5.5, C + 6.0, 4.0, 0.1, 1.4);
        cairo_set_line_width(cr, 1.2);
        DRAW_KIT___SetSourceRgb(cr, PALETTE_LAPIS, 0.8);
        cairo_stroke(cr);
        DRAW_KIT___FinishPictureInto(out, canvas, "1_Doorknobs0002_S_obrobione_small.bmp", PACK_GAME, true, false);
    }
    // The last level: a turquoise medallion with the sun between horns and a ring of rays.
    if (DRAW_KIT___CreateCanvas(canvas, S, S))
    {
        cairo_t* cr = canvas.pCairo;
        for (int k = 0; k < 16; k++)
        {
            double a = k * M_PI / 8;
            double r2 = (k % 2) ? 14.0 : 15.6;
            cairo_move_to(cr, C + std::cos(a - 0.12) * 11, C + std::sin(a - 0.12) * 11);
            cairo_line_to(cr, C + std::cos(a) * r2, C + std::sin(a) * r2);
            cairo_line_to(cr, C + std::cos(a + 0.12) * 11, C + std::sin(a + 0.12) * 11);
        }
        DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD_BRIGHT);
        cairo_fill(cr);
        MedallionBase(cr, C, C, 11.5, PALETTE_TURQUOISE);
        MedallionSign(cr, C, C + 0.5, 15.0, SHAPE_SUN_HORNS, PALETTE_GOLD_PALE);
        DRAW_KIT___FadeBorder(canvas, 1.0);
        DRAW_KIT___FinishPictureInto(out, canvas, "1_Ornaments0098_S_obrobione_small.bmp", PACK_GAME, true, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Pendulum pictures: a gold cord from the pivot (top centre) to a bob filling the width at the
// bottom. The game scales the picture so its height equals the pendulum length.

static void DrawPendulum(strDrawCanvas& canvas, int iSign)
{
    cairo_t* cr = canvas.pCairo;
    double w = canvas.iWidth, h = canvas.iHeight;
    double r = w * 0.5 - 1.0, cy = h - w * 0.5;
    double dCord = std::max(1.6, w * 0.09);
    // Cord: dark core line with a gold sheen on its left.
    cairo_rectangle(cr, w * 0.5 - dCord * 0.5, 0, dCord, cy - r + 2);
    cairo_pattern_t* pCord = cairo_pattern_create_linear(w * 0.5 - dCord * 0.5, 0, w * 0.5 + dCord * 0.5, 0);
    cairo_pattern_add_color_stop_rgb(pCord, 0.0, 0.6, 0.38, 0.08);
    cairo_pattern_add_color_stop_rgb(pCord, 0.35, 1.0, 0.88, 0.55);
    cairo_pattern_add_color_stop_rgb(pCord, 1.0, 0.35, 0.2, 0.04);
    cairo_set_source(cr, pCord);
    cairo_fill(cr);
    cairo_pattern_destroy(pCord);
    // Bob: gold rim around a lapis face with a gold sign.
    cairo_pattern_t* pBob = cairo_pattern_create_radial(w * 0.5 - r * 0.4, cy - r * 0.45, r * 0.05, w * 0.5, cy, r);
    cairo_pattern_add_color_stop_rgb(pBob, 0.0, 1.0, 0.95, 0.8);
    cairo_pattern_add_color_stop_rgb(pBob, 0.3, 0.95, 0.76, 0.31);
    cairo_pattern_add_color_stop_rgb(pBob, 0.8, 0.55, 0.33, 0.06);
    cairo_pattern_add_color_stop_rgb(pBob, 1.0, 0.28, 0.15, 0.02);
    cairo_arc(cr, w * 0.5, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, pBob);
    cairo_fill(cr);
    cairo_pattern_destroy(pBob);
    double rf = r * 0.66;
    cairo_pattern_t* pFace = cairo_pattern_create_radial(w * 0.5 - rf * 0.3, cy - rf * 0.3, 0, w * 0.5, cy, rf);
    cairo_pattern_add_color_stop_rgb(pFace, 0.0, 0.24, 0.5, 0.86);
    cairo_pattern_add_color_stop_rgb(pFace, 1.0, 0.05, 0.13, 0.34);
    cairo_arc(cr, w * 0.5, cy, rf, 0, 2 * M_PI);
    cairo_set_source(cr, pFace);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pFace);
    cairo_set_line_width(cr, std::max(0.8, r * 0.08));
    DRAW_KIT___SetSourceRgb(cr, 0x2A1604, 0.8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.5 - rf * 0.72, cy - rf * 0.72);
    cairo_scale(cr, rf * 1.44, rf * 1.44);
    DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD_BRIGHT);
    SIGN_SHAPES___Draw(cr, iSign, 0.13);
    cairo_restore(cr);
    // A small mount where the cord meets the bob.
    cairo_rectangle(cr, w * 0.5 - dCord, cy - r - 1.5, dCord * 2, 3.0);
    DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD);
    cairo_fill(cr);
}

// The menus' small pendulums hang 48 to 75 px long and the game scales pictures without
// smoothing, so this one is painted near that size on whole pixels: a cord of two gold columns
// between dark edges (one column may drop out when it shrinks, never the whole cord) and a red
// glass bob in a gold rim, which stands out among the map's blue and gold symbols.
static void DrawSmallPendulum(strDrawCanvas& canvas)
{
    cairo_t* cr = canvas.pCairo;
    const double w = canvas.iWidth, h = canvas.iHeight;
    const double cx = w * 0.5, r = cx - 0.5, cy = h - cx;
    const double CORD_LEFT = std::floor(cx) - 2.0;
    const uint32_t CORD[4] = {0x2A1604, PALETTE_GOLD_PALE, PALETTE_GOLD, 0x2A1604};
    for (int i = 0; i < 4; i++)
    {
        cairo_rectangle(cr, CORD_LEFT + i, 0, 1, cy - r + 2);
        DRAW_KIT___SetSourceRgb(cr, CORD[i], i == 0 || i == 3 ? 0.75 : 1.0);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    DRAW_KIT___SetSourceRgb(cr, 0x2A1604);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 1.0, 0, 2 * M_PI);
    cairo_pattern_t* pRim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(pRim, 0.0, 1.0, 0.91, 0.64);
    cairo_pattern_add_color_stop_rgb(pRim, 0.5, 0.79, 0.54, 0.11);
    cairo_pattern_add_color_stop_rgb(pRim, 1.0, 0.48, 0.29, 0.05);
    cairo_set_source(cr, pRim);
    cairo_fill(cr);
    cairo_pattern_destroy(pRim);
    const double rGlass = r - 3.0;
    cairo_pattern_t* pGlass = cairo_pattern_create_radial(cx - rGlass * 0.35, cy - rGlass * 0.35, 0, cx, cy, rGlass);
    cairo_pattern_add_color_stop_rgb(pGlass, 0.0, 1.0, 0.55, 0.42);
    cairo_pattern_add_color_stop_rgb(pGlass, 0.45, 0.82, 0.21, 0.12);
    cairo_pattern_add_color_stop_rgb(pGlass, 1.0, 0.42, 0.07, 0.05);
    cairo_arc(cr, cx, cy, rGlass, 0, 2 * M_PI);
    cairo_set_source(cr, pGlass);
    cairo_fill(cr);
    cairo_pattern_destroy(pGlass);
    cairo_arc(cr, cx - rGlass * 0.4, cy - rGlass * 0.4, std::max(1.2, rGlass * 0.25), 0, 2 * M_PI);
    DRAW_KIT___SetSourceRgb(cr, 0xFFF4E8, 0.9);
    cairo_fill(cr);
}

static void GeneratePendulums(std::vector<strGeneratedPicture>& out)
{
    strDrawCanvas canvas;
    if (DRAW_KIT___CreateCanvas(canvas, 21, 64))
    {
        DrawSmallPendulum(canvas);
        DRAW_KIT___FinishPictureInto(out, canvas, "wahadlo_small_screen_render.bmp", PACK_GAME, true, false);
    }
    if (DRAW_KIT___CreateCanvas(canvas, 48, 256))
    {
        DrawPendulum(canvas, SHAPE_EYE);
        DRAW_KIT___FinishPictureInto(out, canvas, "wahadlo_title_screen_2.bmp", PACK_LOADING, true, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Game-over lettering, one picture per language (the language file names the one to load).

struct strGameOverText
{
    const char* szFile;
    const char* szText;
};

static const strGameOverText GAME_OVER_TEXTS[] = {
    {"game_over_english.bmp", "GAME OVER"},     {"game_over_french.bmp", "FIN DE PARTIE"},
    {"game_over_german.bmp", "SPIEL VORBEI"},   {"game_over_italian.bmp", "FINE PARTITA"},
    {"game_over_polish.bmp", "KONIEC GRY"},     {"game_over_portuguese.bmp", "FIM DE JOGO"},
    {"game_over_spanish.bmp", "FIN DEL JUEGO"},
};

static void GenerateGameOver(std::vector<strGeneratedPicture>& out, const strGameOverText& t)
{
    const int W = 512, H = 128;
    const double STROKE = 0.16, MAX_CAP = 64.0, MARGIN = 22.0;
    strDrawCanvas canvas, letters;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H) || !DRAW_KIT___CreateCanvas(letters, W, H, true))
        return;
    double dUnits = STROKE_LETTERS___Width(t.szText, STROKE);
    double dCap = std::min(MAX_CAP, (W - 2 * MARGIN) / dUnits);
    double x = (W - dUnits * dCap) * 0.5, y = (H - dCap) * 0.5;
    cairo_t* cr = canvas.pCairo;
    // Red light behind the letters (danger), then a dark outline, then gold.
    auto path = [&](cairo_t* c) { STROKE_LETTERS___AddPath(c, t.szText, x, y, dCap, STROKE); };
    strDrawCanvas glow;
    if (DRAW_KIT___CreateCanvas(glow, W, H))
    {
        path(glow.pCairo);
        cairo_set_line_width(glow.pCairo, dCap * STROKE * 2.6);
        cairo_set_line_cap(glow.pCairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(glow.pCairo, CAIRO_LINE_JOIN_ROUND);
        DRAW_KIT___SetSourceRgb(glow.pCairo, PALETTE_RED, 0.85);
        cairo_stroke(glow.pCairo);
        DRAW_KIT___Blur(glow, dCap * 0.14);
        cairo_set_source_surface(cr, glow.pSurface, 0, 0);
        cairo_paint(cr);
        DRAW_KIT___DestroyCanvas(glow);
    }
    path(cr);
    cairo_set_line_width(cr, dCap * STROKE + 3.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    DRAW_KIT___SetSourceRgb(cr, 0x1A0C02);
    cairo_stroke(cr);
    path(letters.pCairo);
    cairo_set_line_width(letters.pCairo, dCap * STROKE);
    cairo_set_line_cap(letters.pCairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(letters.pCairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(letters.pCairo);
    DRAW_KIT___GoldInlay(canvas, letters, 2.0);
    DRAW_KIT___DestroyCanvas(letters);
    DRAW_KIT___FadeBorder(canvas, 8.0);
    DRAW_KIT___FinishPictureInto(out, canvas, t.szFile, PACK_GAME, true, false);
}

// ---------------------------------------------------------------------------------------------
// The maker's emblem under the main menu (added on black, at most 23 px visible): a winged sun.

static void GenerateMakerLogo(std::vector<strGeneratedPicture>& out)
{
    const int W = 128, H = 22;
    const double C = W * 0.5, CY = 11.0;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H))
        return;
    DRAW_KIT___Clear(canvas, 0x000000);
    auto wings = [&](cairo_t* cr) {
        for (int iSide = -1; iSide <= 1; iSide += 2)
            for (int k = 0; k < 4; k++)
            {
                double dLen = 50.0 - k * 9.0, dy = -3.0 + k * 3.2;
                cairo_move_to(cr, C + iSide * 9.0, CY + dy * 0.6);
                cairo_curve_to(cr, C + iSide * (9.0 + dLen * 0.4), CY + dy - 4.0, C + iSide * (9.0 + dLen * 0.8),
                               CY + dy - 2.0, C + iSide * (9.0 + dLen), CY + dy + 1.0);
            }
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_arc(cr, C, CY, 6.5, 0, 2 * M_PI);
        cairo_fill(cr);
    };
    AddLight(canvas, 2.5, DRAW_KIT___Colour(PALETTE_GOLD), 0.9, wings);
    AddLight(canvas, 0.0, DRAW_KIT___Colour(PALETTE_GOLD_BRIGHT), 0.85, wings);
    AddLight(canvas, 0.0, DRAW_KIT___Colour(PALETTE_RED), 0.7, [&](cairo_t* cr) {
        cairo_arc(cr, C, CY, 3.5, 0, 2 * M_PI);
        cairo_fill(cr);
    });
    DRAW_KIT___FadeBorder(canvas, 3.0);
    DRAW_KIT___FinishPictureInto(out, canvas, "maker_logo.bmp", PACK_GAME, false, false);
}

void ASSET_PICTURES___GenerateEffects(std::vector<strGeneratedPicture>& out)
{
    GenerateStopGauge(out);
    GenerateFireSprites(out);
    GenerateColumnArrow(out);
    GenerateMapHighlight(out);
    GenerateUnlockGlow(out);
    GenerateMapSymbols(out);
    GeneratePendulums(out);
    for (const strGameOverText& t : GAME_OVER_TEXTS)
        GenerateGameOver(out, t);
    GenerateMakerLogo(out);
}
