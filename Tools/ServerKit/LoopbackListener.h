#pragma once
// A non-blocking TCP listening socket on 127.0.0.1 only, closed with its owner.

#include <cstdint>
#include <string>

namespace serverkit
{

class LoopbackListener
{
public:
    LoopbackListener() = default;
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    ~LoopbackListener();

    // Port 0 takes any free port; the error names the port and the system's reason.
    bool Listen(uint16_t port, int backlog, std::string& error);
    // The next waiting client as a non-blocking socket without delay on small writes; -1 when none
    // waits or none can be taken (exhausted, when given, tells whether the process or the system
    // is out of descriptors or buffers).
    int AcceptOne(bool* exhausted = nullptr) const;
    // Stops listening (the port is kept for Port()); again, nothing.
    void Close();

    int Fd() const { return m_Fd; }
    uint16_t Port() const { return m_Port; }

private:
    int m_Fd = -1;
    uint16_t m_Port = 0;
};

} // namespace serverkit
