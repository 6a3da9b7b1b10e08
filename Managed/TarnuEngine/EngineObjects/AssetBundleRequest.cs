// The handle of an asynchronous load from an asset bundle, filled by the engine.
namespace TarnuEngine
{
    /// <summary>The handle of an asynchronous load from an asset bundle, filled by the engine.</summary>
    public class AssetBundleRequest : AsyncOperation
    {
#pragma warning disable 169, 649
        internal AssetBundle m_AssetBundle;
        internal string m_Path;
        internal System.Type m_Type;
#pragma warning restore 169, 649

        /// <summary>Does nothing: the engine makes these handles.</summary>
        public AssetBundleRequest() {}
    }
}
