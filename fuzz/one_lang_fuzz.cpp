// The installation's fixed language "one_lang.cfg" beside the program, read at start-up; it also
// hides the language menu.
#include "fuzz/lang_choice_fuzz.h"

void FUZZ_TARGET___Setup() { LANG_CHOICE_FUZZ___Setup(); }

void FUZZ_TARGET___WriteSeeds() { LANG_CHOICE_FUZZ___WriteSeeds(); }

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    LANG_CHOICE_FUZZ___Run("one_lang.cfg", pData, uiSize, true);
}
