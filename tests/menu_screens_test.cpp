// The help screen, the language menu, the player list with more profiles than it shows, and
// the save-found question, each driven through the real game's menus with scripted input.
#include "data/localization.h"
#include "data/savegame.h"
#include "menus/choose_level.h"
#include "menus/ingame_menu.h"
#include "menus/menu_change_language.h"
#include "menus/menu_help_screen.h"
#include "story/awards.h"
#include "ui/button_focus.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"
#include "game_fixture.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

namespace {
const int HELP_X = 400, HELP_Y = 377;
const int LANGUAGE_X = 400, LANGUAGE_Y = 416;
const int AUTHORS_Y_WITHOUT_LANGUAGE = 416;
const int CHANGE_USER_X = 400, CHANGE_USER_Y = 95;
const int PLAY_X = 400, PLAY_Y = 207;
const int ADVENTURE_X = 400, ADVENTURE_Y = 435;
const int MAP_PLAY_X = 640, MAP_PLAY_Y = 530;
const int MAP_BACK_X = 160, MAP_BACK_Y = 530;
const int LEVEL_CHOSEN_PLAY_X = 640, LEVEL_CHOSEN_PLAY_Y = 530;
const int SCREEN_BACK_X = 160, SCREEN_BACK_Y = 530;
const int HELP_PLAY_X = 640, HELP_PLAY_Y = 530;
const int HELP_DONT_SHOW_X = 95, HELP_DONT_SHOW_Y = 455;
const int LANGUAGE_BUTTON_X = 400, LANGUAGE_BUTTON_Y0 = 132, LANGUAGE_BUTTON_STEP = 52;
const int NOTICE_OK_X = 400, NOTICE_OK_Y = 370;
const int YES_X = 300, YES_Y = 370;
const int ARROW_X = 650, ARROW_UP_Y = 110, ARROW_DOWN_Y = 214;
const int LIST_X = 400, LIST_Y0 = 85, LIST_STEP = 38;
const int RENAME_X = 400, RENAME_Y = 348;
const int DELETE_X = 400, DELETE_Y = 396;
const int USER_CANCEL_X = 400, USER_CANCEL_Y = 513;
const int SAVE_CONTINUE_X = 400, SAVE_CONTINUE_Y = 300, SAVE_NEW_GAME_Y = 370;
const int PROFILE_NOTICE_OK_X = 400, PROFILE_NOTICE_OK_Y = 400;
const int CREATE_NEW_X = 400, CREATE_NEW_Y = 300;
const int OPTIONS_X = 400, OPTIONS_Y = 338, OPTIONS_BACK_X = 400, OPTIONS_BACK_Y = 401;
const int AUTHORS_X = 400, AUTHORS_Y = 455, EXIT_X = 400, EXIT_Y = 494;
const int GAME_TYPE_BACK_X = 125, GAME_TYPE_INTRO_X = 645, GAME_TYPE_TOP_Y = 52;
const int SURVIVAL_X = 400, SURVIVAL_Y = 515;
const int NO_X = 500, NO_Y = 370, CREDITS_OK_X = 400, CREDITS_OK_Y = 470;
const int NAME_OK_X = 265, NAME_CANCEL_X = 535, NAME_BUTTONS_Y = 375;
const int VOLUME_X = 520, MUSIC_Y = 145, SOUNDS_Y = 209, COLOUR_BLIND_Y = 273, FULL_SCREEN_Y = 337;
const int IN_GAME_VOLUME_X = 550, IN_GAME_X = 400, IN_GAME_ROW_Y0 = 164, IN_GAME_ROW_STEP = 64;

// A game that has a player already, so the menus open on the main page.
struct MenuScreens : GameThroughMenus
{
    void PrepareDataFolder() override
    {
        PLAYER___InitProfiles();
        PLAYER___ChangeActivePlayer(PLAYER___AddPlayer("Ada"));
        PLAYER___DeInitProfiles();
    }
    std::string Read(const std::string& sName) const
    {
        std::ifstream in(sFolder + "/" + sName, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The active profile as stored on disk.
    strPlayer Stored() const
    {
        strPlayer p;
        p.Init();
        EXPECT_TRUE(PLAYER___LoadPlayer(&p, Player.szFileName));
        return p;
    }
};

// With seven profiles the list shows five and scrolls; the second one is active.
struct SevenProfiles : MenuScreens
{
    void PrepareDataFolder() override
    {
        PLAYER___InitProfiles();
        for (const char* sz : {"Ann", "Ben", "Cid", "Dan", "Eve", "Fay", "Gus"})
            PLAYER___AddPlayer(sz);
        PLAYER___ChangeActivePlayer(1);
        PLAYER___DeInitProfiles();
    }
    bool FileStartingWith(const std::string& sPrefix) const
    {
        for (const auto& e : std::filesystem::directory_iterator(sFolder))
            if (e.path().filename().string().rfind(sPrefix, 0) == 0)
                return true;
        return false;
    }
};
// The sprite of this frame's list drawn from a texture of that render order and centred on
// (x, y); null when there is none.
const strDrawSpriteParams* SpriteCentredAt(int iOrder, int x, int y)
{
    for (int i = 0; i < g_iNumSprites; i++)
    {
        const strDrawSpriteParams& s = g_Sprites[i];
        if (s.pTexture && s.pTexture->render_order_index == iOrder && std::abs(s.iX + s.pTexture->iWidth / 2 - x) <= 1 &&
            std::abs(s.iY + s.pTexture->iHeight / 2 - y) <= 1)
            return &s;
    }
    return nullptr;
}

// Relative luminance of a colour (sRGB, as for reading contrast).
double Luminance(uint32_t c)
{
    double l = 0.0;
    const double WEIGHTS[3] = {0.0722, 0.7152, 0.2126}; // blue, green, red
    for (int k = 0; k < 3; k++)
    {
        const double v = ((c >> (8 * k)) & 0xFF) / 255.0;
        l += WEIGHTS[k] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
}

// A colour with its alpha laid over black.
uint32_t OverBlack(uint32_t c)
{
    const double a = (c >> 24) / 255.0;
    uint32_t out = 0;
    for (int k = 0; k < 3; k++)
        out |= (uint32_t)(((c >> (8 * k)) & 0xFF) * a) << (8 * k);
    return out;
}

const int MAP_SYMBOL_ORDER = 109, MAP_STATUS_BOX_ORDER = 113, MAP_STATUS_TEXT_ORDER = 114;
} // namespace

// The map tells open levels from locked ones at a glance: a locked level's symbol is drawn far
// darker than an open one's, and the status under the mouse reads light on its dark plate,
// "Locked" as well as "Open" (a contrast of at least 4.5 : 1).
TEST_F(MenuScreens, TheMapDimsLockedLevelsAndItsStatusReads)
{
    WaitFor("main_menu");
    Player.iAdventureLevelsUnlocked = 4;
    Click(PLAY_X, PLAY_Y);
    SkipStory();
    Click(ADVENTURE_X, ADVENTURE_Y);
    WaitFor("adventure_map");
    const int COLUMN_X = 81, OPEN_Y = 244, LOCKED_Y = 168; // levels 3 and 6 of the first column
    for (int y : {OPEN_Y, LOCKED_Y})
    {
        SCOPED_TRACE(y);
        input.iMouseX = COLUMN_X;
        input.iMouseY = y;
        Frames(40); // the status has faded in
        rClearAllSprites();
        CHOOSELEVEL___Render();
        const strDrawSpriteParams* pOpen = SpriteCentredAt(MAP_SYMBOL_ORDER, COLUMN_X, OPEN_Y);
        const strDrawSpriteParams* pLocked = SpriteCentredAt(MAP_SYMBOL_ORDER, COLUMN_X, LOCKED_Y);
        ASSERT_TRUE(pOpen && pLocked);
        const double dOpen = Luminance(OverBlack(pOpen->dwColor)), dLocked = Luminance(OverBlack(pLocked->dwColor));
        EXPECT_LT(dLocked, dOpen * 0.25) << std::hex << pLocked->dwColor << " beside " << pOpen->dwColor;
        uint32_t dwBox = 0, dwState = 0;
        for (int i = 0; i < g_iNumSprites; i++)
        {
            const strDrawSpriteParams& s = g_Sprites[i];
            if (s.pTexture && s.pTexture->render_order_index == MAP_STATUS_BOX_ORDER)
                dwBox = s.dwColor; // the plate comes after its shadow
            if (s.pTexture && s.pTexture->render_order_index == MAP_STATUS_TEXT_ORDER)
                dwState = s.dwColor; // the status after the level's name
        }
        ASSERT_NE(dwBox, 0u);
        const double dText = Luminance(dwState & 0xFFFFFF), dPlate = Luminance(OverBlack(dwBox));
        EXPECT_GE((dText + 0.05) / (dPlate + 0.05), 4.5) << std::hex << dwState << " on " << dwBox;
    }
}

// The language menu ticks the language the game runs in, beside its button.
TEST_F(MenuScreens, TheLanguageMenuTicksTheRunningLanguage)
{
    WaitFor("main_menu");
    Click(LANGUAGE_X, LANGUAGE_Y);
    WaitFor("language_menu");
    rClearAllSprites();
    MENU_CHANGE_LANGUAGE___Render();
    int iTicks = 0;
    for (int i = 0; i < g_iNumSprites; i++)
    {
        const strDrawSpriteParams& s = g_Sprites[i];
        if (s.pTexture != INTERFACE_COMMON_RESOURCES___Textures[ICR_CHECK_ON])
            continue;
        iTicks++;
        EXPECT_NEAR(s.iY + s.pTexture->iHeight / 2, LANGUAGE_BUTTON_STEP * iActiveLanguage + LANGUAGE_BUTTON_Y0, 1);
        EXPECT_LT(s.iX + s.pTexture->iWidth, LANGUAGE_BUTTON_X - 180) << "left of the button";
    }
    EXPECT_EQ(iTicks, 1);
}

namespace {
// A Polish game whose two profiles were damaged on disk: Ada's with its backup intact, Bob's
// without a backup and with a saved game.
struct DamagedProfiles : MenuScreens
{
    std::string sAda, sBob;
    void PrepareDataFolder() override
    {
        const std::string sLanguage = "unicode_polish.txt\r\n";
        TEST_FILES___Write(sFolder + "/active_lang.cfg", std::vector<unsigned char>(sLanguage.begin(), sLanguage.end()));
        PLAYER___InitProfiles();
        PLAYER___ChangeActivePlayer(PLAYER___AddPlayer("Ada"));
        Player.iAdventureLevelsUnlocked = 9;
        PLAYER___SavePlayer(&Player);
        PLAYER___AddPlayer("Bob");
        sAda = PlayersTab[0]->szFileName;
        sBob = PlayersTab[1]->szFileName;
        PLAYER___DeInitProfiles();
        for (const std::string& s : {sAda, sBob})
        {
            std::vector<unsigned char> b = TEST_FILES___Read(sFolder + "/" + s);
            b[60] ^= 4;
            TEST_FILES___Write(sFolder + "/" + s, b);
        }
        std::filesystem::remove(sFolder + "/" + sBob + ".bak");
        TEST_FILES___Write(sFolder + "/" + sBob.substr(0, sBob.size() - 4) + ".sv1", {1, 2, 3});
    }
    // Types UTF-8 text as the keyboard's text events would, one character a frame.
    void TypeText(const char* sz)
    {
        while (*sz)
        {
            rAddTypedCharacter(PLATFORM_INPUT___NextCodePoint(&sz));
            Frame();
        }
    }
};
} // namespace

// The start tells on screen what became of each damaged profile, one notice after the other,
// before the main page: Ada's comes back from its backup with her progress, Bob's is set aside
// with its save. Then a Polish name is typed letter for letter and gets a plain file name.
TEST_F(DamagedProfiles, NoticesComeFirstAndAPolishNameIsTypedAsItIs)
{
    WaitFor("profile_notice");
    Click(PROFILE_NOTICE_OK_X, PROFILE_NOTICE_OK_Y);
    EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), "profile_notice");
    Click(PROFILE_NOTICE_OK_X, PROFILE_NOTICE_OK_Y);
    WaitFor("main_menu");
    ASSERT_EQ(PLAYER___CountPlayers(), 1);
    EXPECT_STREQ(Player.szName, "Ada");
    EXPECT_EQ(Player.iAdventureLevelsUnlocked, 9);
    EXPECT_TRUE(std::filesystem::exists(sFolder + "/" + sBob + ".damaged"));
    EXPECT_TRUE(std::filesystem::exists(sFolder + "/" + sBob.substr(0, sBob.size() - 4) + ".sv1.damaged"));

    Click(CHANGE_USER_X, CHANGE_USER_Y);
    WaitFor("change_user");
    Click(CREATE_NEW_X, CREATE_NEW_Y);
    ASSERT_STREQ(MAIN_MENU___ActiveScreenName(), "name_entry");
    TypeText("Ren\xc3\xa9" "e \xc5\xbbuk");
    Key(VK_RETURN);
    ASSERT_EQ(PLAYER___CountPlayers(), 2);
    EXPECT_STREQ(PlayersTab[1]->szName, "Ren\xe9" "e \xafuk");
    EXPECT_EQ(std::string(PlayersTab[1]->szFileName).rfind("p_renee_zuk_", 0), 0u) << PlayersTab[1]->szFileName;
    EXPECT_TRUE(std::filesystem::exists(sFolder + "/" + PlayersTab[1]->szFileName));
}

// From the main page: the demonstration plays its first look once, then loops the swing to the
// next ball every ~4.28 s; there is no play button; the check box is stored in the profile at
// once, both ways; back returns to the main page.
TEST_F(MenuScreens, HelpFromTheMainPageLoopsItsDemonstrationAndStoresTheCheckBox)
{
    WaitFor("main_menu");
    Click(HELP_X, HELP_Y);
    WaitFor("help_screen");

    // Step order and the loop's length, measured in frames of 1/60 s.
    int iLast = MENU_HELP_SCREEN___State();
    int iLoopStart = -1, iLoops = 0, iFrame = 0;
    std::vector<int> order;
    for (; iFrame < 60 * 12 && iLoops < 2; iFrame++)
    {
        Frame();
        int s = MENU_HELP_SCREEN___State();
        if (s == iLast)
            continue;
        order.push_back(s);
        if (s == HELP_STEP_SWING)
        {
            if (iLoopStart >= 0)
            {
                EXPECT_NEAR((iFrame - iLoopStart) / 60.0, 4.28, 0.15);
                iLoops++;
            }
            iLoopStart = iFrame;
        }
        iLast = s;
    }
    EXPECT_EQ(iLoops, 2);
    // The first look (step 0) never comes back; the rest follow each other in a ring.
    ASSERT_GE(order.size(), 12u);
    for (size_t i = 1; i < order.size(); i++)
        EXPECT_EQ(order[i], order[i - 1] == HELP_STEP_NEXT_BALL ? HELP_STEP_SWING : order[i - 1] + 1) << i;

    Click(HELP_PLAY_X, HELP_PLAY_Y); // no play button from the main page
    EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), "help_screen");

    ASSERT_FALSE(Player.bDontShowHelpScreen);
    Click(HELP_DONT_SHOW_X, HELP_DONT_SHOW_Y);
    EXPECT_TRUE(Player.bDontShowHelpScreen);
    EXPECT_TRUE(Stored().bDontShowHelpScreen);
    Click(HELP_DONT_SHOW_X, HELP_DONT_SHOW_Y);
    EXPECT_FALSE(Stored().bDontShowHelpScreen);

    Click(SCREEN_BACK_X, SCREEN_BACK_Y);
    WaitFor("main_menu");
}

// Every choice, the active language included, is stored for the next start and answered by
// the restart notice; the texts on screen stay in the running language.
TEST_F(MenuScreens, ChoosingALanguageStoresItAndAsksForARestart)
{
    WaitFor("main_menu");
    for (int iLanguage : {1, 0})
    {
        SCOPED_TRACE(iLanguage);
        Click(LANGUAGE_X, LANGUAGE_Y);
        WaitFor("language_menu");
        Click(LANGUAGE_BUTTON_X, LANGUAGE_BUTTON_STEP * iLanguage + LANGUAGE_BUTTON_Y0);
        EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), "language_notice");
        EXPECT_EQ(Read("active_lang.cfg"), std::string(LOCALIZATION___LanguageFile(iLanguage)) + "\r\n");
        EXPECT_EQ(iActiveLanguage, 0);
        Click(NOTICE_OK_X, NOTICE_OK_Y);
        WaitFor("main_menu");
    }
    // Back leaves without storing anything.
    std::filesystem::remove(sFolder + "/active_lang.cfg");
    Click(LANGUAGE_X, LANGUAGE_Y);
    WaitFor("language_menu");
    Click(SCREEN_BACK_X, SCREEN_BACK_Y);
    WaitFor("main_menu");
    EXPECT_FALSE(std::filesystem::exists(sFolder + "/active_lang.cfg"));
}

// A language fixed by the installation hides the language button: the buttons below it move
// up into its place.
TEST_F(MenuScreens, AFixedLanguageHidesTheLanguageButton)
{
    // As "one_lang.cfg" beside the program sets it, for this test only.
    struct strFixedLanguage
    {
        strFixedLanguage() { bDisableLanguageChange = true; }
        ~strFixedLanguage() { bDisableLanguageChange = false; }
    } fixed;
    WaitFor("main_menu");
    Click(LANGUAGE_X, AUTHORS_Y_WITHOUT_LANGUAGE);
    EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), "authors");
}

// Every page and question the main page opens is left back to it; the options page's Back stores
// the settings.
TEST_F(MenuScreens, EveryPageAndQuestionOfTheMainPageLeadsBackToIt)
{
    const struct
    {
        int x, y;
        const char* szScreen;
        int iBackX, iBackY; // the way back: a click there, or Escape
    } cases[] = {{CHANGE_USER_X, CHANGE_USER_Y, "change_user", USER_CANCEL_X, USER_CANCEL_Y},
                 {OPTIONS_X, OPTIONS_Y, "options", OPTIONS_BACK_X, OPTIONS_BACK_Y},
                 {AUTHORS_X, AUTHORS_Y, "authors", -1, -1},
                 {EXIT_X, EXIT_Y, "exit_question", -1, -1}};
    WaitFor("main_menu");
    std::filesystem::remove(sFolder + "/volume.cfg");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.szScreen);
        Click(c.x, c.y);
        Frames(10);
        EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), c.szScreen);
        if (c.iBackX < 0)
            Key(VK_ESCAPE);
        else
            Click(c.iBackX, c.iBackY);
        WaitFor("main_menu");
    }
    EXPECT_TRUE(std::filesystem::exists(sFolder + "/volume.cfg")) << "the options page's Back stores the settings";
    EXPECT_FALSE(MAIN_MENU___TakeQuitRequest());
}

// Seven profiles: the list scrolls to the sixth, renames it (new file first, old one gone) and
// deletes it; deleting a profile above the active one moves the active index with it.
TEST_F(SevenProfiles, TheScrolledListRenamesAndDeletesTheSixthAndTheActiveProfileFollows)
{
    WaitFor("main_menu");
    ASSERT_EQ(iActivePlayer, 1);
    Click(CHANGE_USER_X, CHANGE_USER_Y);
    WaitFor("change_user");
    // Seven profiles scroll two steps at most; one step back up puts the sixth in the last slot.
    for (int i = 0; i < 3; i++)
        Click(ARROW_X, ARROW_DOWN_Y);
    Click(ARROW_X, ARROW_UP_Y);
    Click(LIST_X, LIST_STEP * 4 + LIST_Y0);
    Click(RENAME_X, RENAME_Y);
    ASSERT_STREQ(MAIN_MENU___ActiveScreenName(), "name_entry");
    TypeName("e");
    Key(VK_RETURN);
    EXPECT_STREQ(PlayersTab[5]->szName, "Faye");
    EXPECT_TRUE(FileStartingWith("p_faye_"));
    EXPECT_FALSE(FileStartingWith("p_fay_"));

    Click(DELETE_X, DELETE_Y);
    ASSERT_STREQ(MAIN_MENU___ActiveScreenName(), "delete_question");
    Click(YES_X, YES_Y);
    EXPECT_EQ(PLAYER___CountPlayers(), 6);
    EXPECT_FALSE(FileStartingWith("p_faye_"));
    EXPECT_STREQ(PlayersTab[5]->szName, "Gus");
    EXPECT_EQ(iActivePlayer, 1);

    Click(ARROW_X, ARROW_UP_Y);
    Click(LIST_X, LIST_Y0); // Ann, above the active Ben
    Click(DELETE_X, DELETE_Y);
    Click(YES_X, YES_Y);
    EXPECT_EQ(iActivePlayer, 0);
    EXPECT_STREQ(PlayersTab[iActivePlayer]->szName, "Ben");
    EXPECT_STREQ(Player.szName, "Ben");

    // Escape answers the question with no; deleting the active Ben (chosen since Ann went) makes
    // the profile now chosen the active one, so no name entry is forced while others exist.
    Click(DELETE_X, DELETE_Y);
    Key(VK_ESCAPE);
    EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), "change_user");
    ASSERT_EQ(PLAYER___CountPlayers(), 5);
    Click(DELETE_X, DELETE_Y);
    Click(YES_X, YES_Y);
    EXPECT_EQ(iActivePlayer, 0);
    EXPECT_STREQ(Player.szName, "Cid");
    Click(USER_CANCEL_X, USER_CANCEL_Y);
    Frame();
    EXPECT_STREQ(MAIN_MENU___ActiveScreenName(), "main_menu");
}

// The list's rows are part of the focus: Up from OK walks the buttons into the list at the active
// profile, the arrows run through the rows scrolling the list, Enter picks a row and OK makes it
// the active one.
TEST_F(SevenProfiles, TheKeysWalkTheListsRowsScrollingItAndEnterPicksOne)
{
    const int OK_Y = USER_CANCEL_Y - 48;
    WaitFor("main_menu");
    Click(CHANGE_USER_X, CHANGE_USER_Y);
    WaitFor("change_user");
    for (int i = 0; i < 5; i++)
        Key(VK_UP); // the first shows the focus on OK; four more reach Ben's row
    for (int i = 0; i < 5; i++)
        Key(VK_PAD_DPAD_DOWN); // down to Gus, the last
    Key(VK_RETURN);
    for (int i = 0; i < 4; i++)
        Key(VK_DOWN); // out of the list, through create, rename and delete to OK
    Key(VK_PAD_A);
    WaitFor("main_menu");
    EXPECT_STREQ(Player.szName, "Gus");

    // Up from Gus (shown in the bottom row) to Ben scrolls Ben into the top row: a click there
    // chooses him.
    Click(CHANGE_USER_X, CHANGE_USER_Y);
    WaitFor("change_user");
    for (int i = 0; i < 5 + 5; i++)
        Key(VK_UP);
    Click(LIST_X, LIST_Y0);
    Click(USER_CANCEL_X, OK_Y);
    WaitFor("main_menu");
    EXPECT_STREQ(Player.szName, "Ben");
}

// A save of the chosen game type is offered: "new game" leads to the map and the save stays;
// "continue" hands the saved level over.
TEST_F(MenuScreens, AFoundSaveOffersANewGameOrContinues)
{
    Player.bDontShowHelpScreen = true;
    Player.bIntroSeen = true;
    WaitFor("main_menu");
    Click(PLAY_X, PLAY_Y);
    WaitFor("game_type");
    Click(ADVENTURE_X, ADVENTURE_Y);
    WaitFor("adventure_map");
    Click(MAP_PLAY_X, MAP_PLAY_Y);
    WaitFor("level_chosen");
    Click(LEVEL_CHOSEN_PLAY_X, LEVEL_CHOSEN_PLAY_Y); // straight to the level: the help is switched off
    PlayUntilCalm();
    ASSERT_TRUE(SAVEGAME___Save(&Player));
    INGAME_MENU___ExitMenu(false);
    RODEDIZE_GAMEPLAY___DeInitLevel();
    MAIN_MENU___StartMainMenu();
    WaitFor("main_menu");

    Click(PLAY_X, PLAY_Y);
    WaitFor("game_type");
    Click(ADVENTURE_X, ADVENTURE_Y);
    WaitFor("save_found");
    Click(SAVE_CONTINUE_X, SAVE_NEW_GAME_Y);
    WaitFor("adventure_map");
    EXPECT_TRUE(SAVEGAME___Exists(&Player));
    Click(MAP_BACK_X, MAP_BACK_Y);
    WaitFor("game_type");
    Click(ADVENTURE_X, ADVENTURE_Y);
    WaitFor("save_found");
    Click(SAVE_CONTINUE_X, SAVE_CONTINUE_Y);
    EXPECT_TRUE(Player.bContinueFromSave);
    for (int i = 0; i < 3000 && !RODEDIZE_GAMEPLAY___IsLevelInitted(); i++)
        Frame();
    ASSERT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_EQ(GamePlayParams.iLevel, 1);
}

namespace {
// A point inside one of a screen's buttons, or a stop of items (the award signs, the list's rows).
struct strStopPoint
{
    int x, y;
};
const strStopPoint ITEMS = {-1, -1};

// One screen or dialog as the player meets it: how it is opened from where the screen before
// backed out to, a point in each button that takes a click (in no order), the screen's main
// action, and the key that backs out with where it leads.
struct strFocusRow
{
    const char* szScreen;
    std::function<void()> Open;
    std::vector<strStopPoint> stops;
    strStopPoint main;
    int iBackKey;
    const char* szBackTo;
};

bool Covers(const strGameButton* b, int iItem, strStopPoint p)
{
    if (p.x == ITEMS.x)
        return !b && iItem != BUTTON_FOCUS_NONE;
    return b && p.x >= b->iX1 && p.x <= b->iX2 && p.y >= b->iY1 && p.y <= b->iY2;
}
} // namespace

// Every screen and dialog on the player's way, by keys and pad alone: the first key shows the
// focus on the screen's main action, Tab reaches each of its buttons (and its stop of items) once
// before coming back there, and Escape or pad B backs out to where the player expects.
TEST_F(MenuScreens, EveryScreensFocusReachesEachButtonAndBackingOutLeadsWhereExpected)
{
    auto Up = []() -> std::string {
        if (INGAME_MENU___IsMenuActive())
            return "ingame_menu";
        return RODEDIZE_GAMEPLAY___IsLevelInitted() ? "level" : MAIN_MENU___ActiveScreenName();
    };
    auto ClickTo = [&](int x, int y, const char* szScreen) {
        Click(x, y);
        WaitFor(szScreen);
    };
    std::vector<strStopPoint> languages;
    for (int i = 0; i < LANGUAGE_COUNT; i++)
        languages.push_back({LANGUAGE_BUTTON_X, LANGUAGE_BUTTON_STEP * i + LANGUAGE_BUTTON_Y0});
    languages.push_back({SCREEN_BACK_X, SCREEN_BACK_Y});
    const strStopPoint BACK = {SCREEN_BACK_X, SCREEN_BACK_Y}, PLAY = {MAP_PLAY_X, MAP_PLAY_Y};
    const strStopPoint YES = {YES_X, YES_Y}, NO = {NO_X, NO_Y}, ADVENTURE = {ADVENTURE_X, ADVENTURE_Y};
    const strStopPoint DONT_SHOW = {HELP_DONT_SHOW_X, HELP_DONT_SHOW_Y}, OK = {400, USER_CANCEL_Y - 48};
    const strStopPoint CONTINUE = {IN_GAME_X, IN_GAME_ROW_Y0 + 4 * IN_GAME_ROW_STEP};
    const std::vector<strFocusRow> rows = {
        {"main_menu", [] {},
         {{CHANGE_USER_X, CHANGE_USER_Y}, {PLAY_X, PLAY_Y}, {OPTIONS_X, OPTIONS_Y}, {HELP_X, HELP_Y},
          {LANGUAGE_X, LANGUAGE_Y}, {AUTHORS_X, AUTHORS_Y}, {EXIT_X, EXIT_Y}},
         {PLAY_X, PLAY_Y}, VK_ESCAPE, "exit_question"},
        {"exit_question", [] {}, {YES, NO}, YES, VK_PAD_B, "main_menu"},
        {"authors", [&] { Click(AUTHORS_X, AUTHORS_Y); }, {{CREDITS_OK_X, CREDITS_OK_Y}}, {CREDITS_OK_X, CREDITS_OK_Y},
         VK_ESCAPE, "main_menu"},
        {"options", [&] { ClickTo(OPTIONS_X, OPTIONS_Y, "options"); },
         {{VOLUME_X, MUSIC_Y}, {VOLUME_X, SOUNDS_Y}, {OPTIONS_BACK_X, COLOUR_BLIND_Y}, {OPTIONS_BACK_X, FULL_SCREEN_Y},
          {OPTIONS_BACK_X, OPTIONS_BACK_Y}},
         {OPTIONS_BACK_X, OPTIONS_BACK_Y}, VK_PAD_B, "main_menu"},
        {"help_screen", [&] { ClickTo(HELP_X, HELP_Y, "help_screen"); }, {BACK, DONT_SHOW}, BACK, VK_ESCAPE, "main_menu"},
        {"language_menu", [&] { ClickTo(LANGUAGE_X, LANGUAGE_Y, "language_menu"); }, languages, languages[0], VK_PAD_B,
         "main_menu"},
        {"language_notice",
         [&] {
             ClickTo(LANGUAGE_X, LANGUAGE_Y, "language_menu");
             Click(LANGUAGE_BUTTON_X, LANGUAGE_BUTTON_Y0);
         },
         {{NOTICE_OK_X, NOTICE_OK_Y}}, {NOTICE_OK_X, NOTICE_OK_Y}, VK_ESCAPE, "main_menu"},
        {"change_user", [&] { ClickTo(CHANGE_USER_X, CHANGE_USER_Y, "change_user"); },
         {ITEMS, {CREATE_NEW_X, CREATE_NEW_Y}, {RENAME_X, RENAME_Y}, {DELETE_X, DELETE_Y}, OK,
          {USER_CANCEL_X, USER_CANCEL_Y}},
         OK, VK_ESCAPE, "main_menu"},
        {"name_entry",
         [&] {
             ClickTo(CHANGE_USER_X, CHANGE_USER_Y, "change_user");
             Click(CREATE_NEW_X, CREATE_NEW_Y);
         },
         {{NAME_OK_X, NAME_BUTTONS_Y}, {NAME_CANCEL_X, NAME_BUTTONS_Y}}, {NAME_OK_X, NAME_BUTTONS_Y}, VK_ESCAPE,
         "change_user"},
        {"delete_question", [&] { Click(DELETE_X, DELETE_Y); }, {YES, NO}, NO, VK_PAD_B, "change_user"},
        {"story_intro",
         [&] {
             Key(VK_ESCAPE);
             WaitFor("main_menu");
             Click(PLAY_X, PLAY_Y);
         },
         {}, {}, VK_PAD_B, "game_type"},
        {"level_chosen",
         [&] {
             ClickTo(ADVENTURE_X, ADVENTURE_Y, "adventure_map");
             Click(MAP_PLAY_X, MAP_PLAY_Y);
         },
         {BACK, PLAY}, PLAY, VK_PAD_B, "adventure_map"},
        {"adventure_map", [] {}, {BACK, PLAY}, PLAY, VK_ESCAPE, "game_type"},
        {"survival_table", [&] { Click(SURVIVAL_X, SURVIVAL_Y); }, {BACK, PLAY}, PLAY, VK_PAD_B, "game_type"},
        {"game_type", [] {},
         {{GAME_TYPE_BACK_X, GAME_TYPE_TOP_Y}, {GAME_TYPE_INTRO_X, GAME_TYPE_TOP_Y}, ITEMS, ADVENTURE,
          {SURVIVAL_X, SURVIVAL_Y}},
         ADVENTURE, VK_ESCAPE, "main_menu"},
        {"help_screen",
         [&] {
             ClickTo(PLAY_X, PLAY_Y, "game_type");
             ClickTo(ADVENTURE_X, ADVENTURE_Y, "adventure_map");
             ClickTo(MAP_PLAY_X, MAP_PLAY_Y, "level_chosen");
             Click(LEVEL_CHOSEN_PLAY_X, LEVEL_CHOSEN_PLAY_Y);
         },
         {BACK, DONT_SHOW, PLAY}, PLAY, VK_ESCAPE, "level_chosen"},
        {"ingame_menu",
         [&] {
             ClickTo(LEVEL_CHOSEN_PLAY_X, LEVEL_CHOSEN_PLAY_Y, "help_screen");
             Click(HELP_PLAY_X, HELP_PLAY_Y);
             PlayUntilCalm();
             Key(VK_ESCAPE);
         },
         {{IN_GAME_VOLUME_X, IN_GAME_ROW_Y0}, {IN_GAME_VOLUME_X, IN_GAME_ROW_Y0 + IN_GAME_ROW_STEP},
          {IN_GAME_X, IN_GAME_ROW_Y0 + 2 * IN_GAME_ROW_STEP}, {IN_GAME_X, IN_GAME_ROW_Y0 + 3 * IN_GAME_ROW_STEP}, CONTINUE},
         CONTINUE, VK_PAD_B, "level"},
    };
    WaitFor("main_menu");
    for (const strFocusRow& r : rows)
    {
        SCOPED_TRACE(r.szScreen);
        r.Open();
        for (int i = 0; i < 400 && Up() != r.szScreen; i++)
            Frame();
        ASSERT_EQ(Up(), r.szScreen);
        Frames(30); // the screen's shutter or fade is done
        input.iMouseX++; // the pointer moves: the first key shows the focus, the next ones move it
        Frame();
        std::vector<int> reached(r.stops.size(), 0);
        for (size_t iKey = 0; iKey <= r.stops.size() && !r.stops.empty(); iKey++)
        {
            Key(VK_TAB);
            int iItem = BUTTON_FOCUS_NONE;
            const strGameButton* b = BUTTON_FOCUS___LastShown(&iItem);
            if (iKey == 0 || iKey == r.stops.size())
            {
                EXPECT_TRUE(Covers(b, iItem, r.main)) << "key " << iKey << ": not on the main action but on "
                                                      << (b ? b->iX1 : -1) << "," << (b ? b->iY1 : -1) << " item " << iItem;
            }
            for (size_t i = 0; i < r.stops.size() && iKey > 0; i++)
                reached[i] += Covers(b, iItem, r.stops[i]);
        }
        for (size_t i = 0; i < r.stops.size(); i++)
            EXPECT_EQ(reached[i], 1) << "the button at " << r.stops[i].x << "," << r.stops[i].y;
        Key(r.iBackKey);
        for (int i = 0; i < 400 && Up() != r.szBackTo; i++)
            Frame();
        EXPECT_EQ(Up(), r.szBackTo);
        if (strcmp(r.szBackTo, "level") != 0)
            WaitFor(r.szBackTo);
    }
}
