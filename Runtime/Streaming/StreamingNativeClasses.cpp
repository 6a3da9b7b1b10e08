// The native classes of this area: the asset bundle.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Streaming/AssetBundle.h"

namespace
{
const NativeClassRow kStreamingClasses[] = {
    { 142, "AssetBundle", 130, false, true, sizeof(AssetBundle), ProduceObjectHelper<AssetBundle>, nullptr, nullptr, nullptr },
};
}

NativeClassRows StreamingNativeClasses() { return MakeNativeClassRows(kStreamingClasses); }
