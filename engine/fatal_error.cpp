// The end of a run that cannot go on.
#include "engine/fatal_error.h"

#include "engine/console.h"
#include "platform/display.h"

namespace {
const char* const MESSAGE_BOX_TITLE = "Velmora";
const int FATAL_EXIT_CODE = 1;
} // namespace

void FATAL_ERROR___Stop(const char* szText, const char* szDetails, bool bMessageBox)
{
    const char* szShown = szText ? szText : "";
    Console.Print(" ");
    Console.Print("FATAL ERROR in FATAL_ERROR___Stop(): the game cannot go on");
    Console.Print(szShown);
    if (szDetails)
        Console.Print(szDetails);
    Console.Print(" ");
    Console.FlushRepeatCounts();
    PLATFORM_DISPLAY___PrintError(szShown);
    if (szDetails)
        PLATFORM_DISPLAY___PrintError(szDetails);
    if (bMessageBox)
        PLATFORM_DISPLAY___ShowError(MESSAGE_BOX_TITLE, szShown);
    // Nothing of the half-started game is shut down: shutting down stores the profile and the
    // settings, and a run that never started must not change them.
    PLATFORM_DISPLAY___StopProgram(FATAL_EXIT_CODE);
}
