// The list of files the game cannot run without matches what the asset build packs, and a
// file that did not arrive is found by name.
#include "engine/file_system.h"
#include "game/required_files.h"
#include "test_packs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

// The manifest and the game's list are both turned into sets of (pack, name) pairs, so their order
// and any repeated lines make no difference; only the pack number and the name have to agree.
TEST(RequiredFiles, ListMatchesTheBuiltPacks)
{
    std::ifstream manifest(TEST_PACKS___BuildDir() + "/assets_manifest.txt");
    // A build without the manifest skips the test instead of failing it.
    if (!manifest)
        GTEST_SKIP() << "this build has no packs";
    std::set<std::pair<int, std::string>> built, listed;
    for (std::string line; std::getline(manifest, line);)
    {
        // Blank lines and lines starting with '#' carry no file.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int iPack = 0, iWidth = 0, iHeight = 0;
        std::string sKind, sName;
        // The fields come in this order: pack, kind, width, height, name. Only the pack and the
        // name are kept.
        fields >> iPack >> sKind >> iWidth >> iHeight >> sName;
        built.insert({iPack, sName});
    }
    // Only packs 0 to 3 are asked for, so a manifest line for pack 4 or above always shows up as a
    // difference.
    for (int iPack = 0; iPack < 4; iPack++)
        for (int i = 0; i < GAME_REQUIRED_FILES___Count(iPack); i++)
            listed.insert({iPack, GAME_REQUIRED_FILES___Name(iPack, i)});
    EXPECT_EQ(listed, built) << "game/required_files.cpp must list every file of the packs";
}

TEST(RequiredFiles, MissingFilesAreNamedUntilThePackIsLoaded)
{
    if (!TEST_PACKS___Exist())
        GTEST_SKIP() << "this build has no packs";
    const std::string sPack = TEST_PACKS___Path(1);
    char szNames[512];
    // Before pack 1 is loaded, the count of missing files equals the whole list of pack 1.
    EXPECT_EQ(GAME_REQUIRED_FILES___FindMissing(1, szNames, sizeof(szNames)), GAME_REQUIRED_FILES___Count(1));
    rFileSystem___LoadResourcesFromPackFile(sPack.c_str());
    EXPECT_EQ(GAME_REQUIRED_FILES___FindMissing(1, szNames, sizeof(szNames)), 0);
    EXPECT_STREQ(szNames, "");
    // The file at index 2 of pack 1 is freed, so exactly one name goes missing again.
    const char* szGone = GAME_REQUIRED_FILES___Name(1, 2);
    rFileSystem___FreeResourceSlot(rFileSystem___FindResource(szGone));
    EXPECT_EQ(GAME_REQUIRED_FILES___FindMissing(1, szNames, sizeof(szNames)), 1);
    // The missing name comes back wrapped in double quotes.
    EXPECT_EQ(std::string(szNames), "\"" + std::string(szGone) + "\"");
    // Pack 1 is unloaded so that later tests start without it.
    rFileSystem___FreeAllResourcesFromPackFile(sPack.c_str());
}
