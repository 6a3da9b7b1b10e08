#include "Runtime/Input/CopyBuffer.h"

namespace
{
std::string& Buffer()
{
    static std::string* buffer = new std::string();
    return *buffer;
}
} // namespace

const std::string& GetCopyBuffer() { return Buffer(); }

void SetCopyBuffer(const std::string& text) { Buffer() = text; }
