// Normal play leaves no error in the log: the bot wins three adventure levels in a row through
// the real frame loop (summaries, award panel or goddess, the next level's start), leaves for
// the menu, then plays a survival run to its end and back to the menu.
#include "game_fixture.h"
#include "gameplay_bot.h"
#include "menus/ingame_menu.h"

#include <string>

#include <gtest/gtest.h>

namespace {
const int ADVENTURE_LEVELS = 3;
// The bot plays at the longest frame the clock allows; the early levels need no finer aim.
const double BOT_FRAME = 0.1;
// The longest a level, its end and the scenes after it may take, in frames (8 minutes).
const int MAX_FRAMES_PER_LEVEL = 10 * 60 * 8;
const int MENU_X = 400;
const int MENU_GO_TO_MAIN_MENU_Y = 356;
const int DIALOG_OK_Y = 370;

struct NormalPlay : GameWithProfile
{
    strBot bot;

    // One frame of the real loop with the bot's hands on the input.
    void BotFrame()
    {
        BOT___DecideInput(bot, &input);
        Frame();
    }
    static std::string FirstErrorLine()
    {
        for (const std::string& line : TEST_LOG___Lines())
            if (line.find("ERROR") != std::string::npos)
                return line;
        return "";
    }
};
} // namespace

TEST_F(NormalPlay, ThreeWonAdventureLevelsAndASurvivalRunLogNoError)
{
    Player.iGameType = GAME_TYPE_ADVENTURE;
    Player.iAdventureLevel = 1;
    Player.iAdventureLevelsUnlocked = 1;
    PlayUntilCalm();
    bot.dt = BOT_FRAME;
    TIMER___SetFixedFrameTime(BOT_FRAME);
    for (int i = 0; i < ADVENTURE_LEVELS * MAX_FRAMES_PER_LEVEL && Player.iAdventureLevel <= ADVENTURE_LEVELS; i++)
        BotFrame();
    ASSERT_EQ(Player.iAdventureLevel, ADVENTURE_LEVELS + 1) << "the bot did not win three levels in a row";
    EXPECT_EQ(FirstErrorLine(), "") << "after the adventure";

    // The next level is left for the menu, which hands a survival run straight over; a careless
    // bot loses it soon, confirms the summary and the game returns to the menu.
    PlayUntilCalm();
    MAIN_MENU___SetDirectStart(true);
    Player.iGameType = GAME_TYPE_SURVIVAL;
    Player.iSurvivalLevel = 1;
    Key(VK_ESCAPE);
    Click(MENU_X, MENU_GO_TO_MAIN_MENU_Y);
    Click(MENU_X, DIALOG_OK_Y);
    ASSERT_FALSE(INGAME_MENU___IsMenuActive());
    PlayUntilCalm();
    ASSERT_EQ(GamePlayParams.bEndless, true);
    bot.bCareless = true;
    for (int i = 0; i < MAX_FRAMES_PER_LEVEL && !MAIN_MENU___IsMainMenuActive(); i++)
        BotFrame();
    ASSERT_TRUE(MAIN_MENU___IsMainMenuActive()) << "the survival run did not end";
    EXPECT_EQ(FirstErrorLine(), "") << "after the survival run";
}
