// The gameplay's sound modules on the real sound layer (null device) with the packs' waves, a
// recorder of every sound start, and scripted random draws.
#include "audio_test_util.h"
#include "test_packs.h"

#include "audio/game_music.h"
#include "audio/gameplay_music.h"
#include "audio/kulki_sound.h"
#include "audio/level_sounds.h"
#include "audio/okrzyki.h"
#include "audio/wahadlo_sound.h"
#include "data/player.h"
#include "engine/engine.h"
#include "engine/random.h"

#include <set>

namespace {
struct strStart
{
    const strSound* pSound;
    double dGain;
    double dPitch;
};
std::vector<strStart> g_Starts;

void Record(const strSound* pSound)
{
    g_Starts.push_back({pSound, rGetSoundGain(pSound), pSound->dPitch});
}

class GameplaySounds : public SoundSystemFixture
{
protected:
    void SetUp() override
    {
        if (!TEST_PACKS___Exist())
            GTEST_SKIP() << "no packs in this build";
        SoundSystemFixture::SetUp();
        rFileSystem___DeInit();
        rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(2).c_str());
        g_Starts.clear();
        rSetSoundPlayObserver(Record);
    }
    void TearDown() override
    {
        if (!TEST_PACKS___Exist())
            return;
        rSetSoundPlayObserver(nullptr);
        RANDOM___ClearScript();
        SoundSystemFixture::TearDown();
        rFileSystem___DeInit();
    }
    static int KnockVoice(const strSound* p)
    {
        for (int i = 0; i < KULKI_SOUND_VOICES; i++)
            if (KULKI_SOUND___GetSound(i) == p)
                return i;
        return -1;
    }
};
} // namespace

TEST_F(GameplaySounds, KnocksTakeFreeVoicesThenTheOldestAndCarryTheirGains)
{
    KULKI_SOUND___Init();
    for (int i = 0; i < KULKI_SOUND_VOICES; i++)
        ASSERT_NE(KULKI_SOUND___GetSound(i), nullptr) << i;
    // Six knocks whose first draw is a free voice, then two with every voice still sounding.
    // Every start makes all six draws, free voice or not: how far the game's random sequence
    // moves must not hang on what the sound device is still playing.
    const int draws[] = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0,
                         4, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 0, 1};
    RANDOM___SetScript(draws, (int)(sizeof(draws) / sizeof(draws[0])));
    for (int i = 0; i < 8; i++)
    {
        KULKI_SOUND___Update(0.01);
        const uint64_t uiBefore = RANDOM___DrawCount();
        KULKI_SOUND___KulkaKolizja_StartSound(i < 4 ? 0.86 : 0.92, 0.0);
        EXPECT_EQ(RANDOM___DrawCount() - uiBefore, 6u) << "knock " << i;
    }
    std::vector<int> voices;
    for (const strStart& s : g_Starts)
        voices.push_back(KnockVoice(s.pSound));
    // The seventh restarts voice 0 (the first started); the eighth then finds voice 1 oldest.
    EXPECT_EQ(voices, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}));
    EXPECT_NEAR(g_Starts[0].dGain, 0.198, 0.001);
    EXPECT_NEAR(g_Starts[7].dGain, 0.397, 0.001);

    g_Starts.clear();
    RANDOM___ClearScript();
    KULKI_SOUND___KulkaZanika_StartSound(0.0, rConvertVolume_from_DirectSound_to_OpenAL(0.97));
    KULKI_SOUND___KulkaLeciWDol_StartSound();
    ASSERT_EQ(g_Starts.size(), 2u);
    EXPECT_GE(KnockVoice(g_Starts[0].pSound), 6);
    EXPECT_LE(KnockVoice(g_Starts[0].pSound), 11);
    EXPECT_NEAR(g_Starts[0].dGain, 0.707, 0.001);
    EXPECT_GE(KnockVoice(g_Starts[1].pSound), 12);
    EXPECT_EQ(g_Starts[1].dGain, 1.0);
    KULKI_SOUND___DeInit();
}

TEST_F(GameplaySounds, SwishFollowsTheTurnAfterARopeLengthDelayWithSpeedPitchAndVolume)
{
    WAHADLO_SOUND___Init();
    struct
    {
        double dLength, dSpeed, dDelay, dPitch, dVolume;
    } cases[] = {
        // rate = trunc(clamp(s / 700, 0.65, 1.3) * 22050 + 22050); pitch = (rate / 44100 + 0.2) * (1 - x * 0.29)
        {132, 350, 0.09, 36382 / 44100.0 + 0.2, rConvertVolume_from_DirectSound_to_OpenAL((320 / 1200.0 + 0.7) * 0.99)},
        {242, 1400, 0.26, (50715 / 44100.0 + 0.2) * 0.71, rConvertVolume_from_DirectSound_to_OpenAL(0.99)},
        {187, 15, 0.175, (36382 / 44100.0 + 0.2) * (1 - 0.5 * 0.29), rConvertVolume_from_DirectSound_to_OpenAL(0.35 * 0.99)},
    };
    for (auto c : cases)
    {
        SCOPED_TRACE(testing::Message() << "rope " << c.dLength);
        WAHADLO_SOUND___StartLevel();
        g_Starts.clear();
        WAHADLO_SOUND___Update(-c.dSpeed, c.dLength, 0.0); // swinging right to left...
        WAHADLO_SOUND___Update(c.dSpeed, c.dLength, 0.0);  // ...turned at the left end
        WAHADLO_SOUND___Update(c.dSpeed, c.dLength, c.dDelay - 0.005);
        EXPECT_TRUE(g_Starts.empty()) << "too early";
        WAHADLO_SOUND___Update(c.dSpeed, c.dLength, 0.01);
        ASSERT_EQ(g_Starts.size(), 1u);
        EXPECT_EQ(g_Starts[0].pSound, WAHADLO_SOUND___GetSound(0));
        EXPECT_NEAR(g_Starts[0].dPitch, c.dPitch, 1e-9);
        EXPECT_NEAR(g_Starts[0].dGain, c.dVolume, 1e-6);
    }
    // At the right end the other swish is armed; a bob at rest is silent.
    WAHADLO_SOUND___Update(0.0, 132, 1.0);
    ASSERT_EQ(g_Starts.size(), 2u);
    EXPECT_EQ(g_Starts[1].pSound, WAHADLO_SOUND___GetSound(1));
    EXPECT_LT(g_Starts[1].dGain, 1e-5);
    WAHADLO_SOUND___DeInit();
}

TEST_F(GameplaySounds, ShoutsComeFromABagOfThreeWithTheirPitchAndVolumeRanges)
{
    OKRZYKI___Init();
    RANDOM___Seed(7);
    OKRZYKI___StartLevel();
    OKRZYKI___Update(20.0);
    EXPECT_TRUE(g_Starts.empty()) << "inactive shouts stay quiet";
    OKRZYKI___SetActive(true);
    for (int i = 0; i < 30; i++)
        OKRZYKI___Update(16.0); // each update passes the longest delay
    ASSERT_EQ(g_Starts.size(), 30u);
    for (size_t round = 0; round < 30; round += 3)
    {
        std::set<const strSound*> heard;
        for (size_t k = round; k < round + 3; k++)
            heard.insert(g_Starts[k].pSound);
        EXPECT_EQ(heard.size(), 3u) << "round " << round / 3;
    }
    for (const strStart& s : g_Starts)
    {
        bool bGreeting = s.pSound == OKRZYKI___GetSound(2);
        EXPECT_GE(s.dPitch, bGreeting ? 1.1 : 0.95);
        EXPECT_LE(s.dPitch, bGreeting ? 1.15 : 1.05);
        if (s.pSound == OKRZYKI___GetSound(0))
        {
            EXPECT_GE(s.dGain, 0.97);
        }
        if (bGreeting)
        {
            EXPECT_LE(s.dGain, 0.7);
        }
    }
    OKRZYKI___DeInit();
}

namespace {
// Draws the music chooser makes over ten seconds of a level, in quarter-second updates.
uint64_t ChooserDrawsInTenSeconds()
{
    Player.ktora_muzysia = 0;
    GAMEPLAY_MUSIC___Init();
    const uint64_t uiBefore = RANDOM___DrawCount();
    GameState.dFrameTime = 0.25;
    for (int i = 0; i <= 40; i++)
        GAMEPLAY_MUSIC___Update();
    GAMEPLAY_MUSIC___StopPlaying();
    return RANDOM___DrawCount() - uiBefore;
}
} // namespace

TEST_F(GameplaySounds, TheChooserDrawsOnceASecondAsItDoesWithoutSound)
{
    GAMEPLAY_MUSIC___Load();
    EXPECT_EQ(ChooserDrawsInTenSeconds(), 10u);
    GAMEPLAY_MUSIC___Free();
}

TEST_F(GameplaySounds, SetPlaysEverySectionOnceBeforeAnyRepeats)
{
    for (int iSet = 0; iSet < GAMEPLAY_MUSIC_SETS; iSet++)
    {
        SCOPED_TRACE(iSet);
        GAMEPLAY_MUSIC___Load(); // nothing heard yet
        Player.ktora_muzysia = iSet;
        strGameMusic* pMusic = GAMEPLAY_MUSIC___GetMusic(iSet);
        ASSERT_EQ(GAME_MUSIC___GetNumOggStreams(pMusic), 5);
        GAMEPLAY_MUSIC___Init();
        GameState.dFrameTime = 0.1;
        GAMEPLAY_MUSIC___Update();
        EXPECT_TRUE(GAME_MUSIC___IsPlaying(pMusic));
        EXPECT_EQ(GAME_MUSIC___GetActPlayingOggStream(pMusic), 1);
        // Each second a next section is drawn; the thread's switch is stood in for by hand
        // (the real sections last longer than this test).
        std::set<int> heard = {1};
        for (int i = 0; i < 4; i++)
        {
            GameState.dFrameTime = 1.0;
            GAMEPLAY_MUSIC___Update();
            int iNext = GAME_MUSIC___GetNextOggStream(pMusic);
            EXPECT_EQ(heard.count(iNext), 0u) << "section " << iNext << " repeated";
            heard.insert(iNext);
            GAME_MUSIC___SetActOggStreamToPlay(pMusic, iNext);
        }
        EXPECT_EQ(heard.size(), 5u);
        GAMEPLAY_MUSIC___StopPlaying();
        GAMEPLAY_MUSIC___Free();
    }
}

TEST_F(GameplaySounds, LevelStartEndSoundsLoadAndTheBuzzerSitsBelowTheOthers)
{
    LEVEL_SOUNDS___Init();
    LEVEL_SOUNDS___PlayStart();
    LEVEL_SOUNDS___PlaySuccess();
    LEVEL_SOUNDS___PlayFailure();
    ASSERT_EQ(g_Starts.size(), 3u) << "a level sound is missing from the packs";
    EXPECT_EQ(g_Starts[1].dGain, 1.0);
    EXPECT_NEAR(g_Starts[2].dGain, 0.707, 0.001);
    LEVEL_SOUNDS___DeInit();
}

// Without a sound device nothing plays, but the random sequence moves on as it does with one
// (a level plays the same either way): the chooser draws once a second, a ball sound six times.
TEST(GameplayMusic, WithoutSoundNothingPlaysAndTheDrawsStayTheSame)
{
    Player.ktora_muzysia = 5;
    GAMEPLAY_MUSIC___Init();
    EXPECT_EQ(Player.ktora_muzysia, 0);
    GameState.dFrameTime = 2.0;
    GAMEPLAY_MUSIC___Update();
    EXPECT_EQ(Music_ActPlaying, 1);
    EXPECT_EQ(GAMEPLAY_MUSIC___GetMusic(0), nullptr);
    EXPECT_EQ(ChooserDrawsInTenSeconds(), 10u);

    KULKI_SOUND___Init();
    void (*const starts[])() = {[] { KULKI_SOUND___KulkaKolizja_StartSound(0.86, 0.0); },
                                [] { KULKI_SOUND___KulkaZanika_StartSound(0.0, 0.5); },
                                KULKI_SOUND___KulkaLeciWDol_StartSound};
    for (auto pfnStart : starts)
    {
        const uint64_t uiBefore = RANDOM___DrawCount();
        pfnStart();
        EXPECT_EQ(RANDOM___DrawCount() - uiBefore, 6u);
    }
    KULKI_SOUND___DeInit();
}
