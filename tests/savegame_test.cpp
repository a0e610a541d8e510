// The save-game file: a level saved mid-play comes back exactly, every damaged or foreign save is
// refused before the level is touched, saves move with a renamed profile, and no write failure
// or kill of the process leaves a broken file behind.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/highscore.h"
#include "data/progress.h"
#include "data/savegame.h"
#include "data/savegame_check.h"
#include "gameplay/gameplay_save.h"
#include "data_folder_fixture.h"
#include "game/game_save_blocks.h"
#include "engine/texture.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/game_hud.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/prowadnice_zagrozenie.h"
#include "gameplay/teren_particles.h"
#include "gameplay/symbol_teren.h"
#include "ui/particle_system.h"
#include "gameplay/special_balls.h"
#include "gameplay_bot.h"
#include "gameplay_test_util.h"

namespace {

// The save file is laid out as the header, then the gameplay block, then the bomb, HUD, stop
// countdown, column particle, danger mark and terrain particle blocks. Last comes the player
// block: four int32 values for lives, score, level score and level time.
const int GAME_BLOCK = 66300;
const int GAME_END = SAVEGAME_HEADER + GAME_BLOCK;
// The player block follows the effect blocks.
const int HUD_BLOCK = GAME_END + BOMBA_EFFECTS_SAVE_BYTES;
const int PLAYER_BLOCK = HUD_BLOCK + GAME_HUD_SAVE_BYTES + ODLICZANIE_SAVE_BYTES +
                        PROWADNICE_PARTICLES_SAVE_BYTES + PROWADNICE_ZAGROZENIE_SAVE_BYTES + TEREN_PARTICLES_SAVE_BYTES;
// The save names come from this profile file name; SaveName turns it into each slot's file.
const char* const PROFILE = "p_ann_202612130405000000.dat";
// The log line every refused load has to leave.
const char* const BROKEN = "ERROR in SAVEGAME___Load(): Save File Broken!";

class SaveGame : public DataFolder
{
protected:
    // The effect modules whose blocks the save holds, started as the loading screen does.
    void SetUp() override
    {
        // The particle system is shut down before it starts, so each test begins with empty
        // particles even if an earlier test left some.
        DataFolder::SetUp();
        rInitTextures();
        ParticleSystem___DeInit();
        ParticleSystem___Init();
        BOMBA_EFFECTS___Init();
        ODLICZANIE_WSTRZYMYWACZA___Init();
        PROWADNICE_PARTICLES___Init();
    }
    // Modules are shut down in the reverse order of SetUp. The active player goes back to -1 so
    // the next test starts with no profile.
    void TearDown() override
    {
        GAMEPLAY_TEST___EndLevel();
        PROWADNICE_PARTICLES___DeInit();
        ODLICZANIE_WSTRZYMYWACZA___DeInit();
        BOMBA_EFFECTS___DeInit();
        ParticleSystem___DeInit();
        iActivePlayer = -1;
        DataFolder::TearDown();
    }
    // Level 4 (or a survival level) started for the active profile Ann, played a little.
    void Play(int iLevel, bool bSurvival, int iFrames, unsigned uiSeed = 777)
    {
        GAMEPLAY_TEST___StartLevel(iLevel, bSurvival, uiSeed);
        snprintf(Player.szFileName, sizeof(Player.szFileName), "%s", PROFILE);
        snprintf(Player.szName, sizeof(Player.szName), "Ann");
        iActivePlayer = 0;
        for (int i = 0; i < iFrames; ++i)
        {
            // Space is pressed on every 20th frame to launch balls.
            rKeyboard[VK_SPACE] = (i % 20) == 0;
            GAMEPLAY_TEST___Run(1);
        }
    }
    // The same level started afresh, as the frame loop does before loading a save.
    void Restart(int iLevel, bool bSurvival)
    {
        // Restart keeps the profile but zeroes lives and score, so a load that brings them back
        // can be told apart from a fresh level.
        strPlayer keep = Player;
        GAMEPLAY_TEST___StartLevel(iLevel, bSurvival, 1);
        Player = keep;
        Player.iLives = 0;
        Player.iScore = 0;
    }
    static std::vector<char> GameplayBlock()
    {
        std::vector<char> b(SAVEGAME_BUFFER);
        int pos = 0;
        RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, b.data(), &pos, SAVEGAME_BUFFER);
        // The vector is cut to exactly the bytes written.
        b.resize(pos);
        return b;
    }
    // What the effect modules hold, as their blocks.
    static std::vector<char> EffectBlocks()
    {
        std::vector<char> b(SAVEGAME_BUFFER);
        int pos = 0;
        // The blocks are written in the order of the file layout after the gameplay block. The
        // particle system block is not among them.
        for (auto pfn : {BOMBA_EFFECTS___SaveGame, GAME_HUD___SaveGame, ODLICZANIE_WSTRZYMYWACZA___SaveGame, PROWADNICE_PARTICLES___SaveGame,
                         PROWADNICE_ZAGROZENIE___SaveGame, TEREN_PARTICLES___SaveGame})
            pfn(SAVEGAME_SAVE, b.data(), &pos, SAVEGAME_BUFFER);
        b.resize(pos);
        return b;
    }
    // The level started for Ann and played for a while by the test bot.
    void PlayWithBot(int iLevel, bool bSurvival, double dSeconds)
    {
        // Seed 5 and no scripted frames, so the bot alone plays the level.
        Play(iLevel, bSurvival, 0, 5);
        strBot b;
        GameState.dFrameTime = b.dt;
        // The number of frames is dSeconds / dt, rounded down.
        for (int i = 0; i < static_cast<int>(dSeconds / b.dt); ++i)
        {
            BOT___Decide(b);
            RODEDIZE_GAMEPLAY___Update();
            GAMEPLAY_TEST___NextInputFrame();
            ++b.iKlatka;
        }
    }
    // Everything a save holds, by name: each field of the gameplay block, each other block.
    typedef std::vector<std::pair<std::string, std::vector<char>>> tState;
    // The gameplay fields are read straight from live memory through the field table, not from a
    // written block. The other blocks go through their own save functions, and the four player
    // numbers are added as raw bytes.
    static tState State()
    {
        tState v;
        int n = 0;
        const strGameplaySaveField* f = GAMEPLAY_SAVE___Fields(&n);
        for (int i = 0; i < n; ++i)
        {
            const char* p = static_cast<const char*>(f[i].pData);
            v.emplace_back(f[i].szName, std::vector<char>(p, p + f[i].iSize));
        }
        const std::pair<const char*, bool (*)(int, char*, int*, int)> blocks[] = {
            {"bomb effects", BOMBA_EFFECTS___SaveGame},
            {"HUD", GAME_HUD___SaveGame},
            {"stop countdown", ODLICZANIE_WSTRZYMYWACZA___SaveGame},
            {"column particles", PROWADNICE_PARTICLES___SaveGame},
            {"danger marks", PROWADNICE_ZAGROZENIE___SaveGame},
            {"terrain particles", TEREN_PARTICLES___SaveGame},
            {"particles", PARTICLE_SYSTEM___SaveGame},
        };
        for (const auto& b : blocks)
        {
            std::vector<char> buf(SAVEGAME_BUFFER);
            int pos = 0;
            b.second(SAVEGAME_SAVE, buf.data(), &pos, SAVEGAME_BUFFER);
            buf.resize(pos);
            v.emplace_back(b.first, buf);
        }
        const int32_t tPlayer[4] = {Player.iLives, Player.iScore, Player.iLevelScore, Player.iLevelTime};
        v.emplace_back("player", std::vector<char>(reinterpret_cast<const char*>(tPlayer),
                                                   reinterpret_cast<const char*>(tPlayer) + sizeof(tPlayer)));
        return v;
    }
    // The names of the entries that differ, with the first differing byte of each.
    static std::string Differences(const tState& a, const tState& b)
    {
        std::string s;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        {
            const std::vector<char>& x = a[i].second;
            const std::vector<char>& y = b[i].second;
            size_t j = 0;
            while (j < x.size() && j < y.size() && x[j] == y[j])
                ++j;
            if (j < x.size() || j < y.size())
                s += a[i].first + " (byte " + std::to_string(j) + ") ";
        }
        return s;
    }
    std::string SaveName(int iSlot) const
    {
        char sz[SAVEGAME_NAME];
        // A failed EXPECT does not stop the test, so the name is still returned.
        EXPECT_TRUE(SAVEGAME___FileName(PROFILE, iSlot, sz, sizeof(sz)));
        return sz;
    }
    // The plain bytes of a save file, and the file written back from plain bytes.
    std::vector<unsigned char> Plain(const std::string& sName) const
    {
        return DATA_FOLDER___Unprotect(TEST_FILES___Read(Path(sName)));
    }
    void WritePlain(const std::string& sName, const std::vector<unsigned char>& b) const
    {
        // The bytes are written back protected the same way as a game save.
        TEST_FILES___Write(Path(sName), DATA_FOLDER___Protect(b, 74));
    }
};

template <typename T> void Put(std::vector<unsigned char>& b, size_t uiOffset, T v)
{
    // Overwrites sizeof(T) bytes at the offset in the machine's own byte order.
    memcpy(b.data() + uiOffset, &v, sizeof(T));
}

TEST_F(SaveGame, NamesComeOnlyFromProfileFileNames)
{
    char sz[SAVEGAME_NAME];
    // The ".DAT" suffix is matched without regard to case, and slot 2 becomes ".sv2".
    EXPECT_TRUE(SAVEGAME___FileName("p_a.DAT", 2, sz, sizeof(sz)));
    EXPECT_STREQ(sz, "p_a.sv2");
    for (const char* szBad : {"", ".dat", "p_a.txt", "dat", "p_adat"})
        EXPECT_FALSE(SAVEGAME___FileName(szBad, 1, sz, sizeof(sz))) << szBad;
    // Only slots 1 and 2 exist, so slot 3 is refused.
    EXPECT_FALSE(SAVEGAME___FileName("p_a.dat", 3, sz, sizeof(sz)));
}

TEST_F(SaveGame, ALevelSavedMidPlayComesBackExactly)
{
    Play(4, false, 300);
    Player.iLives = 3;
    Player.iScore = 4321;
    Player.iLevelScore = 321;
    Player.iLevelTime = 500;
    bWstrzymajRuchKulekIsActive = true;
    dTimeOfZatrzymanyRuchKulek = 3.25;
    PROWADNICE_ZAGROZENIE___GameOver(2);
    const std::vector<char> before = GameplayBlock();
    ASSERT_TRUE(SAVEGAME___Save(&Player));
    std::vector<unsigned char> b = Plain(SaveName(1));
    // The file has to reach past the four player values.
    ASSERT_GT(b.size(), size_t(PLAYER_BLOCK + 16));
    const int32_t tPlayer[4] = {3, 4321, 321, 500};
    EXPECT_EQ(memcmp(b.data() + PLAYER_BLOCK, tPlayer, sizeof(tPlayer)), 0);
    EXPECT_EQ(memcmp(b.data() + SAVEGAME_HEADER, before.data(), GAME_BLOCK), 0);
    int32_t iLevel;
    // The header keeps the level as an int32 at byte 70 and the save's own name as a string at
    // byte 4.
    memcpy(&iLevel, &b[70], 4);
    EXPECT_EQ(iLevel, 4);
    EXPECT_STREQ((const char*)&b[4], SaveName(1).c_str());

    Restart(4, false);
    ASSERT_TRUE(SAVEGAME___Load(&Player, false, false));
    const std::vector<char> after = GameplayBlock();
    // The ball table opens the gameplay block; the pendulum fills its last 80 bytes.
    EXPECT_EQ(memcmp(after.data(), before.data(), MAX_KULEK * sizeof(strKulka)), 0); // every ball
    EXPECT_EQ(PROWADNICE_ZAGROZENIE___State(2), DANGER_LOSS);
    EXPECT_EQ(memcmp(after.data() + GAME_BLOCK - 80, before.data() + GAME_BLOCK - 80, 80), 0); // pendulum
    EXPECT_TRUE(bWstrzymajRuchKulekIsActive);
    EXPECT_EQ(dTimeOfZatrzymanyRuchKulek, 3.25);
    EXPECT_EQ(Player.iLives, 3);
    EXPECT_EQ(Player.iScore, 4321);
    EXPECT_EQ(Player.iLevelScore, 321);
    EXPECT_EQ(Player.iLevelTime, 500);
    // Loading does not remove the save file.
    EXPECT_TRUE(SAVEGAME___Exists(&Player)); // loading keeps the save
}

// Real play never produces a block the check would refuse.
TEST_F(SaveGame, EveryStateOfRealPlayPassesTheCheck)
{
    struct Run
    {
        int iLevel;
        bool bSurvival;
    };
    // Three adventure levels and one survival level are played until they end or for 2000 frames.
    // The block is checked on every 40th frame.
    for (Run r : {Run{1, false}, Run{4, false}, Run{30, false}, Run{3, true}})
    {
        Play(r.iLevel, r.bSurvival, 0, 99);
        int iChecked = 0;
        for (int i = 0; i < 2000 && RODEDIZE_GAMEPLAY___Update() == GAMEPLAY_RUNNING; ++i)
        {
            rKeyboard[VK_SPACE] = (i % 15) == 0;
            rMousePosX = 200 + (i * 7) % 400;
            GAMEPLAY_TEST___NextInputFrame();
            if (i % 40)
                continue;
            std::vector<char> b = GameplayBlock();
            // One extra byte follows the block. The check must stop exactly at GAME_BLOCK and
            // leave that byte unread.
            b.push_back(0);
            int pos = 0;
            ASSERT_TRUE(GAMEPLAY_SAVE___Check(b.data(), &pos, (int)b.size()))
                << "level " << r.iLevel << " frame " << i;
            EXPECT_EQ(pos, GAME_BLOCK);
            ++iChecked;
        }
        // More than 20 checks starting from frame 0 means at least 800 frames were played.
        EXPECT_GT(iChecked, 20) << "level " << r.iLevel;
    }
}

// Every level of both game types resumes from its save: played by the bot for 1 s and for 20 s,
// saved, then loaded into the same level started afresh, it comes back field by field. The
// levels whose starting stack reaches far below the screen are among them.
TEST_F(SaveGame, EveryLevelResumesFromItsSave)
{
    struct Level
    {
        int iLevel;
        bool bSurvival;
    };
    std::vector<Level> levels;
    for (int i = 1; i <= PROGRESS_ADVENTURE_LEVELS; ++i)
        levels.push_back({i, false});
    for (int i = 1; i <= PROGRESS_SURVIVAL_LEVELS; ++i)
        levels.push_back({i, true});
    for (const Level& l : levels)
        for (double dSeconds : {1.0, 20.0})
        {
            const std::string sWhere = std::string(l.bSurvival ? "survival " : "adventure ") + std::to_string(l.iLevel) +
                                       " after " + std::to_string(static_cast<int>(dSeconds)) + " s";
            PlayWithBot(l.iLevel, l.bSurvival, dSeconds);
            const tState before = State();
            ASSERT_TRUE(SAVEGAME___Save(&Player)) << sWhere;
            Restart(l.iLevel, l.bSurvival);
            // The log is started here so a failed load can print everything it logged.
            TEST_LOG___Begin();
            ASSERT_TRUE(SAVEGAME___Load(&Player, false, false)) << sWhere << "\n" << TEST_LOG___Bytes();
            // An empty string means every field and block came back byte for byte.
            EXPECT_EQ(Differences(before, State()), "") << sWhere;
        }
}

// The floor risen to just under the top line: the well's highest state still loads.
TEST_F(SaveGame, AFloorJustUnderTheTopLineResumes)
{
    for (int iLevel : {9, 111})
    {
        Play(iLevel, false, 60);
        // Resting and falling balls are put back to waiting, so only the guard row stays in the
        // well.
        for (strKulka& k : Kulki)
            if (k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA)
                Init_Kulka_Oczekiwanie(k.iIndex);
        // The floor is one pixel below the top line, and the guards rest on it.
        const int iFloor = GamePlayParams.iLiniaY + 1;
        for (strKulka& k : Kulki)
            if (k.iStan == KULKA_STRAZNIK)
                k.dY = k.iY = iFloor + KULKA_RADIUS;
        SYMBOL_TEREN___SetY(iFloor);
        const tState before = State();
        ASSERT_TRUE(SAVEGAME___Save(&Player));
        Restart(iLevel, false);
        ASSERT_TRUE(SAVEGAME___Load(&Player, false, false)) << "level " << iLevel;
        EXPECT_EQ(Differences(before, State()), "") << "level " << iLevel;
    }
}

TEST_F(SaveGame, DamagedForeignOrOutOfRangeSavesAreRefusedBeforeAnythingIsTouched)
{
    Play(4, false, 200);
    Player.iLives = 2;
    ASSERT_TRUE(SAVEGAME___Save(&Player));
    const std::vector<unsigned char> good = Plain(SaveName(1));
    int iResting = -1, iHanging = -1;
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        if (Kulki[i].iStan == KULKA_ODPOCZYWA && iResting < 0)
            iResting = i;
        // Any ball in use counts. A resting ball is one, so iHanging is always found when iResting
        // is.
        if (Kulki[i].iStan != KULKA_WOLNA && iHanging < 0)
            iHanging = i;
    }
    ASSERT_GE(iResting, 0);
    // Each ball takes 200 bytes of the gameplay block. The spoilers below write the colour at +4,
    // the state at +8, x at +24, y at +32, the column at +116 and a flag byte at +128.
    const size_t uiBall = SAVEGAME_HEADER + 200 * iResting, uiAny = SAVEGAME_HEADER + 200 * iHanging;
    const double dNaN = std::nan("");
    struct Case
    {
        const char* szWhat;
        std::function<void(std::vector<unsigned char>&)> spoil;
    };
    const std::vector<Case> cases = {
        {"colour 6", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, uiAny + 4, 6); }},
        {"state 7", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, uiAny + 8, 7); }},
        {"column 99", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, uiBall + 116, 99); }},
        {"x not a number", [&](std::vector<unsigned char>& b) { Put<double>(b, uiBall + 24, dNaN); }},
        {"y below the well", [&](std::vector<unsigned char>& b) { Put<double>(b, uiBall + 32, 5000.0); }},
        {"flag byte 2", [&](std::vector<unsigned char>& b) { b[uiBall + 128] = 2; }},
        {"play time infinite", [&](std::vector<unsigned char>& b) { Put<double>(b, 66082, INFINITY); }},
        {"phase 7", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, 66126, 7); }},
        {"stop flag 2", [&](std::vector<unsigned char>& b) { b[66186] = 2; }},
        {"light colour 300", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, 66260, 300); }},
        {"cursor column 50", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, 66272, 50); }},
        {"bob outside", [&](std::vector<unsigned char>& b) { Put<double>(b, 66298 + 56, 5000.0); }},
        {"bomb effect state", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, GAME_END, 99); }},
        {"HUD play time not a number", [&](std::vector<unsigned char>& b) { Put<double>(b, HUD_BLOCK + 17, dNaN); }},
        {"danger mark 3", [&](std::vector<unsigned char>& b) {
             // The danger mark block starts where the terrain and danger blocks are both taken
             // back from the player block's offset.
             Put<int32_t>(b, PLAYER_BLOCK - TEREN_PARTICLES_SAVE_BYTES - PROWADNICE_ZAGROZENIE_SAVE_BYTES, 3);
         }},
        {"terrain time not a number", [&](std::vector<unsigned char>& b) { Put<double>(b, PLAYER_BLOCK - 12, dNaN); }},
        {"lives -1", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, PLAYER_BLOCK, -1); }},
        {"another level", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, 70, 5); }},
        {"level 0", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, 70, 0); }},
        {"other version", [&](std::vector<unsigned char>& b) { Put<int32_t>(b, 0, 11); }},
        {"truncated", [&](std::vector<unsigned char>& b) { b.resize(70000); }},
        {"header only", [&](std::vector<unsigned char>& b) { b.resize(SAVEGAME_HEADER); }},
        {"trailing bytes", [&](std::vector<unsigned char>& b) { b.resize(b.size() + 10); }},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> b = good;
        c.spoil(b);
        WritePlain(SaveName(1), b);
        // The level is restarted and its state recorded before each load, so a refused load can be
        // shown to change nothing.
        Restart(4, false);
        const std::vector<char> fresh = GameplayBlock(), freshEffects = EffectBlocks();
        TEST_LOG___Begin();
        EXPECT_FALSE(SAVEGAME___Load(&Player, false, false)) << c.szWhat;
        EXPECT_TRUE(GameplayBlock() == fresh) << c.szWhat;
        EXPECT_TRUE(EffectBlocks() == freshEffects) << c.szWhat;
        // Lives stay at the 0 that Restart set, so no player value was read.
        EXPECT_EQ(Player.iLives, 0) << c.szWhat;
        EXPECT_TRUE(LogHas(BROKEN)) << c.szWhat;
    }

    // One changed byte of the stored file fails the checksum; so does a save copied to another
    // player's name; a file shorter than the header is broken too.
    std::vector<unsigned char> f = DATA_FOLDER___Protect(good, 74);
    // Flipping one bit of the stored, protected file breaks its checksum.
    f[40000] ^= 0x10;
    TEST_FILES___Write(Path(SaveName(1)), f);
    EXPECT_FALSE(SAVEGAME___Load(&Player, true, false));
    WritePlain(SaveName(1), good);
    // The plain bytes still carry Ann's save name at byte 4. Loaded under Bob's profile name, the
    // save is refused.
    ASSERT_EQ(rename(Path(SaveName(1)).c_str(), Path("p_bob_1.sv1").c_str()), 0);
    snprintf(Player.szFileName, sizeof(Player.szFileName), "p_bob_1.dat");
    TEST_LOG___Begin();
    EXPECT_FALSE(SAVEGAME___Load(&Player, true, false));
    EXPECT_TRUE(LogHas(BROKEN));
    // Three bytes are fewer than the header.
    TEST_FILES___Write(Path("p_bob_1.sv1"), {1, 2, 3});
    EXPECT_FALSE(SAVEGAME___Load(&Player, true, false));
}

// A file too short for the header or too long for the buffer is refused as broken, and nothing
// else is logged (no memory error for a buffer that was never taken).
TEST_F(SaveGame, SavesTooShortOrTooLongAreBrokenAndNothingElse)
{
    Play(1, false, 0);
    strPlayer renamed = Player;
    snprintf(renamed.szFileName, sizeof(renamed.szFileName), "p_anna_2.dat");
    // The sizes are 1 byte, one byte short of the header, exactly the buffer and past the buffer.
    // A file as large as the buffer is already refused.
    for (size_t uiSize : {size_t(1), size_t(SAVEGAME_HEADER - 1), size_t(SAVEGAME_BUFFER), size_t(SAVEGAME_BUFFER + 5)})
    {
        TEST_FILES___Write(Path(SaveName(1)), std::vector<unsigned char>(uiSize, 7));
        TEST_LOG___Begin();
        EXPECT_FALSE(SAVEGAME___Load(&Player, false, false)) << uiSize;
        EXPECT_FALSE(SAVEGAME___ChangeFileName(PROFILE, renamed.szFileName)) << uiSize;
        EXPECT_TRUE(LogHas(BROKEN)) << uiSize;
        EXPECT_TRUE(LogHas("ERROR in SAVEGAME___ChangeFileName(): Save File Broken!")) << uiSize;
        // No other error may be logged alongside the broken-save line.
        EXPECT_EQ(TEST_LOG___Bytes().find("INTERNAL ERROR"), std::string::npos) << uiSize << "\n" << TEST_LOG___Bytes();
    }
}

TEST_F(SaveGame, TheHeaderProbeSetsTheLevelOnly)
{
    Play(3, true, 100);
    Player.iScore = 900;
    ASSERT_TRUE(SAVEGAME___Save(&Player));
    Player.iSurvivalLevel = 9;
    Player.iScore = 1;
    // With the last argument true, only the saved level is taken. The survival level becomes 3 and
    // the score keeps its 1.
    ASSERT_TRUE(SAVEGAME___Load(&Player, true, true));
    EXPECT_EQ(Player.iSurvivalLevel, 3);
    EXPECT_EQ(Player.iScore, 1);
    Player.iGameType = GAME_TYPE_ADVENTURE; // the other slot holds nothing
    EXPECT_FALSE(SAVEGAME___Exists(&Player));
}

TEST_F(SaveGame, SavesMoveWithTheProfileNameAndBrokenOnesStay)
{
    Play(3, true, 50);
    ASSERT_TRUE(SAVEGAME___Save(&Player));
    strPlayer renamed = Player;
    snprintf(renamed.szFileName, sizeof(renamed.szFileName), "p_anna_2.dat");
    // The survival save (slot 2) moves to the new name, and the old slot 2 file is gone.
    ASSERT_TRUE(SAVEGAME___ChangeFileName(PROFILE, renamed.szFileName));
    EXPECT_FALSE(Exists(SaveName(2)));
    EXPECT_FALSE(Exists("p_anna_2.sv1")); // only the survival slot existed
    EXPECT_TRUE(SAVEGAME___Exists(&renamed));

    Player.iGameType = GAME_TYPE_ADVENTURE;
    Player.iAdventureLevel = 3;
    ASSERT_TRUE(SAVEGAME___Save(&Player)); // a save of the old name, then spoiled
    std::vector<unsigned char> f = TEST_FILES___Read(Path(SaveName(1)));
    // One bit of the adventure save's stored file is flipped, so the next rename meets a broken
    // save.
    f[100] ^= 1;
    TEST_FILES___Write(Path(SaveName(1)), f);
    TEST_LOG___Begin();
    EXPECT_FALSE(SAVEGAME___ChangeFileName(PROFILE, renamed.szFileName));
    EXPECT_TRUE(LogHas("ERROR in SAVEGAME___ChangeFileName(): Save File Broken!"));
    // The broken save stays under the old name, and nothing is made under the new one.
    EXPECT_TRUE(Exists(SaveName(1)));
    EXPECT_FALSE(Exists("p_anna_2.sv1"));
}

TEST_F(SaveGame, FailedWritesAndRemovalsAreReportedAndLeaveTheOldFile)
{
    Play(4, false, 50);
    Player.iScore = 11;
    ASSERT_TRUE(SAVEGAME___Save(&Player));
    Player.iScore = 22;
    // Writes fail after 30000 bytes, part way through the save.
    PLATFORM_DATA_FILES___FailWritesAfter(30000);
    EXPECT_FALSE(SAVEGAME___Save(&Player));
    // -1 turns the write failure off again.
    PLATFORM_DATA_FILES___FailWritesAfter(-1);
    Player.iScore = 0;
    // The load gets the old score of 11, so the failed write left the earlier file whole.
    ASSERT_TRUE(SAVEGAME___Load(&Player, false, false));
    EXPECT_EQ(Player.iScore, 11);

    // A save that cannot be removed (here a folder in its place) is reported.
    ASSERT_TRUE(SAVEGAME___Clear(&Player));
    EXPECT_FALSE(Exists(SaveName(1)));
    // A folder with a file inside now stands where the save was, so removing it fails.
    ASSERT_EQ(mkdir(Path(SaveName(1)).c_str(), 0755), 0);
    TEST_FILES___Write(Path(SaveName(1)) + "/x", {1});
    TEST_LOG___Begin();
    EXPECT_FALSE(SAVEGAME___Clear(&Player));
    EXPECT_FALSE(TEST_LOG___Lines().empty());
    remove((Path(SaveName(1)) + "/x").c_str());
    rmdir(Path(SaveName(1)).c_str());
}

// Two one-byte blocks for the container's own rules, whatever the game saves.
char g_cFirst, g_cSecond;
bool FirstByte(int mode, char* buf, int* pos, int cap)
{
    // Copies one byte between the global and the buffer, in the direction the mode gives.
    KopiujDaneSaveGame(mode, &g_cFirst, 1, buf, pos, cap);
    return true;
}
bool SecondByte(int mode, char* buf, int* pos, int cap)
{
    KopiujDaneSaveGame(mode, &g_cSecond, 1, buf, pos, cap);
    return true;
}
// Lets any saved level count as the right one.
bool AnyLevel(const strPlayer*, int)
{
    return true;
}
void RegisterTheGamesBlocks()
{
    // Registers the game's own blocks again at the end of each test that replaces them.
    GAME_SAVE_BLOCKS___Register();
}

// The blocks follow one another in the order they were registered, and are read back in it.
TEST_F(SaveGame, TheRegisteredOrderIsTheFileOrder)
{
    TEST_CLEANUP___AtTestEnd(RegisterTheGamesBlocks);
    const strSaveGameBlock tFirstSecond[] = {{FirstByte, nullptr}, {SecondByte, nullptr}};
    const strSaveGameBlock tSecondFirst[] = {{SecondByte, nullptr}, {FirstByte, nullptr}};
    for (const strSaveGameBlock* pOrder : {tFirstSecond, tSecondFirst})
    {
        ASSERT_TRUE(SAVEGAME___SetBlocks(pOrder, 2, AnyLevel));
        g_cFirst = 'a';
        g_cSecond = 'b';
        // The zeroed buffer keeps a terminating zero after the two bytes written.
        char buf[4] = {};
        // WriteBlocks returns the number of bytes written: one per block.
        ASSERT_EQ(SAVEGAME___WriteBlocks(&Player, buf, sizeof(buf)), 2);
        EXPECT_STREQ(buf, pOrder == tFirstSecond ? "ab" : "ba");
        g_cFirst = g_cSecond = 0;
        // The read follows the same registered order, so each byte goes back to the global it came
        // from.
        ASSERT_TRUE(SAVEGAME___ReadBlocks(&Player, buf, 2));
        EXPECT_EQ(g_cFirst, 'a');
        EXPECT_EQ(g_cSecond, 'b');
    }
}

// Before the game registers its blocks, or after a list was refused, nothing is saved or loaded:
// each call fails and says so, and the save on disk stays as it was.
TEST_F(SaveGame, WithoutRegisteredBlocksNothingIsSavedOrLoaded)
{
    TEST_CLEANUP___AtTestEnd(RegisterTheGamesBlocks);
    Play(4, false, 50);
    ASSERT_TRUE(SAVEGAME___Save(&Player));
    const std::vector<unsigned char> saved = TEST_FILES___Read(Path(SaveName(1)));
    strSaveGameBlock tTooMany[SAVEGAME_MAX_BLOCKS + 1];
    for (strSaveGameBlock& b : tTooMany)
        b = {FirstByte, nullptr};
    // The second block has no copy function, only a check function.
    const strSaveGameBlock tNoCopy[] = {{FirstByte, nullptr}, {nullptr, SAVEGAME_CHECK___Player}};
    struct Case
    {
        const char* szWhat;
        const strSaveGameBlock* pBlocks;
        int iCount;
        tSaveGameLevelSetUp pfnLevel;
        bool bTaken;
    } cases[] = {
        {"no list", nullptr, 0, nullptr, true},
        {"an empty list", tNoCopy, 0, AnyLevel, false},
        {"too many blocks", tTooMany, SAVEGAME_MAX_BLOCKS + 1, AnyLevel, false},
        {"a block that copies nothing", tNoCopy, 2, AnyLevel, false},
        {"no saved-level question", tNoCopy, 1, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Restart(4, false); // registers the game's blocks, as every test level does
        TEST_LOG___Begin();
        EXPECT_EQ(SAVEGAME___SetBlocks(c.pBlocks, c.iCount, c.pfnLevel), c.bTaken);
        EXPECT_FALSE(SAVEGAME___Save(&Player));
        EXPECT_FALSE(SAVEGAME___Load(&Player, false, false));
        std::vector<char> buf(SAVEGAME_BUFFER);
        EXPECT_EQ(SAVEGAME___WriteBlocks(&Player, buf.data(), SAVEGAME_BUFFER), 0);
        EXPECT_FALSE(SAVEGAME___ReadBlocks(&Player, buf.data(), SAVEGAME_BUFFER - 1));
        for (const char* szFunction : {"Save", "Load", "WriteBlocks", "ReadBlocks"})
            EXPECT_TRUE(LogHas(std::string("ERROR in SAVEGAME___") + szFunction + "(): no save blocks registered"))
                << szFunction << "\n" << TEST_LOG___Bytes();
        // The save written before the loop is untouched byte for byte.
        EXPECT_EQ(TEST_FILES___Read(Path(SaveName(1))), saved);
        EXPECT_TRUE(SAVEGAME___Exists(&Player)); // the header alone needs no blocks
    }
    // Once the game's blocks are registered again, the same save loads.
    Restart(4, false);
    EXPECT_TRUE(SAVEGAME___Load(&Player, false, false));
}

// A process killed at any moment of its writes leaves every file readable and valid.
TEST_F(SaveGame, KilledWritersNeverLeaveABrokenFile)
{
    Play(4, false, 100);
    ASSERT_TRUE(SAVEGAME___Save(&Player));
    ASSERT_TRUE(PLAYER___SavePlayer(&Player));
    strHighScoreElement t;
    t.Init();
    ASSERT_TRUE(HIGHSCORE___SaveHighScore(3, &t));
    // A fixed seed makes the kill delays the same on every run.
    srand(12345);
    for (int iRound = 0; iRound < 200; ++iRound)
    {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child writes the save, the profile and the high-score table in an endless loop until
        // it is killed.
        if (pid == 0)
        {
            for (int i = 1;; ++i)
            {
                Player.iScore = i;
                t.tScores[0] = 1000 + i;
                SAVEGAME___Save(&Player);
                PLAYER___SavePlayer(&Player);
                HIGHSCORE___SaveHighScore(3, &t);
            }
        }
        // A random delay of up to 3 ms before the kill lands at different points of the writes.
        usleep(static_cast<useconds_t>(rand() % 3000));
        kill(pid, SIGKILL);
        // The child is reaped before its files are read.
        waitpid(pid, nullptr, 0);
        strPlayer p;
        ASSERT_TRUE(PLAYER___LoadPlayer(&p, PROFILE)) << "round " << iRound;
        ASSERT_TRUE(SAVEGAME___Load(&Player, true, false)) << "round " << iRound;
        strHighScoreElement h;
        h.Init();
        // -1 is below any allowed score, so the check proves the table was really read.
        h.tScores[0] = -1;
        HIGHSCORE___LoadHighScore(3, &h);
        // The table that was read has to start with a score of at least 350.
        ASSERT_GE(h.tScores[0], 350) << "round " << iRound;
    }
    // The next start clears away the temporary files of cut-short writes, and only those.
    PLATFORM_DATA_FILES___RemoveLeftovers(sFolder.c_str());
    std::vector<std::string> names;
    PLATFORM_DATA_FILES___List(sFolder.c_str(), "", "",
                               [](const char* sz, void* p) { static_cast<std::vector<std::string>*>(p)->push_back(sz); },
                               &names);
    // Four files remain: the save, the profile and its backup, and the high-score table.
    EXPECT_EQ(names.size(), 4u); // the save, the profile with its backup, the table
}

} // namespace
