// The replay script: timed inputs and captures, one per line.
//   at FRAME key VK down|up     a key by its Windows virtual-key code
//   at FRAME mouse X Y          the cursor, in back-buffer pixels
//   at FRAME click              the left button goes down at FRAME and up one frame later
//   at FRAME shot FILE.png      the picture of that frame
//   at FRAME dump FILE.json     the level's state after that frame
//   at FRAME quit               ends the run after that frame
//   at FRAME autoplay on|off    a simple player drops the balls (and confirms the summary)
//   at FRAME autoplay keys|pad  the same player with the arrow keys, Space and Enter, or with
//                               the virtual pad's D-pad and A (no mouse)
//   at FRAME text STRING        types the rest of the line (UTF-8), one character a frame from FRAME
//   at FRAME pad BUTTON down|up a button of the driver's virtual pad, by its name (a, b, x, y,
//                               back, guide, start, leftstick, rightstick, leftshoulder,
//                               rightshoulder, dpup, dpdown, dpleft, dpright)
//   at FRAME axis N VALUE       an axis of the virtual pad (0 left x, 1 left y, 2 right x,
//                               3 right y, 4 left trigger, 5 right trigger), -32768..32767
// Frames are numbered from 1, the program's first frame (warm-up included). Blank lines and
// lines starting with '#' are ignored.
#pragma once
#include <string>
#include <vector>

enum eReplayAction
{
    REPLAY_KEY,
    REPLAY_MOUSE_MOVE,
    REPLAY_MOUSE_BUTTON,
    REPLAY_SHOT,
    REPLAY_DUMP,
    REPLAY_QUIT,
    REPLAY_AUTOPLAY,
    REPLAY_TYPED_CHARACTER,
    REPLAY_PAD_BUTTON,
    REPLAY_PAD_AXIS
};

// How the simple player plays.
enum
{
    REPLAY_AUTOPLAY_OFF = 0,
    REPLAY_AUTOPLAY_MOUSE = 1,
    REPLAY_AUTOPLAY_KEYS = 2,
    REPLAY_AUTOPLAY_PAD = 3
};

struct strReplayEvent
{
    long lFrame;
    eReplayAction eAction;
    int iA, iB;        // key code and 1/0 for down/up; cursor x and y; button 1/0; typed Unicode character;
                       // autoplay REPLAY_AUTOPLAY_*;
                       // pad button and 1/0; pad axis and value
    std::string sFile; // shot and dump

    void Init()
    {
        lFrame = 0;
        eAction = REPLAY_QUIT;
        iA = iB = 0;
        sFile.clear();
    }
};

// Parses the script text; false with a message naming the line for anything it cannot read.
// Events come back sorted by frame, in script order within a frame.
bool REPLAY_SCRIPT___Parse(const std::string& sText, std::vector<strReplayEvent>* pOut, std::string* pError);
