// The command line's answers: what goes where and the exit code.
#include "game/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
std::string Contents(FILE* f)
{
    std::string s;
    // The handler leaves the file position after what it wrote, so reading has to start again from
    // the beginning.
    rewind(f);
    for (int c; (c = fgetc(f)) != EOF;)
        s += static_cast<char>(c);
    return s;
}
} // namespace

TEST(CommandLine, HelpAndVersionAnswerOnStdoutAnythingElseIsAUsageError)
{
    const struct
    {
        std::vector<const char*> args;
        int iCode;
        // An empty expected text does two jobs: the emptiness check asserts that stream got no
        // output, and find of "" always matches at position 0, so the substring check then passes
        // on its own.
        const char* szOut; // expected in the standard output ("" = nothing there)
        const char* szErr;
    } cases[] = {
        {{"velmora"}, COMMAND_LINE_RUN, "", ""},
        {{"velmora", "--help"}, 0, "Usage: velmora", ""},
        {{"velmora", "--version"}, 0, "velmora 1.06\n", ""},
        {{"velmora", "-h"}, 0, "Usage: velmora", ""},
        {{"velmora", "-x"}, 2, "", "unknown argument '-x'"},
        {{"velmora", "--help", "--version"}, 2, "", "unknown argument '--version'"},
        {{"velmora", "--help", "extra"}, 2, "", "unknown argument 'extra'"},
        {{"velmora", ""}, 2, "", "Usage: velmora"},
    };
    for (const auto& c : cases)
    {
        // Each case gets fresh temporary files, so one case's text never shows up in the next;
        // fclose removes them.
        FILE* out = tmpfile();
        FILE* err = tmpfile();
        ASSERT_TRUE(out && err);
        // The argument count printed on failure is what tells the failing case apart.
        EXPECT_EQ(GAME_COMMAND_LINE___Handle(static_cast<int>(c.args.size()), c.args.data(), out, err), c.iCode)
            << c.args.size();
        const std::string sOut = Contents(out), sErr = Contents(err);
        EXPECT_EQ(sOut.empty(), c.szOut[0] == 0) << sOut;
        EXPECT_NE(sOut.find(c.szOut), std::string::npos);
        EXPECT_EQ(sErr.empty(), c.szErr[0] == 0) << sErr;
        EXPECT_NE(sErr.find(c.szErr), std::string::npos);
        fclose(out);
        fclose(err);
    }
}
