// The music note-data reader: what a line of notes or drum grid turns into, and the mistakes
// it must refuse (a miscounted bar would make a loop drift off the beat).
#include <gtest/gtest.h>

#include "tools/assets/music_score.h"

namespace
{
const int T16 = SCORE_TICKS_PER_16TH;

struct strNoteCheck
{
    int iStart16, iKey, iVelocity;
};

TEST(MusicScore, NotesChordsTiesRepeatsAndGridsLandOnTheirSixteenths)
{
    const char* text =
        "tempo 84   # slow\n"
        "meter 4\n"
        "bars 2\n"
        "channel 3 program 24 volume 90 pan 40\n"
        "track 3 v80\n"
        ":2 [ d4 f#4 ]x2 eb4+bb4:4! ~:4 | r:8 c#5:4_ a3:4' |\n"
        "lane 9 64\n"
        "x...o... ........ | @2 g.......X....... |\n";
    strScore s;
    ASSERT_TRUE(MUSIC_SCORE___Parse(text, "test", &s));
    EXPECT_DOUBLE_EQ(s.dTempo, 84.0);
    ASSERT_EQ(s.channels.size(), 1u);
    EXPECT_EQ(s.channels[0].iProgram, 24);
    EXPECT_EQ(s.channels[0].iPan, 40);

    const strNoteCheck expected[] = {
        {0, 62, 80}, {0, 64, 96},  {2, 66, 80},  {4, 62, 80},   {4, 64, 70}, {6, 66, 80},
        {8, 63, 100}, {8, 70, 100}, {16, 64, 45}, {24, 73, 80}, {24, 64, 118}, {28, 57, 80},
    };
    ASSERT_EQ(s.notes.size(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < s.notes.size(); i++)
    {
        SCOPED_TRACE(i);
        // Notes come sorted by start; within one start the order of the text is kept.
        const strNoteCheck& e = expected[i];
        bool found = false;
        for (const strScoreNote& n : s.notes)
            found = found || (n.iStart == e.iStart16 * T16 && n.iKey == e.iKey && n.iVelocity == e.iVelocity);
        EXPECT_TRUE(found) << "16th " << e.iStart16 << " key " << e.iKey;
    }
    for (const strScoreNote& n : s.notes)
    {
        if (n.iKey == 63 || n.iKey == 70)
        {
            EXPECT_EQ(n.iLength, 8 * T16) << "tie holds the chord to the bar line";
        }
        if (n.iKey == 73)
        {
            EXPECT_EQ(n.iLength, 4 * T16) << "held note";
        }
        if (n.iKey == 57)
        {
            EXPECT_LT(n.iLength, 2 * T16) << "short note";
        }
    }
    EXPECT_EQ(MUSIC_SCORE___LoopSamples(s, 44100), 2 * 4 * 31500);
}

TEST(MusicScore, RefusesMiscountedBarsNotesPastTheEndAndNonsense)
{
    const char* head = "tempo 100\nbars 1\ntrack 0\n";
    const char* bad[] = {
        "d4:4 d4:4 d4:4 |",       // three beats where the bar line says four
        "d4:16 d4:4",             // past the last bar
        "h4:4",                   // not a note
        "d4:0",                   // no length
        "[ d4:4 ]x2 [ d4:4",      // repeat without its end
        "d4:4 ~:16",              // tie past the end
    };
    for (const char* body : bad)
    {
        SCOPED_TRACE(body);
        strScore s;
        EXPECT_FALSE(MUSIC_SCORE___Parse(std::string(head) + body + "\n", "test", &s));
    }
    strScore s;
    EXPECT_FALSE(MUSIC_SCORE___Parse("tempo 100\ntrack 0\nd4:4\n", "test", &s)) << "no bars given";
    EXPECT_FALSE(MUSIC_SCORE___Parse("bars 1\nd4:4\n", "test", &s)) << "notes outside a track";
    EXPECT_FALSE(MUSIC_SCORE___Parse("bars 1\nlane 9 64\nx..y\n", "test", &s)) << "bad grid step";
}
} // namespace
