// A record of the hub's listH, found by its 64-bit id, with the last position the server relayed
// for its player.
namespace GameScripts.GameState
{
    public interface IListEntry
    {
        long EntryId { get; }
        socket_struct.SocketStruct087 Position { get; set; }
    }
}
