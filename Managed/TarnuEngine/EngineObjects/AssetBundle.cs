// The assets of a downloaded bundle, addressed by name (compared in lower case).
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class AssetBundle : Object
    {
        protected AssetBundle() {}

        // Null when the bundle has none.
        public extern Object mainAsset { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Object Load(string name, Type type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Object[] LoadAll(Type type);

        // With the flag the objects loaded from the bundle are destroyed too.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Unload(bool unloadAllLoadedObjects);

        public Object LoadByName(string name) { return Load(name, typeof(Object)); }

        public Object[] LoadEverything() { return LoadAll(typeof(Object)); }
    }
}
