// The fields of a room member record (SocketStruct093) and of the local player the room screens
// read: id, name, level, class and VIP level, and the power value of the role's attribute record
// (the member's field 8, or the local role's own), where the character screens read it. The place record of a dungeon
// room (SocketStruct136) holds the member, its position, state and leader flag.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Screens.Rooms
{
    public static class TeamMemberFields
    {
        public static long Id(SocketStruct093 member) { return member.Field1; }
        public static string Name(SocketStruct093 member) { return member.Field2 ?? ""; }
        public static int Level(SocketStruct093 member) { return member.Field3; }
        public static int ClassId(SocketStruct093 member) { return member.Field4; }
        public static int VipLevel(SocketStruct093 member) { return member.Field5; }
        public static long Power(SocketStruct093 member) { return member.Field8 != null ? AttributeBlock.Get(member.Field8, AttributeBlock.PowerNumber) : 0; }

        public static SocketStruct093 Player(SocketStruct136 place) { return place.Field1; }
        public static int Position(SocketStruct136 place) { return place.Field2; }
        public static int State(SocketStruct136 place) { return place.Field3; }
        public static int LeaderFlag(SocketStruct136 place) { return place.Field4; }

        public static int OwnVipLevel(SocketStruct102 player) { return player != null ? player.Field8 : 0; }
        public static int OwnClass(SocketStruct102 player) { return player != null ? PlayerFields.CharacterKind(player) : 0; }

        // The local role's power from its own attribute record, as the character screen shows it.
        public static long OwnPower()
        {
            SocketStruct088 attributes = RoomScreens.Hub.AttributeRecord;
            return attributes != null ? AttributeBlock.Get(attributes, AttributeBlock.PowerNumber) : 0;
        }

        // The local player as a room member: name, id, level, class and VIP level, and a copy of the
        // role's attribute record holding the power value.
        public static SocketStruct093 OwnMember()
        {
            SocketStruct102 player = RoomScreens.Player;
            var member = new SocketStruct093();
            if (player == null)
                return member;
            member.Field1 = player.Field1;
            member.Field2 = PlayerFields.Name(player);
            member.Field3 = PlayerFields.Level(player);
            member.Field4 = OwnClass(player);
            member.Field5 = OwnVipLevel(player);
            member.Field8 = new SocketStruct088 { Field17 = OwnPower() };
            return member;
        }
    }
}
