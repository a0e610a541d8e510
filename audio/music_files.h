// Names of the game's Ogg Vorbis music files in the resource packs, shared by the music code
// and the asset generator that makes them. Every file is 44.1 kHz stereo, so the files of one
// music always share their format, and each set's sections are whole bars at one tempo.
#pragma once

// Menu theme (data01), one seamless loop.
const char* const MUSIC_FILE_MENU_THEME = "bhurma_30_192kbit.ogg";

// Gameplay music (data02): two sets of five sections, in the order they are added.
const int MUSIC_GAMEPLAY_SECTIONS = 5;
// Set 0: drum loops one, two, three and five, then loop two again.
const char* const MUSIC_FILES_GAMEPLAY_SET0[MUSIC_GAMEPLAY_SECTIONS] = {
    "play_drums_loop1.ogg", "play_drums_loop2.ogg", "play_drums_loop3.ogg", "play_drums_loop5.ogg",
    "play_drums_loop2.ogg"};
// Set 1: five related pieces.
const char* const MUSIC_FILES_GAMEPLAY_SET1[MUSIC_GAMEPLAY_SECTIONS] = {
    "play_oasis_part1.ogg", "play_oasis_part2.ogg", "play_oasis_part3.ogg", "play_oasis_part4.ogg",
    "play_oasis_part5.ogg"};

// Story music (data03): stream 0 is the scene's theme, 1 the shared continuation, 2 the silence.
const char* const MUSIC_FILE_STORY_INTRO_THEME = "story_intro_theme.ogg";
const char* const MUSIC_FILE_STORY_ENDING_THEME = "story_ending_theme.ogg";
const char* const MUSIC_FILE_STORY_CONTINUATION = "story_continuation.ogg";
const char* const MUSIC_FILE_STORY_SILENCE = "story_silence_5s.ogg";
