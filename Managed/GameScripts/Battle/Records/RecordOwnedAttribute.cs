// Marks a public field that a record keeps for itself: the record fillers leave it alone.
using System;

namespace GameScripts.Battle
{
    [AttributeUsage(AttributeTargets.Field)]
    public sealed class RecordOwnedAttribute : Attribute {}
}
