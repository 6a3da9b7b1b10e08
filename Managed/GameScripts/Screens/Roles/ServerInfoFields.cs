// The server list entry's fields by meaning, and its "host:port" address read whole: a port that is
// no number from 1 to 65535 (or an address without exactly one ":") gives no address at all.
using System.Globalization;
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
