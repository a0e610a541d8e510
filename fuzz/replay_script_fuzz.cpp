// The replay driver's script of timed inputs and captures.
#include "fuzz/fuzz_harness.h"

#include "tools/replay/replay_script.h"

#include <string>

void FUZZ_TARGET___Setup()
{
}

void FUZZ_TARGET___WriteSeeds()
{
    // Each row is a seed name and its script: one using every action, one whose lines are out of
    // frame order, and one whose mouse line lacks its second coordinate.
    const char* const SCRIPTS[][2] = {
        {"every_action", "# a bit of everything\n"
                         "at 1 mouse 400 300\n"
                         "at 600 key 32 down\nat 601 key 32 up\n"
                         "at 700 click\n\n"
                         "at 900 shot well.png\nat 900 dump well.json\n"
                         "at 901 quit\n"},
        {"out_of_order", "at 50 quit\nat 10 key 40 down\nat 10 mouse -5 9999\n"},
        {"bad_line", "at 1 mouse 1\n"},
    };
    for (const auto& s : SCRIPTS)
        FUZZ_HARNESS___AddSeed(s[0], tFuzzBytes(s[1], s[1] + std::char_traits<char>::length(s[1])));
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    std::vector<strReplayEvent> events;
    std::string sError;
    if (!REPLAY_SCRIPT___Parse(std::string(reinterpret_cast<const char*>(pData), uiSize), &events, &sError))
    {
        // Refusing any input is allowed, but a refusal must always fill sError.
        if (sError.empty())
            FUZZ_HARNESS___Fail("a refused script without a reason");
        return;
    }
    // An accepted script must yield events in nondecreasing frame order; equal frames, like the
    // two at 900 in the first seed, pass.
    for (size_t i = 1; i < events.size(); i++)
        if (events[i].lFrame < events[i - 1].lFrame)
            FUZZ_HARNESS___Fail("replay events out of frame order");
}
