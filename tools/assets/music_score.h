// The note-data format of the game's music (the files under tools/assets/music/) and its
// reader: a score becomes a list of timed note events for the General MIDI synthesiser.
//
// A score is plain text, one directive per line; a word starting with '#' begins a comment:
//   tempo 84            beats per minute          meter 4     beats per bar
//   bars 16             length of the loop        tail 4      seconds rendered past the end
//   channel C program P [bank B] [volume V] [pan P] [reverb R] [chorus C]   (C 9 is percussion)
//   track C             the lines that follow are notes of channel C, from the first bar
//   lane C KEY          the lines that follow are a 16th-note grid for one drum (or one note)
// Note lines: "d4" "eb3" "f#5" (C4 = middle C), ":N" a length in 16ths (kept until changed),
// "+" joins a chord ("d3+a3:16"), "r" a rest, "~" lengthens the last note or chord, "v90" sets
// the velocity, a trailing "!" accents, "_" holds the note for its full length and "'" plays it
// short. Grid lines: "X" accent, "x" normal, "o" soft, "g" ghost, "." nothing.
// Both kinds: "|" checks that a bar ends there, "@N" moves to the start of bar N, and
// "[ ... ]xN" repeats what is inside.
#pragma once
#include <string>
#include <vector>

struct strScoreChannel
{
    int iChannel;
    int iBank, iProgram;
    int iVolume, iPan, iReverb, iChorus;
    void Init();
};

// One sounding note, timed from the start of the score.
struct strScoreNote
{
    int iStart;  // in ticks of 1/48 beat, so 16ths and triplets both land exactly
    int iLength; // the sounding length, same unit
    int iChannel, iKey, iVelocity;
};

struct strScore
{
    double dTempo;
    int iBeatsPerBar;
    int iBars;
    double dTailSeconds;
    std::vector<strScoreChannel> channels;
    std::vector<strScoreNote> notes;
    void Init();
};

const int SCORE_TICKS_PER_BEAT = 48;
const int SCORE_TICKS_PER_16TH = SCORE_TICKS_PER_BEAT / 4;

// Reads a score; on a mistake logs "ERROR in MUSIC_SCORE___Parse(): ..." with the line and
// returns false. Notes that would sound past the last bar are an error too, so every loop
// ends where it should.
bool MUSIC_SCORE___Parse(const std::string& sText, const char* szName, strScore* pScore);
// Length of the loop in samples at the given rate; always a whole number of bars.
long MUSIC_SCORE___LoopSamples(const strScore& score, int iRate);
// Sample at which a tick starts.
long MUSIC_SCORE___TickToSample(const strScore& score, long lTick, int iRate);
