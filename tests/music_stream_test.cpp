#include "audio_test_util.h"

#include "audio/music_stream.h"

namespace {
// Everything the decoder gives from where it stands to the end.
std::vector<char> DecodeToTheEnd(strOggStreamData* pStream)
{
    std::vector<char> pcm;
    char buffer[4096];
    int iSection = 0;
    long lRead;
    while ((lRead = ov_read(&pStream->vf, buffer, sizeof(buffer), 0, 2, 1, &iSection)) != 0 && pcm.size() < 50000000)
        if (lRead > 0)
            pcm.insert(pcm.end(), buffer, buffer + lRead);
    return pcm;
}

// A looping music is rewound at its end and played again: the second pass must give the same
// sound, and a damaged file must not corrupt memory on the way (a seek back once did, inside the
// Ogg library, with the input kept under tests/fuzz_findings/).
void ExpectSecondPassLikeTheFirst(const std::string& sPath)
{
    strOggStreamData* pStream = rLoadOggStream(sPath.c_str());
    ASSERT_NE(pStream, nullptr) << sPath;
    std::vector<char> first = DecodeToTheEnd(pStream);
    ASSERT_TRUE(rRewindOggStream(pStream)) << sPath;
    std::vector<char> second = DecodeToTheEnd(pStream);
    EXPECT_FALSE(first.empty()) << sPath;
    EXPECT_TRUE(first == second) << sPath << ": " << first.size() << " then " << second.size() << " bytes";
    rDestroyOggStream(&pStream);
    EXPECT_EQ(pStream, nullptr);
}
} // namespace

TEST_F(SoundSystemFixture, MusicFileRewoundAtItsEndPlaysTheSameSoundAgain)
{
    ExpectSecondPassLikeTheFirst(AUDIO_TEST___TempFile("tone.ogg", AUDIO_TEST___EncodeOgg(0.6, 330.0)));
    const char* szSource = getenv("VELMORA_SOURCE_DIR");
    ASSERT_NE(szSource, nullptr);
    ExpectSecondPassLikeTheFirst(std::string(szSource) + "/tests/fuzz_findings/ogg_music_rewind_after_end.ogg");
}
