// An Ogg Vorbis music file read by the music streams (opened over memory, decoded whole, rewound
// as a looping music is at its end, and decoded again).
#include "fuzz/fuzz_harness.h"

#include "audio/music_files.h"
#include "audio/music_stream.h"

namespace {
// Reads on until the decoder says the end (or a bounded number of blocks for a stream that never
// ends), as the music thread does.
void DecodeToTheEnd(strOggStreamData* pStream)
{
    static char buffer[4096];
    int iSection = 0;
    for (int i = 0; i < 100000 && ov_read(&pStream->vf, buffer, sizeof(buffer), 0, 2, 1, &iSection) != 0; i++)
    {
    }
}
} // namespace

void FUZZ_TARGET___Setup() {}

void FUZZ_TARGET___WriteSeeds()
{
    tFuzzBytes game = FUZZ_HARNESS___FileFromPack(3, MUSIC_FILE_STORY_SILENCE);
    if (!game.empty())
        FUZZ_HARNESS___AddSeed("story_silence", game);
    tFuzzBytes drums = FUZZ_HARNESS___FileFromPack(2, MUSIC_FILES_GAMEPLAY_SET0[0]);
    if (!drums.empty())
        FUZZ_HARNESS___AddSeed("drums", drums);
    FUZZ_HARNESS___AddSeed("rewind_after_end", FUZZ_HARNESS___Finding("ogg_music_rewind_after_end.ogg"));
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    std::string sPath = FUZZ_HARNESS___WriteTempFile("music.ogg", pData, uiSize);
    strOggStreamData* pStream = rLoadOggStream(sPath.c_str());
    if (pStream)
    {
        DecodeToTheEnd(pStream);
        if (rRewindOggStream(pStream))
            DecodeToTheEnd(pStream);
    }
    rDestroyOggStream(&pStream);
}
