// One member of a team room as the room panels show it: the member record, the slot position and
// the leader and ready values (non-zero: set).
using socket_struct;

namespace GameScripts.Screens.Rooms
{
    public class TeamMemberEntry
    {
        public SocketStruct093 member;
        public int position;
        public int leader;
        public int ready;

        // The room players the server lists carry the member record, a position, the leader and the
        // ready value.
        public static TeamMemberEntry From(StructBattleRoomPlayer player)
        {
            if (player == null)
                return null;
            return new TeamMemberEntry { member = player.Field1 ?? new SocketStruct093(), position = player.Field2, leader = player.Field3, ready = player.Field4 };
        }
    }
}
