// What a monster's AI reads of its record under a name of its own.
namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        // How far behind the monster a player may stand for the entering monster to start its cast.
        public int CastReach { get { return tableValue79; } }
        // The scale of the buff effects shown on the monster.
        public float EffectScale { get { return tableFloat85; } }
    }
}
