// Story, goddess-scene and award pictures: the goddess heads that rise beside the well, the award
// sign (uncovered and hidden), the desert panorama and the story illustrations, the princess, the
// princess among the gods, the new goddess, the kneeling prince and the drifting fog.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assets/asset_list.h"
#include "tools/assets/draw_kit.h"
#include "tools/assets/figure_paint.h"
#include "tools/assets/scene_paint.h"

namespace
{
const double PI = 3.14159265358979323846;
const int PACK_GAMEPLAY = 2, PACK_STORY = 3;

// Fades the bottom rows of a canvas to transparent (busts that rise from below the screen).
void FadeBottom(strDrawCanvas& c, double dFrom)
{
    strDrawCanvas mask;
    if (!DRAW_KIT___CreateCanvas(mask, c.iWidth, c.iHeight, true))
        return;
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, dFrom, 0, c.iHeight);
    cairo_pattern_add_color_stop_rgba(pat, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(pat, 1, 0, 0, 0, 0);
    cairo_set_source(mask.pCairo, pat);
    cairo_paint(mask.pCairo);
    cairo_pattern_destroy(pat);
    DRAW_KIT___ApplyMask(c, mask);
    DRAW_KIT___DestroyCanvas(mask);
}

strFigureStyle GoddessStyle(int iHeaddress)
{
    strFigureStyle s;
    s.Init();
    s.iHeaddress = iHeaddress;
    s.skin = DRAW_KIT___Colour(iHeaddress == HEADDRESS_HATHOR ? 0xE0A860 : 0xD89A5C);
    s.accent = DRAW_KIT___Colour(iHeaddress == HEADDRESS_HATHOR ? 0x1FA7A0 : 0x2F7FD1);
    s.dress = DRAW_KIT___Colour(iHeaddress == HEADDRESS_HATHOR ? 0xC23A22 : 0x1F4E9C);
    return s;
}

// A goddess head beside the well: facing left, towards the play, fading out at the bottom.
strGeneratedPicture GoddessHead(const char* szName, int iHeaddress, double dEyeY, double dScale)
{
    const int W = 128, H = 170;
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, W, H);
    strFigureStyle s = GoddessStyle(iHeaddress);
    FIGURE___Bust(c.pCairo, s, W * 0.5 + 4, dEyeY, dScale, true);
    FadeBottom(c, H * 0.78);
    return DRAW_KIT___FinishPicture(c, szName, PACK_GAMEPLAY, true, false);
}

// The award sign: a gold-rimmed medallion. Uncovered it holds a glowing gold eye on lapis;
// hidden it is plain stone with the sign only faintly cut, so its additive copy reads as a glow.
strGeneratedPicture AwardSign(bool bUncovered)
{
    const int S = 60;
    const double C = S / 2.0;
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, S, S);
    cairo_t* cr = c.pCairo;
    strDrawCanvas disc;
    DRAW_KIT___CreateCanvas(disc, S, S, true);
    cairo_arc(disc.pCairo, C, C, 27.5, 0, 2 * PI);
    cairo_fill(disc.pCairo);
    if (bUncovered)
    {
        strGradientStop stops[3];
        stops[0].t = 0; stops[0].colour = DRAW_KIT___Colour(0x3F8FE0);
        stops[1].t = 0.6; stops[1].colour = DRAW_KIT___Colour(0x1F4E9C);
        stops[2].t = 1; stops[2].colour = DRAW_KIT___Colour(0x0E2450);
        DRAW_KIT___RadialGradient(c, C - 6, C - 6, 30, stops, 3, &disc);
        DRAW_KIT___AddGlow(c, C, C, 20, DRAW_KIT___Colour(0x5FD3C6), 0.45);
    }
    else
    {
        DRAW_KIT___Stone(c, DRAW_KIT___Colour(0x6A5A4A), 6, 77, &disc);
        DRAW_KIT___Vignette(c, 0.35, 0.2);
    }
    cairo_arc(cr, C, C, 25.5, 0, 2 * PI);
    DRAW_KIT___StrokeGold(cr, bUncovered ? 4.0 : 3.0);
    strDrawCanvas sign;
    DRAW_KIT___CreateCanvas(sign, S, S, true);
    cairo_set_source_rgb(sign.pCairo, 1, 1, 1);
    SCENE___DrawSign(sign.pCairo, SIGN_EYE, C, C + 1, 36, bUncovered ? 0.1 : 0.085);
    if (bUncovered)
        DRAW_KIT___GoldInlay(c, sign, 1.0);
    else
        DRAW_KIT___Carve(c, sign, 1.5, 0.9);
    if (!bUncovered)
    {
        // Dim everything so the hidden sign stays quiet beside the lit ones.
        cairo_arc(cr, C, C, 29, 0, 2 * PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    DRAW_KIT___DestroyCanvas(sign);
    DRAW_KIT___DestroyCanvas(disc);
    return DRAW_KIT___FinishPicture(c, bUncovered ? "awards.bmp" : "awards_hidden.bmp", PACK_STORY, true, false);
}



// Shimmer of hot air: rows near the horizon shifted sideways by a slow wave.
void HeatHaze(strDrawCanvas& c, double y0, double y1, double dAmplitude)
{
    cairo_surface_flush(c.pSurface);
    uint8_t* data = cairo_image_surface_get_data(c.pSurface);
    int stride = cairo_image_surface_get_stride(c.pSurface);
    std::vector<uint32_t> row(c.iWidth);
    for (int y = std::max(0, (int)y0); y < std::min(c.iHeight, (int)y1); y++)
    {
        double k = std::sin(PI * (y - y0) / (y1 - y0));
        uint32_t* p = (uint32_t*)(data + (size_t)y * stride);
        std::copy(p, p + c.iWidth, row.begin());
        for (int x = 0; x < c.iWidth; x++)
        {
            double shift = dAmplitude * k * std::sin(y * 0.9 + 3.0 * DRAW_KIT___ValueNoise(x / 90.0, y / 3.0, 31));
            // Sub-pixel shift: blend the two neighbours so edges waver instead of stepping.
            double sx = std::clamp(x + shift, 0.0, c.iWidth - 1.001);
            int i0 = (int)sx;
            double f = sx - i0;
            uint32_t a = row[i0], b = row[i0 + 1], out = 0;
            for (int ch = 0; ch < 32; ch += 8)
                out |= (uint32_t)std::lround(((a >> ch) & 255) * (1 - f) + ((b >> ch) & 255) * f) << ch;
            p[x] = out;
        }
    }
    cairo_surface_mark_dirty(c.pSurface);
}

// Fine wind ripples over the near dunes.
void SandRipples(strDrawCanvas& c, double y0, double y1, uint32_t uiSeed)
{
    cairo_t* cr = c.pCairo;
    cairo_save(cr);
    cairo_set_line_width(cr, 1.0);
    for (double y = y0; y < y1; y += 7 + (y - y0) * 0.05)
    {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= c.iWidth; x += 12)
            cairo_line_to(cr, x, y + 4 * std::sin(x / 40.0 + y * 0.3) + 6 * (DRAW_KIT___ValueNoise(x / 120.0, y / 30.0, uiSeed) - 0.5));
        cairo_set_source_rgba(cr, 0.2, 0.08, 0.02, 0.12);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The desert the story opens on: dunes under a dusk sky, the sun low on the right and tiny
// pyramids where the slow zoom ends.
strGeneratedPicture DesertPanorama()
{
    const int W = 1600, H = 898;
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, W, H);
    SCENE___Sky(c, 0, 520, 0x1E2A5A, 0xA0583E, 0xF6C27A);
    SCENE___Stars(c, 0, 0, W, 160, 80, 0.5, 4101);
    DRAW_KIT___AddGlow(c, 1180, 430, 520, DRAW_KIT___Colour(0xFFB060), 0.55);
    DRAW_KIT___AddGlow(c, 1180, 430, 60, DRAW_KIT___Colour(0xFFF0C0), 1.0);
    cairo_t* cr = c.pCairo;
    SCENE___Pyramid(cr, 1290, 486, 46, 44, 0xC98A6A, 0x8A5A4A);
    SCENE___Pyramid(cr, 1370, 488, 30, 28, 0xC08A6A, 0x8A5A4A);
    SCENE___Pyramid(cr, 1225, 489, 22, 20, 0xC08A6A, 0x8A5A4A);
    SCENE___Dunes(c, 490, 12, H, 0xD69A6A, 0xB07050, 0.3, 4102);
    SCENE___Dunes(c, 540, 28, H, 0xC8804C, 0x8A4E2E, 0.45, 4103);
    HeatHaze(c, 482, 522, 1.5);
    SCENE___Dunes(c, 620, 44, H, 0xB86E3C, 0x6A3A20, 0.55, 4104);
    SCENE___Dunes(c, 740, 60, H, 0xA05A2E, 0x4A2814, 0.6, 4105);
    SandRipples(c, 700, H, 4106);
    SCENE___Palm(cr, 180, 700, 260, 0.25, 0x2A1408, 4107);
    SCENE___Palm(cr, 260, 712, 190, -0.2, 0x2A1408, 4108);
    DRAW_KIT___Vignette(c, 0.35, 0.6);
    DRAW_KIT___Grain(c, 5.0, 4109);
    return DRAW_KIT___FinishPicture(c, "story_intro_africa_1600x898.bmp", PACK_STORY, false, true);
}

// Story picture 2: the temple gate found in the dunes at dusk.
strGeneratedPicture TempleGate()
{
    const int W = 800, H = 450;
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, W, H);
    cairo_t* cr = c.pCairo;
    SCENE___Sky(c, 0, 300, 0x141B3D, 0x6A3A5A, 0xF0A060);
    SCENE___Stars(c, 0, 0, W, 120, 60, 0.6, 4201);
    DRAW_KIT___AddGlow(c, 400, 280, 320, DRAW_KIT___Colour(0xFFA050), 0.5);
    SCENE___Dunes(c, 300, 10, H, 0xC08050, 0x7A4A30, 0.35, 4202);
    // The pylon: two battered towers with carved faces and a gate between them.
    strDrawColour stone = DRAW_KIT___Colour(0xB08050);
    for (int side = -1; side <= 1; side += 2)
    {
        double xi = 400 + side * 52, xo = 400 + side * 210;
        strDrawCanvas mask;
        DRAW_KIT___CreateCanvas(mask, W, H, true);
        cairo_move_to(mask.pCairo, xi, 330);
        cairo_line_to(mask.pCairo, xi, 110);
        cairo_line_to(mask.pCairo, xo - side * 18, 110);
        cairo_line_to(mask.pCairo, xo, 330);
        cairo_close_path(mask.pCairo);
        cairo_fill(mask.pCairo);
        DRAW_KIT___Stone(c, DRAW_KIT___Shade(stone, side < 0 ? 1.0 : 0.7), 12, 4203 + side, &mask);
        DRAW_KIT___DestroyCanvas(mask);
        strDrawCanvas signs;
        DRAW_KIT___CreateCanvas(signs, W, H, true);
        cairo_set_source_rgb(signs.pCairo, 1, 1, 1);
        for (int r = 0; r < 4; r++)
            for (int i = 0; i < 4; i++)
                SCENE___DrawSign(signs.pCairo, (int)(DRAW_KIT___Hash01(i, r, 4204 + side) * SIGN_COUNT),
                                 400 + side * (80 + i * 34), 150 + r * 42, 26, 0.09);
        DRAW_KIT___Carve(c, signs, 1.6, 0.85);
        DRAW_KIT___DestroyCanvas(signs);
        DRAW_KIT___SetSource(cr, DRAW_KIT___Shade(stone, 0.5));
        cairo_rectangle(cr, std::min(xi, xo - side * 18) - 4, 98, std::fabs(xo - side * 18 - xi) + 8, 14);
        cairo_fill(cr);
    }
    // The portal between the towers, its dark doorway and the winged disc over it.
    DRAW_KIT___StoneBlocks(c, 344, 160, 112, 170, 56, 34, DRAW_KIT___Shade(stone, 0.85), 4205);
    DRAW_KIT___SetSourceRgb(cr, 0x1A0E0A);
    cairo_rectangle(cr, 364, 196, 72, 134);
    cairo_fill(cr);
    DRAW_KIT___AddGlow(c, 400, 300, 60, DRAW_KIT___Colour(0xF2C14E), 0.35);
    SCENE___WingedDisc(c, 400, 178, 104);
    // The temple's shadow on the sand.
    cairo_save(cr);
    cairo_translate(cr, 420, 332);
    cairo_scale(cr, 260, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, 326, 0, 346);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0.15, 0.06, 0.08, 0.5);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0.15, 0.06, 0.08, 0);
    cairo_set_source(cr, shadow);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    SCENE___Obelisk(c, 150, 340, 28, 200, DRAW_KIT___Shade(stone, 0.9), 4206);
    SCENE___Obelisk(c, 650, 340, 28, 200, DRAW_KIT___Shade(stone, 0.65), 4207);
    SCENE___Dunes(c, 360, 18, H, 0xA8683A, 0x5A3218, 0.5, 4208);
    SandRipples(c, 380, H, 4209);
    SCENE___Palm(cr, 60, 400, 190, 0.2, 0x24120A, 4210);
    SCENE___Palm(cr, 745, 410, 160, -0.25, 0x24120A, 4211);
    DRAW_KIT___Vignette(c, 0.4, 0.5);
    DRAW_KIT___Grain(c, 5.0, 4212);
    return DRAW_KIT___FinishPicture(c, "story_intro_00_d_cleaned.bmp", PACK_STORY, false, true);
}

// A lion lying on its plinth with a king's head, facing right; dScale 1 = about 330 px long.
void Sphinx(strDrawCanvas& c, double x, double dBaseY, double dScale)
{
    cairo_t* cr = c.pCairo;
    double s = dScale;
    cairo_save(cr);
    cairo_translate(cr, x, dBaseY);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 0, 0); // haunch, back, shoulder, chest, fore legs and paws
    cairo_curve_to(cr, -14, -30, 0, -62, 40, -66);
    cairo_curve_to(cr, 100, -70, 160, -74, 200, -84);
    cairo_curve_to(cr, 215, -100, 228, -108, 246, -108);
    cairo_curve_to(cr, 266, -106, 276, -90, 274, -66);
    cairo_curve_to(cr, 272, -46, 270, -30, 280, -22);
    cairo_line_to(cr, 372, -22);
    cairo_curve_to(cr, 386, -20, 386, 0, 372, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* pat = cairo_pattern_create_linear(x, dBaseY - 110 * s, x + 160 * s, dBaseY + 20 * s);
    cairo_pattern_add_color_stop_rgb(pat, 0, 0.86, 0.7, 0.56);
    cairo_pattern_add_color_stop_rgb(pat, 1, 0.36, 0.27, 0.28);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    // Carved lines: the hind leg, the tail along the flank, the fore leg and the toes.
    cairo_save(cr);
    cairo_translate(cr, x, dBaseY);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 24, -2);
    cairo_curve_to(cr, 8, -36, 60, -50, 92, -28);
    cairo_curve_to(cr, 104, -18, 120, -8, 150, -4);
    cairo_move_to(cr, 30, -40);
    cairo_curve_to(cr, 70, -20, 120, -16, 170, -14);
    cairo_move_to(cr, 240, -8);
    cairo_curve_to(cr, 236, -40, 250, -60, 272, -64);
    for (int i = 0; i < 3; i++)
    {
        cairo_move_to(cr, 356 + i * 8, -20);
        cairo_line_to(cr, 356 + i * 8, -4);
    }
    cairo_set_source_rgba(cr, 0.14, 0.09, 0.1, 0.55);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Plinth.
    DRAW_KIT___StoneBlocks(c, (int)(x - 30 * s), (int)dBaseY, (int)(440 * s), (int)(34 * s), 70, 17,
                           DRAW_KIT___Colour(0x6A5448), 4301);
    strFigureStyle head;
    head.Init();
    head.skin = DRAW_KIT___Colour(0xC49A7A);
    head.iHeaddress = HEADDRESS_NEMES;
    head.bFemale = false;
    FIGURE___Head(cr, head, x + 254 * s, dBaseY - 150 * s, 66 * s, false);
}

// Story picture 3: the sphinx and the pyramids under the night sky.
strGeneratedPicture SphinxAndPyramids()
{
    const int W = 800, H = 450;
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, W, H);
    cairo_t* cr = c.pCairo;
    SCENE___Sky(c, 0, 330, 0x070B1C, 0x141B3D, 0x3A4A7A);
    SCENE___Stars(c, 0, 0, W, 280, 300, 1.0, 4302);
    DRAW_KIT___AddGlow(c, 640, 80, 150, DRAW_KIT___Colour(0x9FB8E8), 0.35);
    DRAW_KIT___AddGlow(c, 640, 80, 24, DRAW_KIT___Colour(0xF3EEDC), 1.0);
    SCENE___Pyramid(cr, 560, 320, 200, 200, 0x5A6A98, 0x263056);
    SCENE___Pyramid(cr, 300, 322, 150, 150, 0x52608C, 0x222A4C);
    SCENE___Pyramid(cr, 720, 324, 80, 78, 0x4A5682, 0x202846);
    SCENE___Dunes(c, 320, 8, H, 0x5A5470, 0x2A2234, 0.25, 4303);
    Sphinx(c, 110, 390, 1.0);
    SCENE___Dunes(c, 420, 12, H, 0x4A3A44, 0x1E1418, 0.3, 4304);
    SCENE___Brazier(c, 95, 440, 0.9, 1.0);
    SCENE___Brazier(c, 560, 440, 0.9, 0.9);
    DRAW_KIT___Vignette(c, 0.4, 0.5);
    DRAW_KIT___Grain(c, 5.0, 4305);
    return DRAW_KIT___FinishPicture(c, "story_intro_sfinks_i_piramidy_cleaned.bmp", PACK_STORY, false, true);
}

// The round window both princess pictures share: centred where the story's porthole closes.
const double PORTHOLE_X = 395, PORTHOLE_Y = 295, PORTHOLE_R = 205;

// Night sky of lapis with gold stars inside the round window, a gold ring around it, and the
// mask that keeps only the window (with a soft glow just outside the ring).
void RoundWindowBackdrop(strDrawCanvas& c, uint32_t uiSeed)
{
    strDrawCanvas disc;
    DRAW_KIT___CreateCanvas(disc, c.iWidth, c.iHeight, true);
    cairo_arc(disc.pCairo, PORTHOLE_X, PORTHOLE_Y, PORTHOLE_R, 0, 2 * PI);
    cairo_fill(disc.pCairo);
    const strGradientStop stops[] = {SCENE___Stop(0, 0x2F5FA8), SCENE___Stop(0.55, 0x1E2A5A), SCENE___Stop(1, 0x0B1026)};
    DRAW_KIT___RadialGradient(c, PORTHOLE_X, PORTHOLE_Y - 40, PORTHOLE_R * 1.1, stops, 3, &disc);
    DRAW_KIT___DestroyCanvas(disc);
    cairo_t* cr = c.pCairo;
    cairo_save(cr);
    cairo_arc(cr, PORTHOLE_X, PORTHOLE_Y, PORTHOLE_R, 0, 2 * PI);
    cairo_clip(cr);
    int row = 0;
    for (double y = PORTHOLE_Y - PORTHOLE_R + 14; y < PORTHOLE_Y + PORTHOLE_R; y += 30, row++)
        for (double x = PORTHOLE_X - PORTHOLE_R + 10 + (row & 1) * 18; x < PORTHOLE_X + PORTHOLE_R; x += 36)
        {
            DRAW_KIT___SetSourceRgb(cr, 0xF2C14E, 0.25 + 0.25 * DRAW_KIT___Hash01((int)x, row, uiSeed));
            SCENE___DrawSign(cr, SIGN_STAR, x, y, 10, 0.15);
        }
    cairo_restore(cr);
    DRAW_KIT___AddGlow(c, PORTHOLE_X, PORTHOLE_Y - 30, 190, DRAW_KIT___Colour(0xF2C14E), 0.35);
}

void RoundWindowFrame(strDrawCanvas& c)
{
    cairo_t* cr = c.pCairo;
    // Keep only the window: everything outside the ring becomes transparent.
    strDrawCanvas keep;
    DRAW_KIT___CreateCanvas(keep, c.iWidth, c.iHeight, true);
    cairo_arc(keep.pCairo, PORTHOLE_X, PORTHOLE_Y, PORTHOLE_R + 4, 0, 2 * PI);
    cairo_fill(keep.pCairo);
    DRAW_KIT___ApplyMask(c, keep);
    DRAW_KIT___DestroyCanvas(keep);
    cairo_arc(cr, PORTHOLE_X, PORTHOLE_Y, PORTHOLE_R, 0, 2 * PI);
    DRAW_KIT___StrokeGold(cr, 7.0);
    cairo_arc(cr, PORTHOLE_X, PORTHOLE_Y, PORTHOLE_R - 9, 0, 2 * PI);
    DRAW_KIT___StrokeGold(cr, 2.0);
}

strFigureStyle PrincessStyle()
{
    strFigureStyle s;
    s.Init();
    s.skin = DRAW_KIT___Colour(0xE8B888);
    s.iHeaddress = HEADDRESS_CIRCLET;
    s.accent = DRAW_KIT___Colour(0x1FA7A0);
    s.dress = DRAW_KIT___Colour(0xF3E8D0);
    return s;
}

strGeneratedPicture PrincessAlone()
{
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, 800, 600);
    RoundWindowBackdrop(c, 4401);
    cairo_t* cr = c.pCairo;
    cairo_save(cr);
    cairo_arc(cr, PORTHOLE_X, PORTHOLE_Y, PORTHOLE_R, 0, 2 * PI);
    cairo_clip(cr);
    FIGURE___Bust(cr, PrincessStyle(), PORTHOLE_X + 10, PORTHOLE_Y - 30, 150, false);
    cairo_restore(cr);
    RoundWindowFrame(c);
    return DRAW_KIT___FinishPicture(c, "intro_sama_princess_2.bmp", PACK_STORY, true, false);
}

strGeneratedPicture PrincessWithGods()
{
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, 800, 600);
    RoundWindowBackdrop(c, 4501);
    cairo_t* cr = c.pCairo;
    cairo_save(cr);
    cairo_arc(cr, PORTHOLE_X, PORTHOLE_Y, PORTHOLE_R, 0, 2 * PI);
    cairo_clip(cr);
    strFigureStyle falcon;
    falcon.Init();
    falcon.iHeaddress = HEADDRESS_FALCON;
    falcon.bFemale = false;
    falcon.skin = DRAW_KIT___Colour(0xA8603A);
    falcon.dress = DRAW_KIT___Colour(0xF1E6CC);
    falcon.accent = DRAW_KIT___Colour(0x2F7FD1);
    FIGURE___Bust(cr, falcon, PORTHOLE_X - 120, PORTHOLE_Y - 30, 88, false);
    strFigureStyle goddess = GoddessStyle(HEADDRESS_HATHOR);
    FIGURE___Bust(cr, goddess, PORTHOLE_X + 125, PORTHOLE_Y - 20, 86, true);
    FIGURE___Bust(cr, PrincessStyle(), PORTHOLE_X + 5, PORTHOLE_Y + 40, 100, false);
    cairo_restore(cr);
    RoundWindowFrame(c);
    return DRAW_KIT___FinishPicture(c, "intro_princess_z_bogami_2.bmp", PACK_STORY, true, false);
}

// The princess become the goddess: the horned sun disc on her head, a golden aura behind her.
strGeneratedPicture NewGoddess()
{
    const int W = 320, H = 420;
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, W, H);
    DRAW_KIT___AddGlow(c, W / 2, 190, 165, DRAW_KIT___Colour(0xF2C14E), 0.9);
    DRAW_KIT___AddGlow(c, W / 2, 128, 90, DRAW_KIT___Colour(0xFFE8A3), 0.6);
    strFigureStyle s = PrincessStyle();
    s.iHeaddress = HEADDRESS_HATHOR;
    s.dress = DRAW_KIT___Colour(0xC23A22);
    // Crown kept below y 40 of the picture: the comment caption sits just above it on screen.
    FIGURE___Bust(c.pCairo, s, W / 2 + 8, 200, 108, false);
    FadeBottom(c, H * 0.8);
    return DRAW_KIT___FinishPicture(c, "nowa_bogini_hator_between_levels.bmp", PACK_STORY, true, false);
}

// The kneeling prince in the left half, holding up the bowl the flames burn in; the game shows
// him twice, once mirrored, so the pair frames the goddess.
strGeneratedPicture KneelingPrince()
{
    // The flames burn at x 231 and 553; the mirrored bowl lands at 800 - x, so a bowl at 239
    // puts both flames the same small step left of their bowl's middle.
    const double BOWL_X = 239, BOWL_Y = 324;
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, 800, 600);
    strFigureStyle s;
    s.Init();
    s.bFemale = false;
    s.iHeaddress = HEADDRESS_NEMES;
    s.skin = DRAW_KIT___Colour(0xA8603A);
    s.dress = DRAW_KIT___Colour(0xF3EAD6);
    s.accent = DRAW_KIT___Colour(0x2F7FD1);
    FIGURE___KneelingPrince(c.pCairo, s, BOWL_X, BOWL_Y, 74);
    return DRAW_KIT___FinishPicture(c, "kleczacy_ksiaze.bmp", PACK_STORY, true, false);
}

// White fog: soft billows of noise, fading to nothing at every edge so its zoomed layers never
// show a border.
strGeneratedPicture Fog()
{
    const int W = 800, H = 500;
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, W, H);
    DRAW_KIT___Paint(c, [&](double x, double y) {
        double n = DRAW_KIT___Fbm(x / 160.0, y / 110.0, 5, 4601);
        double billow = DRAW_KIT___SmoothStep(0.35, 0.75, n);
        double ex = std::min(x, W - x) / (W * 0.18), ey = std::min(y, H - y) / (H * 0.22);
        double edge = DRAW_KIT___SmoothStep(0.0, 1.0, std::min(1.0, ex)) * DRAW_KIT___SmoothStep(0.0, 1.0, std::min(1.0, ey));
        strDrawColour white = DRAW_KIT___Colour(0xEBEEF2, (0.25 + 0.75 * billow) * edge);
        return DRAW_KIT___Shade(white, 0.95 + 0.08 * n);
    });
    return DRAW_KIT___FinishPicture(c, "fog_white_800x500.bmp", PACK_STORY, true, false);
}
} // namespace

void ASSET_PICTURES___GenerateStory(std::vector<strGeneratedPicture>& out)
{
    out.push_back(GoddessHead("glowa_hator_01.bmp", HEADDRESS_HATHOR, 94, 60));
    out.push_back(GoddessHead("glowa_bogini_3.bmp", HEADDRESS_PLUMES, 100, 62));
    out.push_back(AwardSign(true));
    out.push_back(AwardSign(false));
    out.push_back(DesertPanorama());
    out.push_back(TempleGate());
    out.push_back(SphinxAndPyramids());
    out.push_back(PrincessAlone());
    out.push_back(PrincessWithGods());
    out.push_back(NewGoddess());
    out.push_back(KneelingPrince());
    out.push_back(Fog());
}
