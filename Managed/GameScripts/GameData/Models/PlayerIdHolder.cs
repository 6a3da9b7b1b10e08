// The local player's 64-bit id, set at enter game; reached through Singleton<PlayerIdHolder>.
namespace GameScripts.GameData
{
    public class PlayerIdHolder
    {
        public long playerId;
    }
}
