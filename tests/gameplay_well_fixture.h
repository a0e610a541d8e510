// A small well for the rule tests: a handful of columns, balls placed by hand, a fixed frame
// time and a clean player record; every draw of the random-number module can be scripted.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "data/player.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "gameplay/match_detection.h"
#include "gameplay/prowadnice.h"
#include "gameplay/level_state.h"
#include "gameplay/special_balls.h"
#include "gameplay/symbol_teren.h"
#include "gameplay/gameplay_texts.h"
#include "place_ball.h"

class GameplayWell : public ::testing::Test
{
public:
    static constexpr int LINE_Y = 120;
    static constexpr int COLUMNS = 5;

    void SetUp() override
    {
        RANDOM___ClearScript();
        RANDOM___Seed(1234);
        Player.Init();
        Player.iLives = 3;
        Player.iAdventureLevel = 2;
        Player.iAdventureLevelsUnlocked = 1;
        GamePlayParams.Init();
        GamePlayParams.iLevel = 2;
        GamePlayParams.iLiniaY = LINE_Y;
        GamePlayParams.iStartY = 500;
        GamePlayParams.iIloscKolorow = 6;
        GamePlayParams.iSzerokoscStudni = COLUMNS * GUIDE_GAP;
        GamePlayParams.iLewaKrawedz = 400 - GamePlayParams.iSzerokoscStudni / 2;
        GamePlayParams.iPrawaKrawedz = 400 + GamePlayParams.iSzerokoscStudni / 2;
        LEVEL_STATE___ResetForLevel();
        SetColumns(COLUMNS);
        for (int i = 0; i < MAX_KULEK; ++i)
        {
            Kulki[i].iIndex = i;
            Kulki[i].iKolor = 0;
            Kulki[i].Init();
        }
        // A level well under way.
        dGamePlayTime = 10.0;
        iUpdateIteration = 10;
        bWstrzymajRuchKulekIsActive = false;
        ile_razy_byla_bomba_na_planszy = 0;
        ile_razy_byl_wstrzymywacz_na_planszy = 0;
        dTimeOfZatrzymanyRuchKulek = 0.0;
        ZACZYNACZE___Init();
        GAMEPLAY_TEXTS___Reset();
        // The terrain has come up: no empty-column bonus unless a test lowers it.
        SymbolTerenY = 560;
        InitSymbolTerenY = 700;
        GameState.dFrameTime = 0.02;
    }

    void TearDown() override { RANDOM___ClearScript(); }

    static void SetColumns(int n)
    {
        iNumProwadnic = n;
        for (int c = 0; c < MAX_GUIDES; ++c)
            Prowadnice[c] = c < n ? 400 - (n - 1) * GUIDE_GAP / 2 + c * GUIDE_GAP : 0;
    }

    // Centre y of a ball in grid row r (well inside the row's 44 px).
    static int Line(int r) { return r * KULKA_GAP_Y + KULKA_RADIUS; }

    // Puts a ball into the next free slot and returns the slot.
    int Kulka(int column, int y, int kolor, int stan = KULKA_ODPOCZYWA) { return PlaceBall(column, y, kolor, stan); }

    // A whole column stacked from grid row `dol` upwards with the given colours (lowest first).
    std::vector<int> Stack(int column, int dol, const std::vector<int>& colours)
    {
        std::vector<int> slots;
        for (size_t i = 0; i < colours.size(); ++i)
            slots.push_back(Kulka(column, Line(dol - static_cast<int>(i)), colours[i]));
        return slots;
    }

    void Sentinels(int y)
    {
        for (int c = 0; c < iNumProwadnic; ++c)
            Kulka(c, y, 0, KULKA_STRAZNIK);
    }

    static int CountInState(int stan)
    {
        int n = 0;
        for (const strKulka& k : Kulki)
            n += k.iStan == stan;
        return n;
    }

    static int Ile(int iType)
    {
        int n = 0;
        for (const strGamePlayText& t : Texts)
            n += t.bUsed && t.Params.iType == iType;
        return n;
    }

    static const strGamePlayText* Text(int iType)
    {
        for (const strGamePlayText& t : Texts)
            if (t.bUsed && t.Params.iType == iType)
                return &t;
        return nullptr;
    }

    // Scripts the next draws of the random-number module.
    void Roll(std::vector<int> v)
    {
        script = std::move(v);
        RANDOM___SetScript(script.data(), static_cast<int>(script.size()));
        iRollsStart = RANDOM___DrawCount();
    }
    uint64_t Rolls() const { return RANDOM___DrawCount() - iRollsStart; }

    std::vector<int> script;
    uint64_t iRollsStart = 0;
};
