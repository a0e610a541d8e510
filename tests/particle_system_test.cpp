// The particle pool: draws of a start, phases and alpha, freezing, a full pool, and the save
// block's bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "data/savegame.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "test_log.h"
#include "ui/particle_system.h"
#include "ui/particle_system_params.h"

namespace
{
// Size of one saved particle: its fixed record, then its texture key. A saved block is a 4-byte
// count followed by that many of these.
const int SAVE_BYTES = PARTICLE_SAVE_RECORD_BYTES + PARTICLE_SAVE_TEXTURE_KEY_BYTES;

class ParticleSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_LOG___Begin();
        rInitTextures();
        rInitSprites();
        // DeInit comes before Init, so a pool left over from an earlier test is dropped first.
        ParticleSystem___DeInit();
        ParticleSystem___Init();
        // At 0.1 s frames each new particle is aged one frame at once: dVelX 10 puts it at dPosX
        // 1.0.
        GameState.dFrameTime = 0.1;
        RANDOM___Seed(7);
    }
    void TearDown() override
    {
        RANDOM___ClearScript();
        ParticleSystemParams___DestroyResources();
        ParticleSystem___DeInit();
        rDeInitTextures();
    }
    // Params at Init's defaults except the three phase lengths, in seconds.
    static strParticleParams Template(double dIn, double dLive, double dOut)
    {
        strParticleParams t;
        t.Init();
        t.dFadeInTime = dIn;
        t.dLiveTime = dLive;
        t.dFadeOutTime = dOut;
        return t;
    }
};

TEST_F(ParticleSystemTest, StartDrawsRotationThenDirectionThenColourInThatOrder)
{
    strParticleParams t = Template(1, 1, 1);
    t.bRotate = true;
    t.dMinRotSpeed = 2.0;
    t.dMaxRotSpeed = 4.0;
    t.bRandomDirection = true;
    t.dMinSpeed = 100.0;
    t.dMaxSpeed = 200.0;
    t.bRandomColor = true;
    // rotation r, direction a (below 10: raised), b, speed r, then red, green, blue.
    const int script[] = {1500, 3, 800, 250, 0x1AB, 0x2CD, 0x3EF};
    // Seven scripted values for seven draws; the draw count below proves the start takes no
    // eighth.
    RANDOM___SetScript(script, 7);
    GameState.dFrameTime = 0.0;
    const uint64_t before = RANDOM___DrawCount();
    strParticle* p = CreateNewParticle(&t);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(RANDOM___DrawCount() - before, 7u);
    // The rotation draw lands halfway: 2 + 0.5 x (4 - 2) = 3.
    EXPECT_DOUBLE_EQ(p->dRotSpeed, 2.0 + 0.5 * 2.0);
    // dx = 10 - 500, dy = 800 - 500; speed = 100 + 0.25 x 100.
    const double len = std::sqrt(490.0 * 490.0 + 300.0 * 300.0);
    EXPECT_NEAR(p->dVelX, -490.0 / len * 125.0, 1e-9);
    EXPECT_NEAR(p->dVelY, 300.0 / len * 125.0, 1e-9);
    // Each colour draw keeps its low byte: 0x1AB, 0x2CD and 0x3EF give red AB, green CD and blue
    // EF, under alpha FF.
    EXPECT_EQ(p->dwColor, 0xFFABCDEFu);
}

TEST_F(ParticleSystemTest, PlainTemplateDrawsNothing)
{
    strParticleParams t = Template(1, 1, 1);
    t.dVelX = 10;
    const uint64_t before = RANDOM___DrawCount();
    strParticle* p = CreateNewParticle(&t);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(RANDOM___DrawCount(), before);
    EXPECT_DOUBLE_EQ(p->dPosX, 1.0);  // aged one frame (0.1 s) at once
}

TEST_F(ParticleSystemTest, AllZeroTimesLiveOneUpdateAndAreNeverDrawn)
{
    strTexture* tex = rCreateBlankTexture(4, 4);
    strParticleParams t = Template(0, 0, 0);
    t.pTexture = tex;
    StartParticle(&t);
    // With all three times zero, the particle is gone after the single update it gets when
    // started, so the render below draws nothing.
    EXPECT_EQ(PARTICLE_SYSTEM___ActiveCount(), 0);
    rClearAllSprites();
    ParticleSystem___Render();
    EXPECT_EQ(g_iNumSprites, 0);
}

TEST_F(ParticleSystemTest, AlphaFollowsThePhases)
{
    // Frames of 1/16 s; every phase takes the whole frame time off its own clock.
    struct
    {
        int iFrames;
        int iAlpha;
    } cases[] = {{1, 31}, {4, 127}, {10, 255}, {13, 223}, {17, 95}};
    for (const auto& c : cases)
    {
        ParticleSystem___ClearEverything();
        strParticleParams t = Template(0.5, 0.25, 0.5);
        GameState.dFrameTime = 0.0625;
        strParticle* p = CreateNewParticle(&t);
        ASSERT_NE(p, nullptr);
        for (int i = 1; i < c.iFrames; ++i)
            ParticleSystem___Update();
        EXPECT_EQ(PARTICLE_SYSTEM___Alpha(p), c.iAlpha) << c.iFrames;
    }
}

TEST_F(ParticleSystemTest, SpeedChangeScalesVelocityAndScaleFollowsTheFade)
{
    strParticleParams t = Template(0.4, 1, 1);
    t.dSpeedChange = -1.0;
    t.dVelX = 100.0;
    t.bScaleWithPhase = true;
    strParticle* p = CreateNewParticle(&t);
    ASSERT_NE(p, nullptr);
    // A dSpeedChange of -1 per second scales velocity by 1 - 0.1 for each 0.1 s step: 100 becomes
    // 90 at start and 81 after one update. The scale is 0.1 / 0.4 of the fade-in.
    EXPECT_NEAR(p->dVelX, 90.0, 1e-9);
    EXPECT_NEAR(p->dScale, 0.25, 1e-9);
    PARTICLE_SYSTEM___UpdateParticle(p, 0.1);
    EXPECT_NEAR(p->dVelX, 81.0, 1e-9);
}

TEST_F(ParticleSystemTest, FrozenParticlesStayPutUntilUnfrozenAndClearRemovesThem)
{
    strParticleParams t = Template(1, 1, 1);
    t.dVelX = 10;
    strParticle* p = CreateNewParticle(&t);
    // Frozen particles skip every update: fifty updates leave the particle alive at 1.0.
    PARTICLE_SYSTEM___FreezeAll();
    for (int i = 0; i < 50; ++i)
        ParticleSystem___Update();
    EXPECT_TRUE(p->bActive);
    EXPECT_DOUBLE_EQ(p->dPosX, 1.0);
    PARTICLE_SYSTEM___UnFreezeAll();
    ParticleSystem___Update();
    // One update after unfreezing moves it by 10 x 0.1.
    EXPECT_DOUBLE_EQ(p->dPosX, 2.0);
    PARTICLE_SYSTEM___FreezeAll();
    ParticleSystem___ClearEverything();
    EXPECT_EQ(PARTICLE_SYSTEM___ActiveCount(), 0);
}

TEST_F(ParticleSystemTest, FullPoolDropsSilently)
{
    strParticleParams t = Template(5, 5, 5);
    for (int i = 0; i < MAX_PARTICLES; ++i)
        ASSERT_NE(CreateNewParticle(&t), nullptr);
    // A full pool turns the next start away with nullptr and writes nothing to the log.
    EXPECT_EQ(CreateNewParticle(&t), nullptr);
    EXPECT_EQ(PARTICLE_SYSTEM___ActiveCount(), MAX_PARTICLES);
    EXPECT_TRUE(TEST_LOG___Bytes().empty());
}

TEST_F(ParticleSystemTest, DrawnCentredWithPhaseAlphaAndTransformOnlyWhenNeeded)
{
    strTexture* tex = rCreateBlankTexture(16, 8);
    strParticleParams t = Template(0, 1, 1);
    t.pTexture = tex;
    t.dPosX = 100.7;
    t.dPosY = 50.2;
    t.dwColor = 0x12345678;
    GameState.dFrameTime = 0.01;
    StartParticle(&t);
    t.bRotate = true;
    StartParticle(&t);
    t.dPosX = 1e300;  // flung far away: never drawn
    // Three particles are started: plain, rotating, and rotating far away. Only the first two make
    // sprites, in that order.
    StartParticle(&t);
    rClearAllSprites();
    ParticleSystem___Render();
    ASSERT_EQ(g_iNumSprites, 2);
    // The sprite is centred on the truncated position minus half the 16 x 8 texture: 100.7 - 8
    // gives 92 and 50.2 - 4 gives 46. The phase alpha, full in the live phase, replaces the
    // colour's alpha.
    EXPECT_EQ(g_Sprites[0].iX, 92);
    EXPECT_EQ(g_Sprites[0].iY, 46);
    EXPECT_EQ(g_Sprites[0].dwColor, 0xFF345678u);
    EXPECT_FALSE(g_Sprites[0].bTransform);
    EXPECT_TRUE(g_Sprites[1].bTransform);
    EXPECT_DOUBLE_EQ(g_Sprites[1].dPivotX, 100.7);
}

class ParticleSaveTest : public ParticleSystemTest
{
protected:
    std::vector<char> buf = std::vector<char>(100000, 0);
    strTexture* tex = nullptr;
    void Fill3Frozen()
    {
        tex = rCreateBlankTexture(8, 8);
        // This name is what the save writes as the texture key.
        snprintf(tex->szName, sizeof(tex->szName), "texture_particle_test");
        rSetRenderOrderIndex(tex, 25);
        strParticleParams t = Template(1, 2, 3);
        t.pTexture = tex;
        t.bRotate = true;
        t.dMaxRotSpeed = 3;
        for (int i = 0; i < 3; ++i)
        {
            t.dPosX = 10 * i;
            // Three particles at x 0, 10 and 20 are frozen below; the fourth starts after the
            // freeze.
            StartParticle(&t);
        }
        PARTICLE_SYSTEM___FreezeAll();
        StartParticle(&t);  // live, not frozen: not saved
    }
};

TEST_F(ParticleSaveTest, RoundTripsByteForByte)
{
    Fill3Frozen();
    // Starting at 78 checks that the block is written at the given offset and that pos moves past
    // it.
    int pos = 78;
    ASSERT_TRUE(PARTICLE_SYSTEM___SaveGame(SAVEGAME_SAVE, buf.data(), &pos, (int)buf.size()));
    EXPECT_EQ(pos, 78 + 4 + 3 * SAVE_BYTES);
    int32_t n;
    memcpy(&n, &buf[78], 4);
    EXPECT_EQ(n, 3);
    EXPECT_STREQ(&buf[78 + 4 + PARTICLE_SAVE_RECORD_BYTES], "texture_particle_test");

    ParticleSystem___ClearEverything();
    int rd = 78;
    ASSERT_TRUE(PARTICLE_SYSTEM___SaveGame(SAVEGAME_READ, buf.data(), &rd, (int)buf.size()));
    // Reading consumes exactly the bytes the save wrote, and the texture key finds the same
    // texture again.
    EXPECT_EQ(rd, pos);
    EXPECT_EQ(PARTICLE_SYSTEM___ActiveCount(), 3);
    EXPECT_TRUE(Particles[2].bFrozen);
    EXPECT_EQ(Particles[2].params.pTexture, tex);
    EXPECT_DOUBLE_EQ(Particles[2].dPosX, 20.0);

    std::vector<char> again(buf.size(), 0);
    int pos2 = 78;
    ASSERT_TRUE(PARTICLE_SYSTEM___SaveGame(SAVEGAME_SAVE, again.data(), &pos2, (int)again.size()));
    EXPECT_EQ(pos2, pos);
    // Saving the restored pool again must give identical bytes.
    for (int i = 0; i < pos; ++i)
        ASSERT_EQ(buf[i], again[i]) << i;
}

TEST_F(ParticleSaveTest, BrokenBlocksAreRefusedWhole)
{
    Fill3Frozen();
    int pos = 0;
    ASSERT_TRUE(PARTICLE_SYSTEM___SaveGame(SAVEGAME_SAVE, buf.data(), &pos, (int)buf.size()));
    const double dNan = NAN;
    struct
    {
        const char* szWhat;
        int iOffset;
        const void* pBytes;
        int iSize;
    } cases[] = {
        {"count past the end", 0, "\x10\x27\x00\x00", 4},
        {"negative count", 0, "\xff\xff\xff\xff", 4},
        {"phase 3", 4 + 2 * SAVE_BYTES + 184, "\x03\x00\x00\x00", 4},
        {"non-finite position", 4 + SAVE_BYTES + 248, &dNan, 8},
        {"unterminated texture name", 4 + PARTICLE_SAVE_RECORD_BYTES, nullptr, 256},
    };
    // Each case damages one spot of a good save of three: the count; the phase field, 184 bytes
    // into the third record; the position, 248 bytes into the second record; or the first texture
    // key, overwritten with 'x' so it has no terminator.
    for (const auto& c : cases)
    {
        std::vector<char> bad(buf);
        if (c.pBytes)
            memcpy(&bad[c.iOffset], c.pBytes, c.iSize);
        else
            memset(&bad[c.iOffset], 'x', c.iSize);
        ParticleSystem___ClearEverything();
        int rd = 0;
        EXPECT_FALSE(PARTICLE_SYSTEM___SaveGame(SAVEGAME_READ, bad.data(), &rd, (int)bad.size())) << c.szWhat;
        // A broken block is refused whole: the read offset stays at 0 and no particle is loaded.
        EXPECT_EQ(rd, 0) << c.szWhat;
        EXPECT_EQ(PARTICLE_SYSTEM___ActiveCount(), 0) << c.szWhat;
    }
    // A count that fits the pool but not the bytes left.
    ParticleSystem___ClearEverything();
    int rd = 0;
    // The count says 3, but the size limit leaves room for only two records.
    EXPECT_FALSE(PARTICLE_SYSTEM___SaveGame(SAVEGAME_READ, buf.data(), &rd, 4 + 2 * SAVE_BYTES));
}

TEST_F(ParticleSaveTest, AFullPoolDropsTheRestAndSkipsTheBlock)
{
    Fill3Frozen();
    int pos = 0;
    ASSERT_TRUE(PARTICLE_SYSTEM___SaveGame(SAVEGAME_SAVE, buf.data(), &pos, (int)buf.size()));
    ParticleSystem___ClearEverything();
    strParticleParams t = Template(9, 9, 9);
    // One free slot is left, so only one of the three saved particles fits.
    for (int i = 0; i < MAX_PARTICLES - 1; ++i)
        StartParticle(&t);
    int rd = 0;
    EXPECT_TRUE(PARTICLE_SYSTEM___SaveGame(SAVEGAME_READ, buf.data(), &rd, (int)buf.size()));
    EXPECT_EQ(rd, pos);
    EXPECT_EQ(PARTICLE_SYSTEM___ActiveCount(), MAX_PARTICLES);
    EXPECT_NE(TEST_LOG___Bytes().find("MAX_PARTICLES not enough?"), std::string::npos);
}

TEST_F(ParticleSystemTest, NamedTemplatesAreFoundIgnoringCaseAndUnknownNamesAreLogged)
{
    const uint32_t colours[6] = {0xFFE81D00, 0xFF006FE8, 0xFF00C131, 0xFFD700E8, 0xFFC7CC00, 0xFF00CEC4};
    CreateEmiterParams___Eksplozja01();
    CreateEmiterParams___Smuga01();
    CreateParticlesParams___KoloryKulek(colours, 6);
    strParticleParams out;
    out.Init();
    ASSERT_TRUE(FindParticleParams("PARTICLE05_Kolor4", &out));
    // Kolor4 takes the fourth colour of the array, 0xFFD700E8.
    EXPECT_EQ(out.dwColor, 0xFFD700E8u);
    EXPECT_FALSE(out.bRandomColor);
    ASSERT_TRUE(FindParticleParams("particle02", &out));
    EXPECT_TRUE(out.bRotate);
    ASSERT_NE(out.pTexture, nullptr);
    EXPECT_STREQ(out.pTexture->szName, "texture_particle01");
    EXPECT_EQ(out.pTexture->iWidth, 64);
    EXPECT_EQ(out.pTexture->render_order_index, 25);
    EXPECT_FALSE(FindParticleParams("particle99", &out));
    EXPECT_STREQ(out.szName, "particle02");  // untouched
    EXPECT_NE(TEST_LOG___Bytes().find("Bad name:\r\nparticle99"), std::string::npos);
}
} // namespace
