// Reading the replay script.
#include "replay_script.h"

#include "platform/events.h"
#include "platform/gamepad.h"

#include <algorithm>
#include <sstream>

static bool ReadInt(std::istringstream& in, long lMin, long lMax, long* pOut)
{
    long v = 0;
    if (!(in >> v) || v < lMin || v > lMax)
        return false;
    *pOut = v;
    return true;
}

// The text after "text " as one typed character per frame, as a fast typist would deliver them.
static bool ParseText(std::istringstream& in, strReplayEvent e, std::vector<strReplayEvent>* pOut)
{
    std::string sText;
    std::getline(in, sText);
    if (!sText.empty() && sText.back() == '\r')
        sText.pop_back();
    // The rest of the line must be a space plus at least one character, and that space is dropped,
    // so "at 10 text hi" types 'h' at frame 10 and 'i' at frame 11, while a bare "text" is
    // rejected.
    if (sText.size() < 2 || sText[0] != ' ')
        return false;
    const char* p = sText.c_str() + 1;
    // One event per code point, each one frame after the last; the loop relies on
    // PLATFORM_INPUT___NextCodePoint moving p forward until it reaches the terminating zero.
    while (*p)
    {
        e.eAction = REPLAY_TYPED_CHARACTER;
        e.iA = PLATFORM_INPUT___NextCodePoint(&p);
        pOut->push_back(e);
        e.lFrame++;
    }
    return true;
}

// One "at FRAME ..." line into one or more events.
static bool ParseLine(const std::string& sLine, std::vector<strReplayEvent>* pOut)
{
    std::istringstream in(sLine);
    std::string sAt, sVerb;
    strReplayEvent e;
    e.Init();
    // The frame must lie within 1..100000000; the verb then decides how the remaining words are
    // read.
    if (!(in >> sAt) || sAt != "at" || !ReadInt(in, 1, 100000000L, &e.lFrame) || !(in >> sVerb))
        return false;
    long a = 0, b = 0;
    if (sVerb == "text")
        return ParseText(in, e, pOut);
    if (sVerb == "key")
    {
        std::string sDir;
        if (!ReadInt(in, 1, 255, &a) || !(in >> sDir) || (sDir != "down" && sDir != "up"))
            return false;
        e.eAction = REPLAY_KEY;
        e.iA = (int)a;
        e.iB = sDir == "down" ? 1 : 0;
    }
    else if (sVerb == "pad")
    {
        std::string sButton, sDir;
        if (!(in >> sButton) || !(in >> sDir) || (sDir != "down" && sDir != "up"))
            return false;
        // A negative result is taken as an unknown button name and rejects the line.
        e.iA = PLATFORM_GAMEPAD___ButtonOfName(sButton.c_str());
        if (e.iA < 0)
            return false;
        e.eAction = REPLAY_PAD_BUTTON;
        e.iB = sDir == "down" ? 1 : 0;
    }
    else if (sVerb == "axis")
    {
        if (!ReadInt(in, 0, GAMEPAD_AXES - 1, &a) || !ReadInt(in, GAMEPAD_AXIS_MIN, GAMEPAD_AXIS_MAX, &b))
            return false;
        e.eAction = REPLAY_PAD_AXIS;
        e.iA = (int)a;
        e.iB = (int)b;
    }
    else if (sVerb == "mouse")
    {
        if (!ReadInt(in, -100000, 100000, &a) || !ReadInt(in, -100000, 100000, &b))
            return false;
        e.eAction = REPLAY_MOUSE_MOVE;
        e.iA = (int)a;
        e.iB = (int)b;
    }
    else if (sVerb == "click")
    {
        e.eAction = REPLAY_MOUSE_BUTTON;
        e.iA = 1;
        pOut->push_back(e);
        // The down event is stored here, and the up event, one frame later, goes through the
        // common ending below.
        e.lFrame += 1;
        e.iA = 0;
    }
    else if (sVerb == "shot" || sVerb == "dump")
    {
        if (!(in >> e.sFile))
            return false;
        e.eAction = sVerb == "shot" ? REPLAY_SHOT : REPLAY_DUMP;
    }
    else if (sVerb == "quit")
        e.eAction = REPLAY_QUIT;
    else if (sVerb == "autoplay")
    {
        std::string sState;
        const struct
        {
            const char* szName;
            int iMode;
        } MODES[] = {{"off", REPLAY_AUTOPLAY_OFF}, {"on", REPLAY_AUTOPLAY_MOUSE}, {"keys", REPLAY_AUTOPLAY_KEYS},
                     {"pad", REPLAY_AUTOPLAY_PAD}};
        if (!(in >> sState))
            return false;
        // -1 marks an unmatched name, since every mode is 0 or above.
        e.iA = -1;
        for (const auto& m : MODES)
            if (sState == m.szName)
                e.iA = m.iMode;
        if (e.iA < 0)
            return false;
        e.eAction = REPLAY_AUTOPLAY;
    }
    else
        return false;
    std::string sRest;
    // Any word left over rejects the whole line, so a stray argument or a file name containing
    // spaces is an error.
    if (in >> sRest)
        return false;
    pOut->push_back(e);
    return true;
}

bool REPLAY_SCRIPT___Parse(const std::string& sText, std::vector<strReplayEvent>* pOut, std::string* pError)
{
    std::istringstream in(sText);
    std::string sLine;
    int iLine = 0;
    // On failure pOut keeps the events read before the bad line, unsorted.
    pOut->clear();
    while (std::getline(in, sLine))
    {
        iLine++;
        // Whitespace-only lines and lines whose first visible character is '#' are skipped but
        // still counted, so the error message gives the line's number in the file.
        size_t uiFirst = sLine.find_first_not_of(" \t\r");
        if (uiFirst == std::string::npos || sLine[uiFirst] == '#')
            continue;
        if (!ParseLine(sLine, pOut))
        {
            *pError = "line " + std::to_string(iLine) + ": cannot read \"" + sLine + "\"";
            return false;
        }
    }
    // stable_sort keeps script order for equal frames, and a typed string's later characters fall
    // in among the events of later lines at their own frames.
    std::stable_sort(pOut->begin(), pOut->end(),
                     [](const strReplayEvent& x, const strReplayEvent& y) { return x.lFrame < y.lFrame; });
    return true;
}
