// Test fixture for the progress files: a private data folder as g_szAppDataPath (removed with
// everything in it afterwards), the profile module stopped before and after, and helpers that
// craft protected files the way the game stores them.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <ftw.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "data/player.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "platform/data_files.h"
#include "test_files.h"
#include "test_log.h"

inline int DATA_FOLDER___RemoveEntry(const char* szPath, const struct stat*, int, struct FTW*)
{
    return remove(szPath);
}

class DataFolder : public ::testing::Test
{
protected:
    std::string sFolder;
    void SetUp() override
    {
        TEST_LOG___Begin();
        PLAYER___DeInitProfiles();
        sFolder = TEST_FILES___MakeTempFolder("velmora_data_");
        ASSERT_FALSE(sFolder.empty());
        snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s", sFolder.c_str());
        PLATFORM_DATA_FILES___SetTimeStamp("202612130405");
    }
    void TearDown() override
    {
        PLAYER___DeInitProfiles();
        PLATFORM_DATA_FILES___FailWritesAfter(-1);
        PLATFORM_DATA_FILES___SetTimeStamp(nullptr);
        g_szAppDataPath[0] = 0;
        nftw(sFolder.c_str(), DATA_FOLDER___RemoveEntry, 8, FTW_DEPTH | FTW_PHYS);
    }
    std::string Path(const std::string& sName) const { return sFolder + "/" + sName; }
    bool Exists(const std::string& sName) const { return !TEST_FILES___Read(Path(sName)).empty(); }
    bool LogHas(const std::string& sLine) const
    {
        for (const std::string& s : TEST_LOG___Lines())
            if (s == sLine)
                return true;
        return false;
    }
};

// The data folder, and a program folder of the test's own as the working folder (for the files
// the game reads beside the program); both removed afterwards.
class DataAndProgramFolders : public DataFolder
{
protected:
    std::string sProgram;
    char szCwd[4096] = {};
    void SetUp() override
    {
        DataFolder::SetUp();
        ASSERT_NE(getcwd(szCwd, sizeof(szCwd)), nullptr);
        sProgram = TEST_FILES___MakeTempFolder("velmora_program_");
        ASSERT_EQ(chdir(sProgram.c_str()), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(szCwd), 0);
        nftw(sProgram.c_str(), DATA_FOLDER___RemoveEntry, 8, FTW_DEPTH | FTW_PHYS);
        DataFolder::TearDown();
    }
};

// The protection pass the game applies to its records: checksum field zeroed, checksum of the
// whole record stored there, then scrambled. The checksum field sits at iCrcOffset.
inline std::vector<unsigned char> DATA_FOLDER___Protect(std::vector<unsigned char> bytes, size_t uiCrcOffset)
{
    memset(bytes.data() + uiCrcOffset, 0, 4);
    uint32_t uiCRC = EvaluateCRC((int)bytes.size(), bytes.data());
    memcpy(bytes.data() + uiCrcOffset, &uiCRC, 4);
    LockModifyData((int)bytes.size(), bytes.data());
    return bytes;
}

// The plain bytes of a protected file (scrambling undone; the checksum is left as stored).
inline std::vector<unsigned char> DATA_FOLDER___Unprotect(std::vector<unsigned char> bytes)
{
    UnLockModifyData((int)bytes.size(), bytes.data());
    return bytes;
}
