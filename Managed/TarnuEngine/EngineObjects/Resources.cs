// Assets built into the player and every loaded object of a type.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class Resources
    {
        // Every loaded object of the type, assets, hidden objects and inactive ones included.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindObjectsOfTypeAll(Type type);
    }
}
