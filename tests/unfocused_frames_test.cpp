// The frame loop without focus: the out-of-focus update runs every frame, but the picture is
// drawn once after the focus goes and then only when the window reports it lost.
#include "engine/engine.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/events.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

namespace {
int g_iUpdates = 0;
int g_iUnfocusedUpdates = 0;
int g_iRenders = 0;

void CountUpdate()
{
    g_iUpdates++;
}
void CountRender()
{
    g_iRenders++;
}
void CountUnfocusedUpdate()
{
    g_iUnfocusedUpdates++;
}
// A stand-in game: every render it is asked for ends in a present.
const strGameInterface COUNTING_GAME = {CountUpdate, CountRender, CountUnfocusedUpdate, nullptr, nullptr};

void PushWindowEvent(Uint8 ucEvent)
{
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = ucEvent;
    SDL_PushEvent(&e);
}

void PushEvent(Uint32 uiType)
{
    SDL_Event e;
    SDL_zero(e);
    e.type = uiType;
    SDL_PushEvent(&e);
}

struct UnfocusedFrames : ::testing::Test
{
    void SetUp() override
    {
        TIMER___Init();
        rInitTextures();
        rInitSprites();
        rInitKeyboard();
        PLATFORM_INPUT___SetOverride(nullptr); // a scripted input would count as focused
        ENGINE_ForgetQuitRequest();
        strInitGraphicsParams params;
        params.Init();
        params.iWidth = GRAPHICS_SCREEN_WIDTH;
        params.iHeight = GRAPHICS_SCREEN_HEIGHT;
        ASSERT_TRUE(rInitGraphics(&params));
        ENGINE_RegisterGame(&COUNTING_GAME);
        Frames(1); // whatever the new window reported about itself
        g_iUpdates = g_iUnfocusedUpdates = g_iRenders = 0;
    }

    void TearDown() override
    {
        ENGINE_RegisterGame(nullptr);
        rDeInitGraphics();
        rDeInitSprites();
        rDeInitTextures();
        TIMER___DeInit();
    }

    // Runs the frames and tells how many of them drew a picture.
    int Frames(int n)
    {
        int iBefore = g_iRenders;
        for (int i = 0; i < n; i++)
            EXPECT_TRUE(ENGINE_RunFrame());
        return g_iRenders - iBefore;
    }
};
} // namespace

TEST_F(UnfocusedFrames, DrawOnceAfterFocusLossThenOnlyWhenTheWindowLosesThePicture)
{
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(Frames(5), 1);
    EXPECT_EQ(g_iUnfocusedUpdates, 5); // the music and the sound pause still run every frame
    EXPECT_EQ(g_iUpdates, 0);

    struct
    {
        Uint8 ucEvent;
        int iDrawn;
    } const WINDOW_EVENTS[] = {
        {SDL_WINDOWEVENT_EXPOSED, 1},      {SDL_WINDOWEVENT_SHOWN, 1},
        {SDL_WINDOWEVENT_RESTORED, 1},     {SDL_WINDOWEVENT_SIZE_CHANGED, 1},
        {SDL_WINDOWEVENT_RESIZED, 1},      {SDL_WINDOWEVENT_DISPLAY_CHANGED, 1},
        {SDL_WINDOWEVENT_MOVED, 0},        {SDL_WINDOWEVENT_ENTER, 0},
        {SDL_WINDOWEVENT_LEAVE, 0},
    };
    for (const auto& w : WINDOW_EVENTS)
    {
        PushWindowEvent(w.ucEvent);
        EXPECT_EQ(Frames(3), w.iDrawn) << "window event " << int(w.ucEvent);
    }
    // Two expose events in one frame still draw the picture once.
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(Frames(2), 1);
    PushEvent(SDL_RENDER_TARGETS_RESET);
    EXPECT_EQ(Frames(2), 1);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    g_iUnfocusedUpdates = 0;
    EXPECT_EQ(Frames(3), 3);
    EXPECT_EQ(g_iUpdates, 3);
    EXPECT_EQ(g_iUnfocusedUpdates, 0);
}
