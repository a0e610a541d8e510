// The game's music: the note data under tools/assets/music/ played by FluidSynth through the
// General MIDI soundfont of Debian's fluid-soundfont-gm package, then encoded as Ogg Vorbis.
// Each piece is rendered once for its loop plus a tail, and the tail (release and reverb that
// ring past the end) is folded back onto the start, so the file joins itself without a seam.
#include "tools/assets/asset_list.h"
#include "tools/assets/generator_main.h"
#include "tools/assets/music_score.h"

#include "audio/music_files.h"
#include "engine/console.h"
#include "engine/random.h"

#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>

namespace {
const int MUSIC_RATE = 44100;
const char* const SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
const char* const SCORE_FOLDER = "tools/assets/music/";
const int RENDER_BLOCK = 4096;
const double SYNTH_GAIN = 0.4;
const int POLYPHONY = 256;
const double SILENCE_SECONDS = 5.0;

// Every set is levelled as one, so its sections keep their balance: the whole set is brought
// to this loudness (RMS over all its files), and the few drum and pluck peaks that would pass
// the ceiling are held down by a gentle limiter.
const double SET_LOUDNESS_DB = -16.0;
const double PEAK_CEILING_DB = -2.0;
// The limiter sees 3 ms ahead (so it is down before a peak arrives) and lets go over ~80 ms.
const int LIMITER_LOOKAHEAD = 132;
const double LIMITER_RELEASE_SECONDS = 0.08;
// It never takes more than this off, so a mistake in the note data stays audible as one.
const double LIMITER_MAX_REDUCTION_DB = -8.0;
// Small random variation of the written velocities, so repeated figures breathe.
const int VELOCITY_SPREAD = 7;

enum eMusicSet
{
    SET_MENU,
    SET_DRUMS,
    SET_OASIS,
    SET_STORY,
    SET_COUNT
};

struct strMusicPiece
{
    const char* szFile;
    const char* szScore; // null for the story's silence
    int iPack;
    eMusicSet eSet;
    float fQuality;      // Vorbis VBR quality
};

// The menu theme carries the higher rate its name asks for; the rest are ~128 kbit/s.
const float QUALITY_MENU = 0.6f;
const float QUALITY_GAME = 0.4f;

const strMusicPiece PIECES[] = {
    {MUSIC_FILE_MENU_THEME, "menu_theme.txt", 1, SET_MENU, QUALITY_MENU},
    {MUSIC_FILES_GAMEPLAY_SET0[0], "drums_loop1.txt", 2, SET_DRUMS, QUALITY_GAME},
    {MUSIC_FILES_GAMEPLAY_SET0[1], "drums_loop2.txt", 2, SET_DRUMS, QUALITY_GAME},
    {MUSIC_FILES_GAMEPLAY_SET0[2], "drums_loop3.txt", 2, SET_DRUMS, QUALITY_GAME},
    {MUSIC_FILES_GAMEPLAY_SET0[3], "drums_loop5.txt", 2, SET_DRUMS, QUALITY_GAME},
    {MUSIC_FILES_GAMEPLAY_SET1[0], "oasis_part1.txt", 2, SET_OASIS, QUALITY_GAME},
    {MUSIC_FILES_GAMEPLAY_SET1[1], "oasis_part2.txt", 2, SET_OASIS, QUALITY_GAME},
    {MUSIC_FILES_GAMEPLAY_SET1[2], "oasis_part3.txt", 2, SET_OASIS, QUALITY_GAME},
    {MUSIC_FILES_GAMEPLAY_SET1[3], "oasis_part4.txt", 2, SET_OASIS, QUALITY_GAME},
    {MUSIC_FILES_GAMEPLAY_SET1[4], "oasis_part5.txt", 2, SET_OASIS, QUALITY_GAME},
    {MUSIC_FILE_STORY_INTRO_THEME, "story_intro.txt", 3, SET_STORY, QUALITY_GAME},
    {MUSIC_FILE_STORY_ENDING_THEME, "story_ending.txt", 3, SET_STORY, QUALITY_GAME},
    {MUSIC_FILE_STORY_CONTINUATION, "story_continuation.txt", 3, SET_STORY, QUALITY_GAME},
    {MUSIC_FILE_STORY_SILENCE, nullptr, 3, SET_STORY, QUALITY_GAME},
};
const int PIECE_COUNT = sizeof(PIECES) / sizeof(PIECES[0]);

struct strStereo
{
    std::vector<float> left, right;
};

void Report(const char* szWhat, const char* szDetail)
{
    Console.Print(" ");
    Console.Printf("ERROR in ASSET_MUSIC___Generate(): %s", szWhat);
    Console.Print(szDetail);
    Console.Print(" ");
    fprintf(stderr, "music: %s: %s\n", szWhat, szDetail);
}

bool ReadScore(const strMusicPiece& piece, strScore* pScore)
{
    std::string sPath = ASSET_GENERATOR___SourcePath((std::string(SCORE_FOLDER) + piece.szScore).c_str());
    std::ifstream file(sPath);
    if (!file)
    {
        Report("cannot read the note data", sPath.c_str());
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!MUSIC_SCORE___Parse(text.str(), piece.szScore, pScore))
    {
        Report("the note data has a mistake (see above)", sPath.c_str());
        return false;
    }
    return true;
}

fluid_synth_t* NewSynth(fluid_settings_t* pSettings)
{
    fluid_settings_setnum(pSettings, "synth.sample-rate", MUSIC_RATE);
    fluid_settings_setnum(pSettings, "synth.gain", SYNTH_GAIN);
    fluid_settings_setint(pSettings, "synth.polyphony", POLYPHONY);
    fluid_settings_setint(pSettings, "synth.cpu-cores", 1);
    fluid_settings_setint(pSettings, "synth.dynamic-sample-loading", 1);
    // A warm, medium hall shared by every piece.
    fluid_settings_setnum(pSettings, "synth.reverb.room-size", 0.62);
    fluid_settings_setnum(pSettings, "synth.reverb.damp", 0.35);
    fluid_settings_setnum(pSettings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(pSettings, "synth.reverb.level", 0.7);
    fluid_settings_setnum(pSettings, "synth.chorus.level", 1.2);
    fluid_synth_t* pSynth = new_fluid_synth(pSettings);
    if (pSynth && fluid_synth_sfload(pSynth, SOUNDFONT, 1) == FLUID_FAILED)
    {
        delete_fluid_synth(pSynth);
        return nullptr;
    }
    return pSynth;
}

void SetUpChannels(fluid_synth_t* pSynth, const strScore& score)
{
    for (const strScoreChannel& c : score.channels)
    {
        if (c.iChannel == 9)
            fluid_synth_bank_select(pSynth, 9, 128);
        else
            fluid_synth_bank_select(pSynth, c.iChannel, c.iBank);
        fluid_synth_program_change(pSynth, c.iChannel, c.iProgram);
        fluid_synth_cc(pSynth, c.iChannel, 7, c.iVolume);
        fluid_synth_cc(pSynth, c.iChannel, 10, c.iPan);
        fluid_synth_cc(pSynth, c.iChannel, 91, c.iReverb);
        fluid_synth_cc(pSynth, c.iChannel, 93, c.iChorus);
    }
}

struct strEvent
{
    long lSample;
    bool bOn;
    int iChannel, iKey, iVelocity;
};

// Note-offs sort before note-ons of the same sample, so a repeated note strikes again.
std::vector<strEvent> BuildEvents(const strScore& score)
{
    std::vector<strEvent> events;
    for (const strScoreNote& n : score.notes)
    {
        int iVelocity = n.iVelocity + RANDOM___Next() % (2 * VELOCITY_SPREAD + 1) - VELOCITY_SPREAD;
        iVelocity = std::clamp(iVelocity, 1, 127);
        events.push_back({MUSIC_SCORE___TickToSample(score, n.iStart, MUSIC_RATE), true, n.iChannel, n.iKey, iVelocity});
        events.push_back({MUSIC_SCORE___TickToSample(score, n.iStart + n.iLength, MUSIC_RATE), false, n.iChannel, n.iKey, 0});
    }
    std::stable_sort(events.begin(), events.end(), [](const strEvent& a, const strEvent& b) {
        return a.lSample != b.lSample ? a.lSample < b.lSample : (!a.bOn && b.bOn);
    });
    return events;
}

void RenderSpan(fluid_synth_t* pSynth, strStereo* pOut, long lFrom, long lTo)
{
    while (lFrom < lTo)
    {
        int iCount = static_cast<int>(std::min<long>(RENDER_BLOCK, lTo - lFrom));
        fluid_synth_write_float(pSynth, iCount, pOut->left.data() + lFrom, 0, 1, pOut->right.data() + lFrom, 0, 1);
        lFrom += iCount;
    }
}

// Plays a score for its loop and its tail, then folds the tail onto the start of the loop:
// what rings past the end is heard again when the file starts over, just as it would be if
// the music really went round.
bool RenderLoop(const strScore& score, strStereo* pLoop)
{
    fluid_settings_t* pSettings = new_fluid_settings();
    fluid_synth_t* pSynth = pSettings ? NewSynth(pSettings) : nullptr;
    if (!pSynth)
    {
        if (pSettings)
            delete_fluid_settings(pSettings);
        Report("cannot start FluidSynth with the soundfont", SOUNDFONT);
        return false;
    }
    SetUpChannels(pSynth, score);
    long lLoop = MUSIC_SCORE___LoopSamples(score, MUSIC_RATE);
    long lTotal = lLoop + static_cast<long>(score.dTailSeconds * MUSIC_RATE);
    strStereo whole;
    whole.left.assign(lTotal, 0.0f);
    whole.right.assign(lTotal, 0.0f);
    long lDone = 0;
    for (const strEvent& e : BuildEvents(score))
    {
        RenderSpan(pSynth, &whole, lDone, e.lSample);
        lDone = std::max(lDone, e.lSample);
        if (e.bOn)
            fluid_synth_noteon(pSynth, e.iChannel, e.iKey, e.iVelocity);
        else
            fluid_synth_noteoff(pSynth, e.iChannel, e.iKey);
    }
    RenderSpan(pSynth, &whole, lDone, lTotal);
    delete_fluid_synth(pSynth);
    delete_fluid_settings(pSettings);

    pLoop->left.assign(whole.left.begin(), whole.left.begin() + lLoop);
    pLoop->right.assign(whole.right.begin(), whole.right.begin() + lLoop);
    for (long i = lLoop; i < lTotal; ++i)
    {
        pLoop->left[(i - lLoop) % lLoop] += whole.left[i];
        pLoop->right[(i - lLoop) % lLoop] += whole.right[i];
    }
    return true;
}

double EnergyOf(const strStereo& s)
{
    double dSum = 0.0;
    for (size_t i = 0; i < s.left.size(); ++i)
        dSum += 0.5 * (static_cast<double>(s.left[i]) * s.left[i] + static_cast<double>(s.right[i]) * s.right[i]);
    return dSum;
}

// Holds the peaks of a loop under the ceiling. The loop is treated as a circle (the gain
// at its end leads into its start), so limiting never adds a seam where the file repeats.
void LimitLoop(strStereo* s, double dCeiling)
{
    const long n = static_cast<long>(s->left.size());
    if (n <= LIMITER_LOOKAHEAD)
        return;
    const double dFloor = std::pow(10.0, LIMITER_MAX_REDUCTION_DB / 20.0);
    std::vector<float> needed(n);
    for (long i = 0; i < n; ++i)
    {
        double dPeak = std::max(std::fabs(s->left[i]), std::fabs(s->right[i]));
        needed[i] = static_cast<float>(dPeak > dCeiling ? std::max(dFloor, dCeiling / dPeak) : 1.0);
    }
    // Lowest gain needed anywhere in the next LIMITER_LOOKAHEAD samples (round the circle),
    // a sliding minimum kept in a queue of candidates.
    std::vector<float> ahead(n);
    std::deque<long> candidates;
    for (long j = n + LIMITER_LOOKAHEAD - 2; j >= 0; --j)
    {
        while (!candidates.empty() && needed[candidates.back() % n] >= needed[j % n])
            candidates.pop_back();
        candidates.push_back(j);
        while (candidates.front() > j + LIMITER_LOOKAHEAD - 1)
            candidates.pop_front();
        if (j < n)
            ahead[j] = needed[candidates.front() % n];
    }
    // Falls at once, recovers slowly; two turns round the loop settle the state at its start.
    const double dRecover = 1.0 - std::exp(-1.0 / (LIMITER_RELEASE_SECONDS * MUSIC_RATE));
    std::vector<float> gain(n);
    double g = 1.0;
    for (int iTurn = 0; iTurn < 2; ++iTurn)
        for (long i = 0; i < n; ++i)
        {
            g = std::min(static_cast<double>(ahead[i]), g + (1.0 - g) * dRecover);
            gain[i] = static_cast<float>(g);
        }
    // Averaging over the look-ahead turns the fall into a short ramp that still reaches each
    // peak's gain in time (every gain in the window already covers the peak).
    double dSum = 0.0;
    for (long k = 0; k < LIMITER_LOOKAHEAD; ++k)
        dSum += gain[(n - k) % n];
    std::vector<float> smooth(n);
    for (long i = 0; i < n; ++i)
    {
        dSum += gain[i] - gain[(i - LIMITER_LOOKAHEAD + n) % n];
        smooth[i] = static_cast<float>(dSum / LIMITER_LOOKAHEAD);
    }
    for (long i = 0; i < n; ++i)
    {
        s->left[i] *= smooth[i];
        s->right[i] *= smooth[i];
    }
}

// One gain per set to the loudness target, then each file's peaks limited.
void LevelSet(std::vector<strStereo*>& set)
{
    double dEnergy = 0.0, dSamples = 0.0;
    for (strStereo* s : set)
    {
        dEnergy += EnergyOf(*s);
        dSamples += s->left.size();
    }
    if (dEnergy <= 0.0)
        return;
    double dGain = std::pow(10.0, SET_LOUDNESS_DB / 20.0) / std::sqrt(dEnergy / dSamples);
    for (strStereo* s : set)
    {
        for (float& v : s->left)
            v = static_cast<float>(v * dGain);
        for (float& v : s->right)
            v = static_cast<float>(v * dGain);
        LimitLoop(s, std::pow(10.0, PEAK_CEILING_DB / 20.0));
    }
}

void AppendPage(const ogg_page& page, std::vector<uint8_t>* pOut)
{
    pOut->insert(pOut->end(), page.header, page.header + page.header_len);
    pOut->insert(pOut->end(), page.body, page.body + page.body_len);
}

// A stable stream serial per file name (Ogg wants one; a random one would change every build).
int SerialFor(const char* szName)
{
    uint32_t h = 2166136261u;
    for (const char* p = szName; *p; ++p)
        h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
    return static_cast<int>(h & 0x7FFFFFFF);
}

// Encodes 44.1 kHz stereo as Ogg Vorbis (VBR). The decoder gives back exactly as many
// samples as went in, so the loop length survives the trip.
bool EncodeVorbis(const strStereo& s, float fQuality, const char* szName, std::vector<uint8_t>* pOut)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, MUSIC_RATE, fQuality) != 0)
    {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", szName);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, SerialFor(szName));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page))
        AppendPage(page, pOut);

    size_t uiDone = 0;
    bool bEnd = false;
    while (!bEnd)
    {
        int iCount = static_cast<int>(std::min<size_t>(RENDER_BLOCK, s.left.size() - uiDone));
        if (iCount > 0)
        {
            float** ppBuffer = vorbis_analysis_buffer(&dsp, iCount);
            std::copy(s.left.begin() + uiDone, s.left.begin() + uiDone + iCount, ppBuffer[0]);
            std::copy(s.right.begin() + uiDone, s.right.begin() + uiDone + iCount, ppBuffer[1]);
            uiDone += iCount;
        }
        vorbis_analysis_wrote(&dsp, iCount); // 0 marks the end of the stream
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                {
                    AppendPage(page, pOut);
                    bEnd = bEnd || ogg_page_eos(&page);
                }
            }
        }
        if (iCount == 0)
            bEnd = true;
    }
    while (ogg_stream_flush(&stream, &page))
        AppendPage(page, pOut);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}

const uint32_t MUSIC_SEED_BASE = 0x5EED0200u;
} // namespace

void ASSET_MUSIC___Generate(std::vector<strGeneratedFile>& out)
{
    // FluidSynth reports missing optional drivers and such on stderr; only failures matter here.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);

    // A piece that cannot be made is reported and left out; the others still ship.
    std::vector<strStereo> audio(PIECE_COUNT);
    std::vector<bool> made(PIECE_COUNT, true);
    for (int i = 0; i < PIECE_COUNT; ++i)
    {
        const strMusicPiece& piece = PIECES[i];
        if (!piece.szScore)
        {
            audio[i].left.assign(static_cast<size_t>(SILENCE_SECONDS * MUSIC_RATE), 0.0f);
            audio[i].right = audio[i].left;
            continue;
        }
        RANDOM___Seed(MUSIC_SEED_BASE + i);
        strScore score;
        made[i] = ReadScore(piece, &score) && RenderLoop(score, &audio[i]);
    }
    for (int iSet = 0; iSet < SET_COUNT; ++iSet)
    {
        std::vector<strStereo*> set;
        for (int i = 0; i < PIECE_COUNT; ++i)
            if (PIECES[i].eSet == iSet && made[i])
                set.push_back(&audio[i]);
        LevelSet(set);
    }
    for (int i = 0; i < PIECE_COUNT; ++i)
    {
        if (!made[i])
            continue;
        strGeneratedFile file;
        file.sName = PIECES[i].szFile;
        file.iPack = PIECES[i].iPack;
        if (EncodeVorbis(audio[i], PIECES[i].fQuality, PIECES[i].szFile, &file.data))
            out.push_back(std::move(file));
        else
            Report("the Vorbis encoder refused its settings", PIECES[i].szFile);
    }
}
