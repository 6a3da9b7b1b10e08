#pragma once
// tarnu-gameserver as a child process with its standard output (and error) piped, for the tests
// that start, stop or kill the program itself.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Tests/Native/LinkClient/LoopbackClient.h"

// The program as a child with its standard output (and error) piped.
struct ServerChild
{
    // This process's environment for the child. Under the address sanitizer the child holds back
    // few freed blocks (256 MB by default, to catch late uses): the tests bound its resident memory,
    // which would count them.
    static std::vector<std::string> ChildEnvironment()
    {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable != nullptr; ++variable)
            environment.push_back(*variable);
#if defined(__SANITIZE_ADDRESS__)
        const char* options = getenv("ASAN_OPTIONS");
        environment.erase(std::remove_if(environment.begin(), environment.end(),
                                         [](const std::string& v) { return v.rfind("ASAN_OPTIONS=", 0) == 0; }),
                          environment.end());
        environment.push_back(std::string("ASAN_OPTIONS=") + (options != nullptr ? std::string(options) + ":" : "") +
                              "quarantine_size_mb=8");
#endif
        return environment;
    }

    // The strings' characters with a null pointer after them, as exec takes them.
    static std::vector<char*> Pointers(std::vector<std::string>& strings)
    {
        std::vector<char*> pointers;
        for (std::string& s : strings)
            pointers.push_back(&s[0]);
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t pid = -1;
    int out = -1;
    std::string printed;  // what Printed has read (FirstLine's characters not included)

    // The program is this build's unless another is named (a benchmark's baseline).
    explicit ServerChild(std::vector<std::string> arguments, const std::string& program = TARNU_GAMESERVER_PROGRAM)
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
            dup2(pipeFds[1], STDERR_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(pipeFds[1]);
        out = pipeFds[0];
    }

    ~ServerChild()
    {
        if (pid > 0 && Wait(0ms) == -2)
        {
            kill(pid, SIGKILL);
            Wait(5s);
        }
        if (out >= 0)
            close(out);
    }

    std::string FirstLine(std::chrono::milliseconds timeout = 10s)
    {
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + timeout;
        char c;
        while (std::chrono::steady_clock::now() < deadline)
        {
            pollfd p = {out, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            if (read(out, &c, 1) != 1 || c == '\n')
                break;
            line += c;
        }
        return line;
    }

    // Everything the child has printed so far, after reading for at most the wait.
    const std::string& Printed(std::chrono::milliseconds wait = 0ms)
    {
        auto deadline = std::chrono::steady_clock::now() + wait;
        char buffer[4096];
        while (true)
        {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p = {out, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(std::max<int64_t>(0, left.count()))) <= 0)
                break;
            ssize_t n = read(out, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            printed.append(buffer, static_cast<size_t>(n));
        }
        return printed;
    }

    // The exit code; -2 while it still runs after the timeout.
    int Wait(std::chrono::milliseconds timeout)
    {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        do
        {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
            {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(10ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return -2;
    }
};


// The port of a "listening on 127.0.0.1:<port>" line; 0 for another line.
uint16_t ListeningPort(const std::string& line);
// The child's resident memory in KiB; 0 when it cannot be read.
long ResidentKib(pid_t pid);
// The processor time the child has used so far, in seconds.
double CpuSeconds(pid_t pid);
