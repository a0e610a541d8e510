// The seven shipped language files, read through the game's own loader: every identifier the
// game asks for is there once, every character exists in the file's code page, and the award
// captions keep the "%d" counts the awards screen accepts.
#include "data/localization.h"
#include "engine/file_system.h"
#include "engine/string_utils.h"
#include "engine/texture.h"
#include "menus/menu_main_page.h"
#include "ui/font.h"
#include "ui/menu_widgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "test_log.h"
#include "test_packs.h"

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
    "unlocked", "welcome", "yes", "your_score", "your_time", "save_failed", "comment01",
    "comment02", "comment03", "comment04", "comment05", "comment06", "comment07", "comment08", "comment09",
    "comment10", "comment11", "comment12", "comment13", "comment14", "dialog_authors_01_1", "dialog_authors_01_2",
    "dialog_authors_01_3", "dialog_authors_02_1", "dialog_authors_02_2", "dialog_authors_02_3", "dialog_authors_03_1",
    "dialog_authors_03_2", "dialog_authors_03_3", "help_rules", "help_bomb", "help_horizontal_bomb", "help_stop_ball",
    "profile_restored", "profile_set_aside", "colour_blind_mode",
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

namespace
{
const int FONT_SMALL = 1, FONT_TINY = 2;
// Where a text is drawn: its font and the widest line that fits there ('^' breaks caption lines).
struct strTextPlace
{
    const char* szId;
    int iFont;
    int iMaxWidth;
};
const strTextPlace TEXT_PLACES[] = {
    {"Level", FONT_TINY, 104},  // the HUD plate
    {"MENU", FONT_TINY, 90},    // the HUD button
    {"options", FONT_TINY, 296}, {"help", FONT_TINY, 296}, {"change_language", FONT_TINY, 296},
    {"authors", FONT_TINY, 296}, {"exit", FONT_TINY, 296},
    {"click_here_to_change_user", FONT_TINY, 576},
    {"play", FONT_SMALL, 276}, // also the help screen's button
    {"music_volume", FONT_SMALL, 296}, {"sounds_volume", FONT_SMALL, 296},
    {"options_back_to_main_menu", FONT_SMALL, 516},
    {"go_to_main_menu", FONT_SMALL, 420}, // clear of the plate's end ornaments
    {"continue_game", FONT_SMALL, 516},
    {"create_new", FONT_SMALL, 456}, {"rename", FONT_SMALL, 306}, {"delete", FONT_SMALL, 306},
    {"back_to_main_menu", FONT_TINY, 170}, {"play_intro_again", FONT_TINY, 276}, {"play_ending", FONT_TINY, 376},
    {"adventure", FONT_SMALL, 396}, {"survival", FONT_SMALL, 396},
    {"play_through_more_and_more_difficult_levels", FONT_TINY, 756}, {"play_as_long_as_you_can", FONT_TINY, 756},
    {"continue_from_save", FONT_TINY, 376}, {"new_game", FONT_TINY, 376}, {"cancel", FONT_SMALL, 276},
    {"ok", FONT_SMALL, 276}, {"yes", FONT_SMALL, 166}, {"no", FONT_SMALL, 166}, {"continue", FONT_SMALL, 306},
    {"dont_show_this_screen_again", FONT_TINY, 496},
    {"colour_blind_mode", FONT_TINY, 440}, // after its 30-px box, within the options buttons' width
    // the help screen's right panel (x 400..750): the rules from x 410, what each special ball
    // does under its name from x 480
    {"help_rules", FONT_TINY, 334}, {"help_bomb", FONT_TINY, 262}, {"help_horizontal_bomb", FONT_TINY, 262},
    {"help_stop_ball", FONT_TINY, 262}, {"back", FONT_SMALL, 276}, {"play_level", FONT_SMALL, 276},
    {"back_to_adventure_levels", FONT_SMALL, 276}, {"back_to_survival_levels", FONT_SMALL, 276},
    {"back_to_choose_level", FONT_SMALL, 276},
    // dialog titles and central texts
    {"congratulations", FONT_SMALL, 540}, {"are_you_ready", FONT_SMALL, 370}, {"please_enter_your_name", FONT_SMALL, 600},
    {"save_found", FONT_SMALL, 590}, {"save_created", FONT_SMALL, 430}, {"save_failed", FONT_SMALL, 430},
    {"please_exit_game_and_run_again", FONT_SMALL, 500}, {"are_you_sure_you_want_to_exit", FONT_SMALL, 590},
    {"are_you_sure_you_want_to_delete", FONT_SMALL, 590},
    {"profile_restored", FONT_SMALL, 560}, {"profile_set_aside", FONT_SMALL, 560}, // the 600-wide notice
    // the authors list: rows inside the 480-wide panel and its frame
    {"dialog_authors_01", FONT_TINY, 440}, {"dialog_authors_02", FONT_TINY, 440}, {"dialog_authors_03", FONT_TINY, 440},
    {"dialog_authors_01_1", FONT_TINY, 440}, {"dialog_authors_01_2", FONT_TINY, 440},
    {"dialog_authors_01_3", FONT_TINY, 440}, {"dialog_authors_02_1", FONT_TINY, 440},
    {"dialog_authors_02_2", FONT_TINY, 440}, {"dialog_authors_02_3", FONT_TINY, 440},
    {"dialog_authors_03_1", FONT_TINY, 440}, {"dialog_authors_03_2", FONT_TINY, 440},
    {"dialog_authors_03_3", FONT_TINY, 440},
    // the level-chosen plate (x 150..650), with room for the count before the words
    {"balls_in_a_row", FONT_TINY, 420},
    // the level summary and the floating texts
    {"your_time", FONT_TINY, 260}, {"best_time_2", FONT_TINY, 260}, {"your_score", FONT_TINY, 260},
    {"best_score", FONT_TINY, 260}, {"last_level_finished", FONT_TINY, 530}, {"levels_unlocked_4", FONT_TINY, 530},
    {"one_life_left", FONT_TINY, 500}, {"last_life", FONT_TINY, 500}, {"extra_life", FONT_TINY, 500},
    // caption bars across the screen
    {"uncovered", FONT_SMALL, 756}, {"finish_level_%d_from_adventure_to_uncover_the_sign", FONT_SMALL, 756},
    {"play_%d_minutes_in_level_%d_from_Survival_to_uncover_the_sign", FONT_SMALL, 756},
    {"deserted_land", FONT_SMALL, 780}, {"egypt", FONT_SMALL, 780}, {"the_goddess_hathor", FONT_SMALL, 780},
    {"she_is_trapped_inside_magic_signs", FONT_SMALL, 780}, {"uncover_all_signs_and_save_the_goddess", FONT_SMALL, 780},
    {"thank_you", FONT_SMALL, 780},
    {"comment01", FONT_SMALL, 756}, {"comment02", FONT_SMALL, 756}, {"comment03", FONT_SMALL, 756},
    {"comment04", FONT_SMALL, 756}, {"comment05", FONT_SMALL, 756}, {"comment06", FONT_SMALL, 756},
    {"comment07", FONT_SMALL, 756}, {"comment08", FONT_SMALL, 756}, {"comment09", FONT_SMALL, 756},
    {"comment10", FONT_SMALL, 756}, {"comment11", FONT_SMALL, 756}, {"comment12", FONT_SMALL, 756},
    {"comment13", FONT_SMALL, 756}, {"comment14", FONT_SMALL, 756},
};

// Captions on the shared push-button picture: a gold stud sits at each end, its inner point at
// 10.63 % of the drawn width from the edge (27.2 of the picture's 256 pixels); a caption keeps
// 4 px clear of both studs.
const double STUD_INNER_EDGE = 27.2 / 256.0;
const int STUD_CLEARANCE = 4;
struct strButtonCaption
{
    const char* szId;
    int iFont;
    int iDrawnWidth; // x2 - x1 + 1 of the button's rectangle
};
const strButtonCaption BUTTON_CAPTIONS[] = {
    // main page
    {"play", FONT_SMALL, 401}, {"options", FONT_TINY, 301}, {"help", FONT_TINY, 301},
    {"change_language", FONT_TINY, 301}, {"authors", FONT_TINY, 301}, {"exit", FONT_TINY, 301},
    // options and player pages
    {"options_back_to_main_menu", FONT_SMALL, 521}, {"create_new", FONT_SMALL, 461}, {"rename", FONT_SMALL, 311},
    {"delete", FONT_SMALL, 311}, {"ok", FONT_SMALL, 281}, {"cancel", FONT_SMALL, 281},
    // game type screen
    {"back_to_main_menu", FONT_TINY, 221}, {"play_intro_again", FONT_TINY, 281}, {"play_ending", FONT_TINY, 381},
    {"adventure", FONT_SMALL, 401}, {"survival", FONT_SMALL, 401},
    // the wide buttons at the foot of the map, the tables, the level, help and language screens
    {"back", FONT_SMALL, 281}, {"play_level", FONT_SMALL, 281}, {"back_to_adventure_levels", FONT_SMALL, 281},
    {"back_to_survival_levels", FONT_SMALL, 281}, {"back_to_choose_level", FONT_SMALL, 281},
};

// The ornaments of the main menu's background around its title line (the welcome with the
// player's name, the options title): the winged disc above it, the carved friezes beside it and
// the painted band below it, as painted by the menu background's generator.
struct strRect
{
    int x1, y1, x2, y2;
};
const strRect TITLE_LINE_ORNAMENTS[] = {
    {320, 11, 480, 42}, // winged disc
    {60, 38, 210, 66},  // friezes of eyes and lotus
    {590, 38, 740, 66},
    {0, 72, 799, 81},   // painted band
};
// A name of ten letters, and the widest the name entry takes (it stops at its field's width).
const char* const TYPICAL_NAME = "Maximilian";
const char* const WIDEST_NAME = "WWWWWWWWWWWWWW";

bool Overlaps(const strRect& a, const strRect& b)
{
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// The inked rectangle of a line of the small font centred on x 400 of the title line.
strRect TitleLineRect(int iWidth)
{
    return {400 - iWidth / 2, MENU_TITLE_LINE_Y + hRodedizeFontSmall->iTextTop, 400 + (iWidth + 1) / 2,
            MENU_TITLE_LINE_Y + hRodedizeFontSmall->iTextBottom};
}

// Gold leaf of the background (the disc, the band's rules) under a rectangle: bright, warm pixels
// that the plain sandstone wall never reaches.
int GoldPixels(const strTexture* pBackground, const strRect& r)
{
    int n = 0;
    for (int y = std::max(0, r.y1); y <= std::min(pBackground->iHeight - 1, r.y2); y++)
        for (int x = std::max(0, r.x1); x <= std::min(pBackground->iWidth - 1, r.x2); x++)
        {
            const uint32_t c = pBackground->data[y * pBackground->iWidth + x];
            const int red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
            n += red > 180 && green > 120 && red - blue > 90;
        }
    return n;
}

int ClearOfStuds(int iDrawnWidth)
{
    return iDrawnWidth - 2 * ((int)std::ceil(iDrawnWidth * STUD_INNER_EDGE) + STUD_CLEARANCE);
}

// The widest '^'-separated line of the text, with "%d" standing for two digits.
int WidestLine(strGameFont* pFont, const std::string& text)
{
    int iWidest = 0;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find('^', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        for (size_t p; (p = line.find("%d")) != std::string::npos;)
            line.replace(p, 2, "12");
        iWidest = std::max(iWidest, GAMEFONTS___CalculateTextLength(pFont, line.c_str()));
        start = end + 1;
    }
    return iWidest;
}
} // namespace

TEST(LangFiles, EveryTextFitsWhereItIsDrawn)
{
    const char* src = getenv("VELMORA_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    if (!TEST_PACKS___Exist())
        GTEST_SKIP() << "no packs in this build";
    rInitTextures();
    rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(2).c_str());
    strTexture* pMenuBackground = rLoadTexture("menu_tlo_1.bmp");
    ASSERT_TRUE(pMenuBackground && pMenuBackground->data);
    EXPECT_GT(GoldPixels(pMenuBackground, TITLE_LINE_ORNAMENTS[0]), 500) << "the winged disc is seen as gold";
    LOCALIZATION___Init();
    for (int iLang = 0; iLang < LANGUAGE_COUNT; iLang++)
    {
        std::string file = LOCALIZATION___LanguageFile(iLang);
        SCOPED_TRACE(file);
        iActiveWindowsCodePage = LOCALIZATION___LanguageCodePage(iLang);
        ASSERT_TRUE(LOCALIZATION___Load((std::string(src) + "/lang/" + file).c_str()));
        GAMEFONTS___Init();
        ASSERT_NE(hRodedizeFontSmall, nullptr);
        for (const strTextPlace& p : TEXT_PLACES)
        {
            strGameFont* pFont = p.iFont == FONT_SMALL ? hRodedizeFontSmall : hRodedizeFontTiny;
            const char* szText = LOCALIZATION___GetText(p.szId);
            EXPECT_LE(WidestLine(pFont, szText), p.iMaxWidth) << p.szId << ": " << szText;
        }
        const int iOptions = GAMEFONTS___CalculateTextLength(hRodedizeFontSmall, LOCALIZATION___GetText("options"));
        for (const strRect& o : TITLE_LINE_ORNAMENTS)
            EXPECT_FALSE(Overlaps(TitleLineRect(iOptions), o)) << "options over the ornament at x " << o.x1 << ", y " << o.y1;
        EXPECT_EQ(GoldPixels(pMenuBackground, TitleLineRect(iOptions)), 0) << "options over gold";
        for (const char* szName : {TYPICAL_NAME, WIDEST_NAME})
        {
            // The welcome line as the menu lays it out: the name cut short where the line is full.
            const char* szWelcome = LOCALIZATION___GetText("welcome");
            const int iWelcomeWidth = GAMEFONTS___CalculateTextLength(hRodedizeFontSmall, szWelcome);
            char szFitted[32];
            GAMEFONTS___FitText(hRodedizeFontSmall, szName,
                                MENU_TITLE_LINE_WIDTH - MAIN_PAGE_WELCOME_NAME_GAP - iWelcomeWidth, szFitted,
                                sizeof(szFitted));
            const int iWelcome = iWelcomeWidth + MAIN_PAGE_WELCOME_NAME_GAP +
                                 GAMEFONTS___CalculateTextLength(hRodedizeFontSmall, szFitted);
            for (const strRect& o : TITLE_LINE_ORNAMENTS)
                EXPECT_FALSE(Overlaps(TitleLineRect(iWelcome), o))
                    << "welcome " << szFitted << " over the ornament at x " << o.x1 << ", y " << o.y1;
            EXPECT_EQ(GoldPixels(pMenuBackground, TitleLineRect(iWelcome)), 0) << "welcome " << szFitted << " over gold";
        }
        for (const strButtonCaption& b : BUTTON_CAPTIONS)
        {
            strGameFont* pFont = b.iFont == FONT_SMALL ? hRodedizeFontSmall : hRodedizeFontTiny;
            const char* szText = LOCALIZATION___GetText(b.szId);
            EXPECT_LE(WidestLine(pFont, szText), ClearOfStuds(b.iDrawnWidth)) << b.szId << " over the studs: " << szText;
        }
        // The full-screen switch falls back to the tiny font in French and German.
        strGameFont* pSwitch = (iLang == 1 || iLang == 2) ? hRodedizeFontTiny : hRodedizeFontSmall;
        for (const char* szId : {"switch_to_fullscreen", "switch_to_windowed"})
            EXPECT_LE(WidestLine(pSwitch, LOCALIZATION___GetText(szId)), ClearOfStuds(521)) << szId;
        GAMEFONTS___DeInit();
    }
    iActiveWindowsCodePage = CODE_PAGE_1252;
    LOCALIZATION___DeInit();
    rFileSystem___DeInit();
    rDestroyTexture(&pMenuBackground);
    rDeInitTextures();
}
