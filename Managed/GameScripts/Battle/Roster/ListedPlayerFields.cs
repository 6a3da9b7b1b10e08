// The listed-player record (the scene member contract) as the roster reads it: id, class number,
// position, pet, the two appearance ids and the costume item.
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class ListedPlayerFields
    {
        public static long Id(SocketStruct093 player) { return player.Field1; }
        public static int ClassNumber(SocketStruct093 player) { return player.Field4; }
        public static int AppearanceA(SocketStruct093 player) { return player.Field6; }
        public static int AppearanceB(SocketStruct093 player) { return player.Field7; }
        public static int Costume(SocketStruct093 player) { return player.Field13; }

        // The member values the record carries for its attribute record: level, name and class.
        public static RoomMemberInfo MemberInfo(SocketStruct093 player)
        {
            return new RoomMemberInfo { level = player.Field3, name = player.Field2, classValue = ClassNumber(player),
                                        valueA = -1, valueB = -1, valueC = -1 };
        }

        // The position entry holds z, y, x.
        public static Vector3 Position(SocketStruct093 player)
        {
            SocketStruct087 p = player.Field12;
            return p != null ? new Vector3(p.Field3, p.Field2, p.Field1) : Vector3.Zero;
        }

        // The pet record: a non-zero state while a pet is out, and the pet id.
        public static bool PetOut(SocketStruct150 pet) { return pet != null && pet.Field1 != 0; }
        public static int PetId(SocketStruct150 pet) { return pet != null ? pet.Field2 : 0; }
    }
}
