// Byte-to-Unicode tables of code pages 1252 and 1250 (only 0x80..0xFF differ from Latin-1 and ASCII).
#include "data/code_pages.h"

namespace
{
// 0x80..0xFF; 0 = undefined in the code page.
const uint16_t CP1252_HIGH[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// Same layout as the 1252 table: entry i is the code point of byte 0x80 + i, and 0 marks a byte
// the page leaves undefined.
const uint16_t CP1250_HIGH[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Bytes and code points below this are control codes, which neither conversion maps.
const int FIRST_PRINTABLE = 0x20;
const int DELETE_CODE = 0x7F;
} // namespace

// Maps a byte to its code point by range: control codes, DEL and values beyond a byte give 0,
// ASCII stands for itself, and only the high half is looked up in a table.
uint32_t CODE_PAGES___ToUnicode(int iCodePage, int c)
{
    if (c < FIRST_PRINTABLE || c == DELETE_CODE || c > 0xFF)
        return 0;
    if (c < 0x80)
        return (uint32_t)c;
    // Any code page value other than CODE_PAGE_1250 falls back to the 1252 table.
    const uint16_t* high = (iCodePage == CODE_PAGE_1250) ? CP1250_HIGH : CP1252_HIGH;
    // For example, byte 0xA5 reads entry 0x25 of the chosen table.
    return high[c - 0x80];
}

namespace
{
// Plain letters of U+00C0..U+017F, one character each: '*' for a letter written with two
// (looked up below), '.' for a sign that is no letter.
const uint32_t FIRST_ACCENTED = 0xC0;
// Indexed by u - 0xC0, 32 characters per row; for example, U+00E9 is index 0x29, which is row two,
// position 9, the letter 'e'.
const char PLAIN_ACCENTED[] = "aaaaaa*ceeeeiiiidnooooo.ouuuuy**"  // U+00C0
                             "aaaaaa*ceeeeiiiidnooooo.ouuuuy*y"  // U+00E0
                             "aaaaaaccccccccddddeeeeeeeeeegggg"  // U+0100
                             "gggghhhhiiiiiiiiii**jjkkklllllll"  // U+0120
                             "lllnnnnnnnnnoooooo**rrrrrrssssss"  // U+0140
                             "ssttttttuuuuuuuuuuuuwwyyyzzzzzzs"; // U+0160
// The string holds 6 * 32 characters plus its terminator, so this is 0xC0 + 192 = 0x180, one past
// the last code point the string covers.
const uint32_t ACCENTED_END = FIRST_ACCENTED + sizeof(PLAIN_ACCENTED) - 1;
struct strTwoLetters
{
    uint32_t uUnicode;
    const char* szPlain;
};
// Each code point listed here is marked '*' in the string above.
const strTwoLetters TWO_LETTERS[] = {
    {0xC6, "ae"}, {0xE6, "ae"}, {0xDE, "th"}, {0xFE, "th"}, {0xDF, "ss"},
    {0x132, "ij"}, {0x133, "ij"}, {0x152, "oe"}, {0x153, "oe"},
};
const uint32_t SMALL_F_WITH_HOOK = 0x192;
const uint32_t CAPITAL_Y_WITH_DIAERESIS = 0x178;
const uint32_t MULTIPLICATION_SIGN = 0xD7;
const uint32_t SHARP_S = 0xDF;
// The small letters of Latin Extended-A without a capital beside them.
const uint32_t SMALL_KRA = 0x138, SMALL_N_APOSTROPHE = 0x149, SMALL_LONG_S = 0x17F;
// Each letter a..z as a string of its own.
const char SINGLE_LETTERS[26][2] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
} // namespace

// Inverts ToUnicode by a linear scan of the 128 high bytes, so when several bytes share a code
// point, the lowest one wins.
int CODE_PAGES___FromUnicode(int iCodePage, uint32_t uUnicode)
{
    if (uUnicode >= FIRST_PRINTABLE && uUnicode < 0x80 && uUnicode != DELETE_CODE)
        return (int)uUnicode;
    // The uUnicode >= 0x80 test keeps code points below 0x80, such as 0 or a control code, from
    // matching the undefined high bytes, which ToUnicode reports as 0.
    for (int c = 0x80; uUnicode >= 0x80 && c <= 0xFF; c++)
        if (CODE_PAGES___ToUnicode(iCodePage, c) == uUnicode)
            return c;
    return -1;
}

// Every answer points into static storage, so callers must neither free nor change it.
const char* CODE_PAGES___PlainLetters(uint32_t u)
{
    if (u >= 'a' && u <= 'z')
        return SINGLE_LETTERS[u - 'a'];
    if (u >= 'A' && u <= 'Z')
        return SINGLE_LETTERS[u - 'A'];
    // This letter lies outside the 0xC0..0x17F string, so it is caught before the range test.
    if (u == SMALL_F_WITH_HOOK)
        return SINGLE_LETTERS['f' - 'a'];
    if (u < FIRST_ACCENTED || u >= ACCENTED_END)
        return nullptr;
    const char c = PLAIN_ACCENTED[u - FIRST_ACCENTED];
    // A '.' sign, or a '*' code point missing from TWO_LETTERS, falls through to null.
    if (c >= 'a' && c <= 'z')
        return SINGLE_LETTERS[c - 'a'];
    for (const strTwoLetters& t : TWO_LETTERS)
        if (c == '*' && t.uUnicode == u)
            return t.szPlain;
    return nullptr;
}

// Latin-1 capitals sit in one block; in Latin Extended-A capital and small letters alternate,
// and the alternation shifts by one after each of the three letters that have no pair.
bool CODE_PAGES___IsCapital(uint32_t u)
{
    if (u >= 'A' && u <= 'Z')
        return true;
    // In this block, 0xC0..0xDE are all capitals except the multiplication sign.
    if (u >= FIRST_ACCENTED && u < SHARP_S)
        return u != MULTIPLICATION_SIGN;
    if (u == CAPITAL_Y_WITH_DIAERESIS)
        return true;
    // Below 0x100, only the cases above are capitals, and past 0x17F nothing is.
    if (u < 0x100 || u >= ACCENTED_END || u == SMALL_KRA || u == SMALL_N_APOSTROPHE || u == SMALL_LONG_S)
        return false;
    // The parity of capitals flips after each unpaired letter: 0x100 is even and a capital, 0x139
    // follows kra and is odd and a capital, 0x14A follows n with apostrophe and is even and a
    // capital, and 0x179 follows Y with diaeresis and is odd and a capital.
    const bool bOddCapitals = (u > SMALL_KRA && u < SMALL_N_APOSTROPHE) || u > CAPITAL_Y_WITH_DIAERESIS;
    return (u % 2 == 1) == bOddCapitals;
}
