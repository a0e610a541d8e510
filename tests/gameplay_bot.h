// A headless player: starts a game through the frame loop's level switch, drops every ball
// where it helps most (onto its own colour, else onto the lowest stack), confirms the summary,
// and plays with a fixed seed and frame time until the switch has moved on from the level.
// Shared by the bot test and the gameplay benchmark.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "data/player.h"
#include "engine/engine.h"
#include "game/game.h"
#include "engine/input.h"
#include "engine/random.h"
#include "platform/events.h"
#include "gameplay/prowadnice.h"
#include "gameplay/rodedize_gameplay.h"
#include "gameplay/migawka.h"
#include "ui/dialog_box.h"
#include "gameplay_test_util.h"

struct strBot
{
    double dt = 1.0 / 30.0;
    int iWaiting = 0;          // frames the pendulum ball has waited for a good column
    int iKlatka = 0;
    bool bCareless = false;   // a careless player: piles every ball onto the highest stack
    std::vector<int> Phase;   // the phases the level went through, in order
    int iShutter = 0;         // the shutter's state right after the last gameplay update
};

// A new game of one level, handed over as the menus do: the switch sets it up next frame.
inline void BOT___NewGame(int iLevel, bool bSurvival, unsigned uiSeed, int iLives)
{
    GAMEPLAY_TEST___LoadModule();
    RODEDIZE_GAMEPLAY___DeInitLevel();
    Player.Init();
    Player.iGameType = bSurvival ? GAME_TYPE_SURVIVAL : GAME_TYPE_ADVENTURE;
    Player.iAdventureLevel = bSurvival ? 1 : iLevel;
    Player.iAdventureLevelsUnlocked = bSurvival ? 1 : iLevel;
    Player.iSurvivalLevel = bSurvival ? iLevel : 1;
    Player.iLives = iLives;
    LevelSwitchState = LEVEL_SWITCH_IDLE;
    MIGAWKA___Init();
    GAMEPLAY_TEST___ResetInput();
    RANDOM___Seed(uiSeed);
}

inline int BOT___Top(int c)
{
    int y = 10000;
    for (const strKulka& k : Kulki)
        if ((k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK || k.iStan == KULKA_SPADA) &&
            k.iProwadnica == c && k.iY < y)
            y = k.iY;
    return y;
}

inline int BOT___TopColour(int c)
{
    int y = 10000, kolor = -1;
    for (const strKulka& k : Kulki)
        if (k.iStan == KULKA_ODPOCZYWA && k.iProwadnica == c && k.iY < y)
        {
            y = k.iY;
            kolor = k.iKolor;
        }
    return kolor;
}

// The column the ball should go to: its own colour on a stack that is not too high, else the
// lowest stack (a careless player takes the highest stack instead).
inline int BOT___Target(int iKolor, bool bCareless)
{
    int iBest = -1, iBestScore = -1000000;
    for (int c = 0; c < iNumProwadnic; ++c)
    {
        int y = BOT___Top(c);
        int iResult = bCareless ? -y : y;
        if (bCareless)
        {
            if (iResult > iBestScore)
            {
                iBestScore = iResult;
                iBest = c;
            }
            continue;
        }
        if (BOT___TopColour(c) == iKolor && y - GamePlayParams.iLiniaY > 3 * KULKA_GAP_Y)
            iResult += 1000;
        if (iResult > iBestScore)
        {
            iBestScore = iResult;
            iBest = c;
        }
    }
    return iBest;
}

// This frame's input: move towards the target column and drop when the ball is over it.
inline void BOT___Decide(strBot& b)
{
    rKeyboard[VK_SPACE] = 0;
    rMouseLeftButton = 0;
    if (GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess))
    {
        rMousePosX = 400;
        rMousePosY = 423;
        rMouseLeftButton = (b.iKlatka % 2) == 0;
        return;
    }
    const strKulka* h = nullptr;
    for (const strKulka& k : Kulki)
        if (k.iStan == KULKA_WISI)
            h = &k;
    if (!h || GameOver != GRA_TRWA || rKeyboard_LastFrame[VK_SPACE])
        return;
    int iCel = BOT___Target(h->iKolor, b.bCareless);
    if (iCel < 0)
        return;
    rMousePosX = Prowadnice[iCel];
    rMousePosY = 300;
    // A pendulum ball is dropped when it swings over the column, or after waiting 3 s anyway.
    bool bAboveTarget = h->iProwadnica == iCel;
    if (bAboveTarget || ++b.iWaiting > static_cast<int>(3.0 / b.dt))
    {
        rKeyboard[VK_SPACE] = 1;
        b.iWaiting = 0;
    }
}

// The bot's choice for the next frame of the real frame loop, handed over as scripted input
// (the frame loop reads its input from the platform, not from the globals the bot writes).
inline void BOT___DecideInput(strBot& b, strPlatformInput* pInput)
{
    const int iSpace = rKeyboard[VK_SPACE], iLeft = rMouseLeftButton, x = rMousePosX, y = rMousePosY;
    BOT___Decide(b);
    pInput->ucKeys[VK_SPACE] = rKeyboard[VK_SPACE] ? 1 : 0;
    pInput->bMouseLeft = rMouseLeftButton != 0;
    pInput->iMouseX = rMousePosX;
    pInput->iMouseY = rMousePosY;
    rKeyboard[VK_SPACE] = iSpace;
    rMouseLeftButton = iLeft;
    rMousePosX = x;
    rMousePosY = y;
    ++b.iKlatka;
}

// What must hold after every frame of play; empty when all is well.
inline std::string BOT___Invariants()
{
    int iSentinelY = -1, iStraznikow = 0, iBomb = 0, iStops = 0, iHanging = 0;
    std::vector<std::vector<int>> lying(MAX_GUIDES);
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        const strKulka& k = Kulki[i];
        std::string kto = "slot " + std::to_string(i) + ": ";
        if (k.iIndex != i || !LEVEL_STATE___StateValid(k.iStan))
            return kto + "index or state broken";
        if (k.iStan == KULKA_WOLNA)
            continue;
        if (!LEVEL_STATE___ColourValid(k.iKolor) || k.iKolor >= GamePlayParams.iIloscKolorow)
            return kto + "colour " + std::to_string(k.iKolor);
        bool bInWell = k.iStan == KULKA_SPADA || k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK;
        if (bInWell && !PROWADNICE___Valid(k.iProwadnica))
            return kto + "in no column";
        if (k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK)
            lying[k.iProwadnica].push_back(k.iY);
        if (k.iStan == KULKA_STRAZNIK)
        {
            if (iSentinelY >= 0 && k.iY != iSentinelY)
                return kto + "guards not on one row";
            iSentinelY = k.iY;
            ++iStraznikow;
        }
        if (k.bBomba && k.bWstrzymywacz)
            return kto + "carries both marks";
        if (k.iStan == KULKA_SPADA || k.iStan == KULKA_ODPOCZYWA)
        {
            iBomb += k.bBomba;
            iStops += k.bWstrzymywacz;
        }
        iHanging += k.iStan == KULKA_WISI || k.iStan == KULKA_POJAWIA_SIE;
    }
    if (iStraznikow != iNumProwadnic)
        return std::to_string(iStraznikow) + " guards in " + std::to_string(iNumProwadnic) + " columns";
    if (iBomb > 1 || iStops > 1 || iHanging > 1)
        return "too many bombs, stop balls or hanging balls";
    for (int c = 0; c < MAX_GUIDES; ++c)
        for (size_t a = 0; a < lying[c].size(); ++a)
            for (size_t d = a + 1; d < lying[c].size(); ++d)
                if (std::abs(lying[c][a] - lying[c][d]) < KULKA_GAP_Y)
                    return "column " + std::to_string(c) + " has balls closer than 44 px";
    return "";
}

// One frame as the frame loop runs it: the gameplay, the level switch, the shutter.
inline int BOT___Frame(strBot& b)
{
    GameState.dFrameTime = b.dt;
    BOT___Decide(b);
    int iCode = RODEDIZE_GAMEPLAY___Update();
    b.iShutter = MigawkaState;
    if (RODEDIZE_GAMEPLAY___IsLevelInitted() && (b.Phase.empty() || b.Phase.back() != GameOver))
        b.Phase.push_back(GameOver);
    GAME___UpdateLevelSwitch(iCode, b.dt);
    MIGAWKA___Update(b.dt);
    MIGAWKA___Render();
    GAMEPLAY_TEST___NextInputFrame();
    ++b.iKlatka;
    return iCode;
}
