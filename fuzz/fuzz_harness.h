// The shared side of every fuzz target: a private temporary folder for the log and for any file a
// reader wants on disk, the check that an input leaves no tracked memory block behind, and the
// writing of seed corpora. A target is one file "<name>_fuzz.cpp" that defines the three
// FUZZ_TARGET___ functions below; fuzz/CMakeLists.txt picks it up by its name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

typedef std::vector<uint8_t> tFuzzBytes;

// Defined by each target.
// Once, before the first input: start the modules the reader needs (the log and the tracked
// allocator are already running). Blocks held afterwards are not counted as left behind.
void FUZZ_TARGET___Setup();
// Writes the target's seed corpus through FUZZ_HARNESS___AddSeed.
void FUZZ_TARGET___WriteSeeds();
// Feeds one input to the reader and undoes whatever the reader made of it.
void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize);

// The private temporary folder of this run, removed at exit.
const char* FUZZ_HARNESS___TempFolder();
// Writes the bytes to a file of that name in the temporary folder; its full path ("" on failure).
std::string FUZZ_HARNESS___WriteTempFile(const char* szName, const uint8_t* pData, size_t uiSize);
// One seed of the corpus being written.
void FUZZ_HARNESS___AddSeed(const char* szName, const tFuzzBytes& bytes);
// A whole disk file; empty when missing.
tFuzzBytes FUZZ_HARNESS___ReadFile(const std::string& sPath);
// An input a target once found a fault with, kept in the source tree under tests/fuzz_findings/
// (the ordinary suite replays it too); empty when missing.
tFuzzBytes FUZZ_HARNESS___Finding(const char* szName);
// "dataNN.dat" as the build made it.
std::string FUZZ_HARNESS___PackPath(int iPack);
// Loads the game's pack into the resident table (for targets that need the game's pictures).
void FUZZ_HARNESS___LoadPack(int iPack);
// The bytes of one file of one of the game's packs; empty when the pack or the file is absent.
tFuzzBytes FUZZ_HARNESS___FileFromPack(int iPack, const char* szName);
// A pack in the game's format holding the given (name, contents) entries.
tFuzzBytes FUZZ_HARNESS___MakePack(const std::vector<std::pair<std::string, tFuzzBytes>>& entries);
// Seeds "slice_<n>" for the pack-reading targets: each is its first byte (the slice choice, n - 1)
// followed by a pack of the entries.
void FUZZ_HARNESS___AddSlicedPackSeeds(const std::vector<uint8_t>& slices,
                                       const std::vector<std::pair<std::string, tFuzzBytes>>& entries);
// Writes the checksum table beside the pack as the pack builder would have made it for these
// bytes: a line for each entry with contents up to where the bytes stop being entries, so the
// files of a fuzzed pack get past the check against the table and on to its readers.
void FUZZ_HARNESS___WritePackSums(const uint8_t* pData, size_t uiSize, const std::string& sPackPath);
// Loads the bytes as a pack, whole (iSlice 0) or iSlice bytes per step as the loading screen
// does (its checksum table written first), checks the resident table and frees what the pack
// brought in.
void FUZZ_HARNESS___LoadPackBytes(const uint8_t* pData, size_t uiSize, int iSlice);
// A small opaque picture with a bit of everything (gradients, a hard edge, varying alpha).
std::vector<uint32_t> FUZZ_HARNESS___Picture(int iWidth, int iHeight);
// For the save readers: loads the game's first three packs, textures, sprites, the gameplay
// module and the modules whose blocks a save holds, makes the data folder's profile the active
// player, and starts a first level that stays set up (what it holds belongs to the baseline).
// Called from FUZZ_TARGET___Setup.
void FUZZ_HARNESS___LoadGameplay();
// Starts the level one input byte picks (odd: survival; the other bits: the level); its number.
int FUZZ_HARNESS___StartLevel(uint8_t uiChoice);
// The level one input byte picks, as it was the moment it started, as the frame loop has it
// before it loads a save: the first time it is started for real, and what the start left (the
// parameters, columns, pendulum samples, player and every save block) is kept; later calls put
// that back without starting the level again (its pictures stay those of the last level started,
// which only the look depends on). Its number.
int FUZZ_HARNESS___FreshLevel(uint8_t uiChoice);
// Plays iFrames updates with the drop key down on every iDropEvery-th; bDraw draws each one.
void FUZZ_HARNESS___PlayFrames(int iFrames, int iDropEvery, bool bDraw);
// What follows a loaded save: a few played and drawn frames with drops; the level stays set up.
void FUZZ_HARNESS___PlayAfterLoad();
// The log of this run so far (for a failure's message).
std::string FUZZ_HARNESS___Log();
// Stops the run as a finding: the message goes to stderr, then the process aborts.
[[noreturn]] void FUZZ_HARNESS___Fail(const char* szWhat);
