// Colour-blind mode on a full well, seen as the three kinds of dichromat see it: every ball colour
// must stay apart from every other one, and the symbols (not the colours alone) must do it. The
// frames are written as PNG files into the build folder ("colour_blind_*.png") for a look.
#include "game_fixture.h"
#include "place_ball.h"

#include "gameplay/level_state.h"
#include "gameplay/prowadnice.h"
#include "gameplay/rodedize_gameplay.h"
#include "platform/window.h"
#include "tools/replay/png_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

typedef std::array<double, 3> tVec;
typedef std::array<tVec, 3> tMat;

tVec Mul(const tMat& m, const tVec& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

tMat Mul(const tMat& a, const tMat& b)
{
    tMat r{};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 3; k++)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

tMat Inverse(const tMat& m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    tMat r{};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
        {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            r[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
        }
    return r;
}

// Linear sRGB (D65) to XYZ, and XYZ to the cones' responses (Hunt-Pointer-Estevez).
const tMat RGB_TO_XYZ = {{{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
const tMat XYZ_TO_LMS = {{{0.4002, 0.7076, -0.0808}, {-0.2263, 1.1653, 0.0457}, {0.0, 0.0, 0.9182}}};

double ToLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double ToSrgb(double c)
{
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

tVec LinearRgb(uint32_t c)
{
    return {ToLinear(((c >> 16) & 255) / 255.0), ToLinear(((c >> 8) & 255) / 255.0), ToLinear((c & 255) / 255.0)};
}

// A dichromat lacks one cone: its response is replaced by the mix of the other two that leaves
// black, white and two anchor colours unchanged, so the whole picture falls onto their plane
// (blue and yellow stay for the red and green losses, red and cyan for the blue loss).
struct strVision
{
    const char* szName;
    int iMissing;
    tVec anchor1, anchor2;
};
const strVision VISIONS[] = {
    {"protanopia", 0, {0, 0, 1}, {1, 1, 0}},
    {"deuteranopia", 1, {0, 0, 1}, {1, 1, 0}},
    {"tritanopia", 2, {1, 0, 0}, {0, 1, 1}},
};

// The linear RGB matrix of the simulated vision.
tMat SimulationMatrix(const strVision& v)
{
    const tMat toLms = Mul(XYZ_TO_LMS, RGB_TO_XYZ);
    const int a = (v.iMissing + 1) % 3, b = (v.iMissing + 2) % 3;
    const tVec p = Mul(toLms, v.anchor1), q = Mul(toLms, v.anchor2);
    // missing = ka * a + kb * b for both anchors.
    const double det = p[a] * q[b] - p[b] * q[a];
    const double ka = (p[v.iMissing] * q[b] - p[b] * q[v.iMissing]) / det;
    const double kb = (p[a] * q[v.iMissing] - p[v.iMissing] * q[a]) / det;
    tMat project = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    project[v.iMissing] = {0, 0, 0};
    project[v.iMissing][a] = ka;
    project[v.iMissing][b] = kb;
    return Mul(Inverse(toLms), Mul(project, toLms));
}

uint32_t Simulate(const tMat& m, uint32_t c)
{
    const tVec s = Mul(m, LinearRgb(c));
    auto byte = [](double v) { return (uint32_t)std::lround(ToSrgb(v) * 255.0); };
    return 0xFF000000u | (byte(s[0]) << 16) | (byte(s[1]) << 8) | byte(s[2]);
}

// CIE L*a*b* (D65) of a picture's pixel.
tVec Lab(uint32_t c)
{
    const tVec xyz = Mul(RGB_TO_XYZ, LinearRgb(c));
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    const double fx = f(xyz[0] / 0.9505), fy = f(xyz[1]), fz = f(xyz[2] / 1.089);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

const int SCREEN_W = 800, SCREEN_H = 600;
const int DISC = 19; // the part of a ball compared: clear of its dark rim and its neighbours

// One ball as a dichromat sees it: the Lab colour of every pixel of its disc.
struct strBallLook
{
    int iKolor;
    std::vector<tVec> lab;
};

std::vector<strBallLook> BallLooks(const std::vector<uint32_t>& picture)
{
    std::vector<strBallLook> looks;
    for (const strKulka& k : Kulki)
    {
        if ((k.iStan != KULKA_ODPOCZYWA && k.iStan != KULKA_WISI) || k.iX < DISC || k.iX >= SCREEN_W - DISC ||
            k.iY < DISC || k.iY >= SCREEN_H - DISC)
            continue;
        strBallLook look;
        look.iKolor = k.iKolor;
        for (int dy = -DISC; dy <= DISC; dy++)
            for (int dx = -DISC; dx <= DISC; dx++)
                if (dx * dx + dy * dy <= DISC * DISC)
                    look.lab.push_back(Lab(picture[(size_t)(k.iY + dy) * SCREEN_W + k.iX + dx]));
        looks.push_back(look);
    }
    return looks;
}

// Mean colour difference of two balls pixel by pixel (CIE76), and the same of their lightness
// around each ball's own mean: the pattern a symbol draws, whatever the colour under it.
double ColourDistance(const strBallLook& a, const strBallLook& b)
{
    double d = 0;
    for (size_t i = 0; i < a.lab.size(); i++)
        d += std::sqrt(std::pow(a.lab[i][0] - b.lab[i][0], 2) + std::pow(a.lab[i][1] - b.lab[i][1], 2) +
                       std::pow(a.lab[i][2] - b.lab[i][2], 2));
    return d / a.lab.size();
}

double MeanLightness(const strBallLook& a)
{
    double d = 0;
    for (const tVec& c : a.lab)
        d += c[0];
    return d / a.lab.size();
}

double ShapeDistance(const strBallLook& a, const strBallLook& b)
{
    const double ma = MeanLightness(a), mb = MeanLightness(b);
    double d = 0;
    for (size_t i = 0; i < a.lab.size(); i++)
        d += std::fabs((a.lab[i][0] - ma) - (b.lab[i][0] - mb));
    return d / a.lab.size();
}

// The least distance between two balls of different colours, for each pair of colours.
struct strLeast
{
    double dColour = 1e9, dShape = 1e9;
    int iKolorA = -1, iKolorB = -1;
};

strLeast LeastDistance(const std::vector<strBallLook>& looks)
{
    strLeast least;
    for (size_t i = 0; i < looks.size(); i++)
        for (size_t j = i + 1; j < looks.size(); j++)
        {
            if (looks[i].iKolor == looks[j].iKolor)
                continue;
            const double c = ColourDistance(looks[i], looks[j]);
            least.dShape = std::min(least.dShape, ShapeDistance(looks[i], looks[j]));
            if (c < least.dColour)
            {
                least.dColour = c;
                least.iKolorA = looks[i].iKolor;
                least.iKolorB = looks[j].iKolor;
            }
        }
    return least;
}

struct ColourBlindWell : GameFixture
{
    void TearDown() override
    {
        Player.bColourBlindMode = false;
        GameFixture::TearDown();
    }

    // Stacks every column up to two rows under the line.
    static void FillTheWell()
    {
        for (int c = 0; c < iNumProwadnic; c++)
        {
            int iTop = GRAPHICS_SCREEN_HEIGHT;
            for (const strKulka& k : Kulki)
                if (k.iStan == KULKA_ODPOCZYWA && k.iProwadnica == c)
                    iTop = std::min(iTop, (int)k.iY);
            for (int y = iTop - KULKA_GAP_Y; y > GamePlayParams.iLiniaY + 2 * KULKA_GAP_Y; y -= KULKA_GAP_Y)
                PlaceBall(c, y, 0);
        }
    }

    // Every ball of the well (and the hanging one) in a colour of its own diagonal, all six
    // colours, all in the same turn so their symbols can be compared where they stand.
    static void PaintTheWell()
    {
        for (strKulka& k : Kulki)
        {
            if (k.iStan != KULKA_ODPOCZYWA && k.iStan != KULKA_WISI)
                continue;
            k.iKolor = ((k.iX / 46) + (k.iY / 44)) % BALL_COLOUR_COUNT;
            k.iKlatka = 0;
            k.bBomba = k.bWstrzymywacz = false;
        }
    }

    std::vector<uint32_t> Picture(bool bMode, const char* szName)
    {
        Player.bColourBlindMode = bMode;
        PaintTheWell();
        DrawnFrame();
        std::vector<uint32_t> picture((size_t)SCREEN_W * SCREEN_H);
        EXPECT_TRUE(PLATFORM_WINDOW___ReadBackBuffer(picture.data()));
        PNG_WRITER___Save((TEST_PACKS___BuildDir() + "/colour_blind_" + szName + ".png").c_str(), picture.data(),
                          SCREEN_W, SCREEN_H);
        return picture;
    }
};

TEST_F(ColourBlindWell, SymbolsKeepEveryBallColourApartInEachSimulatedVision)
{
    PlayUntilCalm();
    for (int i = 0; i < 600; i++) // the level's opening sign and its start text are gone
        Frame();
    FillTheWell();
    const std::vector<uint32_t> plain = Picture(false, "off");
    const std::vector<uint32_t> marked = Picture(true, "on");
    ASSERT_GE(BallLooks(marked).size(), 30u) << "the well is not full";

    for (const strVision& v : VISIONS)
    {
        SCOPED_TRACE(v.szName);
        const tMat m = SimulationMatrix(v);
        std::vector<uint32_t> seen(marked.size()), seenPlain(plain.size());
        std::transform(marked.begin(), marked.end(), seen.begin(), [&](uint32_t c) { return Simulate(m, c); });
        std::transform(plain.begin(), plain.end(), seenPlain.begin(), [&](uint32_t c) { return Simulate(m, c); });
        PNG_WRITER___Save((TEST_PACKS___BuildDir() + "/colour_blind_on_" + v.szName + ".png").c_str(), seen.data(),
                          SCREEN_W, SCREEN_H);
        const std::vector<strBallLook> looks = BallLooks(seen);
        std::vector<int> colours;
        for (const strBallLook& l : looks)
            colours.push_back(l.iKolor);
        std::sort(colours.begin(), colours.end());
        EXPECT_EQ(std::unique(colours.begin(), colours.end()) - colours.begin(), BALL_COLOUR_COUNT);

        const strLeast on = LeastDistance(looks), off = LeastDistance(BallLooks(seenPlain));
        // With symbols the closest pairs come to 12..16 and their lightness patterns to 5..6;
        // without, to 8..12 and 1.
        EXPECT_GE(on.dColour, 10.0) << "colours " << on.iKolorA << " and " << on.iKolorB << "; without symbols "
                                    << off.dColour;
        EXPECT_GE(on.dShape, 3.0) << "the symbols hardly tell the balls apart; without symbols " << off.dShape;
    }
}

} // namespace
