// Compares engine objects by reference and hashes them by instance id: one engine object has one
// script object, and the engine's own equality costs a call into the engine per comparison, which
// the panel's per-frame lookups cannot afford.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public sealed class EngineObjectIdentity<T> : IEqualityComparer<T> where T : Object
    {
        public static readonly EngineObjectIdentity<T> Instance = new EngineObjectIdentity<T>();

        public bool Equals(T a, T b) { return ReferenceEquals(a, b); }

        public int GetHashCode(T value) { return ReferenceEquals(value, null) ? 0 : value.InstanceIdGetter(); }
    }
}
