// The module table's rows against its own rules: a start step every walk reaches, rows in
// loading order, and one shutdown slot per module that has something to shut down.
#include "game/game_modules.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {
bool IsGameInitPoint(int iStep)
{
    return iStep == GAME_START_BEFORE_WINDOW || iStep == GAME_START_WITH_WINDOW || iStep == GAME_START_AFTER_FIRST_PACKS;
}

// Both bounds are inclusive.
bool IsLoadingStep(int iStep)
{
    return iStep >= GAME_FIRST_LOADING_STEP && iStep <= GAME_LAST_LOADING_STEP;
}
} // namespace

TEST(ModuleTable, EveryRowStartsAtAStepAWalkReachesInLoadingOrder)
{
    int n = 0;
    const strGameModule* rows = GAME_MODULES___Rows(&n);
    ASSERT_GT(n, 0);
    std::set<std::string> names;
    // Starting from GAME_START_BEFORE_WINDOW makes it the lowest step the first row may use. The
    // order check assumes that step values grow in start order.
    int iPreviousStep = GAME_START_BEFORE_WINDOW;
    for (int i = 0; i < n; i++)
    {
        const strGameModule& m = rows[i];
        SCOPED_TRACE(m.szName);
        EXPECT_TRUE(names.insert(m.szName).second) << "two rows of one name";
        // Rows started elsewhere skip the order check and leave iPreviousStep unchanged, so they
        // may stand anywhere in the table.
        if (m.iStartStep == GAME_STARTED_ELSEWHERE)
        {
            EXPECT_EQ(m.pfnInit, nullptr);
            EXPECT_NE(m.pfnDeInit, nullptr) << "a row started elsewhere is there for its shutdown";
            continue;
        }
        EXPECT_TRUE(IsGameInitPoint(m.iStartStep) || IsLoadingStep(m.iStartStep)) << m.iStartStep;
        EXPECT_NE(m.pfnInit, nullptr);
        EXPECT_GE(m.iStartStep, iPreviousStep) << "rows stand in loading order";
        iPreviousStep = m.iStartStep;
    }
}

TEST(ModuleTable, EveryModuleWithAShutdownHasASlotOfItsOwn)
{
    int n = 0;
    const strGameModule* rows = GAME_MODULES___Rows(&n);
    std::set<int> slots;
    for (int i = 0; i < n; i++)
    {
        const strGameModule& m = rows[i];
        SCOPED_TRACE(m.szName);
        // A row with no shutdown must hold GAME_NO_SHUTDOWN. A row with one needs a slot above it
        // that no other row shares, but the slots need not be consecutive.
        if (!m.pfnDeInit)
        {
            EXPECT_EQ(m.iShutdownOrder, GAME_NO_SHUTDOWN) << "a slot with nothing to shut down";
            continue;
        }
        EXPECT_GT(m.iShutdownOrder, GAME_NO_SHUTDOWN);
        EXPECT_TRUE(slots.insert(m.iShutdownOrder).second) << "slot " << m.iShutdownOrder << " is taken";
    }
}
