// The files the game cannot run without: every file of data00.dat..data03.dat. After a pack has
// been loaded the game checks that each of its files is resident (or on disk) and stops with a
// message naming what is missing, instead of running with invisible balls or no sound.
#pragma once
#include <cstddef>

// How many files pack iPack (0..3) must bring, and the name of the i-th.
int GAME_REQUIRED_FILES___Count(int iPack);
const char* GAME_REQUIRED_FILES___Name(int iPack, int i);
// How many of the pack's files are neither resident nor on disk; the first few names, quoted
// and separated by commas, go to szNames (may be null).
int GAME_REQUIRED_FILES___FindMissing(int iPack, char* szNames, size_t uiSize);
// Stops the game (exit code 1) when files of the pack are missing (a file that does not match
// the checksum table counts as missing): the box says in one short line which file to reinstall
// ("data02.dat is damaged or missing. ..."), the log and stderr also name the files.
void GAME_REQUIRED_FILES___CheckPack(int iPack);
