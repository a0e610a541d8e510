/*
 * Tests of the wave loader, its in-memory read cursor, the volume curve and the sound system. Each
 * case builds a WAV image in memory with the audio test helpers, then checks the result, the
 * expected log lines and the memory system's block count. Fixture tests run against a live sound
 * system. The headroom test follows the listener gain as loud sounds start, pause, resume and
 * stop. The last test shuts down music, sounds and system in the game's order, runs the system
 * shutdown twice, and then uses the stale handles.
 */
#include "audio_test_util.h"

#include "audio/game_music.h"
#include "audio/mix_headroom.h"
#include "engine/memory_system.h"

#include <chrono>

#include <cmath>
#include <thread>

namespace {
// Byte i is (i*7+1) cut to 8 bits, so 37 gives 260-256 = 4. Ramp(n) is always a prefix of Ramp(m)
// for m > n, which lets a loaded data chunk be compared against Ramp of its kept length.
std::vector<unsigned char> Ramp(size_t n)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; i++)
        v[i] = (unsigned char)(i * 7 + 1);
    return v;
}

// One table row for the loader. uiDataSize and the data bytes are compared only when bLoads is
// true, and each log line is checked only when it is non-null.
struct strWavCase
{
    const char* szName;
    std::vector<unsigned char> image;
    bool bLoads;
    uint32_t uiDataSize;         // when it loads
    const char* szLogLine;       // expected in the log, or null
    const char* szSecondLogLine; // a second expected line, or null
};

std::vector<unsigned char> Chunks(std::initializer_list<std::vector<unsigned char>> parts)
{
    std::vector<unsigned char> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The declared size is written apart from the body, so a case can claim more or fewer bytes than
// it carries.
std::vector<unsigned char> Chunk(const char* id, uint32_t uiDeclared, const std::vector<unsigned char>& body)
{
    std::vector<unsigned char> c;
    AUDIO_TEST___Chunk(&c, id, uiDeclared, body);
    return c;
}

// fmt16s is stereo 16-bit, so a frame is 4 bytes. fmtLong and fmtShort are mono with an 18-byte
// and a 14-byte format body.
std::vector<strWavCase> WavCases()
{
    auto fmt16s = Chunk("fmt ", 16, AUDIO_TEST___FormatBody(2, 16, 22050));
    auto fmtLong = Chunk("fmt ", 18, AUDIO_TEST___FormatBody(1, 16, 22050, 18));
    auto fmtShort = Chunk("fmt ", 14, AUDIO_TEST___FormatBody(1, 16, 22050, 14));
    auto data40 = Chunk("data", 40, Ramp(40));
    // In "data size near 2^32", 0xFFFFFFFE is declared over 40 real bytes, and 40 is already whole
    // frames, so all 40 are kept.
    return {
        // An odd LIST chunk is followed by a padding byte that the walk must skip.
        {"odd LIST before data", AUDIO_TEST___Riff(Chunks({fmt16s, Chunk("LIST", 5, Ramp(6)), data40})), true, 40,
         nullptr, nullptr},
        {"longer format chunk", AUDIO_TEST___Riff(Chunks({fmtLong, data40})), true, 40, nullptr, nullptr},
        {"no data chunk", AUDIO_TEST___Riff(fmt16s), false, 0, "ERR #3: data chunk wrong", nullptr},
        {"neither chunk", AUDIO_TEST___Riff(Chunk("LIST", 4, Ramp(4))), false, 0, "ERR #2: format chunk wrong",
         "ERR #3: data chunk wrong"},
        {"short format chunk", AUDIO_TEST___Riff(Chunks({fmtShort, data40})), false, 0, "ERR #2: format chunk wrong",
         nullptr},
        // Declared 1000 bytes, 42 present: the 42 are kept, cut to whole 4-byte stereo frames.
        {"data beyond the file", AUDIO_TEST___Riff(Chunks({fmt16s, Chunk("data", 1000, Ramp(42))})), true, 40,
         nullptr, nullptr},
        {"data size near 2^32", AUDIO_TEST___Riff(Chunks({fmt16s, Chunk("data", 0xFFFFFFFEu, Ramp(40))})), true, 40,
         nullptr, nullptr},
        // A chunk claiming almost 4 GB must not wrap the walk back into the file.
        {"huge chunk before data", AUDIO_TEST___Riff(Chunks({fmt16s, Chunk("junk", 0xFFFFFFF0u, {}), data40})),
         false, 0, "ERR #3: data chunk wrong", nullptr},
        {"header only", AUDIO_TEST___Riff({}), false, 0, "ERR #2: format chunk wrong", "ERR #3: data chunk wrong"},
    };
}
} // namespace

TEST(WaveFile, ParsesChunksAndRejectsBrokenFilesWithoutLeaking)
{
    for (const strWavCase& c : WavCases())
    {
        SCOPED_TRACE(c.szName);
        TEST_LOG___Begin();
        // The count is taken before loading, so after rDestroyWaveFile it must match again whether
        // the load succeeded or failed.
        int iBlocksBefore = rMEMORY_SYSTEM_UsedBlocks();
        strWaveFile* pWave = AUDIO_TEST___Load(c.image);
        EXPECT_EQ(pWave != nullptr, c.bLoads);
        if (pWave)
        {
            EXPECT_EQ(pWave->iDataSize, c.uiDataSize);
            // For "data beyond the file", 42 bytes are present but only 40 kept. Those 40 must
            // equal Ramp(40), so the loader keeps the leading bytes in order.
            EXPECT_EQ(memcmp(pWave->m_pReadedWaveData, Ramp(c.uiDataSize).data(), c.uiDataSize), 0);
        }
        if (c.szLogLine)
        {
            EXPECT_TRUE(AUDIO_TEST___LogHas(c.szLogLine));
        }
        if (c.szSecondLogLine)
        {
            EXPECT_TRUE(AUDIO_TEST___LogHas(c.szSecondLogLine));
        }
        // This is also called with a null pointer after a failed load. The "INTERNAL ERROR" check
        // below expects that to log nothing.
        rDestroyWaveFile(&pWave);
        EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), iBlocksBefore) << "a failed load left memory behind";
        EXPECT_FALSE(AUDIO_TEST___LogHas("INTERNAL ERROR")) << "a block was freed twice or a null freed";
    }
}

TEST(WaveFile, MissingFileIsReported)
{
    TEST_LOG___Begin();
    EXPECT_EQ(rLoadWaveFile("/nonexistent/none.wav"), nullptr);
    EXPECT_TRUE(AUDIO_TEST___LogHas("ERROR in LoadWaveFromMemory(): There's no disk file?"));
}

TEST(WaveFile, CursorReadsStopAtTheEndAndSeeksAreClamped)
{
    // The 5 bytes are read as 3, then a request for 8 yields the remaining 2 and sets end of file.
    // Further reads, including a count of -1, return 0.
    unsigned char bytes[5] = {1, 2, 3, 4, 5};
    unsigned char out[8] = {};
    strWaveFileInMemory f;
    f.Init();
    f.pFileData = bytes;
    f.iSize = 5;
    EXPECT_EQ(WaveFileInMemory_fread(out, 3, &f), 3);
    EXPECT_EQ(WaveFileInMemory_fread(out, 8, &f), 2);
    EXPECT_TRUE(WaveFileInMemory_feof(&f));
    EXPECT_EQ(WaveFileInMemory_fread(out, 1, &f), 0);
    EXPECT_EQ(WaveFileInMemory_fread(out, -1, &f), 0);
    // 2^33 lies beyond 32-bit range. The position must clamp to the size, 5, rather than wrap to a
    // small offset.
    WaveFileInMemory_fseek(&f, (int64_t)1 << 33);
    EXPECT_EQ(WaveFileInMemory_ftell(&f), 5);
}

TEST(SoundVolume, CurveHalvesEverySixHundredthsAndGainIsOwnTimesMaster)
{
    // Each 0.06 below 1.0 halves the gain, so 0.88 gives 0.25. At 0.0 the gain is 2^(-1/0.06),
    // about 2^-16.67, or 9.6e-6. Inputs of 1.5 and -1 clamp to the ends, and the tolerance is 1%
    // of the expected gain.
    struct { double v, gain; } curve[] = {{1.0, 1.0}, {0.94, 0.5}, {0.88, 0.25}, {0.0, 9.6e-6}, {1.5, 1.0}, {-1, 9.6e-6}};
    for (auto c : curve)
        EXPECT_NEAR(rConvertVolume_from_DirectSound_to_OpenAL(c.v), c.gain, c.gain * 0.01) << c.v;
}

TEST_F(SoundSystemFixture, EveryPlayableFormatSoundsAndAThreeChannelFileFailsAtUpload)
{
    // 8820 bytes split evenly into frames for 1, 2, 3 and 4 bytes per frame. The three-channel
    // file therefore loads, and only the upload to the buffer fails.
    struct { int iChannels, iBits; bool bPlays; } cases[] = {{1, 8, true}, {2, 8, true}, {1, 16, true}, {2, 16, true}, {3, 8, false}};
    for (auto c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.iChannels << " channels, " << c.iBits << " bits");
        TEST_LOG___Begin();
        strWaveFile* pWave = AUDIO_TEST___Load(AUDIO_TEST___Wav(c.iChannels, c.iBits, Ramp(8820)));
        ASSERT_NE(pWave, nullptr);
        strSound* pSound = rCreateSound2D(pWave, false);
        EXPECT_EQ(pSound != nullptr, c.bPlays);
        if (!c.bPlays)
        {
            EXPECT_TRUE(AUDIO_TEST___LogHas("ERROR in rCreateSound2D(): alBufferData() failed..."));
        }
        // When creation failed, pSound is null here. Playing and querying it must be harmless and
        // report not playing.
        rPlaySound(pSound, true);
        EXPECT_EQ(rIsSoundPlaying(pSound), c.bPlays);
        rDestroySound(&pSound);
        rDestroyWaveFile(&pWave);
    }
}

TEST_F(SoundSystemFixture, SoundsShareTheirWaveAndVolumesAreClampedAndScaledByTheMaster)
{
    strWaveFile* pWave = AUDIO_TEST___Load(AUDIO_TEST___Wav(1, 16, Ramp(44100)));
    strSound* a = rCreateSound2D(pWave, false);
    strSound* b = rCreateSound2D(pWave, false);
    ASSERT_TRUE(a && b);
    // The volume 1.5 is clamped to 1.0. With the master at 0.5, the gain becomes 1.0 * 0.5.
    rSetSoundVolume(a, 1.5);
    EXPECT_EQ(a->dVolume, 1.0);
    rSetAllSoundsVolume(0.5);
    EXPECT_DOUBLE_EQ(rGetSoundGain(a), 0.5);
    // A pitch of 0 is replaced by 1.0.
    rSetSoundPitch(a, 0.0);
    EXPECT_EQ(a->dPitch, 1.0);
    rDestroySound(&a);
    EXPECT_EQ(a, nullptr);
    // b still plays after a is destroyed, so destroying a sound must not free the buffer it shares
    // with others through the wave.
    rPlaySound(b, true);
    EXPECT_TRUE(rIsSoundPlaying(b)) << "the shared buffer went with the first sound";
    rDestroySound(&b);
    rDestroyWaveFile(&pWave);
}

TEST_F(SoundSystemFixture, FocusAndMenuPausesResumeOnlyWhatEachPaused)
{
    strWaveFile* pWave = AUDIO_TEST___Load(AUDIO_TEST___Wav(1, 16, Ramp(44100)));
    strSound* pGame = rCreateSound2D(pWave, false);
    strSound* pMenu = rCreateSound2D(pWave, false);
    strSound* pIdle = rCreateSound2D(pWave, false);
    // pMenu is exempted from the in-game menu pause. pIdle is never started and checks that no
    // resume starts a stopped sound.
    rSetSound_InGameMenuPause(pMenu, false);
    rPlaySound(pGame, true);
    rPlaySound(pMenu, true);

    // Pauses are nested here in the order menu, focus, focus resume, menu resume. Each resume may
    // restart only the sounds its own pause stopped.
    rPauseAllSounds_InGameMenu();
    EXPECT_FALSE(rIsSoundPlaying(pGame));
    EXPECT_TRUE(rIsSoundPlaying(pMenu)) << "the menu's own sounds keep playing";
    rPauseAllSounds_Focus();
    EXPECT_FALSE(rIsSoundPlaying(pMenu));
    rResumeAllSounds_Focus();
    EXPECT_TRUE(rIsSoundPlaying(pMenu));
    EXPECT_FALSE(rIsSoundPlaying(pGame)) << "focus must not resume what the menu paused";
    rResumeAllSounds_InGameMenu();
    EXPECT_TRUE(rIsSoundPlaying(pGame));
    EXPECT_FALSE(rIsSoundPlaying(pIdle)) << "a stopped sound stays stopped";

    rDestroySound(&pGame);
    rDestroySound(&pMenu);
    rDestroySound(&pIdle);
    rDestroyWaveFile(&pWave);
}

namespace {
// 16-bit samples of a square wave at a share of full scale: loud first, then quiet.
std::vector<unsigned char> LoudThenQuiet(int iChannels, double dLoud, double dQuiet, int iFramesEach)
{
    std::vector<unsigned char> v;
    for (int f = 0; f < 2 * iFramesEach; f++)
        for (int c = 0; c < iChannels; c++)
        {
            // Successive frames alternate sign at the chosen level. With dLoud 0.9, a sample is
            // 0.9*32767, about 29490. A negative int16 is stored as its two low little-endian
            // bytes.
            double dLevel = (f < iFramesEach ? dLoud : dQuiet) * (f % 2 ? 1 : -1);
            AUDIO_TEST___PutLE(&v, (uint32_t)(int16_t)(dLevel * 32767), 2);
        }
    return v;
}
// 5*22050 = 110250 frames per half.
const int FRAMES_EACH = 5 * 22050; // long enough to be playing all through the test
} // namespace

// Loud sounds started together lower the listener gain before they sound, so the sum of what can
// play stays at or below -1 dBFS; a lone quiet sound leaves the mix as it is, and once the loud
// ones stop the gain climbs back to 1. How loud a sound can still get falls as it plays on.
TEST_F(SoundSystemFixture, LoudSoundsTogetherKeepTheMixUnderMinusOneDecibelAndTheGainComesBack)
{
    strWaveFile* pLoud = AUDIO_TEST___Load(AUDIO_TEST___Wav(2, 16, LoudThenQuiet(2, 0.9, 0.2, FRAMES_EACH)));
    strWaveFile* pQuiet = AUDIO_TEST___Load(AUDIO_TEST___Wav(1, 16, LoudThenQuiet(1, 0.3, 0.3, FRAMES_EACH)));
    ASSERT_TRUE(pLoud && pQuiet);
    strSound* pQuietSound = rCreateSound2D(pQuiet, false);
    strSound* pLoudSounds[3];
    for (strSound*& p : pLoudSounds)
        p = rCreateSound2D(pLoud, false);
    // The loud wave peaks at 0.9 in its first block and 0.2 in its last. The mono wave at 0.3 is
    // expected per side at 0.3*0.7072, about 0.212.
    EXPECT_NEAR(pLoud->Peaks.fFromBlock[0], 0.9, 0.001);
    EXPECT_NEAR(pLoud->Peaks.fFromBlock[MIX_PEAK_BLOCKS - 1], 0.2, 0.001) << "the quiet end";
    EXPECT_NEAR(pQuiet->Peaks.fFromBlock[0], 0.3 * 0.7072, 0.001) << "a centred mono sound reaches each side less";

    // The quiet sound alone keeps the listener gain at exactly 1.0.
    rPlaySound(pQuietSound, false);
    EXPECT_EQ(MIX_HEADROOM___GetListenerGain(), 1.0);
    for (strSound* p : pLoudSounds)
    {
        rPlaySound(p, false);
        // After every start, the gain times the current bound must stay at or below the ceiling,
        // not just after the last start.
        EXPECT_LE(MIX_HEADROOM___GetListenerGain() * MIX_HEADROOM___GetBound(), MIX_HEADROOM_CEILING);
    }
    EXPECT_LT(MIX_HEADROOM___GetListenerGain(), 0.4);
    // Paused by the in-game menu and resumed: room is made again before they sound.
    rPauseAllSounds_InGameMenu();
    rResumeAllSounds_InGameMenu();
    EXPECT_LE(MIX_HEADROOM___GetListenerGain() * MIX_HEADROOM___GetBound(), MIX_HEADROOM_CEILING);

    for (strSound* p : pLoudSounds)
        rStopPlayingSound(p);
    // This waits up to 500 steps of 10 ms, 5 seconds in all, for the gain to return to 1.0.
    for (int i = 0; i < 500 && MIX_HEADROOM___GetListenerGain() < 1.0; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(MIX_HEADROOM___GetListenerGain(), 1.0) << "the music thread lets the gain climb back";

    for (strSound*& p : pLoudSounds)
        rDestroySound(&p);
    rDestroySound(&pQuietSound);
    rDestroyWaveFile(&pLoud);
    rDestroyWaveFile(&pQuiet);
}

TEST_F(SoundSystemFixture, TheHundredAndFirstSoundPlaysOutsideTheTableAndTheBudgetIsReported)
{
    strWaveFile* pWave = AUDIO_TEST___Load(AUDIO_TEST___Wav(1, 8, Ramp(100)));
    std::vector<strSound*> sounds;
    // The loop runs to i <= SOUND_SYSTEM_MAX_SOUNDS, which creates one more sound than the table
    // holds. The last one is created outside the table and logged as having no place.
    for (int i = 0; i <= SOUND_SYSTEM_MAX_SOUNDS; i++)
        sounds.push_back(rCreateSound2D(pWave, false));
    ASSERT_NE(sounds.back(), nullptr) << "OpenAL Soft's null device gives 256 sources";
    EXPECT_TRUE(AUDIO_TEST___LogHas("there's no place for more sounds!"));
    for (strSound*& s : sounds)
        rDestroySound(&s);
    // Destroying the sound that sits outside the table is expected to log "sound not found". The
    // final count of 101 sources created is reported at shutdown.
    EXPECT_TRUE(AUDIO_TEST___LogHas("INTERNAL ERROR in rDestroySound(): sound not found!"));
    rDestroyWaveFile(&pWave);
    rDeInitSoundSystem();
    EXPECT_TRUE(AUDIO_TEST___LogHas("g_iMaxSourcesCreated: 101"));
}

// No fixture is used, because this test starts and shuts down the sound system itself.
TEST(SoundSystem, ShutdownInTheGamesOrderFreesEverythingAndIsSafeTwice)
{
    TEST_LOG___Begin();
    int iBlocksBefore = rMEMORY_SYSTEM_UsedBlocks();
    rInitSoundSystem(47);
    std::string ogg = AUDIO_TEST___TempFile("shutdown.ogg", AUDIO_TEST___EncodeOgg(0.5, 440));
    strGameMusic* pMusic = GAME_MUSIC___Create(ogg.c_str());
    GAME_MUSIC___StartPlayingWithFadeIn(pMusic, 200, true);
    strWaveFile* pWave = AUDIO_TEST___Load(AUDIO_TEST___Wav(2, 16, Ramp(4000)));
    strSound* pClick = rCreateSound2D(pWave, false);
    rPlaySound(pClick, true);
    // The 50 ms pause lets the music and the click be running when shutdown begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Music first, then the interface sounds, then the system, as the game shuts down.
    GAME_MUSIC___DeInit();
    rDestroySound(&pClick);
    rDestroyWaveFile(&pWave);
    rDeInitSoundSystem();
    // The second rDeInitSoundSystem must neither free anything twice nor log an internal error.
    rDeInitSoundSystem();
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), iBlocksBefore);
    EXPECT_FALSE(AUDIO_TEST___LogHas("INTERNAL ERROR"));
    // A handle kept past the shutdown is harmless.
    GAME_MUSIC___StartPlayingWithFadeIn(pMusic, 0, true);
    EXPECT_FALSE(GAME_MUSIC___IsPlaying(pMusic));
    strSound* pNone = nullptr;
    rPlaySound(pNone, false);
    EXPECT_FALSE(rIsSoundPlaying(pNone));
    EXPECT_EQ(rCreateSound2D(nullptr, false), nullptr);
}
