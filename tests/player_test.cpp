// Profiles and configuration files: the stored layout, verification, naming, clamping and the
// player-list operations, each checked on disk.
#include <cstring>
#include <unistd.h>

#include "data/localization.h"
#include "data/savegame.h"
#include "data_folder_fixture.h"
#include "engine/random.h"

namespace {

class Profiles : public DataFolder
{
protected:
    void TearDown() override
    {
        RANDOM___ClearScript();
        DataFolder::TearDown();
    }
    // A profile file holding this record, protected and named after its szFileName.
    void WriteProfile(const strPlayer& p)
    {
        std::vector<unsigned char> b(sizeof(p));
        memcpy(b.data(), &p, sizeof(p));
        TEST_FILES___Write(Path(p.szFileName), DATA_FOLDER___Protect(b, offsetof(strPlayer, uiCRC)));
    }
    static strPlayer Record(const char* szFile)
    {
        strPlayer p;
        p.Init();
        snprintf(p.szName, sizeof(p.szName), "Ann");
        snprintf(p.szFileName, sizeof(p.szFileName), "%s", szFile);
        return p;
    }
};

TEST_F(Profiles, StoredRecordHasTheFixedLayoutAndComesBack)
{
    strPlayer p = Record("p_ann_1.dat");
    p.iScore = 0x01020304;
    p.tAwards[29] = 2;
    p.iAdventureLevelsUnlocked = 9;
    p.bContinueFromSave = true;
    iActivePlayer = 0; // any record may be written while a profile is active
    ASSERT_TRUE(PLAYER___SavePlayer(&p));
    std::vector<unsigned char> b = DATA_FOLDER___Unprotect(TEST_FILES___Read(Path("p_ann_1.dat")));
    ASSERT_EQ(b.size(), 252u);
    int32_t v;
    memcpy(&v, &b[0], 4);
    EXPECT_EQ(v, 13);
    EXPECT_STREQ((const char*)&b[4], "Ann");
    memcpy(&v, &b[28], 4);
    EXPECT_EQ(v, 0x01020304);
    memcpy(&v, &b[32 + 29 * 4], 4);
    EXPECT_EQ(v, 2);
    memcpy(&v, &b[176], 4);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(b[180], 1);
    EXPECT_STREQ((const char*)&b[181], "p_ann_1.dat");
    uint32_t uiStored;
    memcpy(&uiStored, &b[248], 4);
    memset(&b[248], 0, 4);
    EXPECT_EQ(uiStored, EvaluateCRC(252, b.data()));

    strPlayer q;
    ASSERT_TRUE(PLAYER___LoadPlayer(&q, "p_ann_1.dat"));
    EXPECT_EQ(q.iScore, p.iScore);
    EXPECT_EQ(q.iAdventureLevelsUnlocked, 9);
    EXPECT_TRUE(q.bContinueFromSave);
}

TEST_F(Profiles, RenamedTamperedOrShortFilesAreRefused)
{
    WriteProfile(Record("p_ann_1.dat"));
    ASSERT_EQ(rename(Path("p_ann_1.dat").c_str(), Path("p_bob_1.dat").c_str()), 0);
    strPlayer q;
    q.iScore = 5;
    EXPECT_FALSE(PLAYER___LoadPlayer(&q, "p_bob_1.dat"));
    EXPECT_EQ(q.iScore, 0); // defaults
    EXPECT_TRUE(LogHas("ERROR: File Broken!"));
    EXPECT_TRUE(LogHas("p_bob_1.dat"));

    WriteProfile(Record("p_ann_1.dat"));
    std::vector<unsigned char> b = TEST_FILES___Read(Path("p_ann_1.dat"));
    b[100] ^= 1;
    TEST_FILES___Write(Path("p_ann_1.dat"), b);
    EXPECT_FALSE(PLAYER___LoadPlayer(&q, "p_ann_1.dat"));

    strPlayer v = Record("p_ann_1.dat");
    v.iVersion = 12;
    WriteProfile(v);
    EXPECT_FALSE(PLAYER___LoadPlayer(&q, "p_ann_1.dat"));

    b = TEST_FILES___Read(Path("p_ann_1.dat"));
    b.resize(200);
    TEST_FILES___Write(Path("p_ann_1.dat"), b);
    EXPECT_FALSE(PLAYER___LoadPlayer(&q, "p_ann_1.dat"));
}

// The colour-blind mode lives in byte 23, which profiles from before the mode always held as 0:
// those load with the mode off, and what is stored comes back.
TEST_F(Profiles, ColourBlindModeRoundTripsAndOlderProfilesLoadWithItOff)
{
    const size_t MODE_BYTE = 23;
    const struct
    {
        const char* szWhat;
        unsigned char ucStored;
        bool bLoaded;
    } cases[] = {{"profile from before the mode", 0, false}, {"mode on", 1, true}, {"any other byte", 0x80, true}};
    iActivePlayer = 0;
    for (const auto& c : cases)
    {
        std::vector<unsigned char> b(sizeof(strPlayer));
        strPlayer p = Record("p_ann_1.dat");
        memcpy(b.data(), &p, sizeof(p));
        b[MODE_BYTE] = c.ucStored;
        TEST_FILES___Write(Path("p_ann_1.dat"), DATA_FOLDER___Protect(b, offsetof(strPlayer, uiCRC)));
        strPlayer q;
        ASSERT_TRUE(PLAYER___LoadPlayer(&q, "p_ann_1.dat")) << c.szWhat;
        EXPECT_EQ(q.bColourBlindMode, c.bLoaded) << c.szWhat;
        EXPECT_EQ(q.bDontShowHelpScreen, false) << c.szWhat; // its neighbours keep their own bytes
        EXPECT_EQ(q.iLives, p.iLives) << c.szWhat;

        // Stored again, the mode is one plain byte and loads the same.
        ASSERT_TRUE(PLAYER___SavePlayer(&q)) << c.szWhat;
        EXPECT_EQ(DATA_FOLDER___Unprotect(TEST_FILES___Read(Path("p_ann_1.dat")))[MODE_BYTE], c.bLoaded ? 1 : 0)
            << c.szWhat;
        strPlayer r;
        ASSERT_TRUE(PLAYER___LoadPlayer(&r, "p_ann_1.dat")) << c.szWhat;
        EXPECT_EQ(r.bColourBlindMode, c.bLoaded) << c.szWhat;
    }
}

TEST_F(Profiles, LoadedFieldsAreClampedToWhatTheGameCanUse)
{
    struct Case
    {
        const char* szWhat;
        void (*pfnSpoil)(strPlayer*);
        bool (*pfnGood)(const strPlayer&);
    };
    const Case cases[] = {
        {"adventure level", [](strPlayer* p) { p->iAdventureLevel = 500; }, [](const strPlayer& p) { return p.iAdventureLevel == 117; }},
        {"adventure level low", [](strPlayer* p) { p->iAdventureLevel = -3; }, [](const strPlayer& p) { return p.iAdventureLevel == 1; }},
        {"survival level", [](strPlayer* p) { p->iSurvivalLevel = 13; }, [](const strPlayer& p) { return p.iSurvivalLevel == 12; }},
        {"unlocked", [](strPlayer* p) { p->iAdventureLevelsUnlocked = 0; }, [](const strPlayer& p) { return p.iAdventureLevelsUnlocked == 1; }},
        {"game type", [](strPlayer* p) { p->iGameType = 7; }, [](const strPlayer& p) { return p.iGameType == 0; }},
        {"award", [](strPlayer* p) { p->tAwards[3] = 9; }, [](const strPlayer& p) { return p.tAwards[3] == 2; }},
        {"award low", [](strPlayer* p) { p->tAwards[0] = -1; }, [](const strPlayer& p) { return p.tAwards[0] == 0; }},
        {"name", [](strPlayer* p) { memset(p->szName, 'x', sizeof(p->szName)); }, [](const strPlayer& p) { return strlen(p.szName) == 16; }},
    };
    for (const Case& c : cases)
    {
        strPlayer p = Record("p_ann_1.dat");
        c.pfnSpoil(&p);
        WriteProfile(p);
        strPlayer q;
        ASSERT_TRUE(PLAYER___LoadPlayer(&q, "p_ann_1.dat")) << c.szWhat;
        EXPECT_TRUE(c.pfnGood(q)) << c.szWhat;
    }
}

TEST_F(Profiles, ConfigurationFallsBackToDefaultsAndTheProgramFolder)
{
    // Nothing anywhere: the built-in defaults.
    PLAYER___InitProfiles();
    EXPECT_FALSE(AllPlayersConfig.bFullscreen);
    EXPECT_EQ(AllPlayersConfig.iMusicVolume, 100);
    EXPECT_EQ(iActivePlayer, -1);
    PLAYER___DeInitProfiles();
    remove(Path("fullscreen.cfg").c_str());
    remove(Path("volume.cfg").c_str());

    // The installation's defaults beside the program (the working folder) when the user has none.
    char szCwd[4096];
    ASSERT_NE(getcwd(szCwd, sizeof(szCwd)), nullptr);
    std::string sProgram = TEST_FILES___MakeTempFolder("velmora_program_");
    ASSERT_EQ(chdir(sProgram.c_str()), 0);
    TEST_FILES___Write(sProgram + "/fullscreen.cfg", {'1'});
    TEST_FILES___Write(sProgram + "/volume.cfg", {40, 0, 0, 0, 0xF4, 0xFF, 0xFF, 0xFF}); // 40, -12
    PLAYER___InitProfiles();
    EXPECT_TRUE(AllPlayersConfig.bFullscreen);
    EXPECT_EQ(AllPlayersConfig.iMusicVolume, 40);
    EXPECT_EQ(AllPlayersConfig.iSoundsVolume, 0);
    PLAYER___DeInitProfiles(); // writes the user's own copies
    EXPECT_EQ(TEST_FILES___Read(Path("fullscreen.cfg")), std::vector<unsigned char>({'1'}));

    // The user's files win over the program's.
    TEST_FILES___Write(Path("fullscreen.cfg"), {'x'});
    TEST_FILES___Write(Path("volume.cfg"), {250, 0, 0, 0, 7, 0, 0, 0});
    PLAYER___InitProfiles();
    EXPECT_FALSE(AllPlayersConfig.bFullscreen);
    EXPECT_EQ(AllPlayersConfig.iMusicVolume, 100);
    EXPECT_EQ(AllPlayersConfig.iSoundsVolume, 7);
    PLAYER___DeInitProfiles();
    ASSERT_EQ(chdir(szCwd), 0);
    remove((sProgram + "/fullscreen.cfg").c_str());
    remove((sProgram + "/volume.cfg").c_str());
    rmdir(sProgram.c_str());
}

TEST_F(Profiles, ActiveProfileComesFromTheConfigurationOrIsTheFirst)
{
    WriteProfile(Record("p_ann_1.dat"));
    WriteProfile(Record("p_bob_1.dat"));
    std::vector<unsigned char> cfg(66, 0);
    memcpy(cfg.data(), "P_BOB_1.DAT", 11); // case ignored
    TEST_FILES___Write(Path("active_player.cfg"), cfg);
    PLAYER___InitProfiles();
    EXPECT_EQ(PLAYER___CountPlayers(), 2);
    ASSERT_EQ(iActivePlayer, 1);
    EXPECT_STREQ(Player.szFileName, "p_bob_1.dat");
    PLAYER___DeInitProfiles();

    memcpy(cfg.data(), "p_gone_1.dat", 13);
    TEST_FILES___Write(Path("active_player.cfg"), cfg);
    PLAYER___InitProfiles();
    EXPECT_EQ(iActivePlayer, 0);
    EXPECT_STREQ(AllPlayersConfig.szActivePlayerFile, "p_ann_1.dat");
}

TEST_F(Profiles, NewNamesAreBuiltFromTheClockRandomDigitsAndSafeCharacters)
{
    const int digits[] = {1, 2, 3, 4, 5, 16};
    struct Case
    {
        int iCodePage;
        const char* szName;
        const char* szStored;
        const char* szFile;
    };
    const Case cases[] = {
        {CODE_PAGE_1252, "Player One", "Player One", "p_player_one_202612130405123456.dat"},
        {CODE_PAGE_1252, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP", "p_abcdefghijklmnop_202612130405123456.dat"},
        {CODE_PAGE_1252, "a/b.c\\d\xe9-_", "a/b.c\\d\xe9-_", "p_a_b_c_de-__202612130405123456.dat"},
        // Letters are written in plain a..z by what they stand for in the name's code page.
        {CODE_PAGE_1250, "Ren\xe9" "e \xafuk", "Ren\xe9" "e \xafuk", "p_renee_zuk_202612130405123456.dat"},
        {CODE_PAGE_1252, "Stra\xdf" "e \xc6" "ble \x8c", "Stra\xdf" "e \xc6" "ble \x8c", "p_strasse_aeble_oe_202612130405123456.dat"},
        {CODE_PAGE_1250, "\xa3\xf3" "d\x9f \x8a\xe7", "\xa3\xf3" "d\x9f \x8a\xe7", "p_lodz_sc_202612130405123456.dat"},
    };
    for (const Case& c : cases)
    {
        RANDOM___SetScript(digits, 6);
        iActiveWindowsCodePage = c.iCodePage;
        strPlayer p;
        p.Init();
        PLAYER___UpdatePlayerName(&p, c.szName);
        EXPECT_STREQ(p.szName, c.szStored);
        EXPECT_STREQ(p.szFileName, c.szFile);
    }
    iActiveWindowsCodePage = CODE_PAGE_1252;
    strPlayer p;
    p.Init();
    Player.iAdventureLevelsUnlocked = 1;
    PLAYER___UpdatePlayerName(&p, "BRISK");
    EXPECT_EQ(p.iAdventureLevelsUnlocked, 117);
    EXPECT_EQ(Player.iAdventureLevelsUnlocked, 117);
}

// Every character a name may hold, in both code pages, gives a file name of a..z, 0..9, '-'
// and '_' only; typed characters become the code page's own letters, or plain ones where it
// has none, and nothing else gets in.
TEST_F(Profiles, EveryNameCharacterMakesASafeFileNameAndTypingKeepsTheLetters)
{
    for (int iCodePage : {CODE_PAGE_1252, CODE_PAGE_1250})
    {
        iActiveWindowsCodePage = iCodePage;
        int iLetters = 0;
        for (int c = 1; c < 256; c++)
        {
            if (!PLAYER___IsNameCharacter(iCodePage, c))
                continue;
            iLetters++;
            const char szName[2] = {static_cast<char>(c), 0};
            strPlayer p;
            p.Init();
            PLAYER___UpdatePlayerName(&p, szName);
            const std::string sFile = p.szFileName;
            EXPECT_EQ(sFile.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_."), std::string::npos)
                << iCodePage << " byte " << c << ": " << sFile;
        }
        EXPECT_GT(iLetters, 110) << "the accented letters are name characters";
    }
    iActiveWindowsCodePage = CODE_PAGE_1252;
    struct
    {
        int iCodePage;
        uint32_t uTyped;
        int iCode;
    } cases[] = {
        {CODE_PAGE_1250, 0x17B, 0xAF}, // Z with dot above
        {CODE_PAGE_1252, 0x17B, 'Z'},  // not in the western code page: its plain capital
        {CODE_PAGE_1252, 0x142, 'l'},
        {CODE_PAGE_1252, 0xE9, 0xE9},  {CODE_PAGE_1250, 0xE9, 0xE9},
        {CODE_PAGE_1252, 0xDF, 0xDF},  {CODE_PAGE_1250, 0x142, 0xB3},
        {CODE_PAGE_1252, 0x152, 0x8C}, // OE ligature
        {CODE_PAGE_1250, 0xE6, 0},     // ae: no single plain letter
        {CODE_PAGE_1252, 0x20AC, 0},   {CODE_PAGE_1252, '.', 0}, {CODE_PAGE_1252, '$', 0},
        {CODE_PAGE_1252, 0x4E00, 0},   {CODE_PAGE_1252, ' ', ' '}, {CODE_PAGE_1252, '-', '-'},
        {CODE_PAGE_1252, '7', '7'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PLAYER___TypedNameCharacter(c.iCodePage, c.uTyped), c.iCode) << c.iCodePage << " U+" << std::hex << c.uTyped;
}

// Names that differ only in accents or case make the same file name within one minute: the
// second profile gets other random digits instead of taking the first one's file.
TEST_F(Profiles, NamesThatLookAlikeInAFileNameGetFilesOfTheirOwn)
{
    // A new profile draws digits for its empty name first, then for its own.
    const int digits[] = {9, 9, 9, 9, 9, 9, 1, 2, 3, 4, 5, 6, 9, 9, 9, 9, 9, 9, 1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1};
    RANDOM___SetScript(digits, 30);
    PLAYER___InitProfiles();
    ASSERT_EQ(PLAYER___AddPlayer("Ren\xe9" "e"), 0);
    ASSERT_EQ(PLAYER___AddPlayer("RENEE"), 1);
    EXPECT_STREQ(PlayersTab[0]->szFileName, "p_renee_202612130405123456.dat");
    EXPECT_STREQ(PlayersTab[1]->szFileName, "p_renee_202612130405654321.dat");
    PLAYER___DeInitProfiles();
    PLAYER___InitProfiles();
    ASSERT_EQ(PLAYER___CountPlayers(), 2);
    EXPECT_STRNE(PlayersTab[0]->szName, PlayersTab[1]->szName);
}

TEST_F(Profiles, DeletingMovesTheActiveIndexAndTheActiveProfileNeverComesBack)
{
    PLAYER___InitProfiles();
    const int a = PLAYER___AddPlayer("Ann"), b = PLAYER___AddPlayer("Bob"), c = PLAYER___AddPlayer("Cid");
    ASSERT_EQ(c, 2);
    PLAYER___ChangeActivePlayer(c);
    Player.iScore = 77;
    ASSERT_TRUE(PLAYER___DeletePlayer(a));
    EXPECT_EQ(iActivePlayer, 1);
    EXPECT_STREQ(PlayersTab[iActivePlayer]->szName, "Cid");
    EXPECT_EQ(Player.iScore, 77);

    // Deleting the active profile: nothing writes it back at exit.
    std::string sCid = PlayersTab[1]->szFileName;
    Player.iGameType = GAME_TYPE_ADVENTURE;
    ASSERT_TRUE(PLAYER___DeletePlayer(1));
    EXPECT_EQ(iActivePlayer, -1);
    EXPECT_FALSE(PLAYER___SavePlayer(&Player));
    EXPECT_FALSE(SAVEGAME___Save(&Player));
    PLAYER___DeInitProfiles();
    EXPECT_FALSE(Exists(sCid));
    PLAYER___InitProfiles();
    EXPECT_EQ(PLAYER___CountPlayers(), 1);
    EXPECT_STREQ(Player.szName, "Bob");
    (void)b;
}

TEST_F(Profiles, DeletingTheOnlyProfileThenQuittingLeavesNoProfile)
{
    PLAYER___InitProfiles();
    PLAYER___ChangeActivePlayer(PLAYER___AddPlayer("Solo"));
    ASSERT_TRUE(PLAYER___DeletePlayer(0));
    PLAYER___SavePlayer(&Player); // what the game does at exit
    PLAYER___DeInitProfiles();
    PLAYER___InitProfiles();
    EXPECT_EQ(PLAYER___CountPlayers(), 0);
    EXPECT_EQ(iActivePlayer, -1);
}

TEST_F(Profiles, RenamingWritesTheNewFileFirstAndKeepsTheActiveProgress)
{
    PLAYER___InitProfiles();
    PLAYER___ChangeActivePlayer(PLAYER___AddPlayer("Ann"));
    const std::string sOld = Player.szFileName;
    Player.iScore = 1234; // progress not yet in the table's copy
    Player.iAdventureLevel = 6;

    // A folder that takes no writes: the rename fails and nothing changes.
    PLATFORM_DATA_FILES___FailWritesAfter(0);
    EXPECT_FALSE(PLAYER___RenamePlayer(0, "Anna"));
    PLATFORM_DATA_FILES___FailWritesAfter(-1);
    EXPECT_STREQ(Player.szFileName, sOld.c_str());
    EXPECT_STREQ(Player.szName, "Ann");
    EXPECT_TRUE(Exists(sOld));

    ASSERT_TRUE(PLAYER___RenamePlayer(0, "Anna"));
    EXPECT_FALSE(Exists(sOld));
    EXPECT_STRNE(Player.szFileName, sOld.c_str());
    strPlayer q;
    ASSERT_TRUE(PLAYER___LoadPlayer(&q, Player.szFileName));
    EXPECT_STREQ(q.szName, "Anna");
    EXPECT_EQ(q.iScore, 1234);
    EXPECT_EQ(q.iAdventureLevel, 6);
    PLAYER___DeInitProfiles();
    PLAYER___InitProfiles();
    EXPECT_STREQ(Player.szName, "Anna");
}

TEST_F(Profiles, AFailedWriteLeavesTheOldProfile)
{
    PLAYER___InitProfiles();
    PLAYER___ChangeActivePlayer(PLAYER___AddPlayer("Ann"));
    Player.iScore = 10;
    ASSERT_TRUE(PLAYER___SavePlayer(&Player));
    Player.iScore = 20;
    PLATFORM_DATA_FILES___FailWritesAfter(100);
    EXPECT_FALSE(PLAYER___SavePlayer(&Player));
    PLATFORM_DATA_FILES___FailWritesAfter(-1);
    strPlayer q;
    ASSERT_TRUE(PLAYER___LoadPlayer(&q, Player.szFileName));
    EXPECT_EQ(q.iScore, 10);
    int iFiles = PLATFORM_DATA_FILES___List(sFolder.c_str(), "", "", [](const char*, void*) {}, nullptr);
    EXPECT_EQ(iFiles, 2); // the profile and its backup, no temporary file left behind
}

// One flipped byte in a profile file: the start restores it from its backup, writes it back and
// leaves a notice naming the player.
TEST_F(Profiles, ADamagedProfileIsRestoredFromItsBackupWithANotice)
{
    PLAYER___InitProfiles();
    PLAYER___ChangeActivePlayer(PLAYER___AddPlayer("Ann"));
    Player.iScore = 4321;
    Player.iAdventureLevelsUnlocked = 13;
    ASSERT_TRUE(PLAYER___SavePlayer(&Player));
    const std::string sFile = Player.szFileName;
    PLAYER___DeInitProfiles();
    std::vector<unsigned char> b = TEST_FILES___Read(Path(sFile));
    b[30] ^= 0x10;
    TEST_FILES___Write(Path(sFile), b);

    PLAYER___InitProfiles();
    EXPECT_TRUE(LogHas("ERROR: File Broken!"));
    ASSERT_EQ(PLAYER___CountPlayers(), 1);
    EXPECT_EQ(iActivePlayer, 0);
    EXPECT_EQ(Player.iScore, 4321);
    EXPECT_EQ(Player.iAdventureLevelsUnlocked, 13);
    strProfileNotice n;
    ASSERT_TRUE(PLAYER___TakeNotice(&n));
    EXPECT_EQ(n.iKind, PLAYER_NOTICE_RESTORED);
    EXPECT_STREQ(n.szName, "Ann");
    EXPECT_FALSE(PLAYER___TakeNotice(&n));
    strPlayer q;
    EXPECT_TRUE(PLAYER___LoadPlayer(&q, sFile.c_str())) << "the file itself is whole again";
}

// Without a good backup the profile cannot come back: it is set aside with its backup and save
// games under names that say so (never over an earlier copy), and a notice tells the player.
TEST_F(Profiles, AProfileWithoutAGoodBackupIsSetAsideWithItsSavesAndANotice)
{
    const int digits[] = {9, 9, 9, 9, 9, 9, 1, 2, 3, 4, 5, 6}; // the empty name's, then the name's
    const std::string sFile = "p_anna_maria_202612130405123456.dat", sSave = "p_anna_maria_202612130405123456.sv1";
    const std::vector<unsigned char> save = {1, 2, 3, 4};
    std::vector<unsigned char> firstCopy;
    for (int iRound = 1; iRound <= 2; iRound++)
    {
        SCOPED_TRACE(iRound);
        RANDOM___SetScript(digits, 12); // the second round makes the same file name again
        PLAYER___InitProfiles();
        PLAYER___ChangeActivePlayer(PLAYER___AddPlayer("Anna Maria"));
        ASSERT_EQ(Player.szFileName, sFile);
        TEST_FILES___Write(Path(sSave), save);
        PLAYER___DeInitProfiles();
        std::vector<unsigned char> b = TEST_FILES___Read(Path(sFile));
        b[100 + iRound] ^= 1;
        TEST_FILES___Write(Path(sFile), b);
        if (iRound == 1)
            remove(Path(sFile + ".bak").c_str());
        else
            TEST_FILES___Write(Path(sFile + ".bak"), b); // the backup is no better

        PLAYER___InitProfiles();
        EXPECT_EQ(PLAYER___CountPlayers(), 0);
        EXPECT_EQ(iActivePlayer, -1);
        strProfileNotice n;
        ASSERT_TRUE(PLAYER___TakeNotice(&n));
        EXPECT_EQ(n.iKind, PLAYER_NOTICE_SET_ASIDE);
        EXPECT_STREQ(n.szName, "anna maria");
        const std::string sAside = iRound == 1 ? ".damaged" : ".2.damaged";
        EXPECT_EQ(n.szFile, sFile + sAside);
        EXPECT_FALSE(Exists(sFile));
        EXPECT_FALSE(Exists(sSave));
        EXPECT_EQ(TEST_FILES___Read(Path(sFile + sAside)), b);
        EXPECT_EQ(TEST_FILES___Read(Path(sSave + sAside)), save);
        EXPECT_EQ(Exists(sFile + ".bak" + sAside), iRound == 2);
        if (iRound == 1)
            firstCopy = b;
        PLAYER___DeInitProfiles();
    }
    EXPECT_EQ(TEST_FILES___Read(Path(sFile + ".damaged")), firstCopy);
}

} // namespace
