// The sign-in road's prefabs by asset name: from the game's asset manager (forced to the resources,
// as the interface scripts load them), or straight from the resources before the root script woke.
using GameScripts.Assets;
using TarnuEngine;

namespace GameScripts.Screens.SignIn
{
    public static class SignInAssets
    {
        public static GameObject LoadPrefab(string assetName)
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            Object asset = loader != null ? loader.Load(assetName, "", true, typeof(GameObject), true) : Resources.LoadByPath(assetName);
            return asset as GameObject;
        }
    }
}
