// The native classes of this area: the master server's interface.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Network/MasterServer/MasterServerInterface.h"

namespace
{
const NativeClassRow kNetworkClasses[] = {
    { 155, "MasterServerInterface", 6, false, true, sizeof(MasterServerInterface), ProduceObjectHelper<MasterServerInterface>, nullptr, nullptr, nullptr },
};
}

NativeClassRows NetworkNativeClasses() { return MakeNativeClassRows(kNetworkClasses); }
