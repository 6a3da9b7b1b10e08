#pragma once
// A program run as a child of the test with its standard output (and, when asked, its standard
// error) piped back, for the tests that start, stop or kill a program itself. Killed if it still
// runs when the test ends.

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

struct ChildProcess
{
    // Wait's answer while the child still runs after the timeout.
    static constexpr int kStillRunning = -2;

    pid_t pid = -1;
    int out = -1;
    std::string printed; // what Printed has read (ReadLine's characters not included)

    ChildProcess(const std::string& program, std::vector<std::string> arguments, bool pipeErrors);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line without its newline: true when the newline came, false when the output ended
    // or the timeout passed first (with what came of the line).
    bool ReadLine(std::string& line, std::chrono::milliseconds timeout);
    // The next line, or what came of it before the output ended or the timeout passed.
    std::string FirstLine(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Everything the child has printed so far, after reading for at most the wait.
    const std::string& Printed(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // The exit code; -1 when a signal ended the child, kStillRunning after the timeout.
    int Wait(std::chrono::milliseconds timeout);
};
