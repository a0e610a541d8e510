// Benchmark of the real start as a player meets it: from exec to the moment the loading screen
// offers "click here to play" (the log's "frames paced by" line, written at that moment), in
// wall time and in processor time of the whole game (every thread) up to then. Each run starts
// the game afresh with an empty data folder and stops it once the line is there. Run it on the
// display to be measured (tests/exec_to_title_bench.sh starts a private X server), from the build
// folder:
//   tests/velmora_exec_to_title_bench [--game=PATH] [--baseline=PATH] [benchmark flags]
// --baseline adds a second game (another build's program beside its own packs) run the same way;
// with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true the two take turns.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {
const char* const READY_LINE = "frames paced by";
const int READY_TIMEOUT_MS = 60000;

std::string g_sGame = "./velmora";
std::string g_sBaseline;

struct strStart
{
    bool bOk = false;
    std::string sError;
    double dWallSeconds = 0.0;
    double dCpuSeconds = 0.0;
};

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor time of every live thread of the process (nanosecond counts of the scheduler).
double ProcessCpuSeconds(pid_t pid)
{
    const std::string sTasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(sTasks.c_str());
    if (!d)
        return 0.0;
    double dSum = 0.0;
    while (dirent* e = readdir(d))
    {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream f(sTasks + "/" + e->d_name + "/schedstat");
        unsigned long long ullOnCpuNs = 0;
        if (f >> ullOnCpuNs)
            dSum += ullOnCpuNs * 1e-9;
    }
    closedir(d);
    return dSum;
}

bool LogHasReadyLine(const std::string& sLog)
{
    std::ifstream f(sLog);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str().find(READY_LINE) != std::string::npos;
}

// Waits for the ready line; the game is stopped on the spot, so the figures end there.
void WaitForReady(pid_t pid, int fdNotify, const std::string& sLog, double dStart, strStart* pResult)
{
    char buf[4096];
    while (Now() - dStart < READY_TIMEOUT_MS / 1000.0)
    {
        pollfd p = {fdNotify, POLLIN, 0};
        if (poll(&p, 1, 100) > 0 && read(fdNotify, buf, sizeof(buf)) > 0 && LogHasReadyLine(sLog))
        {
            pResult->dWallSeconds = Now() - dStart;
            kill(pid, SIGSTOP);
            pResult->dCpuSeconds = ProcessCpuSeconds(pid);
            pResult->bOk = true;
            return;
        }
        int iStatus = 0;
        if (waitpid(pid, &iStatus, WNOHANG) == pid)
        {
            pResult->sError = "the game ended before its title was ready";
            return;
        }
    }
    pResult->sError = "the title was not ready within the time limit";
}

strStart StartOnce(const std::string& sGame)
{
    strStart result;
    char szData[] = "/tmp/velmora_exec_to_title_XXXXXX";
    if (!mkdtemp(szData))
    {
        result.sError = "no temporary folder";
        return result;
    }
    const std::string sFolder = std::string(szData) + "/Velmora";
    mkdir(sFolder.c_str(), 0700);
    const int fdNotify = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(fdNotify, sFolder.c_str(), IN_MODIFY | IN_CLOSE_WRITE);
    const double dStart = Now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        setenv("XDG_DATA_HOME", szData, 1);
        execl(sGame.c_str(), sGame.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid > 0)
    {
        WaitForReady(pid, fdNotify, sFolder + "/raport.txt", dStart, &result);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    else
        result.sError = "fork failed";
    close(fdNotify);
    const std::string sRemove = std::string("rm -rf '") + szData + "'";
    if (system(sRemove.c_str()) != 0)
        result.sError = "the temporary folder stayed";
    return result;
}

void BM_ExecToTitle(benchmark::State& state, const std::string* pGame)
{
    double dCpu = 0.0, dWall = 0.0;
    for (auto _ : state)
    {
        strStart s = StartOnce(*pGame);
        if (!s.bOk)
        {
            state.SkipWithError(s.sError.c_str());
            break;
        }
        state.SetIterationTime(s.dWallSeconds);
        dCpu += s.dCpuSeconds;
        dWall += s.dWallSeconds;
    }
    state.counters["wall_ms"] = benchmark::Counter(dWall * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] = benchmark::Counter(dCpu * 1000.0, benchmark::Counter::kAvgIterations);
}

// Takes --game= and --baseline= out of the arguments before the benchmark library reads them.
void TakeOwnArguments(int* pArgc, char** argv)
{
    int n = 1;
    for (int i = 1; i < *pArgc; i++)
    {
        if (strncmp(argv[i], "--game=", 7) == 0)
            g_sGame = argv[i] + 7;
        else if (strncmp(argv[i], "--baseline=", 11) == 0)
            g_sBaseline = argv[i] + 11;
        else
            argv[n++] = argv[i];
    }
    *pArgc = n;
}
} // namespace

int main(int argc, char** argv)
{
    TakeOwnArguments(&argc, argv);
    benchmark::RegisterBenchmark("BM_ExecToTitle/game", BM_ExecToTitle, &g_sGame)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    if (!g_sBaseline.empty())
        benchmark::RegisterBenchmark("BM_ExecToTitle/baseline", BM_ExecToTitle, &g_sBaseline)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
