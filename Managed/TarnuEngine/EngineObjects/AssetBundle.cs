// The assets of a downloaded bundle, addressed by name (compared in lower case).
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A bundle of assets loaded at run time: its main asset and the assets it holds by name and type.</summary>
    public class AssetBundle : Object
    {
        protected AssetBundle() {}

        /// <summary>The bundle's main asset, or null when it has none.</summary>
        public extern Object mainAsset { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The asset of the name and type in the bundle, or null.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Object Load(string name, Type type);

        /// <summary>Every asset of the type in the bundle.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Object[] LoadAll(Type type);

        /// <summary>Releases the bundle's data; with unloadAllLoadedObjects the objects loaded from it are destroyed too.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Unload(bool unloadAllLoadedObjects);

        /// <summary>The asset of the name in the bundle, of any type, or null.</summary>
        public Object LoadByName(string name) { return Load(name, typeof(Object)); }

        /// <summary>Every asset in the bundle.</summary>
        public Object[] LoadEverything() { return LoadAll(typeof(Object)); }
    }
}
