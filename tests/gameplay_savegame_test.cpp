/*
 * Checks the gameplay's save block. A level in play is written to a fixed-size block, read back
 * into a freshly started level and compared field by field through the block's own field list.
 * Damaged values in a block are brought back into range on reading, and a write that does not fit
 * is refused. A resumed level's ready dialog must not stall the next level. Saving and reading use
 * the same RODEDIZE_GAMEPLAY___SaveGame call with a mode flag, and a read needs the level started
 * first, as LoadBlock does.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "audio/gameplay_music.h"
#include "data/savegame.h"
#include "gameplay/gameplay_save.h"
#include "gameplay/prowadnice.h"
#include "gameplay/special_balls.h"
#include "gameplay/symbol_teren.h"
#include "ui/dialog_box.h"
#include "gameplay_test_util.h"

namespace {

// Size of the whole gameplay block, which every save and read must advance the position by
// exactly. Ball slots of 200 bytes each start at 0, and the level's own values start at 66000.
const int BLOCK = 66300;

std::vector<char> SaveBlock()
{
    std::vector<char> buf(SAVEGAME_BUFFER, 0);
    int pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, buf.data(), &pos, SAVEGAME_BUFFER);
    EXPECT_EQ(pos, BLOCK);
    return buf;
}

// As the frame loop resumes a save: the level is started fresh, then the block is read.
void LoadBlock(std::vector<char>& buf, int iLevel)
{
    // Ending the running level first makes the read land on a level freshly started from its table
    // row, not on the state the save left behind.
    GAMEPLAY_TEST___EndLevel();
    strGamePlayParameters p;
    LevelsParams(iLevel, false, &p);
    RODEDIZE_GAMEPLAY___InitLevel(&p);
    int pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_READ, buf.data(), &pos, SAVEGAME_BUFFER);
    EXPECT_EQ(pos, BLOCK);
}

// Every field of the block as it is now, in the block's own list.
std::vector<std::vector<char>> Snapshot()
{
    // Copies the bytes behind every registered field, so two snapshots compare field by field and
    // a mismatch is named by szName.
    int n = 0;
    const strGameplaySaveField* f = GAMEPLAY_SAVE___Fields(&n);
    std::vector<std::vector<char>> v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(static_cast<const char*>(f[i].pData), static_cast<const char*>(f[i].pData) + f[i].iSize);
    return v;
}

// memcpy reads a value at any offset in the block without depending on its alignment.
template <typename T> T At(const std::vector<char>& buf, int iOffset)
{
    T v;
    memcpy(&v, buf.data() + iOffset, sizeof(T));
    return v;
}

} // namespace

TEST(GameplaySaveGame, ALevelInPlayComesBackExactly)
{
    GAMEPLAY_TEST___StartLevel(4, false, 777);
    for (int i = 0; i < 300; ++i)
    {
        rKeyboard[VK_SPACE] = (i % 20) == 0;
        GAMEPLAY_TEST___Run(1);
    }
    // Values a short run does not reach by itself are set by hand, so the round trip also covers
    // held ball movement and a bomb timer.
    bWstrzymajRuchKulekIsActive = true;
    dTimeOfZatrzymanyRuchKulek = 3.25;
    Kulki[5].bBomba = true;
    Kulki[5].dCzasBomby = 4.5;

    strKulka saved[MAX_KULEK];
    memcpy(saved, Kulki, sizeof(Kulki));
    const strWahadlo savedW = w;
    const double dTime = dGamePlayTime;
    const std::vector<std::vector<char>> savedFields = Snapshot();
    std::vector<char> buf = SaveBlock();

    // The layout other programs and older saves rely on.
    EXPECT_EQ(At<int32_t>(buf, 200 * 7 + 16), Kulki[7].iY);
    // After the ball area come the update counter and then the play time 4 bytes on. The floor's
    // stopped flag is at 66108, and the pendulum's dLuk is the seventh double from 66220.
    EXPECT_EQ(At<int32_t>(buf, 66000), iUpdateIteration);
    EXPECT_EQ(At<double>(buf, 66000 + 4), dGamePlayTime);
    EXPECT_EQ(buf[66000 + 108], 1); // the floor is stopped
    EXPECT_EQ(At<double>(buf, 66220 + 8 * 6), savedW.dLuk);

    // Running on after the save changes the live state, so matching fields after the read must
    // have come from the block.
    GAMEPLAY_TEST___Run(30);
    LoadBlock(buf, 4);
    const std::vector<std::vector<char>> loadedFields = Snapshot();
    int n = 0;
    const strGameplaySaveField* f = GAMEPLAY_SAVE___Fields(&n);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(loadedFields[i], savedFields[i]) << f[i].szName;
    EXPECT_TRUE(bWstrzymajRuchKulekIsActive);
    EXPECT_EQ(dTimeOfZatrzymanyRuchKulek, 3.25);

    // It waits for the player behind the ready dialog.
    EXPECT_TRUE(GAME_DIALOG_BOX___IsOn(pDialogBox_AreYouReady));
    // While the dialog is up, twenty updates move neither the clock nor any byte of the ball
    // table.
    GAMEPLAY_TEST___Run(20);
    EXPECT_EQ(dGamePlayTime, dTime);
    EXPECT_EQ(memcmp(saved, Kulki, sizeof(Kulki)), 0);
    GAMEPLAY_TEST___EndLevel();
}

TEST(GameplaySaveGame, DamagedBallsAreMadeSafe)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    GAMEPLAY_TEST___Run(3);
    std::vector<char> buf = SaveBlock();
    const int iPhase = 66000 + 48;
    // poke writes a 4-byte int at offset slot * 200 + iOffset, inside one ball's slot.
    auto poke = [&](int slot, int iOffset, int32_t v) { memcpy(buf.data() + slot * 200 + iOffset, &v, 4); };
    poke(10, 8, 17);   // state
    poke(11, 4, 9);    // colour
    poke(12, 116, 30); // column of a resting ball
    poke(13, 20, -5);  // rotation frame
    buf[14 * 200 + 128] = 7; // bomb flag
    int32_t iBadPhase = 12;
    memcpy(buf.data() + iPhase, &iBadPhase, 4);

    LoadBlock(buf, 1);
    // Reading repairs rather than rejects. The unknown state and the resting ball in a bad column
    // become free slots, and the colour falls back to 0. The frame is brought into [0, 1024), the
    // bomb byte becomes 1 and the phase returns to play. Five more updates then run on the
    // repaired table.
    EXPECT_EQ(Kulki[10].iStan, KULKA_WOLNA);
    EXPECT_EQ(Kulki[11].iKolor, 0);
    EXPECT_EQ(Kulki[12].iStan, KULKA_WOLNA);
    EXPECT_GE(Kulki[13].iKlatka, 0);
    EXPECT_LT(Kulki[13].iKlatka, 1024);
    unsigned char ucBomb;
    memcpy(&ucBomb, reinterpret_cast<const char*>(&Kulki[14]) + 128, 1);
    EXPECT_EQ(ucBomb, 1);
    EXPECT_EQ(GameOver, GRA_TRWA);
    GAMEPLAY_TEST___Run(5);
    GAMEPLAY_TEST___EndLevel();
}

// 100 bytes at position 100 in a 200-byte buffer would end exactly at its end and are refused: the
// position stays put and an error is logged. 99 bytes fit and move the position to 199.
TEST(GameplaySaveGame, ABlockThatDoesNotFitIsRefused)
{
    char buf[200];
    char data[100] = {1};
    int pos = 100;
    TEST_LOG___Begin();
    KopiujDaneSaveGame(SAVEGAME_SAVE, data, 100, buf, &pos, 200);
    EXPECT_EQ(pos, 100);
    EXPECT_NE(TEST_LOG___Bytes().find("INTERNAL ERROR in DodajDaneDoSave(): za malo miejsca na save_game!"),
              std::string::npos);
    KopiujDaneSaveGame(SAVEGAME_SAVE, data, 99, buf, &pos, 200);
    EXPECT_EQ(pos, 199);
    EXPECT_EQ(buf[100], 1);
}

// Starting another level must close the ready dialog left by the resumed one. The counter reaching
// 30 after 30 updates shows that no update was held.
TEST(GameplaySaveGame, ALevelStartedAfterAResumedOneIsNotFrozen)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    GAMEPLAY_TEST___Run(3);
    std::vector<char> buf = SaveBlock();
    LoadBlock(buf, 1);
    ASSERT_TRUE(GAME_DIALOG_BOX___IsOn(pDialogBox_AreYouReady));

    // Left from the in-game menu without confirming, then a new game.
    GAMEPLAY_TEST___StartLevel(2, false);
    EXPECT_FALSE(GAME_DIALOG_BOX___IsOn(pDialogBox_AreYouReady));
    GAMEPLAY_TEST___Run(30);
    EXPECT_EQ(iUpdateIteration, 30); // not held after its second update
    GAMEPLAY_TEST___EndLevel();
}
