// The pack builder: writes "dataNN.dat" packs in the format engine/file_system reads (entries of
// name length, inverted name, inverted size, inverted contents). A build-time tool: the asset
// generator and the tests link it, the game does not.
#pragma once

// pPairs holds iCount (mode, file name) pairs; mode "lossy" stores a picture "x.bmp" as the
// JPEG "x.jpg" (quality 90, baseline), any other mode stores the file as it is. Files are read
// relative to the working directory and stored under the listed names. Stops at the first
// incomplete pair. A missing or empty file is stored with size 0 (the reader skips it) and
// logged. Every stored file's size and checksum replace the pack's lines in the checksum table
// "data_sums.txt" beside the pack (engine/pack_sums), under the pack's file name. False when the
// pack or the table cannot be written.
bool rFileSystem___SavePackFile(int iCount, const char* const* pPairs, const char* szPackPath);
// The same, reading the listed files from szSourceFolder (null = working directory).
bool rFileSystem___SavePackFileFromFolder(const char* szSourceFolder, int iCount, const char* const* pPairs,
                                          const char* szPackPath);
