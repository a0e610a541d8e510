// What a test helper set up for the running test is undone when the test ends: the test
// program runs these before it checks that the test left the tracked allocator as it found it.
#pragma once
#include <algorithm>
#include <vector>

inline std::vector<void (*)()>& TEST_CLEANUP___List()
{
    static std::vector<void (*)()> list;
    return list;
}

// Registers fn once for the end of the running test.
inline void TEST_CLEANUP___AtTestEnd(void (*fn)())
{
    std::vector<void (*)()>& list = TEST_CLEANUP___List();
    if (std::find(list.begin(), list.end(), fn) == list.end())
        list.push_back(fn);
}

// Undoes in the reverse order of registration.
inline void TEST_CLEANUP___RunAll()
{
    std::vector<void (*)()>& list = TEST_CLEANUP___List();
    while (!list.empty())
    {
        void (*fn)() = list.back();
        list.pop_back();
        fn();
    }
}
