// The window's place between runs: what the file may hold, and what comes back of it.
#include "data_folder_fixture.h"
#include "engine/window_place.h"

#include <string>
#include <vector>

namespace {
std::vector<int> Values(const strWindowPlace& p)
{
    return {p.iX, p.iY, p.iW, p.iH};
}

class WindowPlace : public DataFolder
{
protected:
    void WriteFile(const std::string& sText)
    {
        TEST_FILES___Write(Path("window.cfg"), std::vector<unsigned char>(sText.begin(), sText.end()));
    }
};
} // namespace

TEST(WindowPlaceFile, ReadsFourNumbersAndNothingElse)
{
    using namespace std::string_literals;
    struct
    {
        std::string sText;
        std::vector<int> place; // empty: refused
    } cases[] = {
        {"120 80 1280 720\n", {120, 80, 1280, 720}},
        {"-1900 -20 800 600", {-1900, -20, 800, 600}},
        {" 0\t0  640 480\r\n", {0, 0, 640, 480}},
        {"65536 -65536 16384 16384\n", {65536, -65536, 16384, 16384}},
        {"", {}},
        {"\n", {}},
        {"120 80 1280\n", {}},
        {"120 80 1280 720 5\n", {}},
        {"120 80 1280 720\n\n", {}},
        {"120 80 0 720\n", {}},
        {"120 80 -1280 720\n", {}},
        {"120 80 16385 720\n", {}},
        {"65537 80 1280 720\n", {}},
        {"99999999999999999999999 80 1280 720\n", {}},
        {"120,80,1280,720\n", {}},
        {"120 80 1280x720\n", {}},
        {"1e3 80 1280 720\n", {}},
        {"- 80 1280 720\n", {}},
        {"120 80 1280 720\0junk"s, {}},
    };
    for (const auto& c : cases)
    {
        strWindowPlace place;
        place.Init();
        const bool bRead = WINDOW_PLACE___Parse(c.sText.data(), c.sText.size(), &place);
        EXPECT_EQ(bRead, !c.place.empty()) << "'" << c.sText << "'";
        if (bRead)
        {
            EXPECT_EQ(Values(place), c.place) << "'" << c.sText << "'";
        }
    }
}

// What the game stores comes back; a file too long to be a place is not read at all, and one that
// is not a place leaves the window at its default with one line in the log.
TEST_F(WindowPlace, StoredPlaceComesBackAndAnythingElseIsNone)
{
    strWindowPlace stored;
    stored.iX = -1500;
    stored.iY = 40;
    stored.iW = 1280;
    stored.iH = 720;
    ASSERT_TRUE(WINDOW_PLACE___Store(stored));
    strWindowPlace loaded;
    loaded.Init();
    ASSERT_TRUE(WINDOW_PLACE___Load(&loaded));
    EXPECT_EQ(Values(loaded), Values(stored));

    const std::string BAD[] = {"", "garbage\n", std::string(100000, '7'), "1 2 3 4" + std::string(100, ' ') + "\n"};
    for (const std::string& sText : BAD)
    {
        TEST_LOG___Begin();
        WriteFile(sText);
        loaded.Init();
        EXPECT_FALSE(WINDOW_PLACE___Load(&loaded)) << sText.substr(0, 20);
        EXPECT_EQ(Values(loaded), std::vector<int>({0, 0, 0, 0}));
        EXPECT_NE(TEST_LOG___Bytes().find("is not a window place"), std::string::npos) << sText.substr(0, 20);
    }
    remove(Path("window.cfg").c_str());
    EXPECT_FALSE(WINDOW_PLACE___Load(&loaded)); // missing: the first start
    g_szAppDataPath[0] = 0;
    EXPECT_FALSE(WINDOW_PLACE___Store(stored)); // no data folder
}
