// The order of the friend list: online state (higher first), then the action-B flag (lower first,
// -1 counting as 1), then level (higher first), then power (higher first).
using System.Collections.Generic;
using GameScripts.GameData;
using socket_struct;

namespace GameScripts.GameState
{
    public sealed class FriendEntryComparer : IComparer<StructFriend>
    {
        public static readonly FriendEntryComparer Instance = new FriendEntryComparer();

        public int Compare(StructFriend a, StructFriend b)
        {
            if (ReferenceEquals(a, b))
                return 0;
            if (a == null)
                return 1;
            if (b == null)
                return -1;
            var x = new FriendEntry(a);
            var y = new FriendEntry(b);
            int order = y.OnlineState.CompareTo(x.OnlineState);
            if (order == 0)
                order = FlagRank(x.ActionBFlag).CompareTo(FlagRank(y.ActionBFlag));
            if (order == 0)
                order = y.Level.CompareTo(x.Level);
            if (order == 0)
                order = y.Power.CompareTo(x.Power);
            return order;
        }

        static int FlagRank(int flag) { return flag == -1 ? 1 : flag; }
    }
}
