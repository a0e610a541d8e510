// High-score tables of the levels.
#include "data/highscore.h"

#include <cstdio>
#include <cstring>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "platform/data_files.h"

namespace {

const int PIERWSZY_WYNIK = 350;
const int KROK_WYNIKU = 10;
const int PIERWSZY_CZAS = 12000;
const int KROK_CZASU = 5;
const char* const CZYTNIK = "HIGHSCORE___LoadHighScore()";
const unsigned char DEL = 127;

const char* const DOMYSLNE_IMIONA_WYNIKOW[HIGHSCORE_WPISOW] = {"Amara", "Bastian", "Corra", "Dorian",
                                                               "Elsa", "Feliks", "Greta"};
const char* const DOMYSLNE_IMIONA_CZASOW[HIGHSCORE_WPISOW] = {"Hanno", "Iris", "Jonas", "Kira",
                                                              "Lukas", "Mira", "Nestor"};

void KopiujImie(char* szCel, const char* szZrodlo)
{
    // Stored names fill all 16 bytes when they are that long: no terminator is kept then.
    memset(szCel, 0, HIGHSCORE_IMIE);
    if (szZrodlo)
        memcpy(szCel, szZrodlo, strnlen(szZrodlo, HIGHSCORE_IMIE));
}

// The installed default tables beside the program, adventure and survival.
const char* const FOLDER_DOMYSLNY_PRZYGODY = "hs1";
const char* const FOLDER_DOMYSLNY_PRZETRWANIA = "hs2";

// False while the data folder is unknown: nothing is read from or written to elsewhere.
bool SciezkaPliku(int key, char* szOut, int iSize)
{
    if (g_szAppDataPath[0] == 0)
        return false;
    int n = snprintf(szOut, iSize, "%s/hs%06d.dat", g_szAppDataPath, key);
    return n > 0 && n < iSize;
}

void SciezkaDomyslna(int key, char* szOut, int iSize)
{
    snprintf(szOut, iSize, "%s/hs%06d.dat", key >= HIGHSCORE_KLUCZ_ENDLESS ? FOLDER_DOMYSLNY_PRZETRWANIA : FOLDER_DOMYSLNY_PRZYGODY,
             key);
}

void WypiszZlyPlik(const char* szPath)
{
    Console.Print(" ");
    Console.Print(" ");
    Console.Print("ERROR: File Broken!");
    Console.Print(szPath);
    Console.Print(" ");
    Console.Print(" ");
}

bool Lepsza(int a, int b, bool bWiekszaLepsza)
{
    return bWiekszaLepsza ? a > b : a < b;
}

// Ends a stored name at its first byte that is no drawable character (its zero, or bytes no
// game wrote) and fills the rest of its 16 bytes with zeros, so that only its letters show.
void ZakonczImie(char* szImie)
{
    bool bKoniec = false;
    for (int i = 0; i < HIGHSCORE_IMIE; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(szImie[i]);
        bKoniec = bKoniec || c < ' ' || c == DEL;
        if (bKoniec)
            szImie[i] = 0;
    }
}

// One list as the game keeps it: no negative value and, when the order is checked, best first.
// Only the scores are checked for order: the built-in table lists its adventure times from the
// longest, so a table stored after a first result need not be ordered there (the insertion
// copes with any order).
bool ListaPoprawna(const int32_t* tWartosci, bool bSprawdzKolejnosc)
{
    for (int i = 0; i < HIGHSCORE_WPISOW; ++i)
    {
        if (tWartosci[i] < 0)
            return false;
        if (bSprawdzKolejnosc && i > 0 && tWartosci[i] > tWartosci[i - 1])
            return false;
    }
    return true;
}

// A checksum only proves the file is whole; the table must also be one the game could have
// written.
bool TabelaPoprawna(const strHighScoreElement& t)
{
    return ListaPoprawna(t.tScores, true) && ListaPoprawna(t.tTimes, false);
}

void ZakonczImiona(strHighScoreElement* t)
{
    for (int i = 0; i < HIGHSCORE_WPISOW; ++i)
    {
        ZakonczImie(t->tScoreNames[i]);
        ZakonczImie(t->tTimeNames[i]);
    }
}

} // namespace

void strHighScoreElement::Init()
{
    iLevelKey = 0;
    uiCRC = 0;
    for (int i = 0; i < HIGHSCORE_WPISOW; ++i)
    {
        KopiujImie(tScoreNames[i], DOMYSLNE_IMIONA_WYNIKOW[i]);
        KopiujImie(tTimeNames[i], DOMYSLNE_IMIONA_CZASOW[i]);
        tScores[i] = PIERWSZY_WYNIK - KROK_WYNIKU * i;
        tTimes[i] = PIERWSZY_CZAS - KROK_CZASU * i;
    }
}

void HIGHSCORE___LoadHighScore(int key, strHighScoreElement* table)
{
    if (!table || key <= 0)
        return;
    char szPath[512];
    // The player's own table first, else the installed default.
    if (!SciezkaPliku(key, szPath, sizeof(szPath)) || rFileSystem___StoredFileSize(szPath, CZYTNIK) <= 0)
        SciezkaDomyslna(key, szPath, sizeof(szPath));
    if (rFileSystem___StoredFileSize(szPath, CZYTNIK) <= 0)
        return;
    strHighScoreElement wczytany;
    bool bDobry = rFileSystem___Oblicz_Wielkosc_Pliku(szPath) >= static_cast<int>(sizeof(wczytany)) &&
                  rFileSystem___Laduj_Plik(szPath, &wczytany, sizeof(wczytany));
    unsigned char* b = reinterpret_cast<unsigned char*>(&wczytany);
    uint32_t uiZapisany = 0;
    if (bDobry)
    {
        UnLockModifyData(sizeof(wczytany), b);
        uiZapisany = wczytany.uiCRC;
        wczytany.uiCRC = 0;
        bDobry = EvaluateCRC(sizeof(wczytany), b) == uiZapisany && wczytany.iLevelKey == key &&
                 TabelaPoprawna(wczytany);
    }
    if (!bDobry)
    {
        table->Init();
        WypiszZlyPlik(szPath);
        return;
    }
    wczytany.uiCRC = uiZapisany;
    ZakonczImiona(&wczytany);
    *table = wczytany;
}

bool HIGHSCORE___SaveHighScore(int key, strHighScoreElement* table)
{
    char szPath[512];
    return table && key > 0 && SciezkaPliku(key, szPath, sizeof(szPath)) &&
           HIGHSCORE___WriteTable(szPath, key, table);
}

bool HIGHSCORE___WriteTable(const char* szPath, int key, const strHighScoreElement* table)
{
    if (!szPath || !table || key <= 0)
        return false;
    strHighScoreElement kopia = *table;
    kopia.iLevelKey = key;
    kopia.uiCRC = 0;
    unsigned char* b = reinterpret_cast<unsigned char*>(&kopia);
    kopia.uiCRC = EvaluateCRC(sizeof(kopia), b);
    LockModifyData(sizeof(kopia), b);
    if (PLATFORM_DATA_FILES___Write(szPath, &kopia, sizeof(kopia)))
        return true;
    Console.Printf("ERROR in HIGHSCORE___SaveHighScore(): %s could not be written", szPath);
    return false;
}

int HIGHSCORE___Wstaw(int32_t* tWartosci, char (*tImiona)[HIGHSCORE_IMIE], int iWartosc, bool bWiekszaLepsza,
                      const char* szImie)
{
    if (!tWartosci || !tImiona || !Lepsza(iWartosc, tWartosci[HIGHSCORE_WPISOW - 1], bWiekszaLepsza))
        return 0;
    int i = 0;
    while (!Lepsza(iWartosc, tWartosci[i], bWiekszaLepsza))
        ++i;
    for (int j = HIGHSCORE_WPISOW - 1; j > i; --j)
    {
        tWartosci[j] = tWartosci[j - 1];
        memcpy(tImiona[j], tImiona[j - 1], HIGHSCORE_IMIE);
    }
    tWartosci[i] = iWartosc;
    KopiujImie(tImiona[i], szImie);
    return i + 1;
}
