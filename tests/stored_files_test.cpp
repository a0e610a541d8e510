// What the game's readers do with files it did not write: a FIFO, a folder, a device or an
// empty file in the place of a settings, language, high-score, save or profile file is refused
// at once with one log line (a FIFO used to stop the start before a window), a high-score table
// with a valid checksum but bytes no game wrote is refused, and the files the game writes take
// the user's umask and hold zeros after a name.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "data/highscore.h"
#include "data/localization.h"
#include "data/savegame.h"
#include "engine/window_place.h"
#include "data_folder_fixture.h"

namespace {

const char* const PROFILE = "p_ann_202612130405000000.dat";
const char* const SAVE = "p_ann_202612130405000000.sv1";

// Ends the test program with a message when the guarded call has not come back: a reader that
// waits on a FIFO never would, and the suite should say which one instead of stalling.
class Watchdog
{
public:
    explicit Watchdog(const std::string& sWhat)
        : t([this, sWhat] {
              std::unique_lock<std::mutex> lock(m);
              if (!cv.wait_for(lock, std::chrono::seconds(60), [this] { return bDone; }))
              {
                  fprintf(stderr, "%s did not return: the reader waits on the file\n", sWhat.c_str());
                  _exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m);
            bDone = true;
        }
        cv.notify_all();
        t.join();
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool bDone = false;
    std::thread t;
};

enum eKind
{
    KIND_FIFO,
    KIND_FOLDER,
    KIND_DEVICE,
    KIND_EMPTY
};
const char* const KIND_NAMES[] = {"a FIFO", "a folder", "a device", "an empty file"};

struct strReaderCase
{
    const char* szName;     // what the reader is
    const char* szFile;     // the file it reads, in the data folder (or beside the program)
    bool bProgramFolder;    // the file lies beside the program, not in the data folder
    bool bEmptyIsLogged;    // the game never writes this file empty: an empty one is reported
    std::function<void()> Read;
};

class StoredFiles : public DataAndProgramFolders
{
protected:
    void SetUp() override
    {
        DataAndProgramFolders::SetUp();
        mkdir("lang", 0755);
        mkdir("hs1", 0755);
        LOCALIZATION___Init();
    }
    void TearDown() override
    {
        LOCALIZATION___DeInit();
        iActiveLanguage = LANGUAGE_ENGLISH;
        iActiveWindowsCodePage = CODE_PAGE_1252;
        bDisableLanguageChange = false; // an empty "one_lang.cfg" fixes English
        DataAndProgramFolders::TearDown();
    }
    void Place(eKind kind, const std::string& sPath)
    {
        switch (kind)
        {
        case KIND_FIFO:
            ASSERT_EQ(mkfifo(sPath.c_str(), 0644), 0) << sPath;
            break;
        case KIND_FOLDER:
            ASSERT_EQ(mkdir(sPath.c_str(), 0755), 0) << sPath;
            break;
        case KIND_DEVICE:
            ASSERT_EQ(symlink("/dev/zero", sPath.c_str()), 0) << sPath;
            break;
        case KIND_EMPTY:
            TEST_FILES___Write(sPath, {});
            break;
        }
    }
    int LinesNaming(const std::string& sPath)
    {
        int n = 0;
        for (const std::string& s : TEST_LOG___Lines())
            n += s.find(sPath) != std::string::npos && s.find("ERROR") != std::string::npos;
        return n;
    }
};

TEST_F(StoredFiles, EveryReaderRefusesWhatIsNotARegularFileWithOneLine)
{
    strPlayer p;
    const strReaderCase CASES[] = {
        {"the full-screen setting", "fullscreen.cfg", false, false, [] { PLAYER___LoadAllPlayersConfig(); }},
        {"the volume setting", "volume.cfg", false, false, [] { PLAYER___LoadAllPlayersConfig(); }},
        {"the active player setting", "active_player.cfg", false, false, [] { PLAYER___LoadAllPlayersConfig(); }},
        {"the language choice", "active_lang.cfg", false, false, [] { LOCALIZATION___LoadActiveLanguage(); }},
        {"the fixed language", "one_lang.cfg", true, false, [] { LOCALIZATION___LoadActiveLanguage(); }},
        {"the language file", "lang/unicode_english.txt", true, false, [] { LOCALIZATION___LoadActiveLanguage(); }},
        {"a high-score table", "hs000003.dat", false, true,
         [] {
             strHighScoreElement t;
             t.Init();
             HIGHSCORE___LoadHighScore(3, &t);
             EXPECT_EQ(t.tScores[0], 350); // the built-in table
         }},
        {"a save game", SAVE, false, true,
         [&p] {
             p.Init();
             snprintf(p.szFileName, sizeof(p.szFileName), "%s", PROFILE);
             EXPECT_FALSE(SAVEGAME___Load(&p, true, true));
         }},
        {"a profile", PROFILE, false, false, [&p] { EXPECT_FALSE(PLAYER___LoadPlayer(&p, PROFILE)); }},
        {"the window's place", "window.cfg", false, true,
         [] {
             strWindowPlace place;
             place.Init();
             EXPECT_FALSE(WINDOW_PLACE___Load(&place));
         }},
    };
    for (const strReaderCase& c : CASES)
        for (eKind kind : {KIND_FIFO, KIND_FOLDER, KIND_DEVICE, KIND_EMPTY})
        {
            SCOPED_TRACE(std::string(c.szName) + " as " + KIND_NAMES[kind]);
            TEST_LOG___Begin();
            const std::string sPath = c.bProgramFolder ? std::string(c.szFile) : Path(c.szFile);
            Place(kind, sPath);
            {
                Watchdog guard(std::string(c.szName) + " as " + KIND_NAMES[kind]);
                c.Read();
            }
            const int iExpected = kind == KIND_EMPTY && !c.bEmptyIsLogged ? 0 : 1;
            EXPECT_EQ(LinesNaming(c.szFile), iExpected) << TEST_LOG___Bytes();
            ASSERT_EQ(remove(sPath.c_str()), 0) << sPath;
        }
}

// Tables protected the way the game protects them, with bytes the game would never write: names
// end at their first byte no font draws (they used to show as garbage), and a table out of order
// or with negative values is refused.
TEST_F(StoredFiles, HighScoreNamesEndWhereTheyEndAndDisorderedTablesAreRefused)
{
    strHighScoreElement stored;
    stored.Init();
    memset(stored.tScoreNames[2], 1, HIGHSCORE_NAME);
    memcpy(stored.tScoreNames[3], "Ola\0xyz\x7f", 8);
    memcpy(stored.tTimeNames[0], "Ola\x05zzzzzzzzzzzz", HIGHSCORE_NAME);
    memcpy(stored.tTimeNames[1], "Maximilianna-Ros", HIGHSCORE_NAME); // sixteen letters, no zero: kept
    stored.tScores[0] = 400;
    ASSERT_TRUE(HIGHSCORE___WriteTable(Path("hs000005.dat").c_str(), 5, &stored));
    strHighScoreElement loaded;
    loaded.Init();
    HIGHSCORE___LoadHighScore(5, &loaded);
    EXPECT_EQ(loaded.tScores[0], 400);
    const char ZEROS[HIGHSCORE_NAME] = {};
    EXPECT_EQ(memcmp(loaded.tScoreNames[2], ZEROS, HIGHSCORE_NAME), 0);
    EXPECT_EQ(memcmp(loaded.tScoreNames[3], "Ola\0\0\0\0\0\0\0\0\0\0\0\0\0", HIGHSCORE_NAME), 0);
    EXPECT_EQ(memcmp(loaded.tTimeNames[0], "Ola\0\0\0\0\0\0\0\0\0\0\0\0\0", HIGHSCORE_NAME), 0);
    EXPECT_EQ(memcmp(loaded.tTimeNames[1], "Maximilianna-Ros", HIGHSCORE_NAME), 0);

    struct strDamage
    {
        const char* szWhat;
        std::function<void(strHighScoreElement*)> Spoil;
    };
    const strDamage DAMAGES[] = {
        {"scores out of order", [](strHighScoreElement* t) { t->tScores[4] = 999; }},
        {"a negative score", [](strHighScoreElement* t) { t->tScores[6] = -1; }},
        {"a negative time", [](strHighScoreElement* t) { t->tTimes[6] = -5; }},
    };
    for (const strDamage& d : DAMAGES)
    {
        SCOPED_TRACE(d.szWhat);
        stored.Init();
        d.Spoil(&stored);
        ASSERT_TRUE(HIGHSCORE___WriteTable(Path("hs000005.dat").c_str(), 5, &stored));
        loaded.Init();
        loaded.tScores[0] = 1; // not the built-in table, so a refusal shows
        HIGHSCORE___LoadHighScore(5, &loaded);
        strHighScoreElement defaults;
        defaults.Init();
        EXPECT_EQ(memcmp(&loaded, &defaults, sizeof(loaded)), 0);
    }
}

TEST_F(StoredFiles, TheActivePlayerFileHoldsZerosAfterTheName)
{
    PLAYER___InitProfiles();
    memset(AllPlayersConfig.szActivePlayerFile, 'z', sizeof(AllPlayersConfig.szActivePlayerFile));
    memcpy(AllPlayersConfig.szActivePlayerFile, "p_ann_1.dat", 12);
    ASSERT_TRUE(PLAYER___SaveAllPlayersConfig());
    std::vector<unsigned char> expected(PLAYER_FILE_NAME_SIZE, 0);
    memcpy(expected.data(), "p_ann_1.dat", 11);
    EXPECT_EQ(TEST_FILES___Read(Path("active_player.cfg")), expected);
}

TEST_F(StoredFiles, WrittenFilesTakeTheUmask)
{
    for (mode_t mask : {022, 077, 027})
    {
        const mode_t old = umask(mask);
        ASSERT_TRUE(PLATFORM_DATA_FILES___Write(Path("volume.cfg").c_str(), "abcdefgh", 8));
        umask(old);
        struct stat st;
        ASSERT_EQ(stat(Path("volume.cfg").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    }
}

} // namespace
