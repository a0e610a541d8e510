// Small text helpers shared by every module that compares file names, identifiers and keywords.
#pragma once

// Case-insensitive compare (A-Z only, bytes as signed 8-bit); -1, 0 or 1. A missing first
// text sorts first, a missing second text last, so lookups never crash on null names.
int rStricmp(const char* a, const char* b);
