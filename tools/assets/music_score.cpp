// Reader of the music note data: directives set up the piece and its channels, note and grid
// lines become timed notes. Every bar line is checked, so a miscounted bar is an error at
// generation time rather than a loop that drifts off the beat.
#include "tools/assets/music_score.h"

#include "engine/console.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {
// Starting velocity of every part until a "vN" word changes it. Each trailing "!" adds ACCENT, so
// "d4!" plays at 110 and "d4!!" at 130, which AddNote clamps to 127.
const int DEFAULT_VELOCITY = 90;
const int ACCENT = 20;
// Share of the written length that actually sounds. A quarter note (48 ticks) sounds round(43.2) =
// 43 ticks at NORMAL_GATE and round(19.2) = 19 ticks with "'"; "_" uses the full 48.
const double NORMAL_GATE = 0.9;
const double SHORT_GATE = 0.4;

// A word of note data with the line it came from (for error messages).
struct strToken
{
    std::string sText;
    int iLine;
};

// Where a track or a lane stands while its tokens are read.
struct strCursor
{
    // bGrid is true for a lane, whose words are grid steps at the fixed key iKey; a track reads
    // note words and never uses iKey.
    bool bGrid;
    int iChannel, iKey;
    long lPos;          // ticks
    long lStep;         // length of a note without ":N", ticks
    int iVelocity;
    // Indexes into strScore::notes rather than pointers, because that vector keeps growing while
    // parsing and reallocation would leave pointers dangling.
    std::vector<size_t> lastNotes; // the note or chord "~" lengthens
};

// Shared by every reader. bOk turns false on the first error, and every loop tests it, so reading
// stops there.
struct strParser
{
    const char* szName;
    strScore* pScore;
    bool bOk;
};

// Only the first error is logged; later calls return at once, so one mistake does not flood the
// console with follow-on errors.
void Fail(strParser* p, int iLine, const char* szWhat, const std::string& sDetail)
{
    if (!p->bOk)
        return;
    p->bOk = false;
    Console.Print(" ");
    Console.Printf("ERROR in MUSIC_SCORE___Parse(): %s, line %d: %s \"%s\"", p->szName, iLine, szWhat, sDetail.c_str());
    Console.Print(" ");
}

// In 4/4 this is 4 * 48 = 192 ticks; in 3/4 it is 144.
long BarTicks(const strScore& s)
{
    return static_cast<long>(s.iBeatsPerBar) * SCORE_TICKS_PER_BEAT;
}

// 16 bars of 4/4 give 3072 ticks.
long EndTicks(const strScore& s)
{
    return BarTicks(s) * s.iBars;
}

// Takes a whole decimal number in [-100000, 100000] with nothing after it, so "8x" and "" fail and
// the cast to int cannot overflow.
bool ParseInt(const std::string& s, int* pValue)
{
    if (s.empty())
        return false;
    char* pEnd = nullptr;
    long v = std::strtol(s.c_str(), &pEnd, 10);
    if (*pEnd != '\0' || v < -100000 || v > 100000)
        return false;
    *pValue = static_cast<int>(v);
    return true;
}

// "d4", "eb3", "f#5" -> MIDI key (C4 = 60); -1 when not a note name.
int ParseKey(const std::string& s)
{
    // Semitones above C for each letter, indexed from 'a'.
    static const int SEMITONES[7] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    if (s.size() < 2 || s[0] < 'a' || s[0] > 'g')
        return -1;
    int iKey = SEMITONES[s[0] - 'a'];
    size_t i = 1;
    if (s[i] == '#')
        ++iKey, ++i;
    else if (s[i] == 'b' && i + 1 < s.size())
        --iKey, ++i;
    int iOctave;
    if (!ParseInt(s.substr(i), &iOctave) || iOctave < 0 || iOctave > 9)
        return -1;
    // Octaves start at C: "c4" = 0 + 60 = 60, "eb3" = 3 + 48 = 51, "f#5" = 6 + 72 = 78.
    iKey += (iOctave + 1) * 12;
    // "g#9" would be 8 + 120 = 128, so it is refused.
    return iKey >= 0 && iKey <= 127 ? iKey : -1;
}

void AddNote(strParser* p, strCursor* c, int iKey, long lLength, double dGate, int iVelocity, int iLine)
{
    // Written length times gate, rounded, at least one tick: a 16th (12 ticks) at NORMAL_GATE
    // sounds round(10.8) = 11.
    long lSounding = std::max(1L, static_cast<long>(std::lround(lLength * dGate)));
    // Only the sounding part must fit. In 16 bars of 4/4, a quarter at tick 3024 sounds until 3067
    // of 3072 and passes.
    if (c->lPos + lSounding > EndTicks(*p->pScore))
    {
        Fail(p, iLine, "note sounds past the last bar", std::to_string(iKey));
        return;
    }
    strScoreNote note;
    note.iStart = static_cast<int>(c->lPos);
    note.iLength = static_cast<int>(lSounding);
    note.iChannel = c->iChannel;
    note.iKey = iKey;
    note.iVelocity = std::clamp(iVelocity, 1, 127);
    // The index is taken before the push so it points at this note. Every key of a chord lands
    // here, so "~" lengthens the whole chord.
    c->lastNotes.push_back(p->pScore->notes.size());
    p->pScore->notes.push_back(note);
}

// Splits "d3+a3:8!" into the chord, the length and the marks.
void ReadNoteWord(strParser* p, strCursor* c, const strToken& t)
{
    // Marks are stripped from the end first, so they must follow any ":N". Of "_" and "'", the one
    // further left wins, and each "!" adds another accent.
    std::string sWord = t.sText;
    double dGate = NORMAL_GATE;
    int iVelocity = c->iVelocity;
    while (!sWord.empty() && (sWord.back() == '!' || sWord.back() == '_' || sWord.back() == '\''))
    {
        if (sWord.back() == '!')
            iVelocity += ACCENT;
        else
            dGate = sWord.back() == '_' ? 1.0 : SHORT_GATE;
        sWord.pop_back();
    }
    size_t uiColon = sWord.find(':');
    if (uiColon != std::string::npos)
    {
        int iSixteenths;
        if (!ParseInt(sWord.substr(uiColon + 1), &iSixteenths) || iSixteenths <= 0)
        {
            Fail(p, t.iLine, "bad length", t.sText);
            return;
        }
        // The length stays for every later note, rest and tie until the next ":N". For example,
        // ":3" is 36 ticks, a dotted eighth.
        c->lStep = static_cast<long>(iSixteenths) * SCORE_TICKS_PER_16TH;
        sWord = sWord.substr(0, uiColon);
    }
    if (sWord.empty()) // a bare ":N" only sets the length of the notes that follow
        return;
    if (sWord == "r")
    {
        c->lPos += c->lStep;
        return;
    }
    if (sWord == "~")
    {
        // Each remembered note is stretched to the end of this step, ignoring its gate. A quarter
        // at tick 0 tied with a quarter becomes 96 ticks long.
        for (size_t i : c->lastNotes)
            p->pScore->notes[i].iLength = static_cast<int>(c->lPos + c->lStep - p->pScore->notes[i].iStart);
        c->lPos += c->lStep;
        if (c->lPos > EndTicks(*p->pScore))
            Fail(p, t.iLine, "tie past the last bar", t.sText);
        return;
    }
    // Cleared before the chord is read, so lastNotes holds exactly this chord's keys.
    c->lastNotes.clear();
    std::stringstream chord(sWord);
    std::string sName;
    while (std::getline(chord, sName, '+'))
    {
        int iKey = ParseKey(sName);
        if (iKey < 0)
        {
            Fail(p, t.iLine, "not a note", t.sText);
            return;
        }
        AddNote(p, c, iKey, c->lStep, dGate, iVelocity, t.iLine);
    }
    // The position moves once for the whole chord, after all its keys.
    c->lPos += c->lStep;
}

void ReadGridWord(strParser* p, strCursor* c, const strToken& t)
{
    for (char ch : t.sText)
    {
        int iVelocity = 0;
        switch (ch)
        {
        // Fixed velocities per grid step; "." advances 12 ticks without a note.
        case 'X': iVelocity = 118; break;
        case 'x': iVelocity = 96; break;
        case 'o': iVelocity = 70; break;
        case 'g': iVelocity = 45; break;
        case '.': break;
        case '|':
            // "|" checks the bar without taking a step, so "x...x...x...x...|" passes in 4/4 (16
            // steps = 192 ticks).
            if (c->lPos % BarTicks(*p->pScore) != 0)
                Fail(p, t.iLine, "bar does not end here", t.sText);
            continue;
        default:
            Fail(p, t.iLine, "not a grid step", t.sText);
            return;
        }
        if (iVelocity > 0)
            AddNote(p, c, c->iKey, SCORE_TICKS_PER_16TH, 1.0, iVelocity, t.iLine);
        c->lPos += SCORE_TICKS_PER_16TH;
    }
}

// Declared ahead because ReadRepeat and ReadTokens call each other for nested repeats.
void ReadTokens(strParser* p, strCursor* c, const std::vector<strToken>& tokens, size_t uiFrom, size_t uiTo);

// "[" at uiOpen: reads the block up to its "]xN" as many times as asked; returns the index after it.
size_t ReadRepeat(strParser* p, strCursor* c, const std::vector<strToken>& tokens, size_t uiOpen, size_t uiTo)
{
    // Counting depth finds the matching end. In "[ a [ b ]x2 ]x3", the inner "]x2" only brings the
    // depth back to 1.
    int iDepth = 0;
    for (size_t i = uiOpen; i < uiTo; ++i)
    {
        const std::string& s = tokens[i].sText;
        if (s == "[")
            ++iDepth;
        else if (s.size() >= 2 && s[0] == ']' && s[1] == 'x' && --iDepth == 0)
        {
            int iTimes;
            if (!ParseInt(s.substr(2), &iTimes) || iTimes < 1 || iTimes > 64)
            {
                Fail(p, tokens[i].iLine, "bad repeat count", s);
                return uiTo;
            }
            // Each pass reuses the same cursor, so position, length, velocity and tie target carry
            // on. "[ d4 ]x4" gives quarters at 0, 48, 96 and 144.
            for (int k = 0; k < iTimes && p->bOk; ++k)
                ReadTokens(p, c, tokens, uiOpen + 1, i);
            return i + 1;
        }
    }
    // Returning uiTo ends the caller's loop along with the failure.
    Fail(p, tokens[uiOpen].iLine, "repeat without its end", "[");
    return uiTo;
}

void ReadTokens(strParser* p, strCursor* c, const std::vector<strToken>& tokens, size_t uiFrom, size_t uiTo)
{
    size_t i = uiFrom;
    while (i < uiTo && p->bOk)
    {
        const strToken& t = tokens[i];
        int iValue;
        if (t.sText == "[")
        {
            i = ReadRepeat(p, c, tokens, i, uiTo);
            continue;
        }
        if (t.sText == "|")
        {
            // Checked against the meter in force after all lines were read. In 4/4, "|" after
            // three quarters fails, since 144 % 192 is 144.
            if (c->lPos % BarTicks(*p->pScore) != 0)
                Fail(p, t.iLine, "bar does not end here", t.sText);
        }
        else if (t.sText[0] == '@' && ParseInt(t.sText.substr(1), &iValue) && iValue >= 1)
            c->lPos = BarTicks(*p->pScore) * (iValue - 1);
        else if (!c->bGrid && t.sText[0] == 'v' && ParseInt(t.sText.substr(1), &iValue))
            c->iVelocity = iValue;
        else if (c->bGrid)
            ReadGridWord(p, c, t);
        else
            ReadNoteWord(p, c, t);
        ++i;
    }
}

// A comment starts with a word beginning with '#' (a '#' inside a word is a sharp).
std::string WithoutComment(const std::string& sLine)
{
    // "f#5" keeps its sharp because that '#' follows a letter.
    for (size_t i = 0; i < sLine.size(); ++i)
        if (sLine[i] == '#' && (i == 0 || sLine[i - 1] == ' ' || sLine[i - 1] == '\t'))
            return sLine.substr(0, i);
    return sLine;
}

// Reads one "name value" pair list of a channel directive.
bool ReadChannel(std::istringstream& words, strScoreChannel* pChannel)
{
    // Defaults first, so options left out keep them.
    pChannel->Init();
    if (!(words >> pChannel->iChannel) || pChannel->iChannel < 0 || pChannel->iChannel > 15)
        return false;
    std::string sKey;
    int iValue;
    // Pairs may come in any order, and a later pair overrides an earlier one.
    while (words >> sKey >> iValue)
    {
        if (iValue < 0 || iValue > 127)
            return false;
        if (sKey == "program") pChannel->iProgram = iValue;
        else if (sKey == "bank") pChannel->iBank = iValue;
        else if (sKey == "volume") pChannel->iVolume = iValue;
        else if (sKey == "pan") pChannel->iPan = iValue;
        else if (sKey == "reverb") pChannel->iReverb = iValue;
        else if (sKey == "chorus") pChannel->iChorus = iValue;
        else return false;
    }
    // Reading stops at the first pair that fails; requiring end of input refuses a value that is
    // not a number.
    return words.eof();
}

// The body lines of one track or lane, split into words.
struct strPart
{
    strCursor cursor;
    std::vector<strToken> tokens;
};
} // namespace

void strScoreChannel::Init()
{
    iChannel = 0;
    iBank = 0;
    iProgram = 0;
    iVolume = 100;
    iPan = 64;
    iReverb = 40;
    iChorus = 0;
}

// iBars 0 means no "bars" directive, which the parser refuses after the last line.
void strScore::Init()
{
    dTempo = 120.0;
    iBeatsPerBar = 4;
    iBars = 0;
    dTailSeconds = 3.0;
    channels.clear();
    notes.clear();
}

bool MUSIC_SCORE___Parse(const std::string& sText, const char* szName, strScore* pScore)
{
    pScore->Init();
    strParser parser = {szName, pScore, true};
    std::vector<strPart> parts;
    std::istringstream lines(sText);
    std::string sLine;
    int iLine = 0;
    // Lines are only gathered here. Parts are read after the last line, so "tempo", "meter" and
    // "bars" may appear anywhere and still govern every part.
    while (parser.bOk && std::getline(lines, sLine))
    {
        ++iLine;
        sLine = WithoutComment(sLine);
        std::istringstream words(sLine);
        std::string sFirst;
        if (!(words >> sFirst))
            continue;
        if (sFirst == "tempo" || sFirst == "tail")
        {
            double dValue = 0.0;
            if (!(words >> dValue) || dValue <= 0.0 || dValue > 400.0)
                Fail(&parser, iLine, "bad value", sLine);
            (sFirst == "tempo" ? pScore->dTempo : pScore->dTailSeconds) = dValue;
        }
        else if (sFirst == "meter" || sFirst == "bars")
        {
            int iValue = 0;
            if (!(words >> iValue) || iValue < 1 || iValue > 256)
                Fail(&parser, iLine, "bad value", sLine);
            (sFirst == "meter" ? pScore->iBeatsPerBar : pScore->iBars) = iValue;
        }
        else if (sFirst == "channel")
        {
            strScoreChannel channel;
            if (!ReadChannel(words, &channel))
                Fail(&parser, iLine, "bad channel", sLine);
            pScore->channels.push_back(channel);
        }
        else if (sFirst == "track" || sFirst == "lane")
        {
            strPart part;
            // Each part starts at tick 0 with a note length of one beat (48 ticks) and
            // DEFAULT_VELOCITY.
            part.cursor = {sFirst == "lane", 0, 0, 0, SCORE_TICKS_PER_16TH * 4, DEFAULT_VELOCITY, {}};
            bool bRead = static_cast<bool>(words >> part.cursor.iChannel);
            if (part.cursor.bGrid)
                bRead = bRead && (words >> part.cursor.iKey) && part.cursor.iKey >= 0 && part.cursor.iKey <= 127;
            if (!bRead || part.cursor.iChannel < 0 || part.cursor.iChannel > 15)
                Fail(&parser, iLine, "bad part", sLine);
            // The rest of the line (e.g. a starting velocity) already belongs to the part.
            std::string sWord;
            while (words >> sWord)
                part.tokens.push_back({sWord, iLine});
            parts.push_back(part);
        }
        else if (parts.empty())
            Fail(&parser, iLine, "notes before any track or lane", sLine);
        else
        {
            // Any other line continues the latest part. Its first word was taken off by the
            // directive check, so it is added back first.
            parts.back().tokens.push_back({sFirst, iLine});
            std::string sWord;
            while (words >> sWord)
                parts.back().tokens.push_back({sWord, iLine});
        }
    }
    if (parser.bOk && pScore->iBars == 0)
        Fail(&parser, iLine, "no bars given", "bars");
    // Every part appends to the same note list, in file order.
    for (strPart& part : parts)
        if (parser.bOk)
            ReadTokens(&parser, &part.cursor, part.tokens, 0, part.tokens.size());
    // Stable, so notes starting together keep the order they were read in.
    if (parser.bOk)
        std::stable_sort(pScore->notes.begin(), pScore->notes.end(),
                         [](const strScoreNote& a, const strScoreNote& b) { return a.iStart < b.iStart; });
    return parser.bOk;
}

long MUSIC_SCORE___TickToSample(const strScore& score, long lTick, int iRate)
{
    // At 44100 Hz and 120 bpm this is 44100 * 60 / 5760 = 459.375 samples per tick, so a 4/4 bar
    // (192 ticks) is 88200 samples.
    double dSamplesPerTick = iRate * 60.0 / (score.dTempo * SCORE_TICKS_PER_BEAT);
    return std::lround(lTick * dSamplesPerTick);
}

long MUSIC_SCORE___LoopSamples(const strScore& score, int iRate)
{
    // 16 bars of 4/4 at 120 bpm and 44100 Hz: 3072 * 459.375 = 1411200 samples.
    return MUSIC_SCORE___TickToSample(score, EndTicks(score), iRate);
}
