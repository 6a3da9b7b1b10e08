// The server list entry's fields by meaning, and its "host:port" address read whole: a port that is
// no number from 1 to 65535 (or an address without exactly one ":") gives no address at all.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Screens.Roles
{
    public static class ServerInfoFields
    {
        public static int Id(StructServerInfo server) { return server.Field1; }
        public static string Name(StructServerInfo server) { return server.Field2 ?? ""; }
        public static string Address(StructServerInfo server) { return server.Field3 ?? ""; }
        public static int State(StructServerInfo server) { return server.Field4; }
        public static int Count(StructServerInfo server) { return server.Field5; }
        public static string NumberText(StructServerInfo server) { return server.Field6 ?? ""; }
        public static int FlagValue(StructServerInfo server) { return server.Field7; }

        // The name of the server the player chose (the hub's selected server id) in the server list;
        // null when the list does not hold it.
        public static string SelectedServerName()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            foreach (ServerGroup group in hub.serverGroups ?? new List<ServerGroup>())
                foreach (StructServerInfo server in group != null ? group.servers : new List<StructServerInfo>())
                    if (server != null && Id(server) == hub.selectedServerId)
                        return Name(server);
            return null;
        }

        public static bool TryParseAddress(string address, out string host, out ushort port)
        {
            host = null;
            port = 0;
            string[] pieces = (address ?? "").Split(':');
            if (pieces.Length != 2 || !ushort.TryParse(pieces[1], NumberStyles.None, CultureInfo.InvariantCulture, out port) || port == 0)
                return false;
            host = pieces[0];
            return true;
        }
    }
}
