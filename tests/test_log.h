// Test helpers for checking what the game wrote to its log.
#pragma once
#include "engine/console.h"
#include "test_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Points the log at a private temporary folder and starts it empty.
inline void TEST_LOG___Begin()
{
    static std::string sFolder;
    if (sFolder.empty())
    {
        sFolder = TEST_FILES___MakeProgramTempFolder("velmora_log_");
        if (sFolder.empty())
            sFolder = ".";
    }
    Console.SetDirectoryForRaportFile(sFolder.c_str());
    Console.DeleteRaportFile();
}

// The log's raw bytes.
inline std::string TEST_LOG___Bytes()
{
    std::ifstream f(std::string(Console.GetDirectory()) + "/raport.txt", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The log split into lines at CR LF.
inline std::vector<std::string> TEST_LOG___Lines()
{
    std::string s = TEST_LOG___Bytes();
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t pos; (pos = s.find("\r\n", start)) != std::string::npos; start = pos + 2)
        lines.push_back(s.substr(start, pos - start));
    return lines;
}
