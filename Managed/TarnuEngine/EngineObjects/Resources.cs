// Assets built into the player, addressed by path (compared in lower case), and every loaded object
// of a type.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Assets loaded by path from the player's resources, and the unloading of assets no longer used.</summary>
    public static class Resources
    {
        // Every loaded object of the type, assets, hidden objects and inactive ones included.
        /// <summary>Every loaded object of the given type, scene objects and assets alike, inactive ones too.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindObjectsOfTypeAll(Type type);

        // The first asset under the path of the type (or derived), or the matching component of a
        // game object stored there; null when none.
        /// <summary>The asset at the path (relative to the resources, without extension) of the given type, loaded if need be; null when there is none.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object Load(string path, Type type);

        // Every match at the path or below it as a folder; "" takes every asset.
        /// <summary>Every asset of the given type in the folder or file at the path.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] LoadAll(string path, Type type);

        // Frees the object's memory; an asset loads again from its file when next used.
        /// <summary>Frees the asset's memory; it loads again from its file when next used.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UnloadAsset(Object assetToUnload);

        /// <summary>Frees, over the next frames, every asset that no scene object or script reaches.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AsyncOperation UnloadUnusedAssets();

        /// <summary>The asset at the path (relative to the resources, without extension), of any type; null when there is none.</summary>
        public static Object LoadByPath(string path) { return Load(path, typeof(Object)); }
    }
}
