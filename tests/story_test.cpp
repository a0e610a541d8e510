// The story intro and ending on the real packs and sound layer (null device): their timelines
// with a fixed frame time, the award sounds they start, the music's end, Escape at any point,
// and the pictures they leave behind (none).
#include "audio_test_util.h"
#include "widget_test_util.h"

#include "audio/game_music.h"
#include "data/localization.h"
#include "data/player.h"
#include "engine/texture.h"
#include "platform/key_codes.h"
#include "story/awards.h"
#include "story/story_intro.h"
#include "story/story_outro.h"
#include "ui/font.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {
// The pitch of every sound started: the story scenes start no sound but the award's.
std::vector<double> g_AwardPitches;

void Record(const strSound* pSound)
{
    g_AwardPitches.push_back(pSound->dPitch);
}

// The music thread's clock: it stands still unless a test moves it.
std::atomic<double> g_dMusicNow{1.0};
double MusicClock()
{
    return g_dMusicNow.load();
}

// Moves the music thread's clock on in short steps, each seen by two whole service passes (a
// pass takes at most half a second of a jump).
void LetTheMusicRun(double dSeconds)
{
    const double STEP = 0.25;
    for (double d = 0.0; d < dSeconds; d += STEP)
    {
        g_dMusicNow = g_dMusicNow.load() + STEP;
        unsigned long ulStart = GAME_MUSIC___GetServiceCount();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (GAME_MUSIC___GetServiceCount() < ulStart + 2 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

int LiveTextures()
{
    int n = 0;
    for (strTexture* t : g_Textures)
        n += t != nullptr;
    return n;
}

class Story : public SoundSystemFixture
{
protected:
    static constexpr double DT = 0.01;
    int iTexturesBefore = 0;

    void SetUp() override
    {
        if (!TEST_PACKS___Exist())
            GTEST_SKIP() << "no packs in this build";
        SoundSystemFixture::SetUp();
        // Fades stand still unless a test moves the clock, so a music's state tells which
        // command it was given last.
        GAME_MUSIC___SetClockSource(MusicClock);
        WIDGET_TEST___LoadPacks();
        ParticleSystem___Init();
        LOCALIZATION___Init();
        GAMEFONTS___Init();
        AWARDS___Init();
        STORY_INTRO___Init();
        STORY_OUTRO___Init();
        Player.Init();
        WIDGET_TEST___Reset(0, 0, DT);
        g_AwardPitches.clear();
        rSetSoundPlayObserver(Record);
        iTexturesBefore = LiveTextures();
    }
    void TearDown() override
    {
        if (!TEST_PACKS___Exist())
            return;
        rSetSoundPlayObserver(nullptr);
        STORY_OUTRO___DeInit();
        STORY_INTRO___DeInit();
        AWARDS___DeInit();
        GAMEFONTS___DeInit();
        LOCALIZATION___DeInit();
        ParticleSystem___DeInit();
        WIDGET_TEST___FreePacks();
        SoundSystemFixture::TearDown();
        GAME_MUSIC___SetClockSource(nullptr);
        Player.Init();
    }
    // One frame with Escape held (pressed in this frame) or released.
    static void Frame(bool bEscape)
    {
        WIDGET_TEST___Frame(0, 0, false);
        rKeyboard[VK_ESCAPE] = bEscape ? 1 : 0;
    }
};
} // namespace

// Each scene's length, its pictures, the awards' circle and drop, the three award sounds (the
// late one once, however many frames pass its mark) and the intro marked as seen at the end.
TEST_F(Story, IntroRunsItsScenesInTimeAndLeavesNothingLoaded)
{
    STORY_INTRO___Start();
    // Seconds each scene lasts, scenes 1 to 8.
    const double LENGTHS[] = {0.0, 0.5, 5.0, 1 / 0.378501, 1 / 0.378501, 5.0, 1 / 0.145, 4.0, 2.0};
    double dStart[STORY_INTRO_SCENE_END + 1] = {};
    int iPicturesInDesert = -1, iAwardsInPorthole = -1, iAwardsInDrop = -1;
    double t = 0.0;
    for (int i = 0; i < 4000 && !STORY_INTRO___IsFinished(); i++)
    {
        int iBefore = STORY_INTRO___Scene();
        Frame(false);
        STORY_INTRO___Update(DT);
        t += DT;
        int iNow = STORY_INTRO___Scene();
        if (iNow != iBefore)
            dStart[iNow] = t;
        if (iNow == STORY_INTRO_SCENE_DESERT)
            iPicturesInDesert = STORY_INTRO___LoadedPictures();
        if (iNow == STORY_INTRO_SCENE_PORTHOLE)
            iAwardsInPorthole = AWARDS___State();
        if (iNow == STORY_INTRO_SCENE_DROP)
            iAwardsInDrop = AWARDS___State();
        STORY_INTRO___Render();
    }
    ASSERT_TRUE(STORY_INTRO___IsFinished());
    EXPECT_DOUBLE_EQ(dStart[1], DT) << "the lead-in begins at once";
    for (int s = 1; s < STORY_INTRO_SCENE_END; s++)
        EXPECT_NEAR(dStart[s + 1] - dStart[s], LENGTHS[s], 1.5 * DT) << "scene " << s;
    EXPECT_EQ(iPicturesInDesert, 5);
    EXPECT_EQ(iAwardsInPorthole, AWARDS_CIRCLING);
    EXPECT_EQ(iAwardsInDrop, AWARDS_DROPPING);
    EXPECT_EQ(g_AwardPitches, (std::vector<double>{1.0, 2.0, 1.0}));
    EXPECT_TRUE(Player.bIntroSeen);
    EXPECT_EQ(STORY_INTRO___LoadedPictures(), 0);
    EXPECT_EQ(LiveTextures(), iTexturesBefore);
    STORY_INTRO___Exit();
    EXPECT_FALSE(STORY_INTRO___IsActive());
}

// Without the story's pack nothing can be shown, but the story still takes its time and ends.
TEST_F(Story, MissingPicturesAreNotDrawnAndTheTimelineStays)
{
    rFileSystem___FreeAllResourcesFromPackFile(TEST_PACKS___Path(3).c_str());
    STORY_INTRO___Start();
    double t = 0.0;
    int iMostPictures = 0;
    for (int i = 0; i < 4000 && !STORY_INTRO___IsFinished(); i++)
    {
        Frame(false);
        STORY_INTRO___Update(DT);
        STORY_INTRO___Render();
        t += DT;
        iMostPictures = std::max(iMostPictures, STORY_INTRO___LoadedPictures());
    }
    EXPECT_EQ(iMostPictures, 0);
    EXPECT_NEAR(t, 0.5 + 5.0 + 2 / 0.378501 + 5.0 + 1 / 0.145 + 4.0 + 2.0, 9 * DT);
    EXPECT_TRUE(Player.bIntroSeen);
}

// Escape ends the story wherever it is: in its first frame nothing is ever loaded; later the
// pictures go at once. Leaving it from outside (the window closing) releases them too.
TEST_F(Story, EscapeOrLeavingEndsTheIntroAndReleasesItsPictures)
{
    struct Case
    {
        double dSecondsBefore;
        bool bLeaveFromOutside;
    } cases[] = {{0.0, false}, {7.0, false}, {20.0, false}, {7.0, true}};
    for (const Case& c : cases)
    {
        Player.bIntroSeen = false;
        STORY_INTRO___Start();
        for (int i = 0; i < (int)(c.dSecondsBefore / DT); i++)
        {
            Frame(false);
            STORY_INTRO___Update(DT);
        }
        EXPECT_EQ(STORY_INTRO___LoadedPictures(), c.dSecondsBefore > 0.0 ? 5 : 0) << c.dSecondsBefore;
        g_AwardPitches.clear();
        if (c.bLeaveFromOutside)
            STORY_INTRO___Exit();
        else
        {
            Frame(true);
            STORY_INTRO___Update(DT);
            EXPECT_TRUE(STORY_INTRO___IsFinished()) << c.dSecondsBefore;
            EXPECT_TRUE(Player.bIntroSeen) << c.dSecondsBefore;
            EXPECT_TRUE(g_AwardPitches.empty()) << c.dSecondsBefore;
            STORY_INTRO___Exit();
        }
        EXPECT_EQ(STORY_INTRO___LoadedPictures(), 0) << c.dSecondsBefore;
        EXPECT_EQ(LiveTextures(), iTexturesBefore) << c.dSecondsBefore;
    }
}

// The ending: the award sound exactly twice (the second one higher and louder), the music
// fading out once from the goddess's thanks on, the light particles, nothing left loaded.
TEST_F(Story, EndingSoundsTheAwardTwiceAndFadesItsMusicOnce)
{
    STORY_OUTRO___Start();
    bool bParticlesSeen = false;
    int iMusicStateInSigns = -1, iMusicStateBeforeEnd = -1;
    double t = 0.0, dThanks = -1.0, dEnd = -1.0;
    for (int i = 0; i < 4000 && !STORY_OUTRO___IsFinished(); i++)
    {
        Frame(false);
        STORY_OUTRO___Update(DT);
        t += DT;
        if (STORY_OUTRO___Scene() == STORY_OUTRO_SCENE_SIGNS && iMusicStateInSigns < 0)
        {
            LetTheMusicRun(2.0); // its fade-in is over
            iMusicStateInSigns = GAME_MUSIC___GetState(STORY_OUTRO___Music());
        }
        if (STORY_OUTRO___Scene() == STORY_OUTRO_SCENE_THANKS && dThanks < 0)
            dThanks = t;
        if (STORY_OUTRO___Scene() == STORY_OUTRO_SCENE_THANKS && STORY_OUTRO___Coefficient() < 0.79)
            iMusicStateBeforeEnd = GAME_MUSIC___GetState(STORY_OUTRO___Music());
        bParticlesSeen = bParticlesSeen || PARTICLE_SYSTEM___ActiveCount() > 0;
        STORY_OUTRO___Render();
    }
    dEnd = t;
    ASSERT_TRUE(STORY_OUTRO___IsFinished());
    EXPECT_NEAR(dThanks, 0.5 + 1 / 0.077083, 3 * DT);
    EXPECT_NEAR(dEnd, dThanks + 1 / 0.056066, 3 * DT);
    ASSERT_EQ(g_AwardPitches.size(), 2u);
    EXPECT_DOUBLE_EQ(g_AwardPitches[0], 1.0);
    EXPECT_DOUBLE_EQ(g_AwardPitches[1], 1.2);
    EXPECT_EQ(iMusicStateInSigns, GAME_MUSIC_PLAYING);
    EXPECT_EQ(iMusicStateBeforeEnd, GAME_MUSIC_PLAYING) << "the music plays through the thanks until 0.8";
    EXPECT_EQ(GAME_MUSIC___GetState(STORY_OUTRO___Music()), GAME_MUSIC_FADING_OUT);
    EXPECT_EQ(GAME_MUSIC___GetNextOggStream(STORY_OUTRO___Music()), 2) << "silence follows";
    EXPECT_TRUE(bParticlesSeen);
    EXPECT_EQ(STORY_OUTRO___LoadedTextures(), 0);
    EXPECT_EQ(PARTICLE_SYSTEM___ActiveCount(), 0) << "no particle keeps the released light";
    EXPECT_EQ(LiveTextures(), iTexturesBefore);
}

// Escape in the lead-in skips the ending before any picture is loaded; a module that never
// started counts as finished, so the menu waiting for it moves on.
TEST_F(Story, EndingSkippedInItsLeadInAndFinishedBeforeItsStart)
{
    STORY_OUTRO___Start();
    for (int i = 0; i < 20; i++)
    {
        Frame(false);
        STORY_OUTRO___Update(DT);
    }
    Frame(true);
    STORY_OUTRO___Update(DT);
    EXPECT_TRUE(STORY_OUTRO___IsFinished());
    EXPECT_TRUE(g_AwardPitches.empty());
    EXPECT_EQ(STORY_OUTRO___LoadedTextures(), 0);
    EXPECT_EQ(LiveTextures(), iTexturesBefore);
    STORY_OUTRO___Exit();

    STORY_OUTRO___DeInit();
    EXPECT_TRUE(STORY_OUTRO___IsFinished());
    EXPECT_FALSE(STORY_OUTRO___IsActive());
}
