// The attributes that choose which script fields the engine serializes.
using System;

namespace TarnuEngine
{
    /// <summary>A private, protected or internal field that is serialized anyway.</summary>
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class SerializeField : Attribute
    {
        /// <summary>Marks the field.</summary>
        public SerializeField() {}
    }

    /// <summary>Every non-static field of the class is serialized, whatever its access.</summary>
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class SerializePrivateVariables : Attribute
    {
        /// <summary>Marks the class.</summary>
        public SerializePrivateVariables() {}
    }

    /// <summary>Kept out of the inspector; serialization is unaffected.</summary>
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class HideInInspector : Attribute
    {
        /// <summary>Marks the field.</summary>
        public HideInInspector() {}
    }
}
