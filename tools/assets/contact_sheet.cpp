// Contact sheet of the generated pictures, drawn with Cairo.
#include "tools/assets/contact_sheet.h"

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace
{
// Eight tiles per row; with 256-pixel tiles and 12-pixel gaps the sheet is 12 + 8 × 268 = 2156
// pixels wide, whatever the number of pictures.
const int COLUMNS = 8;
const int TILE_W = 256, TILE_H = 192; // picture area of a tile
// Room for the name line and the info line, whose baselines DrawTile puts 14 and 28 pixels below
// the picture area.
const int LABEL_H = 34;               // two text lines under it
const int GAP = 12;
// Side of one chequerboard square in sheet pixels.
const int CHECKER = 8;
const double LABEL_FONT_SIZE = 11.0;

// A Cairo surface (premultiplied) of the picture; pictures without a mask are opaque, as the
// game shows them.
cairo_surface_t* SurfaceOfPicture(const strGeneratedPicture& p)
{
    // Turns straight 0xAARRGGBB into Cairo's premultiplied ARGB32. Without bMask the alpha byte is
    // ignored and forced to 255. For example, a = 128 and red 200 gives 200 × 128 / 255 = 100. The
    // flush before writing and mark_dirty after let Cairo see the new bytes.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.iWidth, p.iHeight);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.iHeight; y++)
    {
        uint32_t* row = (uint32_t*)(data + (size_t)y * stride);
        for (int x = 0; x < p.iWidth; x++)
        {
            uint32_t c = p.pixels[(size_t)y * p.iWidth + x];
            uint32_t a = p.bMask ? c >> 24 : 255;
            uint32_t r = ((c >> 16) & 255) * a / 255, g = ((c >> 8) & 255) * a / 255, b = (c & 255) * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

void DrawChequerboard(cairo_t* cr, double x, double y, double w, double h)
{
    // The last square in each row and column is cut to what is left of w and h, so the board never
    // spills past the picture.
    for (int cy = 0; cy * CHECKER < h; cy++)
        for (int cx = 0; cx * CHECKER < w; cx++)
        {
            double v = ((cx + cy) & 1) ? 0.42 : 0.30;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + cx * CHECKER, y + cy * CHECKER, std::min<double>(CHECKER, w - cx * CHECKER),
                            std::min<double>(CHECKER, h - cy * CHECKER));
            cairo_fill(cr);
        }
}

void DrawTile(cairo_t* cr, const strGeneratedPicture& p, double x, double y)
{
    // The scale never goes above 1, so small pictures keep their size. An 800 × 600 picture gets
    // min(0.32, 0.32) = 0.32 and fills the 256 × 192 area; the result is centred in the tile.
    double scale = std::min(1.0, std::min((double)TILE_W / p.iWidth, (double)TILE_H / p.iHeight));
    double w = p.iWidth * scale, h = p.iHeight * scale;
    double px = x + (TILE_W - w) / 2, py = y + (TILE_H - h) / 2;
    // Only masked pictures can show through, so only they get the chequerboard under them.
    if (p.bMask) DrawChequerboard(cr, px, py, w, h);
    cairo_surface_t* s = SurfaceOfPicture(p);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    // Set on the source pattern after cairo_set_source_surface, so the downscaled picture is
    // filtered better than with a nearest pick.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);

    char info[128];
    snprintf(info, sizeof(info), "%d x %d  data%02d%s%s", p.iWidth, p.iHeight, p.iPack, p.bMask ? "  mask" : "",
             p.bJpeg ? "  jpeg" : "");
    cairo_set_source_rgb(cr, 0.95, 0.90, 0.75);
    cairo_move_to(cr, x, y + TILE_H + 14);
    cairo_show_text(cr, p.sName.c_str());
    cairo_set_source_rgb(cr, 0.65, 0.65, 0.70);
    cairo_move_to(cr, x, y + TILE_H + 28);
    cairo_show_text(cr, info);
}
} // namespace

bool CONTACT_SHEET___Write(const std::vector<strGeneratedPicture>& pictures, const std::string& path)
{
    // At least one tile's worth, so an empty list still makes a one-row sheet of background. Rows
    // round up: 17 pictures give 3 rows.
    int count = std::max<int>(1, (int)pictures.size());
    int rows = (count + COLUMNS - 1) / COLUMNS;
    int width = GAP + COLUMNS * (TILE_W + GAP), height = GAP + rows * (TILE_H + LABEL_H + GAP);
    // RGB24 has no alpha; the dark paint below fills the whole sheet first.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.08, 0.09, 0.13);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, LABEL_FONT_SIZE);
    for (size_t i = 0; i < pictures.size(); i++)
        DrawTile(cr, pictures[i], GAP + (i % COLUMNS) * (TILE_W + GAP), GAP + (i / COLUMNS) * (TILE_H + LABEL_H + GAP));
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!ok) fprintf(stderr, "velmora-assets: cannot write %s\n", path.c_str());
    return ok;
}

bool CONTACT_SHEET___WritePngs(const std::vector<strGeneratedPicture>& pictures, const std::string& folder)
{
    mkdir(folder.c_str(), 0755);
    for (const strGeneratedPicture& p : pictures)
    {
        cairo_surface_t* s = SurfaceOfPicture(p);
        // The stem is everything before the last '.'; a name without a dot keeps its whole text,
        // because rfind gives npos and substr then takes the whole string.
        std::string path = folder + "/" + p.sName.substr(0, p.sName.rfind('.')) + ".png";
        bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        if (!ok)
        {
            fprintf(stderr, "velmora-assets: cannot write %s\n", path.c_str());
            // Stops at the first failure; files written before it stay in the folder.
            return false;
        }
    }
    return true;
}
