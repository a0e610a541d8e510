// Test helpers for files on disk: a private temporary folder, and whole-file writes and reads.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A new empty folder "/tmp/<prefix>XXXXXX"; empty when it cannot be made (never a shared
// folder: tests remove what they make).
inline std::string TEST_FILES___MakeTempFolder(const char* szPrefix)
{
    char szTemplate[256];
    snprintf(szTemplate, sizeof(szTemplate), "/tmp/%sXXXXXX", szPrefix);
    const char* p = mkdtemp(szTemplate);
    return p ? std::string(p) : std::string();
}

// A new empty folder like TEST_FILES___MakeTempFolder's that lasts as long as the test program
// and is removed with everything in it when the program exits, so a suite run of hundreds of
// test processes leaves nothing behind in /tmp.
inline std::string TEST_FILES___MakeProgramTempFolder(const char* szPrefix)
{
    static std::vector<std::string> folders;
    const std::string sFolder = TEST_FILES___MakeTempFolder(szPrefix);
    if (sFolder.empty())
        return sFolder;
    if (folders.empty())
        atexit([] {
            for (const std::string& f : folders)
                if (system(("rm -rf '" + f + "'").c_str()) != 0)
                    fprintf(stderr, "could not remove %s\n", f.c_str());
        });
    folders.push_back(sFolder);
    return sFolder;
}

// Writes the bytes as the whole file; fails the test when the file cannot be made.
inline void TEST_FILES___Write(const std::string& path, const std::vector<unsigned char>& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty())
        fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// The whole file; empty when it cannot be read.
inline std::vector<unsigned char> TEST_FILES___Read(const std::string& path)
{
    std::vector<unsigned char> out;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return out;
    int c;
    while ((c = fgetc(f)) != EOF)
        out.push_back((unsigned char)c);
    fclose(f);
    return out;
}

// Removes a folder made by TEST_FILES___MakeTempFolder with everything in it.
inline void TEST_FILES___RemoveFolder(const std::string& path)
{
    if (path.rfind("/tmp/", 0) != 0)
        return; // only ever our own temporary folders
    const std::string sCmd = "rm -rf '" + path + "'";
    EXPECT_EQ(system(sCmd.c_str()), 0) << sCmd;
}
