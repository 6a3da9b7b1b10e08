// The state of the game's link to its server; a value above Connected means failure.
namespace GameScripts.Net
{
    public enum NetState
    {
        Idle = 1,
        Connecting = 2,
        Connected = 3,
        Failed = 4
    }

    // Told every change of the link's health, with the host and port of the last connect.
    public delegate void NetStatusListener(NetState state, string host, ushort port);
}
