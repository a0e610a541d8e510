#include "engine/console.h"
#include "engine/engine.h"
#include "platform/platform_log.h"
#include "test_log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
typedef std::vector<std::string> Lines;
} // namespace

TEST(Console, LineIsTextThenCrLf)
{
    TEST_LOG___Begin();
    Console.Print("abc");
    EXPECT_EQ(TEST_LOG___Bytes(), std::string("\x61\x62\x63\x0D\x0A"));
    Console.Print("");
    Console.Print(nullptr);
    EXPECT_EQ(TEST_LOG___Bytes(), std::string("abc\r\n\r\n"));
}

TEST(Console, ErrorRepeatedEveryFrameIsCountedNotWritten)
{
    TEST_LOG___Begin();
    uint32_t uiSavedIteration = GameState.iIteration;
    const int FRAMES = 200;
    for (int i = 0; i < FRAMES; i++)
    {
        GameState.iIteration = 1000 + i;
        Console.Print(" ");
        Console.Print("ERROR in rDrawSprite(): MAX_SPRITES exceeded!");
        Console.Print("detail of the error");
        Console.Print(" ");
    }
    // A different message after the flood is written in full.
    Console.Print(" ");
    Console.Print("ERROR in something else");
    Console.Print(" ");
    Console.FlushRepeatCounts();
    GameState.iIteration = uiSavedIteration;

    Lines lines = TEST_LOG___Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ERROR in rDrawSprite(): MAX_SPRITES exceeded!"), 10);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Repeated 190 more times: ERROR in rDrawSprite(): MAX_SPRITES exceeded!"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ERROR in something else"), 1);
    // Only the repeated line itself is held back: its details are written every time.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "detail of the error"), FRAMES);
}

TEST(Console, LinesAfterAHeldBackErrorAreWritten)
{
    TEST_LOG___Begin();
    uint32_t uiSavedIteration = GameState.iIteration;
    for (int i = 0; i < 15; i++)
    {
        GameState.iIteration = 2000 + i;
        Console.Print("ERROR in rDrawSprite(): MAX_SPRITES exceeded!");
    }
    Console.Print("ENGINE_Quit(): Bye, Bye...");
    Console.Print("External Shutdown!");
    Console.FlushRepeatCounts();
    GameState.iIteration = uiSavedIteration;

    Lines lines = TEST_LOG___Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ENGINE_Quit(): Bye, Bye..."), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "External Shutdown!"), lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Repeated 5 more times: ERROR in rDrawSprite(): MAX_SPRITES exceeded!"), 1);
}

TEST(Console, ErrorsWithinOneFrameAreAllWritten)
{
    TEST_LOG___Begin();
    for (int i = 0; i < 50; i++)
        Console.Print("ERROR in rLoadTexture(): file not found");
    Lines lines = TEST_LOG___Lines();
    EXPECT_EQ(lines.size(), 50u);
}

// Platform code cannot include the log; its messages must still land in it, not on stderr.
TEST(Console, PlatformMessagesReachTheLog)
{
    TEST_LOG___Begin();
    PLATFORM_LOG___Printf("Renderer: %s, frames paced by %s at %d Hz", "software", "a sleep limiter", 60);
    EXPECT_EQ(TEST_LOG___Bytes(), "Renderer: software, frames paced by a sleep limiter at 60 Hz\r\n");
}
