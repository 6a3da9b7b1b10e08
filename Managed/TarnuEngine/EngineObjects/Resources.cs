// Assets built into the player, addressed by path (compared in lower case), and every loaded object
// of a type.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class Resources
    {
        // Every loaded object of the type, assets, hidden objects and inactive ones included.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindObjectsOfTypeAll(Type type);

        // The first asset under the path of the type (or derived), or the matching component of a
        // game object stored there; null when none.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object Load(string path, Type type);

        // Every match at the path or below it as a folder; "" takes every asset.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] LoadAll(string path, Type type);

        // Frees the object's memory; an asset loads again from its file when next used.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UnloadAsset(Object assetToUnload);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AsyncOperation UnloadUnusedAssets();

        public static Object LoadByPath(string path) { return Load(path, typeof(Object)); }
    }
}
