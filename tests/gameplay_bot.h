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
    int iCzekam = 0;          // frames the pendulum ball has waited for a good column
    int iKlatka = 0;
    bool bNiedbaly = false;   // a careless player: piles every ball onto the highest stack
    std::vector<int> Fazy;    // the phases the level went through, in order
    int iMigawka = 0;         // the shutter's state right after the last gameplay update
};

// A new game of one level, handed over as the menus do: the switch sets it up next frame.
inline void BOT___NowaGra(int iLevel, bool bSurvival, unsigned uiSeed, int iLives)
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

inline int BOT___Szczyt(int c)
{
    int y = 10000;
    for (const strKulka& k : Kulki)
        if ((k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK || k.iStan == KULKA_SPADA) &&
            k.iProwadnica == c && k.iY < y)
            y = k.iY;
    return y;
}

inline int BOT___KolorSzczytu(int c)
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
inline int BOT___Cel(int iKolor, bool bNiedbaly)
{
    int iBest = -1, iBestWynik = -1000000;
    for (int c = 0; c < iNumProwadnic; ++c)
    {
        int y = BOT___Szczyt(c);
        int iResult = bNiedbaly ? -y : y;
        if (bNiedbaly)
        {
            if (iResult > iBestWynik)
            {
                iBestWynik = iResult;
                iBest = c;
            }
            continue;
        }
        if (BOT___KolorSzczytu(c) == iKolor && y - GamePlayParams.iLiniaY > 3 * KULKA_GAP_Y)
            iResult += 1000;
        if (iResult > iBestWynik)
        {
            iBestWynik = iResult;
            iBest = c;
        }
    }
    return iBest;
}

// This frame's input: move towards the target column and drop when the ball is over it.
inline void BOT___Decyduj(strBot& b)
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
    int iCel = BOT___Cel(h->iKolor, b.bNiedbaly);
    if (iCel < 0)
        return;
    rMousePosX = Prowadnice[iCel];
    rMousePosY = 300;
    // A pendulum ball is dropped when it swings over the column, or after waiting 3 s anyway.
    bool bNadCelem = h->iProwadnica == iCel;
    if (bNadCelem || ++b.iCzekam > static_cast<int>(3.0 / b.dt))
    {
        rKeyboard[VK_SPACE] = 1;
        b.iCzekam = 0;
    }
}

// The bot's choice for the next frame of the real frame loop, handed over as scripted input
// (the frame loop reads its input from the platform, not from the globals the bot writes).
inline void BOT___DecydujWejscie(strBot& b, strPlatformInput* pWejscie)
{
    const int iSpacja = rKeyboard[VK_SPACE], iLewy = rMouseLeftButton, x = rMousePosX, y = rMousePosY;
    BOT___Decyduj(b);
    pWejscie->ucKeys[VK_SPACE] = rKeyboard[VK_SPACE] ? 1 : 0;
    pWejscie->bMouseLeft = rMouseLeftButton != 0;
    pWejscie->iMouseX = rMousePosX;
    pWejscie->iMouseY = rMousePosY;
    rKeyboard[VK_SPACE] = iSpacja;
    rMouseLeftButton = iLewy;
    rMousePosX = x;
    rMousePosY = y;
    ++b.iKlatka;
}

// What must hold after every frame of play; empty when all is well.
inline std::string BOT___Niezmienniki()
{
    int iSentinelY = -1, iStraznikow = 0, iBomb = 0, iStopow = 0, iWiszacych = 0;
    std::vector<std::vector<int>> lezace(MAX_GUIDES);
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
        bool bWStudni = k.iStan == KULKA_SPADA || k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK;
        if (bWStudni && !PROWADNICE___Valid(k.iProwadnica))
            return kto + "in no column";
        if (k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK)
            lezace[k.iProwadnica].push_back(k.iY);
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
            iStopow += k.bWstrzymywacz;
        }
        iWiszacych += k.iStan == KULKA_WISI || k.iStan == KULKA_POJAWIA_SIE;
    }
    if (iStraznikow != iNumProwadnic)
        return std::to_string(iStraznikow) + " guards in " + std::to_string(iNumProwadnic) + " columns";
    if (iBomb > 1 || iStopow > 1 || iWiszacych > 1)
        return "too many bombs, stop balls or hanging balls";
    for (int c = 0; c < MAX_GUIDES; ++c)
        for (size_t a = 0; a < lezace[c].size(); ++a)
            for (size_t d = a + 1; d < lezace[c].size(); ++d)
                if (std::abs(lezace[c][a] - lezace[c][d]) < KULKA_GAP_Y)
                    return "column " + std::to_string(c) + " has balls closer than 44 px";
    return "";
}

// One frame as the frame loop runs it: the gameplay, the level switch, the shutter.
inline int BOT___Klatka(strBot& b)
{
    GameState.dFrameTime = b.dt;
    BOT___Decyduj(b);
    int iKod = RODEDIZE_GAMEPLAY___Update();
    b.iMigawka = MigawkaState;
    if (RODEDIZE_GAMEPLAY___IsLevelInitted() && (b.Fazy.empty() || b.Fazy.back() != GameOver))
        b.Fazy.push_back(GameOver);
    GAME___UpdateLevelSwitch(iKod, b.dt);
    MIGAWKA___Update(b.dt);
    MIGAWKA___Render();
    GAMEPLAY_TEST___NextInputFrame();
    ++b.iKlatka;
    return iKod;
}
