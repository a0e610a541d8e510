// Pack assembler: writes the producers' files into the stage folder (pictures through the game's
// own BMP and mask writers) with one manifest per generator step, then builds data00.dat ..
// data03.dat from the stage with the game's pack builder and lists every stored file in
// "assets_manifest.txt" for the asset check.
#pragma once
#include <string>
#include <vector>

#include "tools/assets/asset_list.h"

const int PACK_COUNT = 4;

// Creates the stage folder and its "files" folder; false when that fails.
bool PACK_ASSEMBLER___PrepareStage(const std::string& stage);
// Checks every picture (size, name, pack, unique name), writes its BMP and mask and the
// manifest "<step>.manifest"; false (with a message on stderr) on the first bad picture.
bool PACK_ASSEMBLER___StagePictures(const std::string& stage, const std::vector<strGeneratedPicture>& pictures,
                                    const char* szStep);
// The same for finished files (sounds, music).
bool PACK_ASSEMBLER___StageFiles(const std::string& stage, const std::vector<strGeneratedFile>& files,
                                 const char* szStep);
// Builds the four packs in outDir from the manifests of all steps; false when a manifest or a
// listed file is missing or a name is used twice.
bool PACK_ASSEMBLER___BuildPacks(const std::string& stage, const std::string& outDir);
// Writes one picture's BMP (and its "_alpha.bmp" mask when it has one) into the folder; false,
// with a message on stderr, when a file cannot be written.
bool PACK_ASSEMBLER___WritePictureFiles(const std::string& folder, const strGeneratedPicture& picture);
// Name of a picture's mask: everything from the last '.' replaced by "_alpha.bmp".
std::string PACK_ASSEMBLER___MaskName(const std::string& pictureName);
