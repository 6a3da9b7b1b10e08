// The registry's interface objects (BattleInterfaceObjects, the scene references set in the scene
// data among them) and what it makes as the battle runs (its stage's asset names, actors, stage
// definitions, records and loaded objects: RegistryScene).
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public readonly RegistryScene scene = new RegistryScene();

        public BattleInterfaceObjects ui = new BattleInterfaceObjects();
    }
}
