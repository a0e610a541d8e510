// Runs velmora-replay on levels 1 and 4 and checks its screenshots against its state dumps:
// every ball the table places on screen is seen there, over the level's own background, the
// hanging ball casts its shadow away from the light, and the pendulum level shows its rope. Needs the generated packs beside the driver; skipped without them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game/game_modules.h"
#include "test_files.h"
#include "tools/replay/png_reader.h"

#include "engine/file_system.h"
#include "engine/texture.h"
#include "gameplay/gameplay_render.h"
#include "gameplay/rodedize_gameplay.h"

namespace
{
const int W = 800, H = 600;
const char* const PACKS[] = {"data00.dat", "data01.dat", "data02.dat", "data03.dat"};

typedef strPngPicture strPicture;

struct strDumpBall
{
    int iIndex, iStan, iKolor, x, y, iColumn;
};

struct strDump
{
    std::string sText;
    int Int(const std::string& sKey) const
    {
        size_t p = sText.find("\"" + sKey + "\": ");
        return p == std::string::npos ? -999999 : atoi(sText.c_str() + p + sKey.size() + 4);
    }
    std::string Text(const std::string& sKey) const
    {
        size_t p = sText.find("\"" + sKey + "\": \"");
        if (p == std::string::npos)
            return "";
        p += sKey.size() + 5;
        return sText.substr(p, sText.find('"', p) - p);
    }
    std::vector<strDumpBall> Balls() const
    {
        std::vector<strDumpBall> out;
        std::istringstream in(sText);
        std::string sLine;
        while (std::getline(in, sLine))
        {
            strDumpBall b;
            if (sscanf(sLine.c_str(), " {\"index\": %d, \"state\": %d, \"colour\": %d, \"x\": %d, \"y\": %d, \"column\": %d",
                       &b.iIndex, &b.iStan, &b.iKolor, &b.x, &b.y, &b.iColumn) == 6)
                out.push_back(b);
        }
        return out;
    }
};

int Luma(uint32_t c)
{
    return (int)(((c >> 16) & 255) * 3 + ((c >> 8) & 255) * 6 + (c & 255)) / 10;
}

// Mean absolute channel difference over a 5 x 5 patch.
double PatchDifference(const strPicture& a, const strPicture& b, int cx, int cy)
{
    double d = 0;
    int n = 0;
    for (int y = cy - 2; y <= cy + 2; y++)
        for (int x = cx - 2; x <= cx + 2; x++)
        {
            if (x < 0 || y < 0 || x >= W || y >= H)
                continue;
            uint32_t p = a.At(x, y), q = b.At(x, y);
            for (int s = 0; s < 24; s += 8)
                d += std::abs((int)((p >> s) & 255) - (int)((q >> s) & 255));
            n += 3;
        }
    return n ? d / n : 0;
}

bool PatchOnScreen(int cx, int cy)
{
    return cx >= 2 && cy >= 2 && cx < W - 2 && cy < H - 2;
}

// Mean luma of a 3 x 3 patch.
double PatchLuma(const strPicture& pic, int cx, int cy)
{
    double d = 0;
    for (int y = cy - 1; y <= cy + 1; y++)
        for (int x = cx - 1; x <= cx + 1; x++)
            d += Luma(pic.At(x, y));
    return d / 9;
}

// A shadow darkens what lies under it by a share of its brightness.
void ExpectShadow(const strPicture& shot, const strPicture& bg, int x, int y)
{
    const double dBg = PatchLuma(bg, x, y);
    if (dBg < 10.0)
        return; // nothing left to darken
    EXPECT_LT(PatchLuma(shot, x, y), dBg * 0.85) << "shadow at " << x << "," << y;
}

class ReplayTest : public ::testing::Test
{
protected:
    std::string sBuild, sWork;
    int iLevelShown = 0; // a frame by which the level is surely on screen

    // Warm-up, the two big packs read 64 KiB a frame, the module steps and the way out of the
    // loading screen (2 s at 0.05 s a frame), with room to spare.
    int FirstLevelFrame()
    {
        long lSlices = 0;
        for (const char* szPack : {"data02.dat", "data03.dat"})
            lSlices += rFileSystem___Oblicz_Wielkosc_Pliku((sBuild + "/" + szPack).c_str()) / 65536 + 1;
        // The title's module steps come before its click; the rest load behind it.
        return (int)(550 + lSlices + (GAME_LAST_TITLE_STEP - GAME_FIRST_LOADING_STEP + 3) + 40 + 150);
    }

    void SetUp() override
    {
        const char* szBuild = getenv("VELMORA_BUILD_DIR");
        sBuild = szBuild ? szBuild : ".";
        for (const char* szPack : PACKS)
            if (rFileSystem___Oblicz_Wielkosc_Pliku((sBuild + "/" + szPack).c_str()) < 1)
                GTEST_SKIP() << "the generated packs are not in " << sBuild;
        iLevelShown = FirstLevelFrame();
        // A folder of this run's own: other builds may run the same test at the same time.
        sWork = TEST_FILES___MakeTempFolder("velmora_replay_test_");
        ASSERT_FALSE(sWork.empty());
    }

    // A failed run keeps its screenshots and dumps to look at.
    void TearDown() override
    {
        if (!sWork.empty() && !HasFailure())
            TEST_FILES___RemoveFolder(sWork);
    }

    // Runs the driver; the level is shown from frame ~1000 on with these frame times.
    // sEnv: variables set for the driver alone ("NAME=value ...").
    void Run(const std::string& sOptions, const std::string& sScript, const std::string& sName,
             const std::string& sEnv = "")
    {
        const std::string sScriptPath = sWork + "/" + sName + ".txt";
        std::ofstream(sScriptPath) << sScript;
        std::string sCmd = "cd '" + sWork + "' && " + sEnv + " '" + sBuild + "/velmora-replay' " + sOptions + " '" +
                           sScriptPath + "'";
        EXPECT_EQ(system(sCmd.c_str()), 0) << sCmd;
    }

    strDump ReadDump(const std::string& sName)
    {
        strDump d;
        std::ifstream in(sWork + "/" + sName + ".json");
        std::stringstream ss;
        ss << in.rdbuf();
        d.sText = ss.str();
        return d;
    }

    // The level's background as the game loads it, from the same packs.
    strPicture Background(const std::string& sName)
    {
        strPicture bg;
        bg.Init();
        char szOld[4096];
        if (!getcwd(szOld, sizeof(szOld)) || chdir(sBuild.c_str()) != 0)
            return bg;
        rInitTextures();
        for (const char* szPack : PACKS)
            rFileSystem___LoadResourcesFromPackFile(szPack);
        strTexture* t = rLoadTexture(sName.c_str());
        if (t && t->data && t->iWidth == W && t->iHeight == H)
        {
            bg.iWidth = W;
            bg.iHeight = H;
            bg.pixels.assign(t->data, t->data + W * H);
        }
        rDestroyTexture(&t);
        for (const char* szPack : PACKS)
            rFileSystem___FreeAllResourcesFromPackFile(szPack);
        rDeInitTextures();
        EXPECT_EQ(chdir(szOld), 0);
        return bg;
    }

    // Every ball the table shows on screen covers the background where the table puts it.
    void ExpectBallsWhereTheTableSays(const strDump& d, const strPicture& shot, const strPicture& bg)
    {
        int iChecked = 0;
        for (const strDumpBall& b : d.Balls())
        {
            if (b.iStan != KULKA_WISI && b.iStan != KULKA_ODPOCZYWA)
                continue;
            const int y = b.y - 10; // inside the ball and on screen for the half-hidden bottom row
            if (y < 3 || y >= H - 3 || b.x < 3 || b.x >= W - 3)
                continue;
            EXPECT_GT(PatchDifference(shot, bg, b.x, y), 25.0) << "ball " << b.iIndex << " at " << b.x << "," << b.y;
            iChecked++;
        }
        EXPECT_GE(iChecked, 6);
    }
};

// Clicks through the loading screen (should it ask), then a shot and a dump at every frame given.
std::string Script(const std::vector<int>& frames, const std::string& sName, const std::string& sExtra)
{
    std::ostringstream s;
    for (int f = 600; f < frames.front() - 50; f += 50)
        s << "at " << f << " click\n";
    s << sExtra;
    for (int f : frames)
        s << "at " << f << " shot " << sName << f << ".png\nat " << f << " dump " << sName << f << ".json\n";
    s << "at " << frames.back() << " quit\n";
    return s.str();
}


TEST_F(ReplayTest, LevelOneShowsItsBallsAndTheHangingBallsShadow)
{
    // The cursor puts the hanging ball left of the well's middle, so its shadow falls beside the
    // HUD's progress plate rather than under it.
    const int f = iLevelShown;
    Run("--seed 11 --dt 0.05 --level 1", Script({f}, "level1_", "at " + std::to_string(f - 20) + " mouse 300 300\n"),
        "level1");
    strDump d = ReadDump("level1_" + std::to_string(f));
    ASSERT_EQ(d.Int("level"), 1) << d.sText;
    ASSERT_EQ(d.Int("GameOver"), GRA_TRWA);
    strPicture shot = {}, bg = Background(d.Text("background"));
    ASSERT_TRUE(PNG_READER___Load((sWork + "/level1_" + std::to_string(f) + ".png").c_str(), &shot));
    ASSERT_EQ(shot.iWidth, W);
    ASSERT_EQ(bg.iWidth, W) << d.Text("background");
    ExpectBallsWhereTheTableSays(d, shot, bg);

    int iHanging = 0;
    for (const strDumpBall& b : d.Balls())
        if (b.iStan == KULKA_WISI)
        {
            int sx = 0, sy = 0;
            TransformByLight(b.x, b.y, &sx, &sy);
            ASSERT_GT(std::hypot(sx - b.x, sy - b.y), 26.0) << "the shadow should stick out of the ball";
            ASSERT_TRUE(PatchOnScreen(sx, sy));
            ExpectShadow(shot, bg, sx, sy);
            iHanging++;
        }
    EXPECT_EQ(iHanging, 1);
}

TEST_F(ReplayTest, PendulumLevelShowsItsBallsAndTheRope)
{
    // Shots a few frames apart catch the rope at different slants of its swing.
    const int f0 = iLevelShown;
    const std::vector<int> frames = {f0, f0 + 5, f0 + 10};
    Run("--seed 12 --dt 0.05 --level 4", Script(frames, "level4_", ""), "level4");
    for (int f : frames)
    {
        SCOPED_TRACE(f);
        strDump d = ReadDump("level4_" + std::to_string(f));
        ASSERT_EQ(d.Int("level"), 4) << d.sText;
        ASSERT_EQ(d.Int("GameOver"), GRA_TRWA);
        ASSERT_NE(d.sText.find("\"pendulum_level\": true"), std::string::npos);
        strPicture shot = {}, bg = Background(d.Text("background"));
        ASSERT_TRUE(PNG_READER___Load((sWork + "/level4_" + std::to_string(f) + ".png").c_str(), &shot));
        ASSERT_EQ(bg.iWidth, W) << d.Text("background");
        ExpectBallsWhereTheTableSays(d, shot, bg);

        const int px = d.Int("pivot_x"), py = d.Int("pivot_y"), bx = d.Int("bob_x"), by = d.Int("bob_y");
        for (double t : {0.3, 0.5, 0.65})
        {
            const int x = (int)(px + (bx - px) * t), y = (int)(py + (by - py) * t);
            // The HUD's progress plate (90 x 15 from (355, 17)) is drawn over the rope's top.
            if (x >= 353 && x <= 447 && y >= 15 && y <= 34)
                continue;
            EXPECT_GT(PatchDifference(shot, bg, x, y), 20.0) << "rope at " << x << "," << y;
        }
    }
}
TEST(ReplayScript, UnreadableLinesAndOptionsStopTheDriverBeforeTheGameStarts)
{
    const char* szBuild = getenv("VELMORA_BUILD_DIR");
    const std::string sDriver = std::string(szBuild ? szBuild : ".") + "/velmora-replay";
    const std::string sDir = TEST_FILES___MakeTempFolder("velmora_bad_script_");
    ASSERT_FALSE(sDir.empty());
    const std::string sScript = sDir + "/script.txt";
    const std::string sOut = sDir + "/stderr.txt";
    struct
    {
        const char* szScript;
        const char* szOptions;
        const char* szMessage;
    } cases[] = {{"# fine\nat 10 jump\n", "", "line 2"},
                 {"at 10 key 300 down\n", "", "line 1"},
                 {"at 0 quit\n", "", "line 1"},
                 {"at 10 click extra\n", "", "line 1"},
                 {"at 10 autoplay\n# fine\n", "", "line 1"},
                 {"at 10 autoplay on\nat 11 autoplay maybe\n", "", "line 2"},
                 {"at 10 quit\nat 12 text\n", "", "line 2"},
                 {"at 10 quit\n", "--dt 0.5", "--dt"},
                 {"at 10 quit\n", "--survival --level 13", "--level"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.szScript);
        std::ofstream(sScript) << c.szScript;
        const std::string sCmd = "'" + sDriver + "' " + c.szOptions + " '" + sScript + "' 2> '" + sOut + "'";
        const int iStatus = system(sCmd.c_str());
        ASSERT_TRUE(WIFEXITED(iStatus));
        EXPECT_EQ(WEXITSTATUS(iStatus), 2);
        std::ifstream in(sOut);
        std::string sErr((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(sErr.find(c.szMessage), std::string::npos) << sErr;
    }
    TEST_FILES___RemoveFolder(sDir);
}
} // namespace

// A language chosen in the data folder given with --data: the level runs in it without a
// missing text or a character its code page lacks, and the run's log stays readable afterwards.
TEST_F(ReplayTest, LanguageChosenInTheDataFolderRunsCleanly)
{
    const int f = iLevelShown;
    for (const char* szLang : {"unicode_polish.txt", "unicode_french.txt"})
    {
        SCOPED_TRACE(szLang);
        const std::string sHome = sWork + "/home_" + szLang;
        ASSERT_EQ(system(("rm -rf '" + sHome + "' && mkdir -p '" + sHome + "/Velmora'").c_str()), 0);
        std::ofstream(sHome + "/Velmora/active_lang.cfg") << szLang << "\r\n";
        Run("--seed 3 --dt 0.05 --level 1 --data '" + sHome + "'", Script({f}, "lang_", ""), "lang");
        std::ifstream in(sHome + "/Velmora/raport.txt");
        std::string sLog((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(sLog.empty()) << "the log was not kept";
        EXPECT_NE(sLog.find(std::string("Language: ") + szLang), std::string::npos) << sLog;
        EXPECT_EQ(sLog.find("id not found"), std::string::npos) << sLog;
        EXPECT_EQ(sLog.find("unknown unicode_sign"), std::string::npos) << sLog;
        EXPECT_EQ(sLog.find("can't load font texture"), std::string::npos) << sLog;
        strDump d = ReadDump("lang_" + std::to_string(f));
        EXPECT_EQ(d.Int("level"), 1) << d.sText;
    }
}

// Quitting during a level saves it (as the close box does); a run with --continue in the same data
// folder resumes it exactly where it stopped: the same balls, score, lives and time.
TEST_F(ReplayTest, QuitSavesTheLevelAndContinueResumesIt)
{
    const std::string sHome = sWork + "/home_continue";
    ASSERT_EQ(system(("rm -rf '" + sHome + "'").c_str()), 0);
    const int f = iLevelShown + 300;
    std::string sDrops;
    for (int i = iLevelShown; i < f; i += 20)
        sDrops += "at " + std::to_string(i) + " key 32 down\nat " + std::to_string(i + 2) + " key 32 up\n";
    Run("--seed 5 --dt 0.05 --level 4 --data '" + sHome + "'", Script({f}, "first_", sDrops), "first");
    const strDump first = ReadDump("first_" + std::to_string(f));
    ASSERT_EQ(first.Int("level"), 4) << first.sText;
    ASSERT_GT(first.Int("iUpdateIteration"), 100);
    std::ifstream log(sHome + "/Velmora/raport.txt");
    std::string sLog((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(sLog.find("RODEDIZE_GAMEPLAY___ExternalShutDown(): Save game done!"), std::string::npos);

    const int g = iLevelShown;
    Run("--seed 9 --dt 0.05 --data '" + sHome + "' --continue", "at " + std::to_string(g) + " dump resumed.json\n",
        "resumed");
    const strDump resumed = ReadDump("resumed");
    EXPECT_EQ(resumed.Int("level"), 4);
    for (const char* szKey : {"score", "lives", "level_time", "iUpdateIteration", "IlePodnioslemPoziomow"})
        EXPECT_EQ(resumed.Int(szKey), first.Int(szKey)) << szKey;
    EXPECT_NE(resumed.sText.find("\"save_present\": true"), std::string::npos);
    const std::vector<strDumpBall> a = first.Balls(), b = resumed.Balls();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++)
    {
        EXPECT_EQ(a[i].iIndex, b[i].iIndex);
        EXPECT_EQ(a[i].iStan, b[i].iStan) << a[i].iIndex;
        EXPECT_EQ(a[i].iKolor, b[i].iKolor) << a[i].iIndex;
        EXPECT_EQ(a[i].x, b[i].x) << a[i].iIndex;
        EXPECT_EQ(a[i].y, b[i].y) << a[i].iIndex;
    }

    // Without a save of that game type the driver refuses to continue.
    const std::string sCmd = "cd '" + sWork + "' && '" + sBuild + "/velmora-replay' --data '" + sHome +
                             "' --survival --continue '" + sWork + "/resumed.txt' 2>/dev/null";
    const int iStatus = system(sCmd.c_str());
    EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 2) << iStatus;
}

// Without a level the driver plays the whole game: typed text fills the name entry, and each
// dump names the screen that has the player's attention.
TEST_F(ReplayTest, MenusTakeTypedTextAndDumpsNameTheScreen)
{
    const std::string sHome = sWork + "/home_menus";
    const int f = iLevelShown + 20; // the name entry of a fresh data folder is up by then
    std::ostringstream s;
    s << "at " << f << " dump entry.json\n"
      << "at " << f + 1 << " text Zed Q\n"
      << "at " << f + 20 << " key 13 down\nat " << f + 22 << " key 13 up\n"
      << "at " << f + 60 << " dump main.json\n"
      << "at " << f + 61 << " mouse 400 377\nat " << f + 62 << " click\n"
      << "at " << f + 100 << " dump help.json\nat " << f + 100 << " quit\n";
    Run("--dt 0.05 --data '" + sHome + "'", s.str(), "menus");
    const struct
    {
        const char* szDump;
        const char* szScreen;
    } expected[] = {{"entry", "name_entry"}, {"main", "main_menu"}, {"help", "help_screen"}};
    for (const auto& e : expected)
    {
        const strDump d = ReadDump(e.szDump);
        EXPECT_NE(d.sText.find(std::string("\"screen\": \"") + e.szScreen + "\""), std::string::npos) << d.sText;
    }
    bool bProfile = false;
    for (const auto& entry : std::filesystem::directory_iterator(sHome + "/Velmora"))
        bProfile = bProfile || entry.path().filename().string().rfind("p_zed_q_", 0) == 0;
    EXPECT_TRUE(bProfile) << "no profile named after the typed name";
}

// A player's whole first session from the first frame: name entry, Play (the story skipped),
// Adventure, level 1 through the level-chosen and help screens, a little play, Escape, back to
// the main menu (the save notice answered), Exit and Yes: the program ends by itself with exit
// code 0 and leaves the profile and the settings files in the data folder.
TEST_F(ReplayTest, AFirstSessionGoesFromTheNameEntryThroughALevelBackToTheMenuAndExits)
{
    const std::string sHome = sWork + "/home_session";
    const int f = iLevelShown + 20; // the name entry of a fresh data folder is up by then
    const int IN_MENU_BACK_X = 400, IN_MENU_BACK_Y = 356, NOTICE_OK_Y = 370, EXIT_Y = 494, YES_X = 300;
    std::ostringstream s;
    s << "at " << f << " text Mia\n"
      << "at " << f + 20 << " key 13 down\nat " << f + 21 << " key 13 up\n"
      << "at " << f + 40 << " mouse 400 207\nat " << f + 41 << " click\n"          // Play: the story
      << "at " << f + 70 << " key 27 down\nat " << f + 71 << " key 27 up\nat " << f + 80 << " click\n"
      << "at " << f + 120 << " dump type.json\n"
      << "at " << f + 120 << " mouse 400 435\nat " << f + 121 << " click\n"      // Adventure
      << "at " << f + 160 << " dump map.json\n"
      << "at " << f + 160 << " mouse 640 530\nat " << f + 161 << " click\n"      // play level 1
      << "at " << f + 200 << " dump chosen.json\nat " << f + 201 << " click\n"
      << "at " << f + 240 << " dump help.json\nat " << f + 241 << " click\n"
      << "at " << f + 300 << " autoplay on\nat " << f + 500 << " autoplay off\n"
      << "at " << f + 500 << " dump level.json\n"
      << "at " << f + 501 << " key 27 down\nat " << f + 502 << " key 27 up\n"
      << "at " << f + 530 << " mouse " << IN_MENU_BACK_X << " " << IN_MENU_BACK_Y << "\nat " << f + 531 << " click\n"
      << "at " << f + 560 << " mouse 400 " << NOTICE_OK_Y << "\nat " << f + 561 << " click\n"
      << "at " << f + 620 << " dump main.json\n"
      << "at " << f + 620 << " mouse 400 " << EXIT_Y << "\nat " << f + 621 << " click\n"
      << "at " << f + 640 << " dump exit.json\n"
      << "at " << f + 640 << " mouse " << YES_X << " " << NOTICE_OK_Y << "\nat " << f + 641 << " click\n"
      << "at " << f + 1100 << " dump never.json\n"; // the game has ended long before
    Run("--dt 0.05 --data '" + sHome + "'", s.str(), "session");
    const struct
    {
        const char* szDump;
        const char* szScreen;
    } expected[] = {{"type", "game_type"},    {"map", "adventure_map"}, {"chosen", "level_chosen"},
                    {"help", "help_screen"}, {"level", "level"},       {"main", "main_menu"},
                    {"exit", "exit_question"}};
    for (const auto& e : expected)
        EXPECT_NE(ReadDump(e.szDump).sText.find(std::string("\"screen\": \"") + e.szScreen + "\""), std::string::npos)
            << e.szDump;
    EXPECT_FALSE(std::filesystem::exists(sWork + "/never.json")) << "the game did not end after Yes";
    bool bProfile = false;
    for (const auto& entry : std::filesystem::directory_iterator(sHome + "/Velmora"))
        bProfile = bProfile || entry.path().filename().string().rfind("p_mia_", 0) == 0;
    EXPECT_TRUE(bProfile);
    for (const char* szFile : {"active_player.cfg", "volume.cfg", "fullscreen.cfg"})
        EXPECT_TRUE(std::filesystem::exists(sHome + "/Velmora/" + szFile)) << szFile;
}

// A first session with no mouse at all, by pad or by keyboard: the title, the name entry (the
// pad picks its letters, the keyboard types them), Play, the story skipped, Adventure, the map's
// play, the level-chosen screen's play and the help screen's play each take the focus they
// start on, and the simple player wins level 1 with the same controls and confirms its summary:
// level 2 follows.
struct strNoMouseSession
{
    const char* szName;
    const char* szPress;  // the script's press of the focused button
    const char* szBack;   // its back
    const char* szEntry;  // the lines that enter the name, from a frame N
    const char* szProfile; // the profile file's name begins so
    const char* szAutoplay;
};

std::string Press(const char* szPress, int iFrame)
{
    std::ostringstream s;
    s << "at " << iFrame << " " << szPress << " down\nat " << iFrame + 1 << " " << szPress << " up\n";
    return s.str();
}

TEST_F(ReplayTest, AFirstSessionByPadOrByKeyboardAloneWinsLevelOne)
{
    const strNoMouseSession SESSIONS[] = {
        {"pad", "pad a", "pad b", "pad dpup|pad dpright|pad dpup", "p_ab_", "pad"},
        {"keys", "key 13", "key 27", "text Kb", "p_kb_", "keys"},
    };
    // The title waits for its press from about the frame the level would show in a direct start.
    const int iTitle = iLevelShown - 40, iEntry = iTitle + 30, iOk = iEntry + 20, iMain = iOk + 30;
    const int iStep = 40; // a screen's way in and the shutter's opening
    for (const strNoMouseSession& r : SESSIONS)
    {
        std::ostringstream s;
        s << Press(r.szPress, iTitle);
        if (std::string(r.szEntry).rfind("text", 0) == 0)
            s << "at " << iEntry << " " << r.szEntry << "\n";
        else
        {
            std::istringstream picks(r.szEntry);
            std::string sPick;
            for (int f = iEntry; std::getline(picks, sPick, '|'); f += 4)
                s << Press(sPick.c_str(), f);
        }
        s << "at " << iOk - 2 << " shot " << r.szName << "_entry.png\n" << Press(r.szPress, iOk) << Press(r.szPress, iMain);
        const int iStory = iMain + iStep, iType = iStory + 2 * iStep;
        s << "at " << iStory << " dump " << r.szName << "_story.json\n" << Press(r.szBack, iStory + 2);
        const char* SCREENS[] = {"type", "map", "chosen", "help"};
        int f = iType;
        for (const char* szScreen : SCREENS)
        {
            s << "at " << f << " dump " << r.szName << "_" << szScreen << ".json\nat " << f << " shot " << r.szName << "_"
              << szScreen << ".png\n"
              << Press(r.szPress, f + 2);
            f += iStep;
        }
        // The simple player wins level 1 some 1080 frames after it starts and level 2 shows 200
        // frames later: the dump comes 150 frames after that, not minutes into level 2.
        const int iAfter = f + 1450;
        s << "at " << f + 20 << " autoplay " << r.szAutoplay << "\n"
          << "at " << iAfter << " dump " << r.szName << "_after.json\nat " << iAfter << " quit\n";
        const std::string sHome = sWork + "/home_" + r.szName;
        Run("--dt 0.05 --wait-on-title --data '" + sHome + "'", s.str(), r.szName);
        const struct
        {
            const char* szDump;
            const char* szScreen;
        } expected[] = {{"story", "story_intro"}, {"type", "game_type"}, {"map", "adventure_map"},
                        {"chosen", "level_chosen"}, {"help", "help_screen"}, {"after", "level"}};
        for (const auto& e : expected)
            EXPECT_NE(ReadDump(std::string(r.szName) + "_" + e.szDump).sText.find(std::string("\"screen\": \"") + e.szScreen + "\""),
                      std::string::npos)
                << r.szName << " " << e.szDump;
        EXPECT_NE(ReadDump(std::string(r.szName) + "_after").sText.find("\"level\": 2,"), std::string::npos)
            << r.szName << ": level 1 was not won";
        bool bProfile = false;
        for (const auto& entry : std::filesystem::directory_iterator(sHome + "/Velmora"))
            bProfile = bProfile || entry.path().filename().string().rfind(r.szProfile, 0) == 0;
        EXPECT_TRUE(bProfile) << r.szName << ": no profile named after the entered name";
    }
}

// "" when the texts are equal, else the first line where they part, from both.
std::string FirstDifferentLine(const std::string& a, const std::string& b)
{
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int n = 1;; n++)
    {
        const bool bA = (bool)std::getline(ia, la), bB = (bool)std::getline(ib, lb);
        if (!bA && !bB)
            return "";
        if (bA != bB || la != lb)
            return "line " + std::to_string(n) + ":\n" + (bA ? la : "(end)") + "\n" + (bB ? lb : "(end)");
    }
}

// Ball sounds, shouts and the music's choice of its next section draw from the game's random
// sequence too, and with a sound device they run against the device's own clock. The same
// script must still play the same level: once on OpenAL's null device, once with no device.
TEST_F(ReplayTest, ALevelPlaysTheSameWithAndWithoutASoundDevice)
{
    // Frames of 0.1 s: the dumps come about 20 and 35 s into level 1, past dozens of ball
    // sounds and music draws and the first shout.
    const int frames[] = {iLevelShown + 150, iLevelShown + 300};
    const struct
    {
        const char* szName;
        const char* szDrivers;
        bool bDevice;
    } runs[] = {{"device", "null", true}, {"nodevice", "nosuchdriver", false}};
    std::string sDumps[2][2];
    for (int r = 0; r < 2; r++)
    {
        const std::string sHome = sWork + "/home_" + runs[r].szName;
        std::ostringstream s;
        s << "at 600 autoplay on\n";
        for (int f : frames)
            s << "at " << f << " dump " << runs[r].szName << f << ".json\n";
        Run("--seed 3 --dt 0.1 --level 1 --data '" + sHome + "'", s.str(), runs[r].szName,
            std::string("ALSOFT_DRIVERS=") + runs[r].szDrivers);
        std::ifstream log(sHome + "/Velmora/raport.txt");
        std::string sLog((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_EQ(sLog.find("sound init failed") == std::string::npos, runs[r].bDevice) << runs[r].szName;
        for (int i = 0; i < 2; i++)
            sDumps[r][i] = ReadDump(runs[r].szName + std::to_string(frames[i])).sText;
    }
    for (int i = 0; i < 2; i++)
    {
        const strDump d{sDumps[0][i]};
        ASSERT_EQ(d.Int("level"), 1) << d.sText;
        ASSERT_EQ(d.Int("GameOver"), GRA_TRWA) << d.sText;
        EXPECT_GT(d.Int("score"), 0);
        EXPECT_EQ(FirstDifferentLine(sDumps[0][i], sDumps[1][i]), "") << "frame " << frames[i];
    }
}
