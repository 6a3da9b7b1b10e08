#pragma once
// tarnu-gameserver as a child process with its standard output (and error) piped, for the tests
// that start, stop or kill the program itself.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tests/Native/LinkClient/LoopbackClient.h"
#include "Tests/Native/Support/ChildProcess.h"

struct ServerChild : ChildProcess
{
    // The program is this build's unless another is named (a benchmark's baseline).
    explicit ServerChild(std::vector<std::string> arguments, const std::string& program = TARNU_GAMESERVER_PROGRAM)
        : ChildProcess(program, std::move(arguments), true)
    {
    }
};

// The port of a "listening on 127.0.0.1:<port>" line; 0 for another line.
uint16_t ListeningPort(const std::string& line);
// The child's resident memory in KiB; 0 when it cannot be read.
long ResidentKib(pid_t pid);
// The processor time the child has used so far, in seconds.
double CpuSeconds(pid_t pid);
