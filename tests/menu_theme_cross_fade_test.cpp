// The menu theme takes over from a level on its way back to the menu with a cross-fade: from
// the survival summary's OK through the closing shutter to the menu some music is always
// sounding, the level's music fading out while the theme fades in.
#include "audio/game_music.h"
#include "audio/gameplay_music.h"
#include "gameplay/level_state.h"
#include "ui/dialog_box.h"
#include "game_fixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {
const int SUMMARY_OK_X = 400, SUMMARY_OK_Y = 423;
const double MUSIC_FRAME = 1.0 / 30;
const int FRAMES_PER_SECOND = 30;

// The music thread's clock follows the frames, so its fades advance with the game's time.
std::atomic<double> g_dMusicClock{0.0};
double MusicClock()
{
    return g_dMusicClock.load();
}

struct MenuThemeTakesOver : GameWithProfile
{
    void SetUp() override
    {
        GAME_MUSIC___SetClockSource(MusicClock);
        GameWithProfile::SetUp();
    }
    void TearDown() override
    {
        GameWithProfile::TearDown();
        GAME_MUSIC___SetClockSource(nullptr);
    }
    // One frame; the music thread gets the frame's time and services every music after it.
    void MusicFrame()
    {
        Frame();
        g_dMusicClock.store(g_dMusicClock.load() + MUSIC_FRAME);
        unsigned long ulPasses = GAME_MUSIC___GetServiceCount();
        while (GAME_MUSIC___GetServiceCount() < ulPasses + 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    static double LevelGain()
    {
        return std::max(GAME_MUSIC___GetSourceGain(GAMEPLAY_MUSIC___GetMusic(0)),
                        GAME_MUSIC___GetSourceGain(GAMEPLAY_MUSIC___GetMusic(1)));
    }
    static double ThemeGain() { return GAME_MUSIC___GetSourceGain(hMuzysiaMainTheme); }
};
} // namespace

TEST_F(MenuThemeTakesOver, TheSurvivalEndCrossFadesTheLevelsMusicIntoTheMenuTheme)
{
    ASSERT_NE(hMuzysiaMainTheme, nullptr) << "no sound device";
    Player.iGameType = GAME_TYPE_SURVIVAL;
    Player.iSurvivalLevel = 1;
    Player.iLives = 0;
    PlayUntilCalm();
    TIMER___SetFixedFrameTime(MUSIC_FRAME);
    for (int i = 0; i < FRAMES_PER_SECOND; i++)
        MusicFrame();
    // A resting ball's top reaches the line: the run is lost and its summary comes up.
    for (strKulka& k : Kulki)
        if (k.iStan == KULKA_ODPOCZYWA)
        {
            k.iY = GamePlayParams.iLiniaY;
            break;
        }
    for (int i = 0; i < 20 * FRAMES_PER_SECOND && !GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess); i++)
        MusicFrame();
    ASSERT_TRUE(GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess));
    const double dLevelGain = LevelGain();
    ASSERT_GT(dLevelGain, 0.1) << "the level's music plays under the summary";
    EXPECT_EQ(ThemeGain(), 0.0);

    // OK: from here to a second after the menu is up, the two musics together never fall
    // silent; the theme rises from nothing while the level's music is still heard.
    input.iMouseX = SUMMARY_OK_X;
    input.iMouseY = SUMMARY_OK_Y;
    input.bMouseLeft = true;
    MusicFrame();
    input.bMouseLeft = false;
    const double dFloor = 0.5 * std::min(dLevelGain, GAME_MUSIC_GetAllMusicVolume());
    bool bOverlap = false;
    int iMenuFrames = 0;
    for (int i = 0; i < 10 * FRAMES_PER_SECOND && iMenuFrames < FRAMES_PER_SECOND; i++)
    {
        MusicFrame();
        iMenuFrames += MAIN_MENU___IsMainMenuActive();
        ASSERT_GE(LevelGain() + ThemeGain(), dFloor) << "silence " << i << " frames after the summary";
        bOverlap |= LevelGain() > 0.0 && ThemeGain() > 0.0 && ThemeGain() < GAME_MUSIC_GetAllMusicVolume();
    }
    ASSERT_TRUE(MAIN_MENU___IsMainMenuActive());
    EXPECT_TRUE(bOverlap) << "the theme fades in while the level's music fades out";
    EXPECT_EQ(GAME_MUSIC___GetState(hMuzysiaMainTheme), GAME_MUSIC_PLAYING);
    EXPECT_EQ(LevelGain(), 0.0);
    EXPECT_FALSE(GAME_MUSIC___IsPlaying(GAMEPLAY_MUSIC___GetMusic(0)) || GAME_MUSIC___IsPlaying(GAMEPLAY_MUSIC___GetMusic(1)));
}
