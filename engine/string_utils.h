// Small text helpers shared by every module that compares file names, identifiers and keywords.
#pragma once

// Case-insensitive compare (A-Z only, bytes as signed 8-bit); -1, 0 or 1. A missing first
// text sorts first, a missing second text last, so lookups never crash on null names.
int rStricmp(const char* a, const char* b);
// How many times the pattern occurs in the text, scanning once from the left: a mismatch
// restarts the pattern at the next character without testing the mismatching one again (so
// "%%d" holds no "%d"). 0 for a missing or empty argument.
int IleStringowWStringu(const char* szText, const char* szPattern);
