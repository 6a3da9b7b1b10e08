// The attributes that choose which script fields the engine serializes.
using System;

namespace TarnuEngine
{
    // A private, protected or internal field that is serialized anyway.
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class SerializeField : Attribute
    {
        public SerializeField() {}
    }

    // Every non-static field of the class is serialized, whatever its access.
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class SerializePrivateVariables : Attribute
    {
        public SerializePrivateVariables() {}
    }

    // Kept out of the inspector; serialization is unaffected.
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class HideInInspector : Attribute
    {
        public HideInInspector() {}
    }
}
