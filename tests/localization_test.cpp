// The language table: UTF-16 line reading and code-page conversion, the "####id" / "%%%txt"
// parser, lookups, the choice of the language file and storing the player's choice.
#include "data/localization.h"
#include "engine/engine.h"
#include "engine/string_utils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <string>
#include <vector>

#include "test_files.h"
#include "test_log.h"

namespace
{
// Little-endian UTF-16 bytes of the lines, each ended by CR LF.
std::vector<unsigned char> Utf16Lines(const std::vector<std::u16string>& lines)
{
    // Each char16_t is written low byte first, and CR LF is added to every line; the line "ab"
    // gives the 8 bytes 61 00 62 00 0D 00 0A 00.
    std::vector<unsigned char> out;
    for (const std::u16string& line : lines)
        for (char16_t c : line + u"\r\n")
        {
            out.push_back(c & 0xFF);
            out.push_back(c >> 8);
        }
    return out;
}

// Searches all log bytes written since the last TEST_LOG___Begin, not just the newest line.
bool LogHas(const std::string& text) { return TEST_LOG___Bytes().find(text) != std::string::npos; }

// Some tests change the working folder, g_szAppDataPath and the language globals. SetUp records or
// resets them and TearDown restores them, so no test sees another's language, code page or folder.
class LocalizationTest : public ::testing::Test
{
protected:
    std::string dir;
    std::string savedCwd;
    char savedAppData[ENGINE_PATH_SIZE];

    void SetUp() override
    {
        TEST_LOG___Begin();
        dir = TEST_FILES___MakeTempFolder("velmora_lang_");
        ASSERT_FALSE(dir.empty());
        char cwd[1024];
        ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
        savedCwd = cwd;
        snprintf(savedAppData, sizeof(savedAppData), "%s", g_szAppDataPath);
        iActiveWindowsCodePage = CODE_PAGE_1252;
        iActiveLanguage = LANGUAGE_ENGLISH;
        bDisableLanguageChange = false;
        // Every test starts from an initialised, empty table; NotInittedAnswersItsOwnText undoes
        // this itself.
        LOCALIZATION___Init();
    }
    void TearDown() override
    {
        LOCALIZATION___DeInit();
        iActiveWindowsCodePage = CODE_PAGE_1252;
        iActiveLanguage = LANGUAGE_ENGLISH;
        bDisableLanguageChange = false;
        snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s", savedAppData);
        EXPECT_EQ(chdir(savedCwd.c_str()), 0);
        // Removes the temporary folder with all the language and choice files the test wrote.
        EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
    }

    // Writes the lines as UTF-16 with CR LF and returns the full path for LOCALIZATION___Load.
    std::string Write(const std::string& name, const std::vector<std::u16string>& lines)
    {
        std::string path = dir + "/" + name;
        TEST_FILES___Write(path, Utf16Lines(lines));
        return path;
    }
    // Writes the bytes unchanged, not as UTF-16; the .cfg choice files are read as plain
    // single-byte text.
    void WriteText(const std::string& name, const std::string& text)
    {
        TEST_FILES___Write(dir + "/" + name, std::vector<unsigned char>(text.begin(), text.end()));
    }
};

TEST_F(LocalizationTest, ParserHandlesTextLinesCommentsAndCase)
{
    // The comment line and the text before any id are ignored. Ids match regardless of case and
    // surrounding spaces. After "%%%txt" one space is dropped, so the two leading spaces become
    // one and the trailing spaces stay. A bare "%%%txt" gives an empty text, and a second text
    // line under the same id replaces the first.
    std::string path = Write("t.txt", {
        u"a comment line first",
        u"%%%txt orphan text before any id",
        u"####id back",
        u"%%%txt Back",
        u"  ####ID   Spaced   ",
        u"%%%txt  two spaces kept at the start, and at the end  ",
        u"####id empty",
        u"%%%txt",
        u"####id replaced",
        u"%%%txt first",
        u"%%%TXT second",
        u"####id back",
        u"%%%txt the duplicate",
    });
    ASSERT_TRUE(LOCALIZATION___Load(path.c_str()));
    EXPECT_STREQ(LOCALIZATION___GetText("BACK"), "Back");
    EXPECT_STREQ(LOCALIZATION___GetText("spaced"), " two spaces kept at the start, and at the end  ");
    EXPECT_STREQ(LOCALIZATION___GetText("empty"), "");
    EXPECT_STREQ(LOCALIZATION___GetText("replaced"), "second");
    // Slots 0..4 hold back, spaced, empty, replaced and the duplicate back, so the first free slot
    // is 5.
    EXPECT_EQ(LOCALIZATION___FindFirstFreeSlot(), 5); // the duplicate is stored, lookups find the first
    EXPECT_FALSE(LogHas("id not found"));

    // A missing id returns fixed text instead of null and logs four lines: a blank, the message,
    // the id and a blank.
    EXPECT_STREQ(LOCALIZATION___GetText("missing"), "ERROR: Text not found!");
    std::vector<std::string> lines = TEST_LOG___Lines();
    EXPECT_EQ(lines, (std::vector<std::string>{" ", "FATAL INTERNAL ERROR in LOCALIZATION___GetText(): id not found!",
                                               "missing", " "}));
}

TEST_F(LocalizationTest, ByteOrderMarkSpoilsTheFirstLine)
{
    // The byte order mark U+FEFF sits before "####id", so the first line is not recognised as an
    // id; "%%%txt First" is then text with no id, and only "second" loads.
    std::string path = Write("bom.txt", {u"\uFEFF####id first", u"%%%txt First", u"####id second", u"%%%txt Second"});
    ASSERT_TRUE(LOCALIZATION___Load(path.c_str()));
    EXPECT_STREQ(LOCALIZATION___GetText("first"), "ERROR: Text not found!");
    EXPECT_STREQ(LOCALIZATION___GetText("second"), "Second");
    // 65279 is U+FEFF written in decimal.
    EXPECT_TRUE(LogHas("unicode_sign: 65279"));
}

TEST_F(LocalizationTest, LongLinesKeep1500CharactersAndTextsKeep512)
{
    // 2000 characters overflow both the 1500-character line limit and the 512-character text
    // limit.
    std::u16string longText(2000, u'x');
    std::string path = Write("long.txt", {longText, u"####id long", u"%%%txt " + longText, u"####id next", u"%%%txt Next"});
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char line[TEXTFILES_LINE_SIZE];
    // CzytajLinie keeps the first 1500 characters of an overlong line and throws the rest away
    // instead of starting the next line with it.
    ASSERT_TRUE(TEXTFILES___CzytajLinie(f, line, sizeof(line)));
    EXPECT_EQ(strlen(line), 1500u);
    ASSERT_TRUE(TEXTFILES___CzytajLinie(f, line, sizeof(line)));
    EXPECT_STREQ(line, "####id long"); // the dropped rest did not spill into the next line
    fclose(f);

    ASSERT_TRUE(LOCALIZATION___Load(path.c_str()));
    // The stored text is cut to 512 characters even though the line itself held 1500.
    EXPECT_EQ(strlen(LOCALIZATION___GetText("long")), 512u);
    EXPECT_STREQ(LOCALIZATION___GetText("next"), "Next");
}

TEST_F(LocalizationTest, CharactersConvertToTheActiveCodePage)
{
    std::string path = Write("l.txt", {u"", u"####id l", u"%%%txt \u0142\u00e9"});
    // Code page 1250 has ł (U+0142) as byte B3; é is E9 in both 1250 and 1252.
    iActiveWindowsCodePage = CODE_PAGE_1250;
    ASSERT_TRUE(LOCALIZATION___Load(path.c_str()));
    EXPECT_STREQ(LOCALIZATION___GetText("l"), "\xB3\xE9");
    EXPECT_FALSE(LogHas("unknown unicode_sign"));

    iActiveWindowsCodePage = CODE_PAGE_1252;
    ASSERT_TRUE(LOCALIZATION___Load(path.c_str()));
    // 1252 has no ł, so it becomes 7F and its code point 322 is logged; é still converts.
    EXPECT_STREQ(LOCALIZATION___GetText("l"), "\x7F\xE9");
    EXPECT_TRUE(LogHas("unicode_sign: 322"));
}

TEST_F(LocalizationTest, FullTableDropsLaterEntriesAndAMissingFileKeepsTheTable)
{
    std::vector<std::u16string> lines = {u""};
    // The loop writes one entry more than MAX_LOCALIZATION_TEXTS. id0..id199 are stored, and
    // id200, the last, finds no free slot and is dropped.
    for (int i = 0; i <= MAX_LOCALIZATION_TEXTS; i++)
    {
        std::string id = "id" + std::to_string(i);
        lines.push_back(u"####id " + std::u16string(id.begin(), id.end()));
        lines.push_back(u"%%%txt " + std::u16string(id.begin(), id.end()));
    }
    std::string path = Write("full.txt", lines);
    ASSERT_TRUE(LOCALIZATION___Load(path.c_str()));
    EXPECT_STREQ(LOCALIZATION___GetText("id199"), "id199");
    EXPECT_TRUE(LogHas("FATAL INTERNAL ERROR in LOCALIZATION___FindFirstFreeSlot(): no more place!"));
    EXPECT_STREQ(LOCALIZATION___GetText("id200"), "ERROR: Text not found!");

    // A file that cannot be opened returns false and leaves the loaded table in place, so id0 is
    // still found.
    EXPECT_FALSE(LOCALIZATION___Load((dir + "/nothing.txt").c_str()));
    EXPECT_STREQ(LOCALIZATION___GetText("id0"), "id0");
}

// Random bytes or an oversized file in a language file's place: refused at once with one line
// (they used to stall the start and fill the log with a line per character), the table kept, and
// the choice falls back to English.
TEST_F(LocalizationTest, GarbageOrOversizedLanguageFilesAreRefusedWithOneLine)
{
    // The language files are looked up under "lang/" relative to the working folder, so the test
    // moves into its temporary folder.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ASSERT_EQ(mkdir("lang", 0755), 0);
    ASSERT_EQ(mkdir("data", 0755), 0);
    snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s/data", dir.c_str());
    Write("lang/unicode_english.txt", {u"", u"####id which", u"%%%txt english"});
    // About 0.8 MB of bytes from a fixed-seed linear congruential generator, so the garbage is the
    // same on every run.
    std::vector<unsigned char> garbage(4 * 1024 * 1024 / 5);
    uint32_t uiSeed = 12345;
    for (unsigned char& b : garbage)
        b = static_cast<unsigned char>((uiSeed = uiSeed * 1103515245u + 12345u) >> 24);
    TEST_FILES___Write("lang/unicode_french.txt", garbage);
    // 400 lines of 1501 characters come to about 1.2 MB of UTF-16, well formed but oversized.
    std::vector<std::u16string> big = {u""};
    for (int i = 0; i < 400; i++)
        big.push_back(u"#" + std::u16string(1500, u'a'));
    Write("lang/unicode_german.txt", big);

    const char* const CASES[][2] = {{"unicode_french.txt", "lang/unicode_french.txt is not used"},
                                    {"unicode_german.txt", "lang/unicode_german.txt is not used"}};
    for (const auto& c : CASES)
    {
        SCOPED_TRACE(c[0]);
        TEST_LOG___Begin();
        // The user's choice in the data folder names the bad file, so LoadActiveLanguage tries it
        // first and must fall back.
        WriteText("data/active_lang.cfg", std::string(c[0]) + "\r\n");
        LOCALIZATION___LoadActiveLanguage();
        EXPECT_EQ(iActiveLanguage, LANGUAGE_ENGLISH);
        EXPECT_STREQ(LOCALIZATION___GetText("which"), "english");
        std::vector<std::string> lines = TEST_LOG___Lines();
        // Exactly one refusal line per file, with the log kept under 8000 bytes, shows that the
        // load stops at once.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& s) { return s.find(c[1]) != std::string::npos; }),
                  1);
        EXPECT_LT(TEST_LOG___Bytes().size(), 8000u); // a few of the unknown characters, not all of them
    }
    // A refused file leaves the table as it was.
    EXPECT_FALSE(LOCALIZATION___Load("lang/unicode_french.txt"));
    EXPECT_STREQ(LOCALIZATION___GetText("which"), "english");
}

TEST_F(LocalizationTest, NotInittedAnswersItsOwnText)
{
    // Undoes the Init done by SetUp so that both calls below meet an uninitialised table;
    // TearDown's DeInit then runs a second time.
    LOCALIZATION___DeInit();
    EXPECT_STREQ(LOCALIZATION___GetText("back"), "ERROR: Localizations not initted!");
    EXPECT_EQ(LOCALIZATION___FindFirstFreeSlot(), -1);
    EXPECT_TRUE(LogHas("FATAL INTERNAL ERROR in LOCALIZATION___FindFirstFreeSlot(): not initted!"));
}

TEST_F(LocalizationTest, ChoiceFilesPickTheLanguage)
{
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ASSERT_EQ(mkdir("lang", 0755), 0);
    ASSERT_EQ(mkdir("data", 0755), 0);
    snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s/data", dir.c_str());
    const char* const present[] = {"english", "french", "german", "polish"};
    for (const char* lang : present)
    {
        std::string name(lang);
        Write("lang/unicode_" + name + ".txt", {u"", u"####id which", u"%%%txt " + std::u16string(name.begin(), name.end())});
    }

    struct Case
    {
        // Each case below is set up from scratch, because all three choice files are deleted
        // first.
        const char* szOneLang;      // beside the program, null = none
        const char* szUserChoice;   // in the data folder
        const char* szBesideChoice; // active_lang.cfg beside the program
        const char* szExpected;
        int iLanguage;
        bool bFixed;
    };
    // one_lang.cfg beside the program wins and sets bDisableLanguageChange. Otherwise the user's
    // choice in the data folder wins over active_lang.cfg beside the program, and names match
    // regardless of case. An unknown name, a name with a folder part such as "../", or a named
    // file that does not exist all give English. Polish alone switches to code page 1250.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "english", 0, false},
        {nullptr, "UNICODE_FRENCH.TXT\r\n", nullptr, "french", 1, false},
        {nullptr, nullptr, "unicode_german.txt", "german", 2, false},
        {nullptr, "unicode_french.txt\r\n", "unicode_german.txt\r\n", "french", 1, false},
        {"unicode_polish.txt\r\n", "unicode_french.txt\r\n", nullptr, "polish", 4, true},
        {nullptr, "unicode_klingon.txt\r\n", nullptr, "english", 0, false},
        {nullptr, "../lang/unicode_french.txt\r\n", nullptr, "english", 0, false},
        {nullptr, "unicode_italian.txt\r\n", nullptr, "english", 0, false}, // named file missing
    };
    for (const Case& c : cases)
    {
        // Delete every choice file so that the previous case's files cannot decide this one.
        unlink("one_lang.cfg");
        unlink("active_lang.cfg");
        unlink("data/active_lang.cfg");
        if (c.szOneLang) WriteText("one_lang.cfg", c.szOneLang);
        if (c.szUserChoice) WriteText("data/active_lang.cfg", c.szUserChoice);
        if (c.szBesideChoice) WriteText("active_lang.cfg", c.szBesideChoice);
        // A one_lang.cfg case sets the flag, and it must be cleared before the next choice is
        // made.
        bDisableLanguageChange = false;
        LOCALIZATION___LoadActiveLanguage();
        SCOPED_TRACE(c.szUserChoice ? c.szUserChoice : "(none)");
        EXPECT_STREQ(LOCALIZATION___GetText("which"), c.szExpected);
        EXPECT_EQ(iActiveLanguage, c.iLanguage);
        EXPECT_EQ(iActiveWindowsCodePage, c.iLanguage == LANGUAGE_POLISH ? CODE_PAGE_1250 : CODE_PAGE_1252);
        EXPECT_EQ(bDisableLanguageChange, c.bFixed);
    }
}

TEST_F(LocalizationTest, ChangeLanguageWritesTheNameAndReportsFailure)
{
    snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s", dir.c_str());
    // Language 2 is German; the name is written with CR LF into the data folder's active_lang.cfg,
    // the same file LoadActiveLanguage reads.
    ASSERT_TRUE(LOCALIZATION___CHANGE_LANGUAGE(2));
    std::vector<unsigned char> bytes = TEST_FILES___Read(dir + "/active_lang.cfg");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "unicode_german.txt\r\n");
    // An index with no language is refused and returns false.
    EXPECT_FALSE(LOCALIZATION___CHANGE_LANGUAGE(7));

    snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s/no/such/folder", dir.c_str());
    // A data folder that does not exist makes the write fail, which returns false and logs an
    // error.
    EXPECT_FALSE(LOCALIZATION___CHANGE_LANGUAGE(1));
    EXPECT_TRUE(LogHas("ERROR in LOCALIZATION___CHANGE_LANGUAGE()"));
}

TEST(TextFilesWords, ParametrLiniiSplitsOnRunsOfSpaces)
{
    struct Case
    {
        const char* szLine;
        int n;
        const char* szExpected;
    };
    // Words are split on runs of spaces and leading spaces are skipped; asking past the last word
    // gives an empty string rather than a failure.
    const Case cases[] = {
        {"  ####id   back  ", 0, "####id"}, {"  ####id   back  ", 1, "back"}, {"  ####id   back  ", 2, ""},
        {"", 0, ""},                         {"one", 0, "one"},               {"a b c", 2, "c"},
    };
    for (const Case& c : cases)
    {
        char out[TEXTFILES_LINE_SIZE];
        EXPECT_STREQ(TEXTFILES___ParametrLinii(c.szLine, c.n, out, sizeof(out)), c.szExpected) << c.szLine << " " << c.n;
    }
    char small[4];
    // A 4-byte buffer holds three characters and the terminator, so "####id" is cut to "###".
    EXPECT_STREQ(TEXTFILES___ParametrLinii("####id", 0, small, sizeof(small)), "###");
    // The test skips leading spaces and ignores case, but the word must end where the pattern
    // ends, so "%%%txtx" does not match.
    EXPECT_TRUE(TEXTFILES___LiniaZaczynaSieOd("   %%%TXT hello", "%%%txt"));
    EXPECT_FALSE(TEXTFILES___LiniaZaczynaSieOd("%%%txtx", "%%%txt"));
}

TEST(TextFilesWords, IleStringowWStringuCountsWithoutBacktracking)
{
    struct Case
    {
        const char* szText;
        const char* szPattern;
        int iExpected;
    };
    // Matches are counted going forward without stepping back after a partial match. In "%%d" the
    // first '%' starts a match that fails on the second '%', and the search goes on after that
    // point, so the "%d" at offset 1 is never seen and the count is 0. "aaa" holds one "aa"
    // because matches do not overlap. An empty or null text or pattern gives 0.
    const Case cases[] = {
        {"Level %d of %d", "%d", 2}, {"100% after %d", "%", 2}, {"%%d", "%d", 0}, {"aaa", "aa", 1},
        {"", "%d", 0},               {"%d", "", 0},             {nullptr, "%d", 0}, {"%d", nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IleStringowWStringu(c.szText, c.szPattern), c.iExpected)
            << (c.szText ? c.szText : "null") << " / " << (c.szPattern ? c.szPattern : "null");
}
} // namespace
