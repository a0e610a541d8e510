// The log "raport.txt": one line per call, appended and flushed at once so the log
// stays complete even after a crash. Every error message of the game ends up here; a line the
// file cannot take goes to stderr. Repeated error lines are held back and counted.
#pragma once

class CConsole
{
public:
    CConsole();
    // Where "raport.txt" lives (the data folder once it is known).
    void SetDirectoryForRaportFile(const char* szDir);
    // Appends the text and CR LF. A null text does nothing.
    void Print(const char* szText);
    // printf-style convenience over Print; the line is bounded to 1024 characters.
    void Printf(const char* szFormat, ...) __attribute__((format(printf, 2, 3)));
    // Removes the log in the current directory so each run starts a fresh one.
    void DeleteRaportFile();
    // Writes the counts of lines that were held back as repeats (called once a second and at exit;
    // those of one frame are also written when the next frame logs its first line).
    void FlushRepeatCounts();
    // Forgets every repeat count (a fresh log, and tests).
    void ResetRepeatCounts();
    const char* GetDirectory() const { return szDirectory; }

private:
    // Appends the line as it is, without the repeat check (to stderr when the file refuses it).
    void WriteLine(const char* szText);
    void FlushFrameCounts();
    // Writes "Repeated <n> more times: <text>" when n > 0; true when it did.
    bool WriteCount(int iHeld, const char* szText);
    char szDirectory[260];
};

extern CConsole Console;
