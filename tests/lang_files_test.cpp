// The seven shipped language files, read through the game's own loader: every identifier the
// game asks for is there once, every character exists in the file's code page, and the award
// captions keep the "%d" counts the awards screen accepts.
#include "data/localization.h"
#include "engine/string_utils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "test_log.h"

namespace
{
const char* const REQUIRED_IDS[] = {
    "Level", "MENU", "adventure", "are_you_ready", "are_you_sure_you_want_to_delete",
    "are_you_sure_you_want_to_exit", "authors", "back", "back_to_adventure_levels", "back_to_choose_level",
    "back_to_main_menu", "back_to_survival_levels", "balls_in_a_row", "best_score", "best_time", "best_time_2",
    "bomb", "cancel", "change_language", "click", "click_here_to_change_user", "click_here_to_play",
    "congratulations", "continue", "continue_from_save", "continue_game", "create_new", "delete",
    "deserted_land", "dialog_authors_01", "dialog_authors_02", "dialog_authors_03", "dont_show_this_screen_again",
    "egypt", "exit", "extra_life", "finish_level_%d_from_adventure_to_uncover_the_sign", "game_over_texture_path",
    "go_to_main_menu", "help", "high_score", "horizontal_bomb", "how_to_play", "last_level_finished", "last_life",
    "level", "levels_unlocked_4", "lives_left", "locked", "main_menu", "music_volume", "new_game", "no", "ok",
    "one_life_left", "options", "options_back_to_main_menu", "play",
    "play_%d_minutes_in_level_%d_from_Survival_to_uncover_the_sign", "play_as_long_as_you_can", "play_ending",
    "play_intro_again", "play_level", "play_through_more_and_more_difficult_levels", "please_enter_your_name",
    "please_exit_game_and_run_again", "rename", "save_created", "save_found", "she_is_trapped_inside_magic_signs",
    "sounds_volume", "special_balls", "start", "stop_moving", "survival", "switch_to_fullscreen",
    "switch_to_windowed", "thank_you", "the_goddess_hathor", "uncover_all_signs_and_save_the_goddess", "uncovered",
    "unlocked", "welcome", "yes", "your_score", "your_time", "save_failed", "authors_team", "comment01",
    "comment02", "comment03", "comment04", "comment05", "comment06", "comment07", "comment08", "comment09",
    "comment10", "comment11", "comment12", "comment13", "comment14",
};

// The award captions and how many "%d" and "%" each must hold.
struct strFormatKey
{
    const char* szId;
    int iCount;
};
const strFormatKey FORMAT_KEYS[] = {
    {"finish_level_%d_from_adventure_to_uncover_the_sign", 1},
    {"play_%d_minutes_in_level_%d_from_Survival_to_uncover_the_sign", 2},
};

// Entries stored under exactly this identifier ("Level" and "level" are two identifiers, although
// a lookup of either finds the first of them).
int CountId(const char* szId)
{
    int n = 0;
    for (const strLocalizationText& e : LocalizationTexts)
        n += e.bUsed && strcmp(e.szId, szId) == 0;
    return n;
}

TEST(LangFiles, EveryFileIsCompleteAndInItsCodePage)
{
    const char* src = getenv("VELMORA_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    LOCALIZATION___Init();
    for (int iLang = 0; iLang < LANGUAGE_COUNT; iLang++)
    {
        std::string file = LOCALIZATION___LanguageFile(iLang);
        SCOPED_TRACE(file);
        TEST_LOG___Begin();
        iActiveWindowsCodePage = LOCALIZATION___LanguageCodePage(iLang);
        ASSERT_TRUE(LOCALIZATION___Load((std::string(src) + "/lang/" + file).c_str()));
        EXPECT_EQ(TEST_LOG___Bytes(), "") << "characters outside the code page or a full table";

        for (const strLocalizationText& e : LocalizationTexts)
            EXPECT_TRUE(!e.bUsed || CountId(e.szId) == 1) << "duplicate " << e.szId;
        for (const char* szId : REQUIRED_IDS)
        {
            EXPECT_EQ(CountId(szId), 1) << "missing " << szId;
            EXPECT_STRNE(LOCALIZATION___GetText(szId), "") << szId;
        }
        for (const strFormatKey& k : FORMAT_KEYS)
        {
            const char* szText = LOCALIZATION___GetText(k.szId);
            EXPECT_EQ(IleStringowWStringu(szText, "%d"), k.iCount) << szText;
            EXPECT_EQ(IleStringowWStringu(szText, "%"), k.iCount) << szText;
        }
        // "unicode_polish.txt" names "game_over_polish.bmp".
        std::string picture = "game_over_" + file.substr(8, file.size() - 12) + ".bmp";
        EXPECT_EQ(LOCALIZATION___GetText("game_over_texture_path"), picture);
    }
    iActiveWindowsCodePage = CODE_PAGE_1252;
    LOCALIZATION___DeInit();
}
} // namespace
