// Pack assembler. The stage folder keeps every step's output between builds, so a step that did
// not change is not run again and the pack step only has to read files back.
#include "tools/assets/pack_assembler.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/file_system.h"
#include "engine/image_codec.h"
#include "engine/pack_sums.h"
#include "tools/pack_builder/pack_builder.h"

namespace
{
// BuildPacks reads these manifests in this order, which also fixes the file order inside each pack
// and in the final manifest.
const char* const STEPS[] = {"pictures", "sounds", "music"};
const char* const MODE_LOSSY = "lossy";
// Mode handed to the pack builder for every entry that is not lossy.
const char* const MODE_PLAIN = "     "; // the pack lists' blank mode: stored unchanged
const char* const FINAL_MANIFEST = "assets_manifest.txt";

// One line of a step manifest: a file of the stage and where it goes.
struct strStagedFile
{
    // iPack is checked against PACK_COUNT both when staged and when read back. Width and height
    // stay zero for plain files.
    int iPack;
    bool bLossy;      // a picture stored as the JPEG of its stem
    std::string sKind; // "bmp", "mask" or "file"
    int iWidth, iHeight;
    std::string sName;
    void Init()
    {
        iPack = 0;
        bLossy = false;
        sKind.clear();
        iWidth = iHeight = 0;
        sName.clear();
    }
};

std::string Lower(const std::string& s)
{
    std::string out = s;
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char& c : out)
        c = (char)tolower((unsigned char)c);
    return out;
}

bool EndsWith(const std::string& s, const char* szEnd)
{
    size_t n = strlen(szEnd);
    // Only s is lowered, so szEnd must be lower case; "SKY.BMP" matches ".bmp".
    return s.size() >= n && Lower(s.substr(s.size() - n)) == szEnd;
}

std::string FilesFolder(const std::string& stage)
{
    return stage + "/files";
}

bool WriteBytes(const std::string& path, const unsigned char* pData, size_t size)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(pData, 1, size, f) == size;
    // The close result counts too, since buffered data is flushed at close and a full disk can
    // show up only there.
    return (fclose(f) == 0) && ok;
}

bool Fail(const std::string& name, const char* szWhy)
{
    fprintf(stderr, "velmora-assets: %s: %s\n", name.c_str(), szWhy);
    // Always false, so callers can write "return Fail(...)" or "ok || Fail(...)".
    return false;
}
} // namespace

bool PACK_ASSEMBLER___WritePictureFiles(const std::string& folder, const strGeneratedPicture& p)
{
    std::vector<unsigned char> bmp(IMAGE_CODEC___BMP24Size(p.iWidth, p.iHeight));
    if (!IMAGE_CODEC___WriteBMP24(p.pixels.data(), p.iWidth, p.iHeight, bmp.data(), (int)bmp.size()) ||
        !WriteBytes(folder + "/" + p.sName, bmp.data(), bmp.size()))
        return Fail(p.sName, "cannot write the picture");
    // A masked picture also gets an alpha BMP: "tree.bmp" comes with "tree_alpha.bmp".
    if (!p.bMask)
        return true;
    std::vector<unsigned char> mask(IMAGE_CODEC___AlphaBMPSize(p.iWidth, p.iHeight));
    if (!IMAGE_CODEC___WriteAlphaBMP(p.pixels.data(), p.iWidth, p.iHeight, true, mask.data(), (int)mask.size()) ||
        !WriteBytes(folder + "/" + PACK_ASSEMBLER___MaskName(p.sName), mask.data(), mask.size()))
        return Fail(p.sName, "cannot write the mask");
    return true;
}

namespace
{
bool CheckPicture(const strGeneratedPicture& p)
{
    // The name ending in ".bmp" is required because StoredName swaps those last four characters
    // for ".jpg".
    if (p.sName.empty() || p.sName.find('/') != std::string::npos || !EndsWith(p.sName, ".bmp"))
        return Fail(p.sName, "a picture's name must be a plain \"*.bmp\" file name");
    if (p.iPack < 0 || p.iPack >= PACK_COUNT)
        return Fail(p.sName, "pack number outside 0..3");
    // pixels must hold exactly width * height entries; 64x32 needs 2048.
    if (p.iWidth < 1 || p.iHeight < 1 || p.iWidth > IMAGE_MAX_SIDE || p.iHeight > IMAGE_MAX_SIDE ||
        p.pixels.size() != (size_t)p.iWidth * p.iHeight)
        return Fail(p.sName, "size does not match its pixels");
    return true;
}

bool CheckFile(const strGeneratedFile& f)
{
    if (f.sName.empty() || f.sName.find('/') != std::string::npos)
        return Fail(f.sName, "a file needs a plain file name");
    if (f.iPack < 0 || f.iPack >= PACK_COUNT)
        return Fail(f.sName, "pack number outside 0..3");
    // Matches FileExists, which treats a zero-size stage file as missing.
    if (f.data.empty())
        return Fail(f.sName, "empty files are never stored in a pack");
    return true;
}

std::string ManifestLine(const strStagedFile& s)
{
    char line[512];
    // Six space-separated fields in the order ReadManifest scans them back.
    snprintf(line, sizeof(line), "%d %s %s %d %d %s\n", s.iPack, s.bLossy ? "lossy" : "plain", s.sKind.c_str(),
             s.iWidth, s.iHeight, s.sName.c_str());
    return line;
}

// Written under a temporary name and renamed, so a manifest exists only for a finished step.
bool WriteManifest(const std::string& stage, const char* szStep, const std::vector<strStagedFile>& staged)
{
    std::string text;
    for (const strStagedFile& s : staged)
        text += ManifestLine(s);
    std::string path = stage + "/" + szStep + ".manifest", tmp = path + ".tmp";
    // The rename runs only after a full write, so a failed write leaves this step's earlier
    // manifest untouched.
    if (!WriteBytes(tmp, (const unsigned char*)text.data(), text.size()) || rename(tmp.c_str(), path.c_str()) != 0)
        return Fail(path, "cannot write the manifest");
    return true;
}

// Appends to out, so BuildPacks gathers every step into one list.
bool ReadManifest(const std::string& path, std::vector<strStagedFile>& out)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return Fail(path, "missing (run the generator step first)");
    char line[512];
    bool ok = true;
    // Stops at the first line lacking six fields or with a pack out of range; that line is not
    // added.
    while (ok && fgets(line, sizeof(line), f))
    {
        strStagedFile s;
        s.Init();
        char mode[16], kind[16], name[300];
        ok = sscanf(line, "%d %15s %15s %d %d %299s", &s.iPack, mode, kind, &s.iWidth, &s.iHeight, name) == 6 &&
             s.iPack >= 0 && s.iPack < PACK_COUNT;
        // Any mode word other than "lossy" reads as plain.
        s.bLossy = strcmp(mode, "lossy") == 0;
        s.sKind = kind;
        s.sName = name;
        if (ok) out.push_back(s);
    }
    fclose(f);
    return ok || Fail(path, "unreadable line");
}

// The name a file has inside its pack (the lossy mode turns "x.bmp" into "x.jpg").
std::string StoredName(const strStagedFile& s)
{
    // "sky.bmp" becomes "sky.jpg".
    return s.bLossy ? s.sName.substr(0, s.sName.size() - 4) + ".jpg" : s.sName;
}

// Lossy pictures report "jpg", bmp and mask keep their kind, and files are told apart by extension
// in any case.
std::string StoredKind(const strStagedFile& s)
{
    if (s.sKind != "file") return s.bLossy ? "jpg" : s.sKind;
    if (EndsWith(s.sName, ".wav")) return "wav";
    if (EndsWith(s.sName, ".ogg")) return "ogg";
    return "file";
}

bool FileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

bool CheckStagedSet(const std::string& stage, const std::vector<strStagedFile>& all)
{
    std::set<std::string> names;
    for (const strStagedFile& s : all)
    {
        // Names are compared without case over all steps at once. A lossy picture claims both its
        // ".jpg" and ".bmp" name, so neither may be made again.
        if (!names.insert(Lower(StoredName(s))).second || (s.bLossy && !names.insert(Lower(s.sName)).second))
            return Fail(s.sName, "the same name is made twice");
        // Required because the pack step only reads files back from the stage.
        if (!FileExists(FilesFolder(stage) + "/" + s.sName))
            return Fail(s.sName, "listed but missing from the stage");
    }
    return true;
}

bool BuildOnePack(const std::string& stage, const std::vector<strStagedFile>& all, int pack, const std::string& outDir)
{
    std::vector<const char*> pairs;
    pairs.reserve(2 * all.size() + 2); // never empty storage: the builder refuses a null list
    // The c_str pointers stay valid because all is not changed during the call.
    for (const strStagedFile& s : all)
        if (s.iPack == pack)
        {
            pairs.push_back(s.bLossy ? MODE_LOSSY : MODE_PLAIN);
            pairs.push_back(s.sName.c_str());
        }
    char name[32];
    // Pack 2 is written as "data02.dat".
    snprintf(name, sizeof(name), "data%02d.dat", pack);
    std::string path = outDir + "/" + name;
    // Counted before the closing pair, so only real files count; a pack with no entries is built
    // with count 0.
    int count = (int)pairs.size() / 2;
    pairs.push_back(nullptr); // the lists end with an empty pair
    pairs.push_back(nullptr);
    // Built under its own name, as the checksum table knows it; a failed build leaves no pack.
    if (!rFileSystem___SavePackFileFromFolder(FilesFolder(stage).c_str(), count, pairs.data(), path.c_str()))
    {
        remove(path.c_str());
        return Fail(path, "the pack builder failed");
    }
    return true;
}

bool WriteFinalManifest(const std::vector<strStagedFile>& all, const std::string& outDir)
{
    std::string text = "# pack kind width height name: every file of data00.dat..data03.dat\n";
    for (const strStagedFile& s : all)
    {
        char line[512];
        snprintf(line, sizeof(line), "%d %s %d %d %s\n", s.iPack, StoredKind(s).c_str(), s.iWidth, s.iHeight,
                 StoredName(s).c_str());
        text += line;
    }
    std::string path = outDir + "/" + FINAL_MANIFEST;
    return WriteBytes(path, (const unsigned char*)text.data(), text.size()) || Fail(path, "cannot write");
}
} // namespace

std::string PACK_ASSEMBLER___MaskName(const std::string& pictureName)
{
    size_t dot = pictureName.rfind('.');
    // A name without a dot, or whose only dot is first, keeps its whole text: ".bmp" gives
    // ".bmp_alpha.bmp".
    if (dot == std::string::npos || dot == 0) return pictureName + "_alpha.bmp";
    return pictureName.substr(0, dot) + "_alpha.bmp";
}

bool PACK_ASSEMBLER___PrepareStage(const std::string& stage)
{
    // mkdir results are ignored because the folders may already exist; the stat below decides
    // success.
    mkdir(stage.c_str(), 0755);
    mkdir(FilesFolder(stage).c_str(), 0755);
    struct stat st;
    return (stat(FilesFolder(stage).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ||
           Fail(stage, "cannot create the stage folder");
}

bool PACK_ASSEMBLER___StagePictures(const std::string& stage, const std::vector<strGeneratedPicture>& pictures,
                                    const char* szStep)
{
    std::vector<strStagedFile> staged;
    // Catches duplicates within this step regardless of case; clashes between steps are left to
    // CheckStagedSet.
    std::set<std::string> names;
    for (const strGeneratedPicture& p : pictures)
    {
        if (!CheckPicture(p)) return false;
        if (!names.insert(Lower(p.sName)).second) return Fail(p.sName, "the same picture is made twice");
        if (!PACK_ASSEMBLER___WritePictureFiles(FilesFolder(stage), p)) return false;
        strStagedFile s;
        s.Init();
        s.iPack = p.iPack;
        s.bLossy = p.bJpeg;
        s.sKind = "bmp";
        s.iWidth = p.iWidth;
        s.iHeight = p.iHeight;
        s.sName = p.sName;
        staged.push_back(s);
        if (p.bMask)
        {
            // The mask entry keeps the picture's pack and size but is never lossy.
            s.bLossy = false;
            s.sKind = "mask";
            s.sName = PACK_ASSEMBLER___MaskName(p.sName);
            staged.push_back(s);
        }
    }
    // Reached only after every picture is on disk, so an earlier failure writes no new manifest.
    return WriteManifest(stage, szStep, staged);
}

bool PACK_ASSEMBLER___StageFiles(const std::string& stage, const std::vector<strGeneratedFile>& files,
                                 const char* szStep)
{
    std::vector<strStagedFile> staged;
    // No duplicate check here; CheckStagedSet finds repeated names when packs are built.
    for (const strGeneratedFile& f : files)
    {
        if (!CheckFile(f)) return false;
        if (!WriteBytes(FilesFolder(stage) + "/" + f.sName, f.data.data(), f.data.size()))
            return Fail(f.sName, "cannot write");
        strStagedFile s;
        s.Init();
        s.iPack = f.iPack;
        s.sKind = "file";
        s.sName = f.sName;
        staged.push_back(s);
    }
    return WriteManifest(stage, szStep, staged);
}

bool PACK_ASSEMBLER___BuildPacks(const std::string& stage, const std::string& outDir)
{
    std::vector<strStagedFile> all;
    // A missing or unreadable manifest stops the build before any pack is touched.
    for (const char* step : STEPS)
        if (!ReadManifest(stage + "/" + step + ".manifest", all))
            return false;
    if (!CheckStagedSet(stage, all))
        return false;
    remove((outDir + "/" + PACK_SUMS_FILE_NAME).c_str()); // each pack adds its own lines
    // The first failing pack stops the rest, and the final manifest is then not written.
    for (int pack = 0; pack < PACK_COUNT; pack++)
        if (!BuildOnePack(stage, all, pack, outDir))
            return false;
    return WriteFinalManifest(all, outDir);
}
