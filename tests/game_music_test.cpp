/*
 * Tests drive the game music module against a live sound system. They build musics from short Ogg
 * tones generated for each test, start and stop them with fades, and watch the music thread refill
 * buffers and move between sections. Timing checks swap the thread's clock for FakeClock, move
 * g_dFakeNow by hand, and then wait for two service passes so the thread has read the new time.
 * Waits in real time poll through WaitFor, which gives up after 5 s. Each music is freed through
 * GAME_MUSIC___Destroy, which also sets the caller's pointer to null.
 */
#include "audio_test_util.h"

#include "audio/game_music.h"
#include "audio/sound_openal_system.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {
// Atomic, because the music thread reads it while the test thread moves it forward.
std::atomic<double> g_dFakeNow{100.0};
double FakeClock()
{
    return g_dFakeNow.load();
}

// Waits (up to a few seconds of real time) until the condition holds.
bool WaitFor(const std::function<bool()>& condition)
{
    // Polls every 2 ms and returns false at the deadline, so a stuck condition fails the caller's
    // check instead of hanging the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Two whole service passes, so the last one surely read the clock as it is now.
void WaitForTwoPasses()
{
    unsigned long ulStart = GAME_MUSIC___GetServiceCount();
    // ASSERT_TRUE inside a void helper only leaves this helper; the calling test carries on after
    // a timeout.
    ASSERT_TRUE(WaitFor([&] { return GAME_MUSIC___GetServiceCount() >= ulStart + 2; }));
}

class GameMusicTest : public SoundSystemFixture
{
protected:
    void TearDown() override
    {
        SoundSystemFixture::TearDown();
        // Clears the clock source after the sound system goes down, so a later test does not run
        // on g_dFakeNow.
        GAME_MUSIC___SetClockSource(nullptr);
    }
    // A music of the given sections, each a short tone of its own pitch.
    strGameMusic* Music(int iSections, double dSeconds)
    {
        strGameMusic* pMusic = nullptr;
        for (int i = 0; i < iSections; i++)
        {
            char szName[32];
            // The name carries the section index and the length, so calls with the same values
            // rewrite the same file. Each section's pitch is 220 Hz times its index plus one: 220,
            // 440, 660 Hz.
            snprintf(szName, sizeof(szName), "tone%d_%g.ogg", i, dSeconds);
            std::string path = AUDIO_TEST___TempFile(szName, AUDIO_TEST___EncodeOgg(dSeconds, 220.0 * (i + 1)));
            if (i == 0)
                pMusic = GAME_MUSIC___Create(path.c_str());
            else
                EXPECT_TRUE(GAME_MUSIC___AddOggStream(pMusic, path.c_str()));
        }
        return pMusic;
    }
};
} // namespace

TEST_F(GameMusicTest, PlayingStreamRefillsAndMovesToTheNextSectionAtTheEndOfAFile)
{
    strGameMusic* pMusic = Music(3, 0.8);
    ASSERT_NE(pMusic, nullptr);
    // Set before playing: section 0 plays first, and at its end the stream jumps straight to
    // section 2, passing over 1.
    GAME_MUSIC___SetNextOggStreamToPlay(pMusic, 2);
    GAME_MUSIC___StartPlayingWithFadeIn(pMusic, 0, true);
    EXPECT_TRUE(GAME_MUSIC___IsSourcePlaying(pMusic));
    EXPECT_EQ(GAME_MUSIC___GetActPlayingOggStream(pMusic), 0);
    // Each buffer holds a quarter second: the 0.8 s section runs out within the first refills.
    EXPECT_TRUE(WaitFor([&] { return GAME_MUSIC___GetActPlayingOggStream(pMusic) == 2; }));
    // Section 2 loops on itself from then on, and the source keeps playing over many refills.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // 800 ms is longer than the 0.8 s section, so section 2 has wrapped onto itself at least once
    // by now.
    EXPECT_EQ(GAME_MUSIC___GetActPlayingOggStream(pMusic), 2);
    EXPECT_TRUE(GAME_MUSIC___IsSourcePlaying(pMusic));
    GAME_MUSIC___Destroy(&pMusic);
    EXPECT_EQ(pMusic, nullptr);
}

TEST_F(GameMusicTest, FadesTakeTheirTimeOnTheThreadsClock)
{
    // Set before the music is created, so the thread already runs on the fake clock.
    GAME_MUSIC___SetClockSource(FakeClock);
    strGameMusic* pMusic = Music(1, 1.0);
    GAME_MUSIC___SetVolume(pMusic, 0.8);
    WaitForTwoPasses();
    GAME_MUSIC___StartPlayingWithFadeIn(pMusic, 2000, true);
    // Eight quarter seconds make the two seconds of the fade; one short of them it still fades.
    for (int i = 1; i <= 8; i++)
    {
        g_dFakeNow = g_dFakeNow + 0.25;
        WaitForTwoPasses();
        if (i < 8)
        {
            EXPECT_EQ(GAME_MUSIC___GetState(pMusic), GAME_MUSIC_FADING_IN) << i;
        }
        // Worked example: at i = 4 the clock is 1 s into the 2 s fade, so the gain is 0.8 * 4 / 8
        // = 0.4, a straight-line rise towards the volume of 0.8.
        EXPECT_NEAR(GAME_MUSIC___GetSourceGain(pMusic), 0.8 * i / 8.0, 1e-6) << i;
    }
    EXPECT_EQ(GAME_MUSIC___GetState(pMusic), GAME_MUSIC_PLAYING);

    // The fade-out starts from 0.8 over 500 ms. After 0.25 s the gain is halfway at 0.4 and the
    // music still plays; after another 0.25 s it has stopped.
    GAME_MUSIC___StopPlayingWithFadeOut(pMusic, 500);
    g_dFakeNow = g_dFakeNow + 0.25;
    WaitForTwoPasses();
    EXPECT_NEAR(GAME_MUSIC___GetSourceGain(pMusic), 0.4, 1e-6);
    EXPECT_TRUE(GAME_MUSIC___IsPlaying(pMusic));
    g_dFakeNow = g_dFakeNow + 0.25;
    WaitForTwoPasses();
    EXPECT_FALSE(GAME_MUSIC___IsPlaying(pMusic));

    GAME_MUSIC___StartPlayingWithFadeIn(pMusic, 0, true);
    // A fade-in of 0 ms sets the full gain at once, with no wait for a service pass.
    EXPECT_NEAR(GAME_MUSIC___GetSourceGain(pMusic), 0.8, 1e-6);
    GAME_MUSIC___StopPlayingWithFadeOut(pMusic, 0);
    EXPECT_FALSE(GAME_MUSIC___IsPlaying(pMusic)) << "a fade-out of 0 ms stops at once";
    GAME_MUSIC___Destroy(&pMusic);
}

TEST_F(GameMusicTest, MasterVolumeReachesEveryPlayingMusic)
{
    strGameMusic* a = Music(1, 0.5);
    strGameMusic* b = Music(1, 0.5);
    GAME_MUSIC___StartPlayingWithFadeIn(a, 0, true);
    GAME_MUSIC___StartPlayingWithFadeIn(b, 0, true);
    GAME_MUSIC_SetAllMusicVolume(2.0);
    // A master volume of 2.0 reads back as 1.0. Neither music has a volume of its own set here,
    // and after 0.5 both sources carry a gain of 0.5.
    EXPECT_EQ(GAME_MUSIC_GetAllMusicVolume(), 1.0);
    GAME_MUSIC_SetAllMusicVolume(0.5);
    WaitForTwoPasses();
    EXPECT_NEAR(GAME_MUSIC___GetSourceGain(a), 0.5, 1e-6);
    EXPECT_NEAR(GAME_MUSIC___GetSourceGain(b), 0.5, 1e-6);
    GAME_MUSIC___Destroy(&a);
    GAME_MUSIC___Destroy(&b);
}

TEST_F(GameMusicTest, TenMusicsFitAndTheEleventhIsRefused)
{
    std::string path = AUDIO_TEST___TempFile("short.ogg", AUDIO_TEST___EncodeOgg(0.1, 440));
    strGameMusic* musics[GAME_MUSIC_MAX_MUSICS];
    for (strGameMusic*& m : musics)
    {
        m = GAME_MUSIC___Create(path.c_str());
        EXPECT_NE(m, nullptr);
    }
    // The extra create returns null and logs the internal error checked on the next line; the
    // musics created before it stay valid.
    EXPECT_EQ(GAME_MUSIC___Create(path.c_str()), nullptr);
    EXPECT_TRUE(AUDIO_TEST___LogHas("INTERNAL ERROR in GAME_MUSIC___Create(): there's no more place for game musics!"));
    // A tenth file is ignored without complaint.
    for (int i = 1; i < 10; i++)
        EXPECT_TRUE(GAME_MUSIC___AddOggStream(musics[0], path.c_str()));
    // Create brings one file and the loop adds nine more, so ten files are offered. Only 9 are
    // counted, though every add returned true.
    EXPECT_EQ(GAME_MUSIC___GetNumOggStreams(musics[0]), 9);
    for (strGameMusic*& m : musics)
        GAME_MUSIC___Destroy(&m);
}

TEST_F(GameMusicTest, CorruptFileIsSkippedAndTheOthersPlay)
{
    strGameMusic* pMusic = Music(1, 0.3);
    // 4000 filler bytes that do not form an Ogg stream.
    std::vector<unsigned char> garbage(4000, 0x5A);
    EXPECT_FALSE(GAME_MUSIC___AddOggStream(pMusic, AUDIO_TEST___TempFile("garbage.ogg", garbage).c_str()));
    EXPECT_FALSE(GAME_MUSIC___AddOggStream(pMusic, "/nonexistent/missing.ogg"));
    EXPECT_TRUE(GAME_MUSIC___AddOggStream(pMusic, AUDIO_TEST___TempFile("good.ogg", AUDIO_TEST___EncodeOgg(0.3, 330)).c_str()));
    EXPECT_TRUE(AUDIO_TEST___LogHas("ERROR in rAddOggStreamToMusicStream(): Problems with Ogg file!"));
    EXPECT_TRUE(AUDIO_TEST___LogHas("ERROR in rAddOggStreamToMusicStream(): Could not open Ogg file!"));
    // The count is 4: the tone, the garbage file, the missing file and the good file. The two
    // failed files keep indices 1 and 2, so the good file sits at index 3.
    ASSERT_EQ(GAME_MUSIC___GetNumOggStreams(pMusic), 4) << "a failed file keeps its index";
    EXPECT_FALSE(GAME_MUSIC___IsOggStreamUsable(pMusic, 1));
    EXPECT_TRUE(GAME_MUSIC___IsOggStreamUsable(pMusic, 3));
    // Told to continue with the broken section, the stream passes on to the next usable one.
    GAME_MUSIC___SetNextOggStreamToPlay(pMusic, 1);
    GAME_MUSIC___StartPlayingWithFadeIn(pMusic, 0, true);
    EXPECT_TRUE(WaitFor([&] { return GAME_MUSIC___GetActPlayingOggStream(pMusic) == 3; }));
    EXPECT_TRUE(GAME_MUSIC___IsSourcePlaying(pMusic));
    GAME_MUSIC___Destroy(&pMusic);
}

TEST_F(GameMusicTest, StarvedSourceStartsAgainAfterItsRefill)
{
    strGameMusic* pMusic = Music(1, 2.0);
    GAME_MUSIC___StartPlayingWithFadeIn(pMusic, 0, true);
    {
        // Holding the lock keeps the thread from refilling until both buffers have played out.
        strMusicLock lock(hMusicThreadSemaphor);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
    }
    WaitForTwoPasses();
    EXPECT_TRUE(GAME_MUSIC___IsSourcePlaying(pMusic));
    GAME_MUSIC___Destroy(&pMusic);
}

TEST_F(GameMusicTest, FocusPausesAndResumesPlayingMusicOnce)
{
    strGameMusic* pMusic = Music(1, 1.0);
    GAME_MUSIC___StartPlayingWithFadeIn(pMusic, 0, true);
    GAME_MUSIC_UpdateOutOfFocus();
    GAME_MUSIC_UpdateOutOfFocus();
    EXPECT_FALSE(GAME_MUSIC___IsSourcePlaying(pMusic));
    // 600 ms is more than the 0.5 s the two buffers hold; the refill must not restart a source
    // that was paused on purpose.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_FALSE(GAME_MUSIC___IsSourcePlaying(pMusic)) << "a paused source is not starved";
    GAME_MUSIC_UpdateWithFocus();
    EXPECT_TRUE(GAME_MUSIC___IsSourcePlaying(pMusic));
    GAME_MUSIC___Destroy(&pMusic);
}

TEST(GameMusic, NoSoundSystemMeansEveryCommandIsHarmless)
{
    // This test has no fixture and so no sound system: create returns null, and every later call
    // gets that null.
    strGameMusic* pNone = GAME_MUSIC___Create("whatever.ogg");
    EXPECT_EQ(pNone, nullptr);
    GAME_MUSIC___StartPlayingWithFadeIn(pNone, 100, true);
    EXPECT_EQ(GAME_MUSIC___GetActPlayingOggStream(pNone), -1);
    EXPECT_FALSE(GAME_MUSIC___IsPlaying(pNone));
    // DeInit is called with nothing set up and must still return normally.
    GAME_MUSIC___DeInit();
}
