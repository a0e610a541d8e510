// velmora-assets: makes every file of the four resource packs. The build runs it as four steps
// (pictures, sounds and music side by side, then packs); each step writes its files into the
// stage folder with a manifest saying which pack each belongs in.
//
//   velmora-assets [options] pictures [--sheet FILE.png] [--png DIR]
//   velmora-assets [options] sounds
//   velmora-assets [options] music
//   velmora-assets [options] packs --out DIR
// options: --stage DIR (default "assets_stage"), --source DIR (source tree), --fonts DIR
#include "tools/assets/generator_main.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/memory_system.h"
#include "engine/texture.h"
#include "tools/assets/asset_list.h"
#include "tools/assets/contact_sheet.h"
#include "tools/assets/pack_assembler.h"

namespace
{
struct strGeneratorOptions
{
    std::string sStep;
    std::string sStage;
    std::string sSource;
    std::string sFonts;
    std::string sSheet;  // contact sheet of the pictures step
    std::string sPngDir; // every picture as a PNG, for review
    std::string sOut;    // where the packs go
    void Init()
    {
        sStep.clear();
        sStage = "assets_stage";
        sSource = ".";
        sFonts = "generated/fonts";
        sSheet.clear();
        sPngDir.clear();
        sOut = ".";
    }
};

strGeneratorOptions Options;

bool ParseOptions(int argc, char** argv)
{
    Options.Init();
    for (int i = 1; i < argc; i++)
    {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--stage" && hasValue) Options.sStage = argv[++i];
        else if (arg == "--source" && hasValue) Options.sSource = argv[++i];
        else if (arg == "--fonts" && hasValue) Options.sFonts = argv[++i];
        else if (arg == "--sheet" && hasValue) Options.sSheet = argv[++i];
        else if (arg == "--png" && hasValue) Options.sPngDir = argv[++i];
        else if (arg == "--out" && hasValue) Options.sOut = argv[++i];
        else if (arg[0] != '-' && Options.sStep.empty()) Options.sStep = arg;
        else return false;
    }
    return Options.sStep == "pictures" || Options.sStep == "sounds" || Options.sStep == "music" ||
           Options.sStep == "packs";
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool RunPictures()
{
    auto start = std::chrono::steady_clock::now();
    std::vector<strGeneratedPicture> pictures;
    ASSET_PICTURES___Generate(pictures);
    ASSET_FONTS___Generate(pictures);
    printf("velmora-assets pictures: %zu drawn in %.1f s\n", pictures.size(), SecondsSince(start));
    if (!PACK_ASSEMBLER___StagePictures(Options.sStage, pictures, "pictures"))
        return false;
    if (!Options.sPngDir.empty() && !CONTACT_SHEET___WritePngs(pictures, Options.sPngDir))
        return false;
    start = std::chrono::steady_clock::now();
    bool ok = Options.sSheet.empty() || CONTACT_SHEET___Write(pictures, Options.sSheet);
    printf("velmora-assets pictures: contact sheet in %.1f s\n", SecondsSince(start));
    return ok;
}

bool RunFiles(void (*generate)(std::vector<strGeneratedFile>&), const char* szStep)
{
    std::vector<strGeneratedFile> files;
    generate(files);
    return PACK_ASSEMBLER___StageFiles(Options.sStage, files, szStep);
}

bool RunStep()
{
    if (Options.sStep == "pictures") return RunPictures();
    if (Options.sStep == "sounds") return RunFiles(ASSET_SOUNDS___Generate, "sounds");
    if (Options.sStep == "music") return RunFiles(ASSET_MUSIC___Generate, "music");
    return PACK_ASSEMBLER___BuildPacks(Options.sStage, Options.sOut);
}
} // namespace

std::string ASSET_GENERATOR___SourcePath(const char* szRelative)
{
    return Options.sSource + "/" + szRelative;
}

std::string ASSET_GENERATOR___FontGridFolder()
{
    return Options.sFonts;
}

int main(int argc, char** argv)
{
    if (!ParseOptions(argc, argv))
    {
        fprintf(stderr, "usage: velmora-assets [--stage DIR] [--source DIR] [--fonts DIR] "
                        "pictures [--sheet FILE.png] [--png DIR] | sounds | music | packs [--out DIR]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    rMEMORY_SYSTEM_Init();
    rInitTextures(); // pictures are painted and filtered as textures in system memory
    if (!PACK_ASSEMBLER___PrepareStage(Options.sStage))
        return 1;
    // The pack builder's own log lines go to the stage folder, not to a player's data folder.
    Console.SetDirectoryForRaportFile(Options.sStage.c_str());
    bool ok = RunStep();
    printf("velmora-assets %s: %s in %.1f s\n", Options.sStep.c_str(), ok ? "done" : "FAILED", SecondsSince(start));
    return ok ? 0 : 1;
}
