/*
 * Starts a program with fork and execve, its output joined to a pipe whose read end the parent
 * keeps in out. ReadLine and Printed take bytes from that same pipe, so a byte that one has read
 * never reaches the other. Wait reaps the child and sets pid to -1, which tells the destructor
 * that there is nothing left to kill.
 */
#include "Tests/Native/Support/ChildProcess.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// This process's environment for the child. Under the address sanitizer the child holds back few
// freed blocks (256 MB by default, to catch late uses): tests bound a child's resident memory, which
// would count them.
std::vector<std::string> ChildEnvironment()
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.push_back(*variable);
#if defined(__SANITIZE_ADDRESS__)
    const char* options = getenv("ASAN_OPTIONS");
    // The inherited entry goes first, so that the child sees a single ASAN_OPTIONS; its text is
    // kept in front of the added setting.
    environment.erase(std::remove_if(environment.begin(), environment.end(),
                                     [](const std::string& v) { return v.rfind("ASAN_OPTIONS=", 0) == 0; }),
                      environment.end());
    environment.push_back(std::string("ASAN_OPTIONS=") + (options != nullptr ? std::string(options) + ":" : "") +
                          "quarantine_size_mb=8");
#endif
    return environment;
}

// The strings' characters with a null pointer after them, as exec takes them.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    // The pointers borrow the strings' own storage, so the strings must stay alive and unchanged
    // until execve has run.
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(&s[0]);
    pointers.push_back(nullptr);
    return pointers;
}
} // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, bool pipeErrors)
{
    arguments.insert(arguments.begin(), program);
    // Made before the fork: a child of a process with threads may only make system calls.
    std::vector<char*> argv = Pointers(arguments);
    std::vector<std::string> environment = ChildEnvironment();
    std::vector<char*> envp = Pointers(environment);
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    pid = fork();
    if (pid == 0)
    {
        dup2(pipeFds[1], STDOUT_FILENO);
        if (pipeErrors)
            dup2(pipeFds[1], STDERR_FILENO);
        // The duplicates on the standard descriptors stay open, so the child needs neither of the
        // pipe's own two.
        close(pipeFds[0]);
        close(pipeFds[1]);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails. _exit leaves out the exit handlers and stdio buffers
        // copied from the parent; 127 is the shell's code for a command not found.
        _exit(127);
    }
    // While the parent held a write end, reading would never meet the end of the output.
    close(pipeFds[1]);
    out = pipeFds[0];
}

ChildProcess::~ChildProcess()
{
    if (pid > 0 && Wait(std::chrono::milliseconds(0)) == kStillRunning)
    {
        kill(pid, SIGKILL);
        Wait(std::chrono::seconds(5));
    }
    if (out >= 0)
        close(out);
}

bool ChildProcess::ReadLine(std::string& line, std::chrono::milliseconds timeout)
{
    line.clear();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char c;
    while (std::chrono::steady_clock::now() < deadline)
    {
        pollfd p = {out, POLLIN, 0};
        // Waits in slices of at most 100 ms; an empty slice or an interrupted poll goes back to
        // the deadline check.
        if (poll(&p, 1, 100) <= 0)
            continue;
        // One byte at a time, so that whatever follows the newline stays in the pipe for the next
        // call.
        if (read(out, &c, 1) != 1)
            return false;
        if (c == '\n')
            return true;
        line += c;
    }
    return false;
}

std::string ChildProcess::FirstLine(std::chrono::milliseconds timeout)
{
    std::string line;
    ReadLine(line, timeout);
    return line;
}

const std::string& ChildProcess::Printed(std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    char buffer[4096];
    while (true)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p = {out, POLLIN, 0};
        // The time left is clamped at 0 because a negative timeout makes poll wait without end.
        // With a wait of 0 this still collects what is already in the pipe.
        if (poll(&p, 1, static_cast<int>(std::max<int64_t>(0, left.count()))) <= 0)
            break;
        const ssize_t n = read(out, buffer, sizeof(buffer));
        if (n <= 0)
            break;
        printed.append(buffer, static_cast<size_t>(n));
    }
    return printed;
}

int ChildProcess::Wait(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The check comes before the deadline test, so a timeout of 0 still asks once.
    do
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            // After reaping, the system may give the id to another process, so it must not be
            // signalled again.
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return kStillRunning;
}
