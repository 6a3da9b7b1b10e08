// The handle of a bundle made in the background; its bundle is null until the bundle exists.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class AssetBundleCreateRequest : AsyncOperation
    {
        public AssetBundleCreateRequest() {}

        public extern AssetBundle assetBundle { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}
