// The role record's fields by meaning (an entry of the hub's role list), and the role used last,
// kept in the player preferences as the full 64-bit id in text (so an id of 2^31 or more is found
// again).
using System.Globalization;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Roles
{
    public static class RoleFields
    {
        public static long Id(SocketStruct093 role) { return role.Field1; }
        public static string Name(SocketStruct093 role) { return role.Field2 ?? ""; }
        public static int Level(SocketStruct093 role) { return role.Field3; }
        public static int Profession(SocketStruct093 role) { return role.Field4; }
        public static int LookItem1(SocketStruct093 role) { return role.Field6; }
        public static int LookItem2(SocketStruct093 role) { return role.Field7; }
        public static int CostumeItem(SocketStruct093 role) { return role.Field13; }

        // The remembered role id; none when nothing (or no number) is stored.
        public static bool TryGetLastRoleId(out long id)
        {
            return long.TryParse(PlayerPrefs.GetString(GameEventHub.LastRoleKey, ""), NumberStyles.Integer, CultureInfo.InvariantCulture, out id);
        }

        public static bool IsLastRole(SocketStruct093 role)
        {
            long id;
            return role != null && TryGetLastRoleId(out id) && Id(role) == id;
        }

        public static void StoreLastRoleId(long id) { PlayerPrefs.StoreString(GameEventHub.LastRoleKey, id.ToString(CultureInfo.InvariantCulture)); }
    }
}
