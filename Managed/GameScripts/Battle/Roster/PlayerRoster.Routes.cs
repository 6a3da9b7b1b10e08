// Walks that other subsystems ask for: to a table actor of this scene, or, for one in another
// scene, to the scene link that leads there (directly or through one scene between); the rest of
// the route is kept in the hub and followed after the scene change.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class PlayerRoster
    {
        // The last matching target is the one walked to; none found starts a route.
        public void SendToTableActor(int id)
        {
            ClickTarget found = null;
            foreach (ClickTarget target in clickTargetsA)
            {
                TableActorScript script = target.target != null ? target.target.GetComponent<TableActorScript>() : null;
                if (script != null && script.actorId == id)
                    found = target;
            }
            if (found != null)
                WalkToTarget(found);
            else
                RouteToTableActor(id);
        }

        public void SendToSceneLink(int linkId)
        {
            ClickTarget found = null;
            foreach (ClickTarget target in clickTargetsB)
            {
                SceneActorScript script = target.target != null ? target.target.GetComponent<SceneActorScript>() : null;
                if (script != null && script.linkId == linkId)
                    found = target;
            }
            if (found != null)
                WalkToTarget(found);
            linkWalkStarted = true;
        }

        // A direct link from this scene to the actor's scene ends the search; otherwise the link
        // towards a scene that links there (the last such row) is walked to.
        public void RouteToTableActor(int id)
        {
            SharedSceneTables tables = SharedSceneTables.Instance;
            ExlTable objects = tables.SceneObjects;
            ExlRow_kx row = objects != null ? objects.GetRow(id) : null;
            int here = Hub.currentScene;
            if (row == null || SharedSceneTables.Int(objects, row, SceneCell) == here)
                return;
            int targetScene = SharedSceneTables.Int(objects, row, SceneCell);
            ExlTable links = tables.SceneLinks;
            int via = GameEventHub.NoRoute;
            for (int i = 0; links != null && i < links.RowCount; i++)
            {
                ExlRow_kx link = links.GetRowAt(i);
                if (SharedSceneTables.Int(links, link, LinkedCell) != targetScene)
                    continue;
                if (SharedSceneTables.Int(links, link, OwnerCell) == here)
                {
                    int linkId = SharedSceneTables.Int(links, link, IdCell);
                    GameEventHub.pendingDestinationScene = targetScene;
                    GameEventHub.pendingTableActorId = id;
                    GameEventHub.pendingSceneLinkId = linkId;
                    linkWalkStarted = true;
                    SendToSceneLink(linkId);
                    return;
                }
                via = SharedSceneTables.Int(links, link, OwnerCell);
            }
            if (via == GameEventHub.NoRoute)
                return;
            for (int i = 0; i < links.RowCount; i++)
            {
                ExlRow_kx link = links.GetRowAt(i);
                if (SharedSceneTables.Int(links, link, OwnerCell) != here || SharedSceneTables.Int(links, link, LinkedCell) != via)
                    continue;
                GameEventHub.pendingDestinationScene = via;
                GameEventHub.pendingTableActorId = id;
                SendToSceneLink(SharedSceneTables.Int(links, link, IdCell));
                return;
            }
        }

        public void WalkToKindOneLink()
        {
            ExlTable links = SharedSceneTables.Instance.SceneLinks;
            ClickTarget found = null;
            foreach (ClickTarget target in clickTargetsB)
            {
                SceneActorScript script = target.target != null ? target.target.GetComponent<SceneActorScript>() : null;
                ExlRow_kx link = script != null && links != null ? links.GetRow(script.linkId) : null;
                if (link != null && SharedSceneTables.Int(links, link, KindCell) == 1)
                    found = target;
            }
            if (found != null)
                WalkToTarget(found);
        }
    }
}
