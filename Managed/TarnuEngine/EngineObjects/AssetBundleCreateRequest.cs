// The handle of a bundle made in the background; its bundle is null until the bundle exists.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The handle of an asset bundle being created in the background.</summary>
    public class AssetBundleCreateRequest : AsyncOperation
    {
        /// <summary>Does nothing: the engine makes these handles.</summary>
        public AssetBundleCreateRequest() {}

        /// <summary>The bundle, once the operation is done.</summary>
        public extern AssetBundle assetBundle { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
