// Opening the game's input files without ever waiting on them. A FIFO, a device or a folder in
// the place of a data file would stop a plain open (a FIFO until something writes to it) or
// feed the reader bytes without end; every reader of the game opens through here, so only
// regular files are read and anything else is named in the log once and read as missing.
#pragma once
#include <cstdio>

// Opens the file for reading in binary mode when it is a regular file. A missing file gives
// null without a word (missing files are normal); anything else in its place, or a file that
// cannot be read, gives null and one log line that says what is there.
FILE* PLATFORM_REGULAR_FILE___Open(const char* szPath);
// The size in bytes of the regular file; -1 when it is missing or refused (refused ones are
// logged as by Open).
long PLATFORM_REGULAR_FILE___Size(const char* szPath);
