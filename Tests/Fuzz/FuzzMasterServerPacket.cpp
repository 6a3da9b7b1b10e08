// Datagrams from the master server: each input is one message handed to a fresh master-server
// interface as coming from its master server (table replies, identifiers, redirects, texts and the
// connection messages). A redirect's addresses are pinned to loopback so that no input makes the
// harness send to the outside world.
//
// With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes one seed of each message there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "Runtime/Network/MasterServer/MasterServerInterface.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{
constexpr uint32_t kLoopback = 0x7f000001;

SystemAddress MasterServerAddress()
{
    SystemAddress address;
    address.binaryAddress = kLoopback;
    address.port = MasterServerInterface::kDefaultPort;
    return address;
}

void IgnoreMessage(const MessageDescriptor&, int) {}

void WriteSeed(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<uint8_t> HostListSeed()
{
    HostTable table;
    table.columns.resize(13);
    table.columns[5].type = table.columns[11].type = table.columns[12].type = kTableCellText;
    table.columns[9].type = kTableCellBinary;
    HostTableRow row;
    row.cells = table.columns;
    row.cells[5].SetText("Arena");
    const uint8_t ip[16] = { '1', '0', '.', '0', '.', '0', '.', '5' };
    row.cells[9].SetBytes(ip, sizeof(ip));
    row.cells[10].SetNumber(25000);
    row.cells[12].SetText("");
    table.rows = { row, row };
    return WriteQueryReply(table);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineClasses();
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
    {
        const std::string folder(seeds);
        WriteSeed(folder + "/hostlist", HostListSeed());
        WriteSeed(folder + "/identifier", { kMasterServerIdentifier, 0, 0, 0, 7 });
        WriteSeed(folder + "/redirect", { kMasterServerRedirect, 0x80, 0xff, 0xff, 0xfe, 0x5b, 0xaa, 0x80, 0xff, 0xff, 0xfe, 0x5b, 0xab });
        WriteSeed(folder + "/text", { kMasterServerText, 0, 0, 0, 3, 'a', 'b', 'c' });
        WriteSeed(folder + "/accepted", { kPeerConnectionAccepted });
        WriteSeed(folder + "/lost", { kPeerConnectionLost });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    NetworkPacket packet { MasterServerAddress(), std::vector<uint8_t>(bytes, bytes + size) };
    if (size >= 11 && packet.data[0] == kMasterServerRedirect)
        for (size_t offset : { 1, 7 })
            for (int i = 0; i < 4; ++i)
                packet.data[offset + i] = uint8_t(~(kLoopback >> (24 - 8 * i)));
    MasterServerInterface master(kMemBaseObject, CreationModeDefault);
    master.SetMessageSink(IgnoreMessage);
    master.SetMasterServerAddress(MasterServerAddress());
    master.QueryHostList("tarnu");
    master.HandlePacket(packet);
    return 0;
}
