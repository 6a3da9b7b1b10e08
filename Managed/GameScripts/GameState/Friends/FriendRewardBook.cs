// The friend reward book: one state record per reward row of the friend reward table (rows 1 to
// n - 1), counted against the friends the hub's list holds. A row already claimed stays claimed and
// keeps its rewards; the others are claimable once enough friends are counted. The server's claim
// answers mark their rows claimed, those it tells at entry too, before any rebuild.
using System.Collections.Generic;
using GameScripts.GameState.Activities;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.GameState
{
    public static class FriendRewardBook
    {
        public static void Rebuild(GameEventHub hub)
        {
            FriendRewardTable table = FriendRewardTable.Instance;
            int friends = FriendCapacity.CountFriends(hub.rosterHolder != null ? hub.rosterHolder.Field1 : null);
            var rebuilt = new List<FriendRewardState>();
            for (int id = 1; id < table.RowCount; id++)
            {
                ExlRow_kx row = table.Row(id);
                if (row == null)
                    continue;
                int required = table.Int(row, FriendRewardTable.RequiredColumn);
                FriendRewardState previous = Find(hub.friendRewardStates, id);
                var state = new FriendRewardState { rowIndex = id, progress = System.Math.Min(friends, required) };
                if (previous != null)
                    state.rewards = previous.rewards;
                if (previous != null && previous.state == FriendRewardState.Claimed)
                    state.state = FriendRewardState.Claimed;
                else
                    state.state = friends >= required ? FriendRewardState.Claimable : FriendRewardState.InProgress;
                rebuilt.Add(state);
            }
            hub.friendRewardStates = rebuilt;
        }

        // False when the book has the row claimed already.
        public static bool MarkClaimed(GameEventHub hub, FriendRewardClaim claim)
        {
            FriendRewardState state = Find(hub.friendRewardStates, claim.rowIndex);
            if (state != null && state.state == FriendRewardState.Claimed)
                return false;
            if (state == null)
            {
                state = new FriendRewardState { rowIndex = claim.rowIndex };
                hub.friendRewardStates.Add(state);
            }
            state.state = FriendRewardState.Claimed;
            state.rewards = claim.rewards;
            return true;
        }

        static FriendRewardState Find(List<FriendRewardState> states, int rowIndex)
        {
            if (states != null)
                foreach (FriendRewardState state in states)
                    if (state.rowIndex == rowIndex)
                        return state;
            return null;
        }
    }
}
