#include "Tests/Native/Support/ChildProcess.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, bool pipeErrors)
{
    arguments.insert(arguments.begin(), program);
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    pid = fork();
    if (pid == 0)
    {
        dup2(pipeFds[1], STDOUT_FILENO);
        if (pipeErrors)
            dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (std::string& a : arguments)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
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
        if (poll(&p, 1, 100) <= 0)
            continue;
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
    do
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return kStillRunning;
}
