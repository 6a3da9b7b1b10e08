// The registry operations the network handlers call that the battle scene's own parts do not give.

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Ends the battle scene for a scene change the server ordered: its objects are released and
        // the registry goes, so later battle events find none.
        public void EndBattleScene()
        {
            releasePending = true;
            ReleaseSceneObjects();
            if (current == this)
                current = null;
            Destroy(GameObjectGetter(), 0f);
        }
    }
}
