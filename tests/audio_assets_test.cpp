// Listening checks of the generated sound, done with numbers on the packs the build made:
// every effect and music the game asks for is there, effects keep their channel layout and a
// common loudness without clipping, and the music keeps the beat and joins without a click
// wherever the game chains one file to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "audio/music_files.h"
#include "engine/file_system.h"
#include "test_packs.h"

namespace
{
struct strPcm
{
    int iChannels = 0;
    long lRate = 0;
    std::vector<float> left, right; // right repeats left for mono
};

float Sample16(const unsigned char* p) { return (int16_t)TEST_PACKS___ReadLE(p, 2) / 32768.0f; }

// Appends interleaved 16-bit frames to the left and right channels (right repeats a mono left).
void AddFrames(strPcm* pcm, const unsigned char* p, size_t n)
{
    for (size_t i = 0; i + 2 * pcm->iChannels <= n; i += 2 * pcm->iChannels)
    {
        pcm->left.push_back(Sample16(p + i));
        pcm->right.push_back(Sample16(p + i + 2 * (pcm->iChannels - 1)));
    }
}

// 16-bit PCM WAV as written by the generator (fmt and data chunks); false if not that.
bool DecodeWav(const std::vector<unsigned char>& file, strPcm* pcm)
{
    strTestWav wav;
    if (!TEST_PACKS___ParseWav(file, &wav) || wav.iBits != 16 || wav.iChannels <= 0 || !wav.data) return false;
    pcm->iChannels = wav.iChannels;
    pcm->lRate = wav.iRate;
    AddFrames(pcm, wav.data, wav.uiDataSize);
    return true;
}

// Decodes the way the game's music thread does (ov_read to 16-bit).
bool DecodeOgg(const std::vector<unsigned char>& file, strPcm* pcm)
{
    auto addSamples = [&](const unsigned char* block, long n) { AddFrames(pcm, block, (size_t)n); };
    bool whole = TEST_PACKS___DecodeOgg(file, &pcm->iChannels, &pcm->lRate, addSamples);
    return whole && !pcm->left.empty();
}

double PeakDb(const std::vector<float>& x)
{
    double peak = 0.0;
    for (float v : x) peak = std::max(peak, (double)std::fabs(v));
    return peak > 0.0 ? 20.0 * std::log10(peak) : -200.0;
}

// Loudest 50-ms RMS window (what the ear judges a short effect by), dBFS.
double LoudnessDb(const std::vector<float>& x)
{
    const size_t window = 2205, hop = 441;
    double best = 0.0;
    for (size_t start = 0; start < x.size(); start += hop)
    {
        double sum = 0.0;
        for (size_t i = start; i < std::min(x.size(), start + window); i++) sum += (double)x[i] * x[i];
        best = std::max(best, sum / window);
    }
    return best > 0.0 ? 10.0 * std::log10(best) : -200.0;
}

double RmsDb(const std::vector<float>& x)
{
    double sum = 0.0;
    for (float v : x) sum += (double)v * v;
    return sum > 0.0 ? 10.0 * std::log10(sum / x.size()) : -200.0;
}

// How large the step from the last sample of a to the first of b is, compared with the usual
// sample-to-sample change around the join (50 ms each side). A click stands far above 1.
double JoinStep(const std::vector<float>& a, const std::vector<float>& b)
{
    const size_t span = 2205;
    std::vector<float> x(a.end() - span, a.end());
    x.insert(x.end(), b.begin(), b.begin() + span);
    double sum = 0.0;
    for (size_t i = 1; i < x.size(); i++)
        if (i != span) sum += (double)(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    double usual = std::sqrt(sum / (x.size() - 2));
    return std::fabs(x[span] - x[span - 1]) / (usual + 1e-9);
}

// Broadband burst at the join: the sharpest bend (second difference, which weighs the highs)
// within two samples of the join against its usual size around it. Music has bends of a few
// times the usual size at every attack; a click is a burst well beyond those.
double JoinBurst(const std::vector<float>& a, const std::vector<float>& b)
{
    const size_t span = 2205;
    std::vector<float> x(a.end() - span, a.end());
    x.insert(x.end(), b.begin(), b.begin() + span);
    auto bend = [&](size_t i) { return (double)x[i] - 2.0 * x[i - 1] + x[i - 2]; };
    double sum = 0.0, burst = 0.0;
    for (size_t i = 2; i < x.size(); i++)
    {
        if (i + 2 >= span && i <= span + 3)
            burst = std::max(burst, std::fabs(bend(i)));
        else
            sum += bend(i) * bend(i);
    }
    return burst / (std::sqrt(sum / (x.size() - 8)) + 1e-9);
}

class GeneratedAudio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TEST_PACKS___Exist()) GTEST_SKIP() << "no packs in this build (configured with VELMORA_ASSETS=OFF)";
        rFileSystem___DeInit();
        for (int pack = 1; pack <= 3; pack++)
            rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(pack).c_str());
    }
    void TearDown() override { rFileSystem___DeInit(); }

    strPcm Music(const char* szName)
    {
        strPcm pcm;
        EXPECT_TRUE(DecodeOgg(TEST_PACKS___Resident(szName), &pcm)) << szName << " missing or not Ogg Vorbis";
        return pcm;
    }
};

// --------------------------------------------------------------------------- effects

enum eLayout
{
    MONO,
    STEREO,
    LEFT_ONLY,
    RIGHT_ONLY
};

struct strEffectCase
{
    const char* szName;
    eLayout eSides;
};

// Every effect the game loads; the layout follows what each name promises.
const strEffectCase EFFECTS[] = {
    {"organic_nav_18_edited_down.wav", MONO},
    {"generalclick09.wav", MONO},
    {"arrow_hit_flesh_04___ziuuu_6_mono.wav", MONO},
    {"bigbang07_edited.wav", MONO},
    {"big_crash_01_edited_2.wav", MONO},
    {"gameshow_buzzer_01_edited.wav", MONO},
    {"3017_Hit.wav", MONO},
    {"3017_Hit_edited_up1.wav", MONO},
    {"3017_Hit_edited_down1.wav", MONO},
    {"191406_Comedypunch_edited.wav", MONO},
    {"191406_Comedypunch_edited_up.wav", MONO},
    {"191406_Comedypunch_edited_down.wav", MONO},
    {"arrow_hit_flesh_04_edited__zawezone_stereo.wav", STEREO},
    {"torch_whoosh09_lr.wav", STEREO},
    {"torch_whoosh09_rl.wav", STEREO},
    {"20039_Hoomanie_edited.wav", MONO},
    {"31067_Superb_edited.wav", MONO},
    {"63908_SwahiliHowareyou_edited_2.wav", MONO},
    {"scifi_general23_edited_3.wav", MONO},
    {"naznaczenie_kulki_401ms_echo.wav", MONO},
    {"thunder09_edited.wav", MONO},
    {"percussion_flourish_02.wav", MONO},
    {"scifi_general24_edited_3.wav", MONO},
    {"generalclick20_stereo_only_left.wav", LEFT_ONLY},
    {"scifi_general24_edited_4_zanikanie_wstrzymywacza.wav", MONO},
    {"wood_sliding_gate08_edited_timewarp150procent.wav", MONO},
    {"low_metal_bang_06_edited.wav", MONO},
    {"otwieranie_migawki_2.wav", MONO},
    {"scifi_general24_awards_intro.wav", MONO},
    {"short_flourish_03.wav", MONO},
    {"nice_nav_02.wav", MONO},
    {"big_whoosh06_echo.wav", MONO},
    {"big_whoosh06_echo_up___only_right.wav", RIGHT_ONLY},
};

TEST_F(GeneratedAudio, EffectsHaveTheirChannelsAFamilyLoudnessHeadroomAndQuietEnds)
{
    for (const strEffectCase& c : EFFECTS)
    {
        SCOPED_TRACE(c.szName);
        strPcm pcm;
        ASSERT_TRUE(DecodeWav(TEST_PACKS___Resident(c.szName), &pcm)) << "missing or not 16-bit PCM";
        EXPECT_EQ(pcm.iChannels, c.eSides == MONO ? 1 : 2);
        EXPECT_EQ(pcm.lRate, 44100);
        if (c.eSides == LEFT_ONLY)
        {
            EXPECT_EQ(PeakDb(pcm.right), -200.0) << "right side should be silent";
        }
        if (c.eSides == RIGHT_ONLY)
        {
            EXPECT_EQ(PeakDb(pcm.left), -200.0) << "left side should be silent";
        }
        if (c.eSides == STEREO)
        {
            EXPECT_NE(pcm.left, pcm.right) << "stereo in name only";
        }

        const std::vector<float>& loud = c.eSides == RIGHT_ONLY ? pcm.right : pcm.left;
        EXPECT_LE(std::max(PeakDb(pcm.left), PeakDb(pcm.right)), -0.9) << "no headroom";
        // One family: none stands out by more than a few dB from the others.
        EXPECT_GE(LoudnessDb(loud), -20.0);
        EXPECT_LE(LoudnessDb(loud), -9.0);
        // Starts and ends at rest, so neither end clicks.
        EXPECT_LT(std::fabs(loud.front()), 0.01f);
        EXPECT_LT(std::fabs(loud.back()), 0.001f);
        // Effects stay short (the longest, the boom and the metal bang, ring for about 4 s).
        EXPECT_LT(loud.size(), 5u * 44100u);
    }
}

TEST_F(GeneratedAudio, KnockAndPopVariantsAreDifferentPitchesOfOneSound)
{
    const char* families[][3] = {{"3017_Hit_edited_down1.wav", "3017_Hit.wav", "3017_Hit_edited_up1.wav"},
                                 {"191406_Comedypunch_edited_down.wav", "191406_Comedypunch_edited.wav",
                                  "191406_Comedypunch_edited_up.wav"}};
    for (auto& family : families)
    {
        // Zero crossings per second rise with pitch: down < plain < up.
        double rate[3];
        for (int i = 0; i < 3; i++)
        {
            strPcm pcm;
            ASSERT_TRUE(DecodeWav(TEST_PACKS___Resident(family[i]), &pcm)) << family[i];
            size_t n = std::min<size_t>(pcm.left.size(), 4410), crossings = 0;
            for (size_t k = 1; k < n; k++) crossings += (pcm.left[k] >= 0) != (pcm.left[k - 1] >= 0);
            rate[i] = crossings / (n / 44100.0);
        }
        EXPECT_LT(rate[0], rate[1]) << family[1];
        EXPECT_LT(rate[1], rate[2]) << family[1];
    }
}

// --------------------------------------------------------------------------- music

struct strMusicSet
{
    const char* szLabel;
    std::vector<const char*> files;
    double dTempo; // beats per minute, four beats a bar
    // Which joins the game makes: every file into every other (gameplay sections), or each
    // file into itself only (single loops), or the themes into the continuation.
    enum eJoins { ALL_PAIRS, SELF, INTO_LAST } eJoins;
};

std::vector<strMusicSet> MusicSets()
{
    return {
        {"menu", {MUSIC_FILE_MENU_THEME}, 84.0, strMusicSet::SELF},
        {"drums",
         {MUSIC_FILES_GAMEPLAY_SET0[0], MUSIC_FILES_GAMEPLAY_SET0[1], MUSIC_FILES_GAMEPLAY_SET0[2],
          MUSIC_FILES_GAMEPLAY_SET0[3]},
         108.0,
         strMusicSet::ALL_PAIRS},
        {"oasis",
         {MUSIC_FILES_GAMEPLAY_SET1[0], MUSIC_FILES_GAMEPLAY_SET1[1], MUSIC_FILES_GAMEPLAY_SET1[2],
          MUSIC_FILES_GAMEPLAY_SET1[3], MUSIC_FILES_GAMEPLAY_SET1[4]},
         100.0,
         strMusicSet::ALL_PAIRS},
        {"story",
         {MUSIC_FILE_STORY_INTRO_THEME, MUSIC_FILE_STORY_ENDING_THEME, MUSIC_FILE_STORY_CONTINUATION},
         75.0,
         strMusicSet::INTO_LAST},
    };
}

TEST_F(GeneratedAudio, MusicIsWholeBarsWithHeadroomAndBalancedSections)
{
    for (const strMusicSet& set : MusicSets())
    {
        SCOPED_TRACE(set.szLabel);
        const long barSamples = std::lround(4 * 60.0 * 44100.0 / set.dTempo);
        double quietest = 0.0, loudest = -200.0;
        for (const char* name : set.files)
        {
            SCOPED_TRACE(name);
            strPcm pcm = Music(name);
            ASSERT_FALSE(pcm.left.empty());
            EXPECT_EQ(pcm.iChannels, 2);
            EXPECT_EQ(pcm.lRate, 44100);
            // A section that is not whole bars shifts the beat at every join.
            EXPECT_EQ((long)pcm.left.size() % barSamples, 0) << pcm.left.size() << " samples";
            EXPECT_LE(std::max(PeakDb(pcm.left), PeakDb(pcm.right)), -0.5) << "decodes too close to clipping";
            double rms = RmsDb(pcm.left);
            quietest = std::min(quietest, rms);
            loudest = std::max(loudest, rms);
            EXPECT_GE(rms, -26.0);
        }
        EXPECT_LT(loudest - quietest, 6.0) << "one section jumps out of its set";
    }
}

TEST_F(GeneratedAudio, MusicJoinsWithoutAClickWhereverTheGameChainsFiles)
{
    for (const strMusicSet& set : MusicSets())
    {
        SCOPED_TRACE(set.szLabel);
        std::vector<strPcm> pcm;
        for (const char* name : set.files) pcm.push_back(Music(name));
        for (size_t a = 0; a < pcm.size(); a++)
            for (size_t b = 0; b < pcm.size(); b++)
            {
                bool made = set.eJoins == strMusicSet::ALL_PAIRS || (set.eJoins == strMusicSet::SELF && a == b) ||
                            (set.eJoins == strMusicSet::INTO_LAST && b + 1 == pcm.size());
                if (!made || pcm[a].left.size() < 5000 || pcm[b].left.size() < 5000) continue;
                SCOPED_TRACE(std::string(set.files[a]) + " -> " + set.files[b]);
                EXPECT_LT(JoinStep(pcm[a].left, pcm[b].left), 1.0);
                EXPECT_LT(JoinStep(pcm[a].right, pcm[b].right), 1.0);
                EXPECT_LT(JoinBurst(pcm[a].left, pcm[b].left), 4.0);
                EXPECT_LT(JoinBurst(pcm[a].right, pcm[b].right), 4.0);
            }
    }
}

TEST_F(GeneratedAudio, StorySilenceIsFiveQuietSecondsInTheStoryFormat)
{
    strPcm silence = Music(MUSIC_FILE_STORY_SILENCE);
    EXPECT_EQ(silence.left.size(), 5u * 44100u);
    EXPECT_EQ(silence.iChannels, 2);
    EXPECT_LT(PeakDb(silence.left), -80.0);
}
} // namespace
