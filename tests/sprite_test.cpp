// Sprites drawn by SDL's software renderer into the offscreen back buffer and read back.
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/platform_sdl.h"
#include "platform/render.h"
#include "platform/window.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"
#include "engine/file_system.h"
#include "tools/pack_builder/pack_builder.h"
#include "test_files.h"
#include "test_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
const int W = 800, H = 600;

class SpriteTest : public ::testing::Test
{
protected:
    std::vector<uint32_t> screen;

    static void SetUpTestSuite()
    {
        // SDL's own software renderer and window surface: exact pixels, and no GL driver loaded.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        ASSERT_TRUE(PLATFORM_WINDOW___Create(W, H, false, "sprite test"));
    }
    static void TearDownTestSuite() { PLATFORM_WINDOW___Destroy(); }

    void SetUp() override
    {
        rInitTextures();
        rInitSprites();
        PLATFORM_WINDOW___BeginFrame();
    }
    void TearDown() override
    {
        rDeInitSprites();
        rDeInitTextures();
        EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0);
    }

    // A uploaded texture of one colour (or of the given pixels).
    strTexture* Solid(int w, int h, uint32_t colour, int order, bool additive = false)
    {
        strTexture* t = rCreateBlankTexture(w, h);
        for (int i = 0; i < w * h; i++)
            t->data[i] = colour;
        rSetRenderOrderIndex(t, order);
        t->bAdditive = additive;
        rUpdateTexture(t);
        return t;
    }

    static strDrawSpriteParams At(strTexture* t, int x, int y, int w = -1, int h = -1, uint32_t colour = 0xFFFFFFFF)
    {
        strDrawSpriteParams s;
        s.Init();
        s.pTexture = t;
        s.iX = x;
        s.iY = y;
        s.iWidth = w;
        s.iHeight = h;
        s.dwColor = colour;
        return s;
    }

    // The sprite turned by dAngle (clockwise, radians) about (dPivotX, dPivotY) and scaled
    // about it by dScale across.
    static strDrawSpriteParams Turned(strDrawSpriteParams s, double dPivotX, double dPivotY, double dAngle,
                                      double dScale = 1.0)
    {
        s.bTransform = true;
        s.dPivotX = dPivotX;
        s.dPivotY = dPivotY;
        s.dAngle = dAngle;
        s.dXScale = dScale;
        return s;
    }

    void Frame()
    {
        rUpdateRenderOrderOfAllTextures();
        rPrepareToRenderAllSprites();
        rRenderAllSprites();
        screen.assign(W * H, 0);
        ASSERT_TRUE(RENDER___ReadPixels(screen.data(), W, H));
    }

    // A still background and mark under a glow that moves every frame: the still layer's case.
    struct strStillScene
    {
        strDrawSpriteParams back, mark, glow;
    };
    static const int STILL_GLOW_X = 300;
    strStillScene StillScene()
    {
        return {At(Solid(8, 8, 0xFF404040, 1), 0, 0, W, H), At(Solid(8, 8, 0xFFFFFFFF, 2), 100, 100, 20, 20, 0xFFFF0000),
                At(Solid(8, 8, 0x80FFFFFF, 3, true), STILL_GLOW_X, 300, 20, 20)};
    }
    void DrawScene(strStillScene* s, int iFrames)
    {
        for (int i = 0; i < iFrames; i++)
        {
            PLATFORM_WINDOW___BeginFrame();
            rDrawSprite(&s->back);
            rDrawSprite(&s->mark);
            rDrawSprite(&s->glow);
            s->glow.iX++;
            Frame();
        }
    }

    uint32_t Px(int x, int y) const { return screen[y * W + x] & 0x00FFFFFF; }
};

void ExpectNear(uint32_t got, uint32_t want, int tolerance)
{
    for (int shift = 0; shift <= 16; shift += 8)
        EXPECT_NEAR((int)((got >> shift) & 0xFF), (int)((want >> shift) & 0xFF), tolerance)
            << std::hex << got << " vs " << want;
}
} // namespace

TEST_F(SpriteTest, DrawOrderFollowsRenderOrderThenCallOrder)
{
    strTexture* top = Solid(4, 4, 0xFFFFFFFF, 10);
    strTexture* bottom = Solid(4, 4, 0xFFFFFFFF, 5);
    strDrawSpriteParams s = At(top, 10, 10, 20, 20, 0xFFFF0000);
    rDrawSprite(&s); // queued first, but its texture is drawn later
    s = At(bottom, 10, 10, 20, 20, 0xFF00FF00);
    rDrawSprite(&s);
    s = At(bottom, 50, 10, 20, 20, 0xFF00FF00);
    rDrawSprite(&s);
    s = At(bottom, 50, 10, 20, 20, 0xFF0000FF); // same texture: the later call wins
    rDrawSprite(&s);
    Frame();
    EXPECT_EQ(Px(15, 15), 0xFF0000u);
    EXPECT_EQ(Px(55, 15), 0x0000FFu);
    EXPECT_EQ(Px(5, 5), 0u);
}

TEST_F(SpriteTest, ThreeHundredFiftyOneSpritesDrawInTwoBatchesInOrder)
{
    strTexture* t = Solid(1, 1, 0xFFFFFFFF, 1);
    for (int i = 0; i < SPRITES_PER_BATCH; i++)
    {
        strDrawSpriteParams s = At(t, i, 20, 1, 1, 0xFF000000 | (uint32_t)(i + 1));
        rDrawSprite(&s);
    }
    strDrawSpriteParams last = At(t, SPRITES_PER_BATCH - 1, 20, 1, 1, 0xFFFF0000);
    rDrawSprite(&last); // first sprite of the second batch, over the last of the first
    EXPECT_EQ(g_iNumSprites, SPRITES_PER_BATCH + 1);
    Frame();
    EXPECT_EQ(g_iNumSprites, 0);
    for (int i = 0; i < SPRITES_PER_BATCH - 1; i++)
        ASSERT_EQ(Px(i, 20), (uint32_t)(i + 1)) << i;
    EXPECT_EQ(Px(SPRITES_PER_BATCH - 1, 20), 0xFF0000u);
}

TEST_F(SpriteTest, TranslationMovesTheSpriteButNotItsPivot)
{
    strTexture* t = Solid(10, 10, 0xFFFFFFFF, 1);
    rSetAllSpritesTranslation(5, 0);
    strDrawSpriteParams s = Turned(At(t, 100, 100), 100, 100, 0.0, 2.0);
    rDrawSprite(&s);
    Frame();
    // Scaled about the unmoved pivot: x 110..130. A moved pivot would give 105..125.
    EXPECT_EQ(Px(108, 105), 0u);
    EXPECT_EQ(Px(112, 105), 0xFFFFFFu);
    EXPECT_EQ(Px(128, 105), 0xFFFFFFu);
    EXPECT_EQ(Px(131, 105), 0u);

    rClearAllSprites(); // a new frame resets the translation
    EXPECT_EQ(g_AllSpritesTranslation_X, 0);
}

TEST_F(SpriteTest, RotationTurnsClockwiseAboutThePivot)
{
    strTexture* t = Solid(40, 4, 0xFFFFFFFF, 1);
    strDrawSpriteParams s = Turned(At(t, 200, 200), 200, 200, 3.14159265358979 / 2); // +x turns to +y on screen
    rDrawSprite(&s);
    Frame();
    EXPECT_EQ(Px(198, 230), 0xFFFFFFu);
    EXPECT_EQ(Px(230, 201), 0u);
}

TEST_F(SpriteTest, AlphaAndAdditiveBlending)
{
    strTexture* grey = Solid(8, 8, 0xFF808080, 1);
    strTexture* alpha = Solid(8, 8, 0xFFFFFFFF, 2);
    strTexture* add = Solid(8, 8, 0xFFFFFFFF, 3, true);
    for (int x : {0, 100})
    {
        strDrawSpriteParams s = At(grey, x, 0, 50, 50);
        rDrawSprite(&s);
    }
    strDrawSpriteParams s = At(alpha, 0, 0, 50, 50, 0x80FF0000);
    rDrawSprite(&s);
    s = At(add, 100, 0, 50, 50, 0x80FF0000);
    rDrawSprite(&s);
    s = At(add, 200, 0, 50, 50, 0xFF204060); // added onto black
    rDrawSprite(&s);
    Frame();
    ExpectNear(Px(25, 25), 0xBF4040, 2); // red * a + grey * (1 - a)
    ExpectNear(Px(125, 25), 0xFF8080, 2); // grey + red * a, clamped
    ExpectNear(Px(225, 25), 0x204060, 1);
}

TEST_F(SpriteTest, SourceRectanglePastTheEdgeStretchesTheEdge)
{
    strTexture* t = rCreateBlankTexture(4, 1);
    const uint32_t px[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (int i = 0; i < 4; i++)
        t->data[i] = px[i];
    rUpdateTexture(t);
    strDrawSpriteParams s = At(t, 0, 0, 40, 10);
    s.iSrcX = 2;
    s.iSrcWidth = 4; // u 0.5 .. 1.5, clamped to 1.0
    s.iSrcHeight = 1;
    rDrawSprite(&s);
    Frame();
    EXPECT_EQ(Px(5, 5), 0x0000FFu);
    EXPECT_EQ(Px(35, 5), 0xFFFFFFu);
    for (int x = 0; x < 40; x++)
        ASSERT_TRUE(Px(x, 5) == 0x0000FFu || Px(x, 5) == 0xFFFFFFu) << x; // nothing repeats
}

TEST_F(SpriteTest, ListRulesInvisibleRejectedAndUnuploaded)
{
    strTexture* t = Solid(6, 6, 0xFFFFFFFF, 1);
    strDrawSpriteParams s = At(t, 0, 0);
    s.bVisible = false;
    rDrawSprite(&s);
    EXPECT_EQ(g_iNumSprites, 1); // takes a slot
    s = At(t, 0, 0, 0, 5);
    rDrawSprite(&s);
    s = At(nullptr, 0, 0);
    rDrawSprite(&s);
    EXPECT_EQ(g_iNumSprites, 1); // zero size and no texture are dropped
    s = At(t, 300, 300); // its own size: 6 x 6
    rDrawSprite(&s);

    strTexture* plain = rCreateBlankTexture(2, 2); // never uploaded: a plain rectangle
    s = At(plain, 400, 400, 10, 10, 0xFF00FF00);
    rDrawSprite(&s);
    strTexture* gone = Solid(2, 2, 0xFFFFFFFF, 1);
    s = At(gone, 500, 500, 10, 10);
    rDrawSprite(&s);
    rDestroyTexture(&gone); // its queued sprite is never drawn
    Frame();
    EXPECT_EQ(Px(2, 2), 0u);
    EXPECT_EQ(Px(305, 305), 0xFFFFFFu);
    EXPECT_EQ(Px(306, 306), 0u);
    EXPECT_EQ(Px(405, 405), 0x00FF00u);
    EXPECT_EQ(Px(505, 505), 0u);
}

// The two one-call shapes: the whole picture at its own size, and stretched over a rectangle.
TEST_F(SpriteTest, PlacedAndStretchedPicturesCoverExactlyTheirRectangle)
{
    strTexture* t = Solid(4, 4, 0xFFFFFFFF, 1);
    rDrawSpriteAt(t, 10, 10, 0xFF0000FF);
    rDrawSpriteRect(t, 100, 100, 20, 8, SPRITE_WHITE);
    rDrawSpriteAt(nullptr, 0, 0, SPRITE_WHITE);
    EXPECT_EQ(g_iNumSprites, 2); // no picture, no slot
    Frame();
    EXPECT_EQ(Px(13, 13), 0x0000FFu);
    EXPECT_EQ(Px(14, 14), 0u);
    EXPECT_EQ(Px(100, 100), 0xFFFFFFu);
    EXPECT_EQ(Px(119, 107), 0xFFFFFFu);
    EXPECT_EQ(Px(120, 107), 0u);
    EXPECT_EQ(Px(119, 108), 0u);
}

TEST_F(SpriteTest, SeeThroughSpritesAreNotDrawnInEitherBlendMode)
{
    strTexture* alpha = Solid(8, 8, 0xFFFFFFFF, 1);
    strTexture* add = Solid(8, 8, 0xFFFFFFFF, 2, true);
    strDrawSpriteParams s = At(alpha, 0, 0, W, H, 0x00FFFFFF);
    rDrawSprite(&s);
    s = At(add, 0, 0, W, H, 0x00FFFFFF);
    rDrawSprite(&s);
    s = At(alpha, 10, 10, 4, 4, 0x01FFFFFF); // the faintest visible one still is
    rDrawSprite(&s);
    Frame();
    EXPECT_EQ(g_iNumSpritesDrawn, 1);
    EXPECT_EQ(Px(100, 100), 0u);
}

TEST_F(SpriteTest, OverflowDropsTheSpritePastTheLimit)
{
    strTexture* t = Solid(1, 1, 0xFFFFFFFF, 1);
    strDrawSpriteParams s = At(t, 0, 0);
    for (int i = 0; i < MAX_SPRITES + 1; i++)
        rDrawSprite(&s);
    EXPECT_EQ(g_iNumSprites, MAX_SPRITES);
    Frame();
    EXPECT_EQ(Px(0, 0), 0xFFFFFFu);
}

TEST_F(SpriteTest, StaleRenderOrderEntriesAreNotDrawnAgain)
{
    // Order [1, 2, 0] in a frame with three textures, then [1, 0] with two: the third entry
    // left from the larger frame must not draw the additive texture of slot 0 a second time.
    strTexture* add = Solid(2, 2, 0xFFFFFFFF, 3, true);
    Solid(2, 2, 0xFFFFFFFF, 1);
    strTexture* b = Solid(2, 2, 0xFFFFFFFF, 2);
    rUpdateRenderOrderOfAllTextures();
    ASSERT_EQ(g_TexturesRenderOrder[2], 0);
    rDestroyTexture(&b);
    strDrawSpriteParams s = At(add, 0, 0, 10, 10, 0xFF404040);
    rDrawSprite(&s);
    Frame();
    ExpectNear(Px(5, 5), 0x404040, 1);
}

TEST_F(SpriteTest, TexturesSurviveFullScreenAndANewRenderer)
{
    strTexture* t = Solid(4, 4, 0xFF3060C0, 1);
    strDrawSpriteParams s = At(t, 10, 10);
    ASSERT_TRUE(PLATFORM_WINDOW___SetFullScreen(true));
    PLATFORM_WINDOW___BeginFrame();
    rDrawSprite(&s);
    Frame();
    EXPECT_EQ(Px(12, 12), 0x3060C0u);
    ASSERT_TRUE(PLATFORM_WINDOW___SetFullScreen(false));

    PLATFORM_WINDOW___Destroy();
    ASSERT_TRUE(PLATFORM_WINDOW___Create(W, H, false, "sprite test"));
    PLATFORM_WINDOW___BeginFrame();
    rDrawSprite(&s);
    Frame();
    EXPECT_EQ(Px(12, 12), 0x3060C0u);
}

// Saves a one-colour BMP to dir/name.
static void SaveSolidBmp(const std::string& dir, const char* name, uint32_t colour)
{
    strTexture* t = rCreateBlankTexture(4, 4);
    for (int i = 0; i < 16; i++)
        t->data[i] = colour;
    ASSERT_TRUE(rSaveTextureBMP(t, (dir + "/" + name).c_str()));
    rDestroyTexture(&t);
}

// A reset device loses every texture. Pictures from files are read again (a pack let go of is
// read once more for it), painted ones come back from the copy kept of them alone.
TEST_F(SpriteTest, PicturesAreMadeAgainAfterADeviceReset)
{
    const std::string dir = TEST_FILES___MakeTempFolder("velmora_reset_");
    SaveSolidBmp(dir, "loose.bmp", 0xFF2080C0);
    SaveSolidBmp(dir, "packed.bmp", 0xFFC08020);
    const char* pairs[] = {"plain", "packed.bmp"};
    const std::string pack = dir + "/data09.dat";
    ASSERT_TRUE(rFileSystem___SavePackFileFromFolder(dir.c_str(), 1, pairs, pack.c_str()));
    rFileSystem___LoadResourcesFromPackFile(pack.c_str());

    const std::string loosePath = dir + "/loose.bmp";
    strTexture* loose = rLoadTexture(loosePath.c_str());
    strTexture* packed = rLoadTexture("packed.bmp");
    ASSERT_TRUE(loose && packed);
    rFileSystem___FreeAllResourcesFromPackFile(pack.c_str());
    rUpdateTexture(loose);
    rUpdateTexture(packed);
    strTexture* painted = Solid(4, 4, 0xFF40A040, 1);

    auto DrawAll = [&] {
        PLATFORM_WINDOW___BeginFrame();
        for (strTexture* t : {loose, packed, painted})
        {
            strDrawSpriteParams s = At(t, 100 * t->idx, 0, 20, 20);
            rDrawSprite(&s);
        }
        Frame();
    };
    for (int reset = 0; reset < 2; reset++)
    {
        DrawAll();
        EXPECT_EQ(Px(100 * loose->idx + 5, 5), 0x2080C0u) << reset;
        EXPECT_EQ(Px(100 * packed->idx + 5, 5), 0xC08020u) << reset;
        EXPECT_EQ(Px(100 * painted->idx + 5, 5), 0x40A040u) << reset;
        PLATFORM_WINDOW___RecoverRenderer();
    }
    EXPECT_EQ(rFileSystem___FindResource("packed.bmp"), -1) << "the pack is let go of again";

    // No copy of a file's picture is kept: with the file gone it cannot come back.
    std::filesystem::remove(loosePath);
    TEST_LOG___Begin();
    DrawAll();
    EXPECT_EQ(Px(100 * loose->idx + 5, 5), 0u);
    EXPECT_EQ(Px(100 * painted->idx + 5, 5), 0x40A040u);
    EXPECT_NE(TEST_LOG___Bytes().find("rRestoreLostTextures(): the picture could not be made again"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The software renderer keeps the part of the frame that stayed the same in a layer of its own;
// whatever changes in that part (a picture, a position, a colour, the order) shows at once.
TEST_F(SpriteTest, StillPartOfTheFrameFollowsEveryChange)
{
    strStillScene scene = StillScene();
    strTexture* back = scene.back.pTexture;
    strDrawSpriteParams& sMark = scene.mark;
    auto Draw = [&](int iFrames) { DrawScene(&scene, iFrames); };
    Draw(5);
    EXPECT_EQ(Px(110, 110), 0xFF0000u);
    EXPECT_EQ(Px(5, 5), 0x404040u);

    std::vector<uint32_t> green(64, 0xFF00FF00);
    ASSERT_TRUE(RENDER___UpdateTexture(back->pDirect3D, green.data(), false));
    Draw(1);
    EXPECT_EQ(Px(5, 5), 0x00FF00u) << "a new picture of a still texture";
    Draw(4);
    sMark.iX = 200;
    Draw(1);
    EXPECT_EQ(Px(110, 110), 0x00FF00u) << "a still sprite moved away";
    EXPECT_EQ(Px(210, 110), 0xFF0000u);
    Draw(4);
    sMark.dwColor = 0xFF0000FF;
    Draw(1);
    EXPECT_EQ(Px(210, 110), 0x0000FFu) << "a still sprite's colour";
    Draw(4);
    rSetRenderOrderIndex(back, 5);
    Draw(1);
    EXPECT_EQ(Px(210, 110), 0x00FF00u) << "the background moved above the mark";
    Draw(4);
    rSetRenderOrderIndex(back, 1);
    Draw(1);
    EXPECT_EQ(Px(210, 110), 0x0000FFu);
    EXPECT_EQ(Px(5, 5), 0x00FF00u);
}

// Headless runs leave most frames undrawn; the frame drawn after them must be the one a player
// sees, whatever the still layer held before or would have held.
TEST_F(SpriteTest, AFrameDrawnAfterUndrawnOnesIsWhole)
{
    strStillScene scene = StillScene();
    auto Draw = [&](int iFrames, bool bDrawn) {
        RENDER___SkipPixels(!bDrawn);
        DrawScene(&scene, iFrames);
        RENDER___SkipPixels(false);
    };
    Draw(5, true);
    const std::vector<uint32_t> allDrawn = screen;
    Draw(1, false);
    EXPECT_EQ(screen, allDrawn) << "an undrawn frame changed the picture";

    // The same scene again from the start, its first frames undrawn.
    scene.glow.iX = STILL_GLOW_X;
    Draw(4, false);
    Draw(1, true);
    EXPECT_EQ(screen, allDrawn);

    // The still part changes while nothing is drawn (the layer held the old one).
    Draw(5, true);
    scene.mark.iX = 200;
    Draw(3, false);
    Draw(1, true);
    EXPECT_EQ(Px(110, 110), 0x404040u) << "the still layer from before the undrawn frames was shown";
    EXPECT_EQ(Px(210, 110), 0xFF0000u);
}

// An opaque picture at full alpha is copied, one with less alpha or see-through pixels blended:
// both give the blended picture.
TEST_F(SpriteTest, OpaquePicturesCoverAndTranslucentOnesBlend)
{
    strTexture* grey = Solid(8, 8, 0xFF808080, 1);
    strTexture* red = Solid(8, 8, 0xFFFF0000, 2);
    strTexture* halfRed = Solid(8, 8, 0x80FF0000, 3);
    strDrawSpriteParams s = At(grey, 0, 0, 300, 100);
    rDrawSprite(&s);
    s = At(red, 0, 0, 100, 100);
    rDrawSprite(&s);
    s = At(red, 100, 0, 100, 100, 0x80FFFFFF);
    rDrawSprite(&s);
    s = At(halfRed, 200, 0, 100, 100);
    rDrawSprite(&s);
    Frame();
    EXPECT_EQ(Px(50, 50), 0xFF0000u);
    ExpectNear(Px(150, 50), 0xC04040u, 2);
    ExpectNear(Px(250, 50), 0xC04040u, 2);
}

// Triangles wholly off the screen are left out; what is on it is drawn as before.
TEST_F(SpriteTest, TurnedSpritesPartlyOffScreenKeepTheirVisiblePart)
{
    strTexture* t = Solid(8, 8, 0xFFFFFFFF, 1);
    strDrawSpriteParams s = Turned(At(t, -700, 250, 800, 100), 50, 300, 0.3);
    rDrawSprite(&s);
    s = Turned(At(t, 2000, 2000, 800, 600), 2000, 2000, 1.0); // nowhere near the screen
    rDrawSprite(&s);
    Frame();
    EXPECT_EQ(Px(20, 300), 0xFFFFFFu);
    EXPECT_EQ(Px(200, 300), 0u);
}

namespace
{
// The sprites as a bare SDL loop draws them, one SDL_RenderGeometry each: what SDL's own
// blending makes of the same quads.
std::vector<uint32_t> DrawnByBareSdl(const std::vector<strDrawSpriteParams>& sprites)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    PLATFORM_WINDOW___BeginFrame();
    for (const strDrawSpriteParams& s : sprites)
    {
        strRenderVertex quad[VERTICES_PER_SPRITE];
        rFillSpriteVertices(quad, &s);
        SDL_Vertex v[VERTICES_PER_SPRITE];
        for (int k = 0; k < VERTICES_PER_SPRITE; k++)
            v[k] = {{quad[k].x, quad[k].y},
                    {(Uint8)(quad[k].dwColor >> 16), (Uint8)(quad[k].dwColor >> 8), (Uint8)quad[k].dwColor,
                     (Uint8)(quad[k].dwColor >> 24)},
                    {quad[k].u, quad[k].v}};
        SDL_Texture* pTexture = RENDER___SdlTexture(s.pTexture->pDirect3D);
        SDL_SetTextureBlendMode(pTexture, s.pTexture->bAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(pRenderer, pTexture, v, VERTICES_PER_SPRITE, nullptr, 0);
    }
    std::vector<uint32_t> pixels(W * H);
    EXPECT_TRUE(RENDER___ReadPixels(pixels.data(), W, H));
    return pixels;
}

int LargestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int iLargest = 0;
    for (size_t i = 0; i < a.size(); i++)
        for (int shift = 0; shift <= 16; shift += 8)
            iLargest = std::max(iLargest, std::abs((int)((a[i] >> shift) & 0xFF) - (int)((b[i] >> shift) & 0xFF)));
    return iLargest;
}
} // namespace

// Additive copies of a picture at its own size are summed by the game on the software renderer:
// on a bright background (so the sums clamp), overlapping, past the screen's edges, grey spots
// and a coloured translucent picture, the pixels are SDL's own to the bit.
TEST_F(SpriteTest, OverlappingAdditiveCopiesAddUpAsSdlAddsThem)
{
    strTexture* back = rCreateBlankTexture(W, 200);
    for (int i = 0; i < W * 200; i++)
        back->data[i] = 0xFF000000u | (uint32_t)(i % W % 256) * 0x010101u;
    rSetRenderOrderIndex(back, 1);
    rUpdateTexture(back);
    strTexture* spot = GenerateTexture_Circle(40, 40);
    PARTICLE_SYSTEM___PrepareTexture(spot, "spot", 2);
    strTexture* tinted = rCreateBlankTexture(16, 16);
    for (int i = 0; i < 16 * 16; i++)
        tinted->data[i] = (uint32_t)(i * 7 % 256) << 24 | (uint32_t)(i * 13 % 256) << 16 | (uint32_t)(i % 256) << 8 | 0x40;
    PARTICLE_SYSTEM___PrepareTexture(tinted, "tinted", 3);

    std::vector<strDrawSpriteParams> sprites = {At(back, 0, 0)};
    const uint32_t colours[] = {0xFF500909u, 0x80FFFFFFu, 0x10FF00FFu, 0xFF204060u, 0xC0FFFF00u};
    for (int k = 0; k < 24; k++)
        sprites.push_back(At(spot, -15 + 33 * (k % 12), -10 + 17 * (k / 12) + (k % 3) * 5, -1, -1, colours[k % 5]));
    sprites.push_back(At(spot, W - 25, H - 20, -1, -1, 0xFFFFFFFFu));
    sprites.push_back(At(spot, 3000, 3000)); // nowhere near the screen
    for (int k = 0; k < 8; k++)
        sprites.push_back(At(tinted, 250 + 5 * k, 150 + 3 * k, -1, -1, colours[k % 5]));
    for (const strDrawSpriteParams& s : sprites)
        rDrawSprite(&s);
    Frame();
    EXPECT_EQ(LargestDifference(screen, DrawnByBareSdl(sprites)), 0);
}

// A thin picture lying across the screen (a light ray) is drawn in pieces: where SDL draws it
// whole, within a step of its colour, and at most a pixel's fringe along its long edges apart.
TEST_F(SpriteTest, ThinTurnedSpritesCoverTheSamePixels)
{
    strTexture* ray = rCreateBlankTexture(200, 40);
    for (int i = 0; i < 200 * 40; i++)
        ray->data[i] = 0xFF000000u | (uint32_t)(i % 200) * 0x010101u;
    rSetRenderOrderIndex(ray, 1);
    rUpdateTexture(ray);
    const std::vector<strDrawSpriteParams> sprites = {Turned(At(ray, 100, 300, 600, 12), 100, 306, 0.7),
                                                      Turned(At(ray, 400, 100, 500, 30), 400, 115, -2.1)};
    for (const strDrawSpriteParams& s : sprites)
        rDrawSprite(&s);
    Frame();
    const std::vector<uint32_t> whole = DrawnByBareSdl(sprites);
    const uint32_t BLACK = 0xFF000000u;
    int iDrawnWhole = 0, iFringe = 0;
    std::vector<uint32_t> here = screen, there = whole;
    for (int i = 0; i < W * H; i++)
    {
        iDrawnWhole += whole[i] != BLACK;
        if ((screen[i] == BLACK) != (whole[i] == BLACK))
            here[i] = there[i] = BLACK, iFringe++;
    }
    EXPECT_GT(iDrawnWhole, 8000);
    EXPECT_LT(iFringe, iDrawnWhole / 20);
    EXPECT_LE(LargestDifference(here, there), 2);
}

// A turned sprite reaching past the screen's edges (an open shutter's blade) is drawn as the cells
// of it that lie on the screen: the pixels are where SDL draws the whole sprite, each showing a
// texel within a step of SDL's in both directions (SDL itself rounds every corner to whole
// pixels); the picture steps by one per texel, so a cell showing the wrong part of the picture
// would stand out.
TEST_F(SpriteTest, TurnedSpritesReachingPastTheScreenAreCutToIt)
{
    const int PW = 200, PH = 150;
    strTexture* picture = rCreateBlankTexture(PW, PH);
    for (int i = 0; i < PW * PH; i++)
        picture->data[i] = 0xFF000080u | (uint32_t)(i % PW) << 16 | (uint32_t)(i / PW) << 8;
    rSetRenderOrderIndex(picture, 1);
    rUpdateTexture(picture);
    const std::vector<strDrawSpriteParams> cases = {
        Turned(At(picture, 700, 550, W, H), 700, 550, 0.9),    // a corner barely in
        Turned(At(picture, -300, -100, W, H), 100, 200, -0.4), // past two edges
        Turned(At(picture, 30, 20, W, H), 400, 300, 2.6),      // past all four
        Turned(At(picture, 350, -650, W, 700), 350, 30, 0.3),  // a thin part along the top
    };
    const uint32_t BLACK = 0xFF000000u;
    for (size_t k = 0; k < cases.size(); k++)
    {
        PLATFORM_WINDOW___BeginFrame();
        rDrawSprite(&cases[k]);
        Frame();
        std::vector<uint32_t> here = screen, there = DrawnByBareSdl({cases[k]});
        int iDrawn = 0, iFringe = 0;
        for (int i = 0; i < W * H; i++)
        {
            iDrawn += there[i] != BLACK;
            if ((here[i] == BLACK) != (there[i] == BLACK))
                here[i] = there[i] = BLACK, iFringe++;
        }
        EXPECT_GT(iDrawn, 1000) << "case " << k;
        EXPECT_LT(iFringe, iDrawn / 100 + 10) << "case " << k;
        EXPECT_LE(LargestDifference(here, there), 2) << "case " << k;
    }
}

// A large turned additive picture (a light ray) is added by the game tile by tile on the software
// renderer: over a background bright enough to clamp, against SDL drawing the same sprite, the
// same pixels are lit but for a thin fringe along the long edges, and each within a few steps (a
// texel a row over on a picture whose alpha changes by four steps a row). A small one is left to SDL, to the bit.
TEST_F(SpriteTest, TurnedAdditivePicturesAddUpAsSdlAddsThem)
{
    const int RW = 200, RH = 40;
    strTexture* ray = rCreateBlankTexture(RW, RH);
    for (int i = 0; i < RW * RH; i++)
    {
        const uint32_t x = (uint32_t)(i % RW), y = (uint32_t)(i / RW);
        ray->data[i] = (80 + 4 * std::min(y, RH - 1 - y)) << 24 | (40 + x) << 16 | (2 * y) << 8 | 0xC0;
    }
    rSetRenderOrderIndex(ray, 2);
    ray->bAdditive = true;
    rUpdateTexture(ray);
    strTexture* back = Solid(W, H, 0xFF606060u, 1);
    struct
    {
        strDrawSpriteParams ray;
        int iMostApart; // largest difference of a channel allowed
    } cases[] = {
        {Turned(At(ray, 100, 300, 600, 30), 100, 315, 0.5), 8},
        {Turned(At(ray, 700, 100, 450, 40, 0xC0FFA060u), 700, 120, 2.3), 8},
        {Turned(At(ray, 300, 500, 800, 24, 0xFFFFFFFFu), 300, 512, -0.9), 8}, // past the screen's edge
        {Turned(At(ray, 400, 300, 40, 8), 400, 304, 0.7), 0},                 // small: SDL's own
    };
    const uint32_t GREY = 0x606060u;
    for (size_t k = 0; k < sizeof(cases) / sizeof(cases[0]); k++)
    {
        PLATFORM_WINDOW___BeginFrame();
        const std::vector<strDrawSpriteParams> sprites = {At(back, 0, 0), cases[k].ray};
        for (const strDrawSpriteParams& s : sprites)
            rDrawSprite(&s);
        Frame();
        std::vector<uint32_t> here = screen, there = DrawnByBareSdl(sprites);
        int iLit = 0, iFringe = 0;
        for (int i = 0; i < W * H; i++)
        {
            const bool bLitHere = (here[i] & 0xFFFFFF) != GREY, bLitThere = (there[i] & 0xFFFFFF) != GREY;
            iLit += bLitThere;
            if (bLitHere != bLitThere)
                here[i] = there[i] = GREY, iFringe++;
        }
        EXPECT_GT(iLit, 250) << "case " << k;
        EXPECT_LE(iFringe, iLit / 10) << "case " << k;
        EXPECT_LE(LargestDifference(here, there), cases[k].iMostApart) << "case " << k;
    }
}
