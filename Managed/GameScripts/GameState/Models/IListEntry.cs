// A record of the hub's listH, found by its 64-bit id.
namespace GameScripts.GameState
{
    public interface IListEntry
    {
        long EntryId { get; }
    }
}
