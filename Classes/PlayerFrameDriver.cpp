#include "Classes/PlayerFrameDriver.h"

#include <signal.h>
#include <cerrno>
#include <time.h>

#include <atomic>

#include "Classes/SampleLevelSequence.h"
#include "Classes/Web/URLConnectionPump.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/PlayerLoop.h"
#include "Runtime/Misc/PlayerStartup.h"

namespace
{
constexpr long kNanosecondsPerTick = 1000000000L / 60;

std::atomic<bool> gQuitSignaled{false};

void OnQuitSignal(int)
{
    gQuitSignaled.store(true);
}

bool QuitRequested()
{
    InputManager* input = InputManagerInstance();
    return gQuitSignaled.load() || (input != nullptr && input->GetQuitRequested());
}

void AdvanceTimespec(timespec& time, long nanoseconds)
{
    time.tv_nsec += nanoseconds;
    while (time.tv_nsec >= 1000000000L)
    {
        time.tv_nsec -= 1000000000L;
        ++time.tv_sec;
    }
}

bool IsEarlier(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}
}

void InstallQuitSignalHandlers()
{
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int RunPlayerFrames(const FrameDriverOptions& options)
{
    long period = kNanosecondsPerTick * (options.frameInterval > 0 ? options.frameInterval : 1);
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    SampleLevelSequence levels;
    int frames = 0;
    while (!QuitRequested() && (options.frameLimit < 0 || frames < options.frameLimit))
    {
        if (PlayerPauseState() == kPlayerRunning)
        {
            PlayerLoop(true, true);
            ++frames;
            levels.AfterFrame();
        }
        // Downloads deliver their events between frames.
        PumpURLConnections();
        AdvanceTimespec(next, period);
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Ticks missed by a long frame are dropped.
        while (IsEarlier(next, now))
            AdvanceTimespec(next, period);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR && !gQuitSignaled.load())
        {
        }
    }
    levels.Finish();
    return frames;
}
