// Every file the packs must bring, and the check that they did.
#include "game/required_files.h"

#include "engine/console.h"
#include "engine/file_system.h"
#include "engine/fatal_error.h"
#include "engine/pack_sums.h"

#include <cstdio>
#include <cstring>

namespace {
// One row of the list: the pack number, which PackName formats as a file name, and the name passed
// to Oblicz_Wielkosc_Pliku.
struct strRequiredFile
{
    // Only CheckPack with this number looks at the row, so a file listed under the wrong pack is
    // checked only when that other pack is.
    int iPack;
    const char* szName;
};

// The packs' contents as the asset build makes them (a test compares this with its manifest).
const strRequiredFile REQUIRED_FILES[] = {
    {2, "big_texture_kulka_001.jpg"},
    {2, "big_texture_kulka_001_alpha.bmp"},
    {2, "big_texture_kulka_002.jpg"},
    {2, "big_texture_kulka_002_alpha.bmp"},
    {2, "big_texture_kulka_003.jpg"},
    {2, "big_texture_kulka_003_alpha.bmp"},
    {2, "big_texture_kulka_004.jpg"},
    {2, "big_texture_kulka_004_alpha.bmp"},
    {2, "big_texture_kulka_005.jpg"},
    {2, "big_texture_kulka_005_alpha.bmp"},
    {2, "big_texture_kulka_006.jpg"},
    {2, "big_texture_kulka_006_alpha.bmp"},
    {1, "big_texture_znak_kulki_001.jpg"},
    {1, "big_texture_znak_kulki_001_alpha.bmp"},
    {1, "big_texture_znak_kulki_002.jpg"},
    {1, "big_texture_znak_kulki_002_alpha.bmp"},
    {1, "big_texture_znak_kulki_003.jpg"},
    {1, "big_texture_znak_kulki_003_alpha.bmp"},
    {1, "big_texture_znak_kulki_004.jpg"},
    {1, "big_texture_znak_kulki_004_alpha.bmp"},
    {1, "big_texture_znak_kulki_005.jpg"},
    {1, "big_texture_znak_kulki_005_alpha.bmp"},
    {1, "big_texture_znak_kulki_006.jpg"},
    {1, "big_texture_znak_kulki_006_alpha.bmp"},
    {2, "big_texture_cien_kulki.bmp"},
    {2, "big_texture_cien_kulki_alpha.bmp"},
    {2, "kulki_alpha.bmp"},
    {2, "wahadlo_render.bmp"},
    {2, "gameplay_promienie_swietlne.bmp"},
    {1, "button_3.bmp"},
    {1, "button_3_alpha.bmp"},
    {1, "button_3_clicked.bmp"},
    {1, "button_3_clicked_alpha.bmp"},
    {1, "obramowanie_render.bmp"},
    {1, "obramowanie_render_alpha.bmp"},
    {1, "check_button_off.bmp"},
    {1, "check_button_on.bmp"},
    {1, "gwiazdka_regularna_02.bmp"},
    {2, "ramka_screen_2.bmp"},
    {2, "ramka_screen_2_alpha.bmp"},
    {2, "strzalka_w_gore_2.bmp"},
    {2, "strzalka_w_gore_2_alpha.bmp"},
    {2, "strzalka_w_dol_2.bmp"},
    {2, "strzalka_w_dol_2_alpha.bmp"},
    {2, "hud_life_sprite_2.bmp"},
    {2, "hud_level_nr_tlo_2.bmp"},
    {2, "hud_level_nr_tlo_2_alpha.bmp"},
    {2, "mouse_cursor.bmp"},
    {2, "mouse_cursor_alpha.bmp"},
    {2, "wstrzymywacz_render.bmp"},
    {2, "wstrzymywacz_render_alpha.bmp"},
    {2, "fire_sprite_04.bmp"},
    {2, "fire_sprite_07.bmp"},
    {2, "fire_sprite_08.bmp"},
    {2, "strzalka_kierunek_ruchu_kulek_gauss.bmp"},
    {2, "1_podswietlenie2.bmp"},
    {2, "1_podswietlenie2_alpha.bmp"},
    {2, "1_kwadracik_podswietlenie2.bmp"},
    {2, "1_Ornaments0191_thumb_obrobione_small.bmp"},
    {2, "1_Ornaments0191_thumb_obrobione_small_alpha.bmp"},
    {2, "1_Doorknobs0002_S_obrobione_small.bmp"},
    {2, "1_Doorknobs0002_S_obrobione_small_alpha.bmp"},
    {2, "1_Ornaments0098_S_obrobione_small.bmp"},
    {2, "1_Ornaments0098_S_obrobione_small_alpha.bmp"},
    {2, "wahadlo_small_screen_render.bmp"},
    {2, "wahadlo_small_screen_render_alpha.bmp"},
    {0, "wahadlo_title_screen_2.bmp"},
    {0, "wahadlo_title_screen_2_alpha.bmp"},
    {2, "game_over_english.bmp"},
    {2, "game_over_english_alpha.bmp"},
    {2, "game_over_french.bmp"},
    {2, "game_over_french_alpha.bmp"},
    {2, "game_over_german.bmp"},
    {2, "game_over_german_alpha.bmp"},
    {2, "game_over_italian.bmp"},
    {2, "game_over_italian_alpha.bmp"},
    {2, "game_over_polish.bmp"},
    {2, "game_over_polish_alpha.bmp"},
    {2, "game_over_portuguese.bmp"},
    {2, "game_over_portuguese_alpha.bmp"},
    {2, "game_over_spanish.bmp"},
    {2, "game_over_spanish_alpha.bmp"},
    {2, "maker_logo.bmp"},
    {0, "intro_6.jpg"},
    {0, "intro_6_oczy3___height_800x24.bmp"},
    {0, "intro_tunel.bmp"},
    {0, "intro_tunel_alpha.bmp"},
    {0, "pasek_loaded_3.bmp"},
    {2, "menu_tlo_1.jpg"},
    {2, "menu_main_additive2.bmp"},
    {2, "menu_main_additive2_alpha.bmp"},
    {3, "menu_tlo_endless.jpg"},
    {3, "menu_level_chosen.jpg"},
    {3, "cliff0068_01_3.jpg"},
    {3, "cegielki_tamo_01.bmp"},
    {3, "cegielki_tamo_01_alpha.bmp"},
    {3, "csymb01_46x46.bmp"},
    {3, "csymb02_46x46.bmp"},
    {3, "csymb03_46x46.bmp"},
    {3, "csymb04_46x46.bmp"},
    {3, "csymb05_46x46.bmp"},
    {3, "csymb06_46x46.bmp"},
    {3, "csymb07_46x46.bmp"},
    {3, "csymb08_46x46.bmp"},
    {3, "csymb09_46x46.bmp"},
    {3, "csymb10_46x46.bmp"},
    {3, "csymb11_46x46.bmp"},
    {3, "csymb12_46x46.bmp"},
    {3, "csymb13_46x46.bmp"},
    {3, "csymb14_46x46.bmp"},
    {3, "csymb15_46x46.bmp"},
    {3, "csymb16_46x46.bmp"},
    {3, "csymb17_46x46.bmp"},
    {2, "glowa_hator_01.bmp"},
    {2, "glowa_hator_01_alpha.bmp"},
    {2, "glowa_bogini_3.bmp"},
    {2, "glowa_bogini_3_alpha.bmp"},
    {3, "awards.bmp"},
    {3, "awards_alpha.bmp"},
    {3, "awards_hidden.bmp"},
    {3, "awards_hidden_alpha.bmp"},
    {3, "story_intro_africa_1600x898.jpg"},
    {3, "story_intro_00_d_cleaned.jpg"},
    {3, "story_intro_sfinks_i_piramidy_cleaned.jpg"},
    {3, "intro_sama_princess_2.bmp"},
    {3, "intro_sama_princess_2_alpha.bmp"},
    {3, "intro_princess_z_bogami_2.bmp"},
    {3, "intro_princess_z_bogami_2_alpha.bmp"},
    {3, "nowa_bogini_hator_between_levels.bmp"},
    {3, "nowa_bogini_hator_between_levels_alpha.bmp"},
    {3, "kleczacy_ksiaze.bmp"},
    {3, "kleczacy_ksiaze_alpha.bmp"},
    {3, "fog_white_800x500.bmp"},
    {3, "fog_white_800x500_alpha.bmp"},
    {3, "level_tlo3_09.jpg"},
    {3, "small_level_screen_200x150_00001.jpg"},
    {3, "small_level_screen_134x100_00001.jpg"},
    {3, "level_tlo3_06.jpg"},
    {3, "small_level_screen_200x150_00002.jpg"},
    {3, "small_level_screen_134x100_00002.jpg"},
    {3, "level_tlo3_01.jpg"},
    {3, "small_level_screen_200x150_00003.jpg"},
    {3, "small_level_screen_134x100_00003.jpg"},
    {3, "level_tlo3_10.jpg"},
    {3, "small_level_screen_200x150_00004.jpg"},
    {3, "small_level_screen_134x100_00004.jpg"},
    {3, "level_tlo3_03.jpg"},
    {3, "small_level_screen_200x150_00005.jpg"},
    {3, "small_level_screen_134x100_00005.jpg"},
    {3, "level_tlo3_05.jpg"},
    {3, "small_level_screen_200x150_00006.jpg"},
    {3, "small_level_screen_134x100_00006.jpg"},
    {3, "level_tlo3_07_rodedize.jpg"},
    {3, "small_level_screen_200x150_00007.jpg"},
    {3, "small_level_screen_134x100_00007.jpg"},
    {3, "level_tlo3_09_rodedize.jpg"},
    {3, "small_level_screen_200x150_00008.jpg"},
    {3, "small_level_screen_134x100_00008.jpg"},
    {3, "level_tlo3_06_rodedize.jpg"},
    {3, "small_level_screen_200x150_00009.jpg"},
    {3, "small_level_screen_134x100_00009.jpg"},
    {3, "level_tlo3_01_rodedize.jpg"},
    {3, "small_level_screen_200x150_00010.jpg"},
    {3, "small_level_screen_134x100_00010.jpg"},
    {3, "level_tlo3_05_rodedize.jpg"},
    {3, "small_level_screen_200x150_00011.jpg"},
    {3, "small_level_screen_134x100_00011.jpg"},
    {3, "level_tlo3_03_rodedize.jpg"},
    {3, "small_level_screen_200x150_00012.jpg"},
    {3, "small_level_screen_134x100_00012.jpg"},
    {3, "level_tlo3_08.jpg"},
    {3, "small_level_screen_200x150_00013.jpg"},
    {3, "level_tlo3_12.jpg"},
    {3, "small_level_screen_200x150_00014.jpg"},
    {2, "level_tlo_03.jpg"},
    {2, "generated_edges_font_last_ninja_140.bmp"},
    {2, "generated_edges_font_last_ninja_140_alpha.bmp"},
    {2, "generated_edges_font_last_ninja_cp1250_140.bmp"},
    {2, "generated_edges_font_last_ninja_cp1250_140_alpha.bmp"},
    {2, "generated_edges_font_last_ninja_100.bmp"},
    {2, "generated_edges_font_last_ninja_100_alpha.bmp"},
    {2, "generated_edges_font_last_ninja_cp1250_100.bmp"},
    {2, "generated_edges_font_last_ninja_cp1250_100_alpha.bmp"},
    {1, "organic_nav_18_edited_down.wav"},
    {1, "generalclick09.wav"},
    {1, "arrow_hit_flesh_04___ziuuu_6_mono.wav"},
    {2, "bigbang07_edited.wav"},
    {2, "big_crash_01_edited_2.wav"},
    {2, "gameshow_buzzer_01_edited.wav"},
    {2, "3017_Hit.wav"},
    {2, "3017_Hit_edited_up1.wav"},
    {2, "3017_Hit_edited_down1.wav"},
    {2, "191406_Comedypunch_edited.wav"},
    {2, "191406_Comedypunch_edited_up.wav"},
    {2, "191406_Comedypunch_edited_down.wav"},
    {2, "arrow_hit_flesh_04_edited__zawezone_stereo.wav"},
    {2, "torch_whoosh09_lr.wav"},
    {2, "torch_whoosh09_rl.wav"},
    {2, "20039_Hoomanie_edited.wav"},
    {2, "31067_Superb_edited.wav"},
    {2, "63908_SwahiliHowareyou_edited_2.wav"},
    {2, "scifi_general23_edited_3.wav"},
    {2, "naznaczenie_kulki_401ms_echo.wav"},
    {2, "thunder09_edited.wav"},
    {2, "percussion_flourish_02.wav"},
    {2, "scifi_general24_edited_3.wav"},
    {2, "generalclick20_stereo_only_left.wav"},
    {2, "scifi_general24_edited_4_zanikanie_wstrzymywacza.wav"},
    {2, "wood_sliding_gate08_edited_timewarp150procent.wav"},
    {2, "low_metal_bang_06_edited.wav"},
    {2, "otwieranie_migawki_2.wav"},
    {3, "scifi_general24_awards_intro.wav"},
    {3, "short_flourish_03.wav"},
    {3, "nice_nav_02.wav"},
    {3, "big_whoosh06_echo.wav"},
    {2, "big_whoosh06_echo_up___only_right.wav"},
    {1, "bhurma_30_192kbit.ogg"},
    {2, "play_drums_loop1.ogg"},
    {2, "play_drums_loop2.ogg"},
    {2, "play_drums_loop3.ogg"},
    {2, "play_drums_loop5.ogg"},
    {2, "play_oasis_part1.ogg"},
    {2, "play_oasis_part2.ogg"},
    {2, "play_oasis_part3.ogg"},
    {2, "play_oasis_part4.ogg"},
    {2, "play_oasis_part5.ogg"},
    {3, "story_intro_theme.ogg"},
    {3, "story_ending_theme.ogg"},
    {3, "story_continuation.ogg"},
    {3, "story_silence_5s.ogg"},
};

// "data%02d.dat" needs 11 bytes for packs 0..3. The checksum table's name is written into a buffer
// of this size too, and snprintf cuts anything longer to 15 characters.
const int PACK_NAME_SIZE = 16;
// At most this many names are quoted. FindMissing still counts every missing file, and CheckPack
// reports the rest as "and N more".
const int NAMES_IN_MESSAGE = 3;

void PackName(int iPack, char* szOut, size_t uiSize)
{
    // %02d pads to two digits, so pack 2 gives "data02.dat".
    snprintf(szOut, uiSize, "data%02d.dat", iPack);
}
} // namespace

// Makes one pass over the whole list; a pack number with no rows gives 0.
int GAME_REQUIRED_FILES___Count(int iPack)
{
    int n = 0;
    for (const strRequiredFile& f : REQUIRED_FILES)
        n += f.iPack == iPack ? 1 : 0;
    return n;
}

// Returns the i-th file of the pack, counting from 0 in list order.
const char* GAME_REQUIRED_FILES___Name(int iPack, int i)
{
    // Because the pack test comes first, i is decremented only on rows of that pack. So Name(0, 1)
    // moves i from 1 to 0 on the first pack-0 row and returns the second pack-0 row.
    for (const strRequiredFile& f : REQUIRED_FILES)
        if (f.iPack == iPack && i-- == 0)
            return f.szName;
    // Reached when i is negative or at least Count(iPack).
    return nullptr;
}

// Walks the whole list once, testing only rows of iPack. It returns how many of them are absent
// and writes the first NAMES_IN_MESSAGE of their names, in list order.
int GAME_REQUIRED_FILES___FindMissing(int iPack, char* szNames, size_t uiSize)
{
    int iMissing = 0;
    // Emptied first so that strlen below finds where to append, and so that a pack with nothing
    // missing leaves an empty string.
    if (szNames && uiSize)
        szNames[0] = 0;
    for (const strRequiredFile& f : REQUIRED_FILES)
    {
        // A file counts as present only when Oblicz_Wielkosc_Pliku gives a size above zero, so a
        // file of length zero is reported as missing as well.
        if (f.iPack != iPack || Oblicz_Wielkosc_Pliku(f.szName) > 0)
            continue;
        // Names past the third are counted but not written; with szNames null, only the count is
        // kept.
        if (szNames && iMissing < NAMES_IN_MESSAGE)
        {
            size_t uiUsed = strlen(szNames);
            // Appends after what is already there, putting ", " before every name but the first.
            // For missing a, b, c and d, the buffer ends as "a", "b", "c" and 4 is returned.
            // snprintf gets only the room left, so a long name is cut rather than written past
            // uiSize.
            snprintf(szNames + uiUsed, uiSize - uiUsed, "%s\"%s\"", iMissing ? ", " : "", f.szName);
        }
        // Counts every missing file, including those past the named three, so CheckPack can say
        // how many more there are.
        iMissing++;
    }
    return iMissing;
}

// ReleaseData02 calls this with 2 before it frees data02.dat's resources. Whenever anything of the
// pack is missing, the call ends in FATAL_ERROR___Stop.
void GAME_REQUIRED_FILES___CheckPack(int iPack)
{
    // Holds the three quoted names and their separators; FindMissing's snprintf cuts names that do
    // not fit.
    char szNames[512];
    int iMissing = GAME_REQUIRED_FILES___FindMissing(iPack, szNames, sizeof(szNames));
    // The usual path: with every file present, no message is built.
    if (iMissing == 0)
        return;
    // Without its checksum table no file of a pack is kept: the table is what to name.
    char szDamaged[PACK_NAME_SIZE];
    // Only the short line switches to the checksum table's name; the details below still name the
    // pack and its files.
    if (rFileSystem___ChecksumTableDamaged())
        snprintf(szDamaged, sizeof(szDamaged), "%s", PACK_SUMS_FILE_NAME);
    else
        PackName(iPack, szDamaged, sizeof(szDamaged));
    // The box shows one short line that fits the screen; the names go to the log and stderr.
    char szShort[128];
    snprintf(szShort, sizeof(szShort), "%s is damaged or missing. Please reinstall Velmora.", szDamaged);
    // Formatted again because szDamaged may hold the checksum table's name instead of the pack's.
    char szPack[PACK_NAME_SIZE];
    PackName(iPack, szPack, sizeof(szPack));
    // Room for the pack name, up to 511 characters of quoted names and the fixed wording.
    char szDetails[1024];
    // More than three missing gives the three names and a count of the rest, so 5 missing gives
    // "and 2 more". With one to three missing, the verbs follow the count: "is ... does" for one,
    // "are ... do" for two or three.
    if (iMissing > NAMES_IN_MESSAGE)
        snprintf(szDetails, sizeof(szDetails), "%s is missing or damaged: %s and %d more of its files are not there "
                 "or do not match %s", szPack, szNames, iMissing - NAMES_IN_MESSAGE, PACK_SUMS_FILE_NAME);
    else
        snprintf(szDetails, sizeof(szDetails), "%s is missing or damaged: %s %s not there or %s not match %s",
                 szPack, szNames, iMissing == 1 ? "is" : "are", iMissing == 1 ? "does" : "do", PACK_SUMS_FILE_NAME);
    FATAL_ERROR___Stop(szShort, szDetails, true);
}
