/*
 * Drives the input layer through its globals: a scripted strPlatformInput is fed to
 * Update_Keyboard through the override, the typed-code buffer is filled directly or through the
 * code-page converter, and real SDL events are pushed into a window and read back. The key, mouse
 * and buffer arrays are shared state that persists between tests, so each test that reads them
 * first resets them with rInitKeyboard or rClearKeyboardInputCharacters. The converter installed
 * by rSetTypedCharacterConverter is also global and is set back to nullptr before its test ends.
 */
#include "data/localization.h"
#include "engine/input.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "platform/platform_sdl.h"
#include "platform/window.h"
#include "test_log.h"

#include <gtest/gtest.h>

namespace {
// The override is only a pointer to in, so in must stay alive for the whole frame. Removing the
// override afterwards makes later reads go back to the platform.
void RunFrameWith(const strPlatformInput& in)
{
    PLATFORM_INPUT___SetOverride(&in);
    Update_Keyboard();
    PLATFORM_INPUT___SetOverride(nullptr);
}

// The buffer is zero-terminated: codes are collected up to the first zero, or up to
// KEYBOARD_BUFFER_SIZE when no zero comes first.
std::vector<int> BufferedCodes()
{
    std::vector<int> v;
    for (int i = 0; i < KEYBOARD_BUFFER_SIZE && rKeyboardInputCharacters[i]; i++)
        v.push_back(rKeyboardInputCharacters[i]);
    return v;
}
} // namespace

// In the first frame of the hold, the key and the left button count as newly down. Two more frames
// with the same input keep rKeyboard at 1 but clear both edge flags. In the release frame, the
// current state drops to 0 while the _LastFrame copies still hold the previous frame's key, button
// and pointer values.
TEST(Input, KeyWentDownOnlyInTheFirstFrameOfAHold)
{
    rInitKeyboard();
    strPlatformInput in;
    in.Init();
    in.ucKeys[VK_SPACE] = 1;
    in.bMouseLeft = true;
    in.iMouseX = -15; // windowed: outside the picture is not clamped
    in.iMouseY = 640;
    RunFrameWith(in);
    EXPECT_TRUE(rKeyWentDown(VK_SPACE));
    EXPECT_TRUE(rMouseLeftClicked());
    EXPECT_EQ(rMousePosX, -15);
    EXPECT_EQ(rMousePosY, 640);
    RunFrameWith(in);
    RunFrameWith(in);
    EXPECT_EQ(rKeyboard[VK_SPACE], 1);
    EXPECT_FALSE(rKeyWentDown(VK_SPACE));
    EXPECT_FALSE(rMouseLeftClicked());
    in.Init();
    RunFrameWith(in);
    EXPECT_EQ(rKeyboard[VK_SPACE], 0);
    EXPECT_EQ(rKeyboard_LastFrame[VK_SPACE], 1);
    EXPECT_EQ(rMouseLeftButton_LastFrame, 1);
    EXPECT_EQ(rMousePosX_LastFrame, -15);
}

// Sixteen codes fill the buffer and leave slot 16 as the zero terminator. A seventeenth code does
// not go past that slot: it starts the buffer again, holding only 'Z'.
TEST(Input, SixteenCodesFillTheBufferAndTheSeventeenthRestartsIt)
{
    rInitKeyboard();
    for (int i = 0; i < 16; i++)
        rAddToKeyboardBuffer('a' + i);
    EXPECT_EQ(BufferedCodes().size(), 16u);
    EXPECT_EQ(rKeyboardInputCharacters[16], 0);
    rAddToKeyboardBuffer('Z');
    EXPECT_EQ(BufferedCodes(), std::vector<int>{'Z'});
    rClearKeyboardInputCharacters();
    EXPECT_TRUE(BufferedCodes().empty());
}

// The lambda reads iActiveWindowsCodePage each time a character is converted, so changing the
// global between the two strings changes the result without installing a new converter. A
// character the page lacks becomes 127 and logs the four lines checked below.
TEST(Input, TypedCharactersAreConvertedToTheCodePage)
{
    TEST_LOG___Begin();
    rInitKeyboard();
    rSetTypedCharacterConverter([](int u) { return UnicodeToCodePage(iActiveWindowsCodePage, u); });
    iActiveWindowsCodePage = CODE_PAGE_1250;
    const char* szTyped = "a\xC5\x82\xE2\x82\xAC"; // a, l with stroke, euro sign
    const char* p = szTyped;
    while (*p)
        rAddTypedCharacter(PLATFORM_INPUT___NextCodePoint(&p));
    EXPECT_EQ(BufferedCodes(), (std::vector<int>{'a', 0xB3, 0x80}));
    iActiveWindowsCodePage = CODE_PAGE_1252;
    rClearKeyboardInputCharacters();
    p = "\xC3\xA9\xC5\x82"; // e acute, l with stroke (not in 1252)
    while (*p)
        rAddTypedCharacter(PLATFORM_INPUT___NextCodePoint(&p));
    EXPECT_EQ(BufferedCodes(), (std::vector<int>{0xE9, 127}));
    EXPECT_EQ(TEST_LOG___Lines(), (std::vector<std::string>{" ", "ERROR in UnicodeToCodePage(): unknown unicode_sign ?",
                                                            "unicode_sign: 322", " "}));
    rSetTypedCharacterConverter(nullptr);
}

// The last case uses a code page number that the table does not list; it gives 127 as well.
TEST(Input, CodePageConversion)
{
    TEST_LOG___Begin();
    struct
    {
        int iCodePage, iUnicode, iExpected;
    } cases[] = {
        {CODE_PAGE_1252, 'A', 'A'},   {CODE_PAGE_1252, 0x85, 0xA5},   {CODE_PAGE_1252, 0xFF, 0xFF},
        {CODE_PAGE_1252, 0x20AC, 127}, {CODE_PAGE_1250, 0x20AC, 0x80}, {CODE_PAGE_1250, 0x0160, 0x8A},
        {CODE_PAGE_1250, 0x0104, 0xA5}, {CODE_PAGE_1250, 0x0105, 0xB9}, {CODE_PAGE_1250, 0x00FC, 0xFC},
        {CODE_PAGE_1250, 0x02D9, 0xFF}, {CODE_PAGE_1250, 0x00E9, 0xE9}, {CODE_PAGE_1250, 0x00E0, 127},
        {7, 0xE9, 127},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnicodeToCodePage(c.iCodePage, c.iUnicode), c.iExpected) << c.iCodePage << " " << c.iUnicode;
}

// A lead byte cut off by the terminator gives U+FFFD, and the pointer stops on the terminator
// rather than stepping past it. A four-byte sequence is consumed whole, leaving the pointer on the
// 'x'.
TEST(Input, Utf8DecodingStopsAtBrokenSequences)
{
    const char* p = "\xC3"; // cut short by the terminator
    EXPECT_EQ(PLATFORM_INPUT___NextCodePoint(&p), 0xFFFD);
    EXPECT_EQ(*p, 0);
    p = "\xF0\x9F\x98\x80x";
    EXPECT_EQ(PLATFORM_INPUT___NextCodePoint(&p), 0x1F600);
    EXPECT_EQ(*p, 'x');
}

TEST(Input, ScancodesMapToVirtualKeys)
{
    // SDL scancode numbers are part of SDL's stable interface.
    struct
    {
        int iScancode, iVk;
    } cases[] = {{4, 'A'}, {29, 'Z'}, {30, '1'}, {39, '0'}, {58, 112}, {69, 123}, {41, 27}, {44, 32},
                 {40, 13}, {42, 8},   {43, 9},   {80, 37},  {82, 38},  {79, 39},  {81, 40}, {74, 36},
                 {77, 35}, {73, 45},  {76, 46},  {75, 33},  {78, 34},  {98, 96},  {97, 105}, {225, 160}};
    for (const auto& c : cases)
        EXPECT_EQ(PLATFORM_INPUT___VirtualKeyOfScancode(c.iScancode), c.iVk) << c.iScancode;
}

// Points are written as x,y pairs, so n counts ints: 2 per point. From (0,0) to (4,2) gives 5
// points and n = 10; from (2,3) back to (0,0) gives 4 points, starting at the first end. With a
// limit of 5 ints only 2 whole points fit, so n = 4, not 5.
TEST(Input, LineGetPoints)
{
    int pts[64];
    int n = -1;
    rLineGetPoints(3, 4, 3, 4, 64, pts, &n);
    EXPECT_EQ(std::vector<int>(pts, pts + n), (std::vector<int>{3, 4}));
    rLineGetPoints(0, 0, 4, 2, 64, pts, &n);
    EXPECT_EQ(std::vector<int>(pts, pts + n), (std::vector<int>{0, 0, 1, 0, 2, 1, 3, 1, 4, 2}));
    rLineGetPoints(2, 3, 0, 0, 64, pts, &n);
    EXPECT_EQ(std::vector<int>(pts, pts + n), (std::vector<int>{2, 3, 1, 2, 1, 1, 0, 0}));
    rLineGetPoints(0, 0, 100, 0, 5, pts, &n); // the limit never splits a point
    EXPECT_EQ(n, 4);
}

// A touchpad tap or a quick key press can go down and up between two frames: the next read
// still shows it down, once, so the button under the tap is clicked and the key is seen.
TEST(Input, APressThatEndsBetweenTwoReadsIsSeenDownOnce)
{
    // Down and up events for both the left button and Return are queued before the pump runs, so
    // both halves of each press arrive between two reads. The first read must show both pressed
    // and the second must show both released.
    ASSERT_TRUE(PLATFORM_WINDOW___Create(800, 600, false, "input test"));
    const Uint32 uiWindow = SDL_GetWindowID(PLATFORM___Window());
    SDL_Event e;
    for (Uint32 uiType : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
    {
        SDL_zero(e);
        e.type = uiType;
        e.button.windowID = uiWindow;
        e.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&e);
    }
    for (Uint32 uiType : {SDL_KEYDOWN, SDL_KEYUP})
    {
        SDL_zero(e);
        e.type = uiType;
        e.key.windowID = uiWindow;
        e.key.keysym.scancode = SDL_SCANCODE_RETURN;
        SDL_PushEvent(&e);
    }
    PLATFORM_EVENTS___Pump(nullptr);
    rClearKeyboardInputCharacters();

    strPlatformInput first, second;
    PLATFORM_INPUT___Read(&first);
    PLATFORM_INPUT___Read(&second);
    EXPECT_TRUE(first.bMouseLeft);
    EXPECT_EQ(first.ucKeys[VK_RETURN], 1);
    EXPECT_FALSE(second.bMouseLeft);
    EXPECT_EQ(second.ucKeys[VK_RETURN], 0);
    PLATFORM_WINDOW___Destroy();
}
