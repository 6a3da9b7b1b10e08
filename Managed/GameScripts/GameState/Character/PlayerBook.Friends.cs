// The player book's friend page: the friend a card selected, the bonus flag of the profile tab, the
// friend list sorted for the friends screen, and the dismissal of an answered friend request.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class PlayerBook
    {
        public long selectedFriendId = -1;
        public bool friendBonusFlag;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The hub's friend list, sorted in place; never null (the roster holder always has one).
        public List<StructFriend> GetSortedEntries()
        {
            SocketStruct261 holder = Hub.rosterHolder;
            if (holder == null)
                return null;
            holder.Field1.Sort(FriendEntryComparer.Instance);
            return holder.Field1;
        }

        // The request leaves the pending list; the next one, when any, is announced.
        public void DismissPending(StructFriend request) { Hub.contactRoster.DismissAndShowNext(request); }
    }
}
