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
