// The registry's stage asset names, its interface objects (BattleInterfaceObjects, the scene
// references set in the scene data among them) and what it makes as the battle runs (its actors,
// stage definitions, records and loaded objects: RegistryScene).
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public readonly RegistryScene scene = new RegistryScene();

        public string musicName;
        public string sceneDataName;
        public string sceneMapName;
        public string mapName;

        public BattleInterfaceObjects ui = new BattleInterfaceObjects();
    }
}
