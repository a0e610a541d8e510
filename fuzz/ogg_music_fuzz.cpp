// An Ogg Vorbis music file read by the music streams (opened over memory and decoded whole).
#include "fuzz/fuzz_harness.h"

#include "audio/music_files.h"
#include "audio/music_stream.h"

void FUZZ_TARGET___Setup() {}

void FUZZ_TARGET___WriteSeeds()
{
    tFuzzBytes game = FUZZ_HARNESS___FileFromPack(3, MUSIC_FILE_STORY_SILENCE);
    if (!game.empty())
        FUZZ_HARNESS___AddSeed("story_silence", game);
    tFuzzBytes drums = FUZZ_HARNESS___FileFromPack(2, MUSIC_FILES_GAMEPLAY_SET0[0]);
    if (!drums.empty())
        FUZZ_HARNESS___AddSeed("drums", drums);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    std::string sPath = FUZZ_HARNESS___WriteTempFile("music.ogg", pData, uiSize);
    strOggStreamData* pStream = rLoadOggStream(sPath.c_str());
    if (pStream)
    {
        // Decode to the end, as the music thread would, seeking back once on the way.
        static char buffer[4096];
        int iSection = 0;
        for (int i = 0; ov_read(&pStream->vf, buffer, sizeof(buffer), 0, 2, 1, &iSection) != 0 && i < 100000; i++)
            if (i == 3)
                ov_pcm_seek(&pStream->vf, 0);
    }
    rDestroyOggStream(&pStream);
}
