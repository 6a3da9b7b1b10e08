// The areas of a stage: choosing and starting an area definition of the scene data (its counters,
// its waves, its grid steps and its start dialogue), passing an empty area at once, and the
// questions the end check asks about an area (an exit standing there, its monsters).
using GameScripts.GameState;
using GameScripts.Overlays;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The stage whose first area shows the stage guide.
        public const int GuideStageId = 1000;
        // How far to the right of the local actor the walk to the next area goes.
        public const float NextAreaWalk = 2000f;

        public virtual void SelectArea(int index)
        {
            if (index < 0 || index >= state.areaCount || scene.areaList == null || index >= scene.areaList.Count)
                return;
            ParamMap area = scene.areaList.GetAt(index) as ParamMap;
            if (AreaGrid.Refused(area))
                return;
            scene.currentArea = area;
            if (scene.currentArea != null)
                ComputeGridSteps(scene.currentArea);
        }

        public virtual void StartArea(int index)
        {
            if (index < 0 || index >= state.areaCount || scene.areaList == null || index >= scene.areaList.Count)
                return;
            ParamMap area = scene.areaList.GetAt(index) as ParamMap;
            if (AreaGrid.Refused(area))
                return;
            state.areaChanged = false;
            state.spawnBlocked = false;
            state.spawnedCount = 0;
            scene.currentArea = area;
            if (scene.currentArea == null)
                return;
            if (scene.monsterActors == null)
                scene.monsterActors = new System.Collections.Generic.Dictionary<long, ActorObjectPojo_kx>();
            state.goodsPerArea = state.goodsTotal / state.areaCount;
            state.goodsPerDrop = state.goodsPerArea / 10;
            if (SpawnsOnThisClient())
                state.spawningEnabled = true;
            ReadAreaCounters(scene.currentArea);
            LoadNextWave();
            PlaceStandingMonsters();
            bool opened = OpenAreaStartDialogue(scene.currentArea);
            if (!opened)
                PassAreaWithoutDialogue();
            state.spawnPassIndex = 0;
            state.lastSpawnPassTimeMs = GameEventHub.GetServerTimeMs();
            state.spawnPassRunning = true;
            if (SpawnsOnThisClient())
                state.spawnPassRunning = false;
        }

        void ReadAreaCounters(ParamMap area)
        {
            SceneDataDocument.TryInt(area, SceneDataDocument.MaxAliveKey, out state.maxAliveInArea);
            SceneDataDocument.TryInt(area, SceneDataDocument.TotalMonstersKey, out state.totalMonsters);
            SceneDataDocument.TryInt(area, SceneDataDocument.PlaceAtStartKey, out state.monstersToPlace);
            float interval;
            if (SceneDataDocument.TryFloat(area, SceneDataDocument.SpawnIntervalKey, out interval))
                state.spawnInterval = interval;
            scene.waveParams = area.GetValue(SceneDataDocument.WaveListKey) as ParamList;
            SceneDataDocument.TryInt(area, SceneDataDocument.ClearDialogueKey, out state.areaDialogueId);
            state.waveIndex = 0;
            state.spawnStepX = 0f;
            state.spawnStepY = 0f;
            ComputeGridSteps(area);
        }

        // The monsters the spawn pass placed ahead count as spawned; the rest of the start count
        // is placed by the spawn steps.
        void PlaceStandingMonsters()
        {
            state.spawnedCount = CountAreaMonsters(state.currentAreaId);
            if (state.spawnedCount > 0)
                state.monstersToPlace = state.maxAliveInArea;
            state.monstersToPlace -= state.spawnedCount;
            if (state.monstersToPlace <= 0)
                return;
            state.pendingSpawns = state.monstersToPlace;
            state.spawnPending = true;
        }

        bool OpenAreaStartDialogue(ParamMap area)
        {
            int dialogueId;
            bool opened = SceneDataDocument.TryInt(area, SceneDataDocument.StartDialogueKey, out dialogueId) && dialogueId > 0
                && OnGoodsArrived(dialogueId, state.totalMonsters >= 1 ? 1 : 2, null);
            state.dialogueClear = !opened;
            return opened;
        }

        void PassAreaWithoutDialogue()
        {
            if (state.stageId == GuideStageId && state.currentAreaId == 1)
            {
                state.spawningEnabled = false;
                if (!state.autoBattle)
                    ShowStageGuide();
                state.dialogueClear = false;
            }
            if (state.totalMonsters >= 1)
                return;
            state.spawningEnabled = false;
            state.areaIndex++;
            if (state.areaIndex > state.areaCount)
                return;
            SetRightBound(state.areaIndex);
            ShowAreaMarker();
            if (state.autoBattle && scene.localActor != null && HasAutoControl(scene.localActor))
            {
                SetAutoControlEnabled(scene.localActor, false);
                WalkActorTo(scene.localActor, LocalActorPosition() + new Vector3(NextAreaWalk, 0f, 0f));
            }
        }

        void ComputeGridSteps(ParamMap area)
        {
            AreaGrid grid = AreaGrid.Of(area);
            if (scene.mapView == null || !grid.Present)
                return;
            state.spawnStepX = (scene.mapView.right - scene.mapView.left) / grid.columns;
            state.spawnStepY = (scene.mapView.top - scene.mapView.bottom) / grid.rows;
        }

        // The steps the initial spawn and the spawn pass use: a column of the area's segment and a
        // row of the map; 0 for both without a grid.
        void LocalGridSteps(ParamMap area, out float stepX, out float stepY)
        {
            stepX = 0f;
            stepY = 0f;
            AreaGrid grid = AreaGrid.Of(area);
            if (!grid.Present)
                return;
            stepX = state.segmentWidth / grid.columns;
            if (scene.mapView != null)
                stepY = (scene.mapView.top - scene.mapView.bottom) / grid.rows;
        }

        Vector3 LocalActorPosition()
        {
            return scene.localActor != null && scene.localActor.rootObject != null ? scene.localActor.rootObject.transform.PositionGetter() : Vector3.Zero;
        }

        SpriteMarker AreaMarker() { return ui.areaMarker != null ? ui.areaMarker.GetComponent<SpriteMarker>() : null; }

        public void ShowAreaMarker()
        {
            SpriteMarker marker = AreaMarker();
            if (marker != null)
                marker.Show();
        }

        public void HideAreaMarker()
        {
            SpriteMarker marker = AreaMarker();
            if (marker != null && marker.shown)
                marker.Hide();
        }

        // Whether an existing goods object of the group (above 0) is an exit (goods type 5).
        public virtual bool HasExitGoodsInArea(int group)
        {
            return group > 0 && mapGoods.OfType(GoodsMgr_kx.ExitType, group).Count > 0;
        }

        // The monsters of monsterActors whose group (kept by their gauge) is the group, live or not.
        public virtual int CountAreaMonsters(int group)
        {
            if (scene.monsterActors == null)
                return 0;
            int count = 0;
            foreach (ActorObjectPojo_kx actor in scene.monsterActors.Values)
                if (actor != null && actor.gauge != null && actor.gauge.groupNumber == group)
                    count++;
            return count;
        }

        public int CountMonstersInCurrentArea() { return CountAreaMonsters(state.currentAreaId); }

        public bool GetSpawnBlocked() { return state.spawnBlocked; }
        public void SetSpawnBlocked(bool value) { state.spawnBlocked = value; }
        public int GetCurrentAreaIndex() { return state.areaIndex; }
    }
}
