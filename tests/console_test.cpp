#include "engine/console.h"
#include "engine/engine.h"
#include "platform/platform_log.h"
#include "test_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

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

// One error block logged again and again within one frame (a loop over bad input) is written
// once and counted; other errors and new details in that frame are still written.
TEST(Console, AnErrorRepeatedWithinOneFrameIsWrittenOnceWithItsCount)
{
    TEST_LOG___Begin();
    for (int i = 0; i < 5000; i++)
    {
        Console.Print(" ");
        Console.Print("ERROR in UnicodeToCodePage(): unknown unicode_sign ?");
        Console.Printf("unicode_sign: %d", 900 + i % 3);
        Console.Print(" ");
    }
    Console.Print(" ");
    Console.Print("ERROR in rLoadTexture(): file not found");
    Console.Print("file: a.bmp");
    Console.Print(" ");
    Console.Print(" ");
    Console.Print("ERROR in rLoadTexture(): file not found");
    Console.Print("file: b.bmp");
    Console.Print(" ");
    Console.Print("Language: unicode_english.txt");
    Console.Print("Language: unicode_english.txt");
    Console.FlushRepeatCounts();

    Lines lines = TEST_LOG___Lines();
    EXPECT_LT(lines.size(), 30u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ERROR in UnicodeToCodePage(): unknown unicode_sign ?"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Repeated 4999 more times: ERROR in UnicodeToCodePage(): unknown unicode_sign ?"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "unicode_sign: 901"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ERROR in rLoadTexture(): file not found"), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "file: b.bmp"), lines.end());
    // Lines that are no error message are never held back.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Language: unicode_english.txt"), 2);
}

// A log the disk no longer takes: its lines reach stderr instead of vanishing.
TEST(Console, LinesTheFileCannotTakeGoToStderr)
{
    TEST_LOG___Begin();
    const std::string sLog = std::string(Console.GetDirectory()) + "/raport.txt";
    unlink(sLog.c_str());
    ASSERT_EQ(symlink("/dev/full", sLog.c_str()), 0);
    testing::internal::CaptureStderr();
    Console.Print("ERROR in SAVEGAME___Save(): p_ann.sv1 could not be written");
    Console.Print("second line");
    const std::string sErr = testing::internal::GetCapturedStderr();
    unlink(sLog.c_str());
    EXPECT_NE(sErr.find("cannot be written"), std::string::npos) << sErr;
    EXPECT_NE(sErr.find("ERROR in SAVEGAME___Save(): p_ann.sv1 could not be written\n"), std::string::npos) << sErr;
    EXPECT_NE(sErr.find("second line\n"), std::string::npos) << sErr;
    // Back to the file once it takes lines again.
    TEST_LOG___Begin();
    testing::internal::CaptureStderr();
    Console.Print("third line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(TEST_LOG___Bytes(), "third line\r\n");
}

// Platform code cannot include the log; its messages must still land in it, not on stderr.
TEST(Console, PlatformMessagesReachTheLog)
{
    TEST_LOG___Begin();
    PLATFORM_LOG___Printf("Renderer: %s, frames paced by %s at %d Hz", "software", "a sleep limiter", 60);
    EXPECT_EQ(TEST_LOG___Bytes(), "Renderer: software, frames paced by a sleep limiter at 60 Hz\r\n");
}
