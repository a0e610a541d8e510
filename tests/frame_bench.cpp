// Benchmark of the cost of drawing a frame on SDL's software renderer (offscreen): the game is
// driven headless to four scenes (the loading screen waiting for its click, the main menu, a
// level with a full well, and that level with bombs going off, their lightning and vanishing
// groups); each scene's sprite lists of 120 consecutive frames are captured and then drawn
// again and again, in turn:
//   BM_GameFrame/<scene>  the engine's own drawing (render order, grouping, the renderer, present)
//   BM_BareSdl/<scene>    the same quads through a bare SDL loop: one SDL_RenderGeometry per
//                         texture batch, alpha or additive blending, the same present
// The ratio of the two CPU times is the game's cost against plain SDL for the same picture.
// Counters: quads per frame, screens (drawn quad area / 800 x 600), and psnr_db, the game's
// picture of the scene's last frame against the bare loop's (99 = identical).
// Run from the build folder: build/tests/velmora_frame_bench.
// Instruction counts per frame: valgrind --tool=callgrind --collect-atstart=no
// build/tests/velmora_frame_bench --benchmark_min_time=0.01, then per dump file the total
// divided by that benchmark's iterations.
#include <benchmark/benchmark.h>

#include "data/player.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "game/game.h"
#include "game/game_intro.h"
#include "game/game_loading.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/level_state.h"
#include "gameplay/migawka.h"
#include "gameplay/rodedize_gameplay.h"
#include "menus/main_menu.h"
#include "platform/events.h"
#include "platform/platform_sdl.h"
#include "platform/render.h"
#include "platform/window.h"
#include "headless_game.h"

// Under callgrind (valgrind --tool=callgrind --collect-atstart=no) only the drawn frames are
// counted, and each benchmark's count is written out on its own, named after it: instruction
// counts that a busy machine does not move. Elsewhere these do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int CAPTURED_FRAMES = 120;
const int SCREEN_W = 800;
const int SCREEN_H = 600;
const double FRAME_TIME = 1.0 / 60;
const int LEVEL = 60;
const int WELL_FILL_FRAMES = 900;      // the floor rises and the stack grows meanwhile
const int VANISH_EVERY_FRAMES = 20;    // a group starts vanishing this often in the effects scene
const int VANISHING_GROUP = 4;

typedef std::vector<strDrawSpriteParams> tSpriteList;
std::vector<tSpriteList> g_Captured;
strPlatformInput g_Input;
long g_lFrame = 0;

// One focused frame as the frame loop runs it; the sprite list is kept when asked.
void Frame(bool bCapture)
{
    int x = 0, y = 0;
    g_Input.bMouseLeft = false;
    if (GAME_INTRO___ClickToPlayPoint(&x, &y) && g_Input.iMouseX >= 0)
    {
        g_Input.iMouseX = x;
        g_Input.iMouseY = y;
        g_Input.bMouseLeft = ++g_lFrame % 2 == 0;
    }
    PLATFORM_INPUT___SetOverride(&g_Input);
    strPlatformEvents events;
    PLATFORM_EVENTS___Pump(&events);
    if (ENGINE_Update() != ENGINE_FRAME_FOCUSED)
        return;
    GAME_Update();
    GAME_Render();
    if (bCapture)
        g_Captured.emplace_back(g_Sprites, g_Sprites + g_iNumSprites);
    ENGINE_Render();
}

void Capture(void (*pfnBetweenFrames)(int))
{
    g_Captured.clear();
    for (int i = 0; i < CAPTURED_FRAMES; i++)
    {
        if (pfnBetweenFrames)
            pfnBetweenFrames(i);
        Frame(true);
    }
}

// Draws the frames of the scene in turn while the benchmark wants.
void RunFrames(benchmark::State& state, const std::string& sName, void (*pfnFrame)(const tSpriteList&))
{
    size_t k = 0;
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state)
        pfnFrame(g_Captured[k++ % g_Captured.size()]);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(sName.c_str());
}

void LoadSprites(const tSpriteList& list)
{
    std::copy(list.begin(), list.end(), g_Sprites);
    g_iNumSprites = static_cast<int>(list.size());
}

// The engine's drawing of one captured frame, present included.
void GameFrame(const tSpriteList& list)
{
    LoadSprites(list);
    ENGINE_Render();
}

// The visible sprites of a list in render order of their textures (ties by slot), queue order
// within one texture; bDrawable leaves out those whose texture has no device picture.
std::vector<const strDrawSpriteParams*> InRenderOrder(const tSpriteList& list, bool bDrawable)
{
    std::vector<const strDrawSpriteParams*> order;
    for (const strDrawSpriteParams& s : list)
        if (s.bVisible && s.pTexture && (!bDrawable || s.pTexture->pDirect3D))
            order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [](const strDrawSpriteParams* a, const strDrawSpriteParams* b) {
        const strTexture* ta = a->pTexture;
        const strTexture* tb = b->pTexture;
        return ta->render_order_index != tb->render_order_index ? ta->render_order_index < tb->render_order_index
                                                                : ta->idx < tb->idx;
    });
    return order;
}

// The bare loop: sprites in render order of their textures (ties by slot), queue order within
// one texture; the quads the engine would make, handed to SDL batch by batch.
void BareSdlFrame(const tSpriteList& list)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    std::vector<const strDrawSpriteParams*> order = InRenderOrder(list, true);
    SDL_SetRenderTarget(pRenderer, PLATFORM___BackBuffer());
    SDL_SetRenderDrawBlendMode(pRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(pRenderer, 0, 0, 0, 255);
    SDL_RenderClear(pRenderer);
    static SDL_Vertex vertices[SPRITES_PER_BATCH * VERTICES_PER_SPRITE];
    size_t i = 0;
    while (i < order.size())
    {
        const strTexture* t = order[i]->pTexture;
        int n = 0;
        for (; i < order.size() && order[i]->pTexture == t && n < SPRITES_PER_BATCH; i++, n++)
        {
            strRenderVertex quad[VERTICES_PER_SPRITE];
            rFillSpriteVertices(quad, order[i]);
            for (int k = 0; k < VERTICES_PER_SPRITE; k++)
            {
                SDL_Vertex& v = vertices[n * VERTICES_PER_SPRITE + k];
                v.position = {quad[k].x, quad[k].y};
                v.color = {(Uint8)(quad[k].dwColor >> 16), (Uint8)(quad[k].dwColor >> 8), (Uint8)quad[k].dwColor,
                           (Uint8)(quad[k].dwColor >> 24)};
                v.tex_coord = {quad[k].u, quad[k].v};
            }
        }
        SDL_Texture* pTexture = RENDER___SdlTexture(t->pDirect3D);
        SDL_SetTextureBlendMode(pTexture, t->bAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(pRenderer, pTexture, vertices, n * VERTICES_PER_SPRITE, nullptr, 0);
    }
    g_iNumSprites = 0;
    rGraphicsPresent();
}

std::vector<uint32_t> Picture()
{
    std::vector<uint32_t> pixels(static_cast<size_t>(SCREEN_W) * SCREEN_H);
    PLATFORM_WINDOW___ReadBackBuffer(pixels.data());
    return pixels;
}

double Psnr(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    double dSum = 0.0;
    for (size_t i = 0; i < a.size(); i++)
        for (int shift = 0; shift < 24; shift += 8)
        {
            double d = static_cast<double>((a[i] >> shift) & 0xFF) - static_cast<double>((b[i] >> shift) & 0xFF);
            dSum += d * d;
        }
    if (dSum == 0.0)
        return 99.0;
    return 10.0 * log10(255.0 * 255.0 / (dSum / (3.0 * static_cast<double>(a.size()))));
}

double QuadsPerFrame()
{
    double n = 0;
    for (const tSpriteList& l : g_Captured)
        n += static_cast<double>(l.size());
    return n / static_cast<double>(g_Captured.size());
}

// Drawn area of the quads (their bounding boxes) in screens of 800 x 600.
double ScreensPerFrame()
{
    double dArea = 0;
    for (const tSpriteList& l : g_Captured)
        for (const strDrawSpriteParams& s : l)
        {
            if (!s.bVisible || !s.pTexture || (s.dwColor >> 24) == 0)
                continue;
            strRenderVertex quad[VERTICES_PER_SPRITE];
            rFillSpriteVertices(quad, &s);
            float x0 = quad[0].x, x1 = quad[0].x, y0 = quad[0].y, y1 = quad[0].y;
            for (const strRenderVertex& v : quad)
                x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
            dArea += std::max(0.0f, std::min(x1, (float)SCREEN_W) - std::max(x0, 0.0f)) *
                     std::max(0.0f, std::min(y1, (float)SCREEN_H) - std::max(y0, 0.0f));
        }
    return dArea / (static_cast<double>(SCREEN_W) * SCREEN_H) / static_cast<double>(g_Captured.size());
}

std::string g_sScene;

void BM_GameFrame(benchmark::State& state)
{
    RunFrames(state, "BM_GameFrame/" + g_sScene, GameFrame);
    // The picture of the scene's last frame, drawn after a run through the scene.
    for (const tSpriteList& l : g_Captured)
        GameFrame(l);
    std::vector<uint32_t> game = Picture();
    BareSdlFrame(g_Captured.back());
    state.counters["psnr_db"] = Psnr(game, Picture());
    state.counters["quads"] = QuadsPerFrame();
    state.counters["screens"] = ScreensPerFrame();
}

void BM_BareSdl(benchmark::State& state)
{
    RunFrames(state, "BM_BareSdl/" + g_sScene, BareSdlFrame);
}

// With VELMORA_FRAME_BENCH_LIST set, the last captured frame of each scene is listed texture by
// texture (render order, slot, name, size, additive, quads, turned ones, nearly invisible ones,
// drawn area): where the pixels of a frame go.
void ListDrawnTextures(const char* szScene)
{
    if (!getenv("VELMORA_FRAME_BENCH_LIST"))
        return;
    std::vector<const strDrawSpriteParams*> order = InRenderOrder(g_Captured.back(), false);
    for (size_t i = 0; i < order.size();)
    {
        const strTexture* t = order[i]->pTexture;
        int iQuads = 0, iTurned = 0, iFaint = 0;
        double dArea = 0;
        for (; i < order.size() && order[i]->pTexture == t; i++, iQuads++)
        {
            const strDrawSpriteParams* s = order[i];
            const int w = s->iWidth > 0 ? s->iWidth : t->iWidth, h = s->iHeight > 0 ? s->iHeight : t->iHeight;
            dArea += w * h * (s->bTransform ? s->dXScale * s->dYScale : 1.0);
            iTurned += s->bTransform && s->dAngle != 0;
            iFaint += (s->dwColor >> 24) < 8;
        }
        fprintf(stderr, "%s %4d slot %3d %-48s %dx%d add %d quads %d turned %d faint %d area %.0f\n", szScene,
                t->render_order_index, t->idx, t->szName, t->iWidth, t->iHeight, t->bAdditive, iQuads, iTurned, iFaint,
                dArea);
    }
}

void RunScene(const char* szScene)
{
    g_sScene = szScene;
    ListDrawnTextures(szScene);
    benchmark::RegisterBenchmark((std::string("BM_GameFrame/") + szScene).c_str(), BM_GameFrame)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_BareSdl/") + szScene).c_str(), BM_BareSdl)
        ->Unit(benchmark::kMillisecond);
    // One reporter for every scene, so the table is printed once.
    static benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
}

void Frames(int n)
{
    for (int i = 0; i < n; i++)
        Frame(false);
}

// Every few frames the topmost resting balls of a few columns start to vanish, and a bomb
// goes off whenever the last one is over.
void StirTheWell(int iFrame)
{
    if (BOMBA_EFFECTS___State() == BOMBA_EFFECTS_OFF)
    {
        BOMBA_EFFECTS___NaznaczKulke(0, BOMBA_TYPE_HORIZONTAL);
        BOMBA_EFFECTS___Eksplozja(400, 400);
    }
    if (iFrame % VANISH_EVERY_FRAMES != 0)
        return;
    int iVanishing = 0;
    for (int c = 0; c < MAX_GUIDES && iVanishing < VANISHING_GROUP; c++)
    {
        strKulka* pTop = nullptr;
        for (strKulka& k : Kulki)
            if (k.iStan == KULKA_ODPOCZYWA && k.iProwadnica == c && (!pTop || k.iY < pTop->iY))
                pTop = &k;
        if (!pTop)
            continue;
        pTop->iStan = KULKA_ZANIKA;
        pTop->dZanikanie = 0.0;
        iVanishing++;
    }
}

bool StartGame(const std::string& sData)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s", sData.c_str());
    rMEMORY_SYSTEM_Init();
    TIMER___Init();
    TIMER___SetFixedFrameTime(FRAME_TIME);
    rInitTextures();
    rInitSprites();
    rInitKeyboard();
    g_Input.Init();
    PLATFORM_INPUT___SetOverride(&g_Input);
    GAME_Init();
    const int iPlayer = PLAYER___AddPlayer("Bench");
    if (iPlayer < 0 || !g_bGraphicsInitted)
        return false;
    PLAYER___ChangeActivePlayer(iPlayer);
    return true;
}

void RunAllScenes()
{
    // The loading screen waits for its click (the click is held back meanwhile).
    g_Input.iMouseX = -1;
    for (int i = 0; i < 5000 && !GAME_INTRO___ClickToPlayPoint(nullptr, nullptr); i++)
        Frame(false);
    Frames(60);
    Capture(nullptr);
    RunScene("loading_screen");

    g_Input.iMouseX = 0;
    for (int i = 0; i < 5000 && !(strcmp(MAIN_MENU___ActiveScreenName(), "main_menu") == 0 && MIGAWKA___IsOpeningFinished()); i++)
        Frame(false);
    Frames(180); // the title's tunnel is over
    g_Input.iMouseX = 400;
    g_Input.iMouseY = 560;
    Capture(nullptr);
    RunScene("main_menu");

    Player.iGameType = GAME_TYPE_ADVENTURE;
    Player.iAdventureLevel = LEVEL;
    Player.iAdventureLevelsUnlocked = LEVEL;
    MAIN_MENU___SetDirectStart(true);
    MAIN_MENU___StartMainMenu();
    g_Input.iMouseX = 400;
    g_Input.iMouseY = 300;
    Frames(WELL_FILL_FRAMES);
    Capture(nullptr);
    RunScene("level_full_well");

    Capture(StirTheWell);
    RunScene("level_bombs_vanishing");
}

} // namespace

int main(int argc, char** argv)
{
    // The game's data folder goes to a temporary place, never the user's.
    std::string sData = "/tmp/velmora_frame_bench_XXXXXX";
    if (!mkdtemp(sData.data()))
        return 1;
    benchmark::Initialize(&argc, argv);
    int iResult = 1;
    if (StartGame(sData))
    {
        RunAllScenes();
        iResult = 0;
    }
    HEADLESS_GAME___Stop();
    benchmark::Shutdown();
    std::string sRemove = "rm -rf '" + sData + "'";
    return system(sRemove.c_str()) == 0 ? iResult : 1;
}
