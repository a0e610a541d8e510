// Every fuzz target is listed in fuzz/README.md, so the list says which readers are fuzzed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

TEST(FuzzTargets, EveryTargetIsListedInTheReadme)
{
    // The test needs the source tree's location from the environment and fails at once without it.
    const char* szSource = getenv("VELMORA_SOURCE_DIR");
    ASSERT_NE(szSource, nullptr);
    const std::filesystem::path folder = std::filesystem::path(szSource) / "fuzz";
    std::ifstream f(folder / "README.md");
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string sReadme = ss.str();
    int iTargets = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
    {
        const std::string sName = e.path().filename().string();
        const std::string sSuffix = "_fuzz.cpp";
        // The length check keeps compare's offset from going below zero.
        if (sName.size() <= sSuffix.size() || sName.compare(sName.size() - sSuffix.size(), sSuffix.size(), sSuffix) != 0)
            continue;
        iTargets++;
        // Dropping the four characters of .cpp gives the target's name, so a_fuzz.cpp must appear
        // as | `a_fuzz` |.
        const std::string sRow = "| `" + sName.substr(0, sName.size() - 4) + "` |";
        EXPECT_NE(sReadme.find(sRow), std::string::npos) << sName << " has no row in fuzz/README.md";
    }
    // With no targets found, a wrong folder would pass unnoticed.
    EXPECT_GT(iTargets, 0);
}
