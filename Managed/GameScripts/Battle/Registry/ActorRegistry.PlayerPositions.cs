// Other players' positions: the server's player-position event moves their actors, hides those that
// stand in another scene, and, when the camera's own player changes scene, switches the whole field
// to the new map (monsters, pools and goods dropped, map and scene data loaded, every player placed
// in formation at the start).
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string RespawnAnimation = ActorBehaviour.IdleClip;
        // Stage battles place their players in a formation of three whatever their number.
        public const int StageFormationCount = 3;

        static long OwnPlayerId() { return Hub.localPlayerInfo != null ? Hub.localPlayerInfo.id : 0; }

        // An unknown or dead actor changes nothing, not even its scene number.
        public void OnPlayerPos(long actorId, int sceneNumber, Vector3 position)
        {
            ActorObjectPojo_kx player = GetActor(actorId);
            if (player == null || !player.alive)
                return;
            if (player.behaviour != null && player.behaviour.actionState != 1)
                StopActorMove(player);
            if (player.rootObject != null)
                player.rootObject.transform.PositionSetter(position);
            if (sceneNumber == state.sceneId)
                player.SetActive(true);
            else
            {
                if (scene.localActor == null)
                    scene.localActor = GetActor(OwnPlayerId());
                if (scene.localActor != null && scene.localActor.alive)
                {
                    player.SetActive(false);
                    WalkActorTo(scene.localActor, GetExitGoodsPosition());
                }
                else if (HasCameraFollow(player))
                {
                    string map, data;
                    SceneSwitchTexts(sceneNumber, out map, out data);
                    SwitchScene(map, data);
                    player.SetActive(true);
                    if (player.behaviour != null)
                        player.behaviour.RefreshDepth();
                }
            }
            player.sceneNumber = sceneNumber;
        }

        // The map and scene data names of a scene row (the empty text for a missing row or cell);
        // false without the row.
        public bool SceneSwitchTexts(int rowId, out string mapName, out string sceneDataName)
        {
            mapName = "";
            sceneDataName = "";
            ExlTable table = rowId > 0 ? configs.tables.Stages : null;
            ExlRow_kx row = table != null ? table.GetRow(rowId) : null;
            if (row == null)
                return false;
            var reader = new StageRowReader(table, row);
            string text;
            if (reader.Text(StageRowReader.MapColumn, out text))
                mapName = text;
            if (reader.Text(StageRowReader.SceneDataColumn, out text))
                sceneDataName = text;
            return true;
        }

        public void SwitchScene(string newMapName, string dataName)
        {
            ReleaseMonstersAndGoods();
            state.areaIndex = 1;
            LoadMap(newMapName);
            scene.sceneDataName = dataName;
            ResetStage();
            bool localWasAlive = true;
            if (scene.playerActors != null)
            {
                int count = state.battleType == 0 || state.battleType == 4 ? StageFormationCount : scene.playerActors.Count;
                int i = 0;
                foreach (ActorObjectPojo_kx actor in new System.Collections.Generic.List<ActorObjectPojo_kx>(scene.playerActors.Values))
                {
                    if (actor == null)
                        continue;
                    if (HasCameraFollow(actor))
                        SnapCameraToStart(actor);
                    if (actor.behaviour != null)
                        actor.behaviour.FindMapObjects();
                    if (actor.id == OwnPlayerId())
                    {
                        localWasAlive = actor.alive;
                        if (actor.alive)
                            PlaceLocalPlayer(actor, count, i);
                    }
                    else if (actor.alive)
                    {
                        actor.SetActive(false);
                        if (actor.sceneNumber == state.sceneId)
                            actor.SetActive(true);
                    }
                    i++;
                    if (actor.behaviour != null)
                    {
                        actor.behaviour.StandReset(RespawnAnimation, new Vector3(1f, 0f, 0f));
                        actor.behaviour.RefreshDepth();
                    }
                    SnapFollower(actor);
                }
            }
            RefreshBulletMapObjects();
            SpawnInitialWaves();
            StartAllActors();
            if (state.battleType == 0 || state.battleType == 4 || (state.battleType == 1 && Hub.battleInfo.roomHost))
                StartArea(state.areaIndex - 1);
            state.resultShown = false;
            if (localWasAlive && state.battleType == 1 && CountActivePlayers() > 1)
            {
                PauseOpponentsAndLocal();
                ShowWaitingText();
                state.promptState = 1;
                SendAreaReached(Hub.battleInfo.roomId, state.areaIndex, state.sceneId);
            }
            state.spawnBlocked = false;
            state.waveIndex = 0;
        }

        void PlaceLocalPlayer(ActorObjectPojo_kx actor, int count, int index)
        {
            ShowSkillButtons(actor, !state.autoBattle);
            if (actor.rootObject != null)
                actor.rootObject.transform.PositionSetter(GetFormationPosition(count, index, -1));
            actor.SetActionsEnabled(true);
            if (state.battleType == 1 && actor.rootObject != null)
                MsgSender.SendPlayerPos(actor.id, state.sceneId, actor.rootObject.transform.PositionGetter());
        }

        public void RefreshBulletMapObjects()
        {
            if (scene.bulletManagers == null)
                return;
            foreach (BulletMgr_kx bullet in scene.bulletManagers.Values)
                if (bullet != null)
                    bullet.FindMapObjects();
        }
    }
}
