// The battle starts of the battle modes, each run once by the local player's control pad when the
// registry exists: the least of them, the flag that the battle has started.
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public virtual void StartBattle() { battleStarted = true; }
        public virtual void StartBattleMode1() { battleStarted = true; }
        public virtual void StartBattleMode2() { battleStarted = true; }
    }
}
