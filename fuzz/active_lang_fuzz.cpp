// The player's language choice "active_lang.cfg" in the data folder, read at start-up.
#include "fuzz/lang_choice_fuzz.h"

void FUZZ_TARGET___Setup() { LANG_CHOICE_FUZZ___Setup(); }

void FUZZ_TARGET___WriteSeeds() { LANG_CHOICE_FUZZ___WriteSeeds(); }

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    LANG_CHOICE_FUZZ___Run("active_lang.cfg", pData, uiSize, false);
}
