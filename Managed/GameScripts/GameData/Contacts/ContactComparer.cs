// The order of the contact list: active contacts first, then by name (ordinal), then by player id.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameData
{
    public sealed class ContactComparer : IComparer<StructFriend>
    {
        public const int ActiveStatus = 1;

        public static readonly ContactComparer Instance = new ContactComparer();

        public int Compare(StructFriend a, StructFriend b)
        {
            if (ReferenceEquals(a, b))
                return 0;
            if (a == null)
                return 1;
            if (b == null)
                return -1;
            bool aActive = a.Field4 == ActiveStatus, bActive = b.Field4 == ActiveStatus;
            if (aActive != bActive)
                return aActive ? -1 : 1;
            int byName = string.CompareOrdinal(a.Field2, b.Field2);
            return byName != 0 ? byName : a.Field1.CompareTo(b.Field1);
        }
    }
}
