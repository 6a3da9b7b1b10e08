// The test server's reading of what clients send: the frame assembler fed in pieces whose sizes
// the first input byte chooses, checked against one feed of the whole input (the same frames and
// the same end), then every frame through the battle-event reader and the request contracts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Tools/ServerKit/BattleEvents.h"
#include "Tools/ServerKit/Contracts.h"
#include "Tools/ServerKit/FrameCodec.h"

using namespace serverkit;

namespace
{

struct Outcome
{
    std::vector<Frame> frames;
    FrameAssembler::Status end = FrameAssembler::Status::kNeedMore;
    size_t pending = 0;
};

Outcome Read(const uint8_t* data, size_t size, size_t piece)
{
    Outcome outcome;
    FrameAssembler assembler;
    for (size_t at = 0; at < size && outcome.end != FrameAssembler::Status::kBadLength; at += piece)
    {
        assembler.Append(reinterpret_cast<const char*>(data) + at, std::min(piece, size - at));
        Frame frame;
        while ((outcome.end = assembler.Next(frame)) == FrameAssembler::Status::kFrame)
            outcome.frames.push_back(frame);
    }
    outcome.pending = assembler.Pending();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    size_t piece = data[0] % 16 + 1;
    Outcome whole = Read(data + 1, size - 1, size);
    Outcome pieces = Read(data + 1, size - 1, piece);
    if (whole.frames.size() != pieces.frames.size() || whole.end != pieces.end ||
        (whole.end != FrameAssembler::Status::kBadLength && whole.pending != pieces.pending))
        abort();
    static const char* contracts[] = {"SocketStruct011", "SocketStruct013", "SocketStruct083", "SocketStruct091",
                                      "SocketStruct009"};
    for (size_t i = 0; i < whole.frames.size(); ++i)
    {
        const Frame& frame = whole.frames[i];
        if (frame.id != pieces.frames[i].id || frame.tag != pieces.frames[i].tag || frame.body != pieces.frames[i].body)
            abort();
        BattleEvent event;
        std::string reason;
        ReadBattleEvent(frame.body, event, reason);
        auto request = NewContract(FindContract(contracts[static_cast<uint32_t>(frame.id) % 5]));
        if (request->ParseFromString(frame.body))
            DescribeMessage(*request, {3});
    }
    return 0;
}
