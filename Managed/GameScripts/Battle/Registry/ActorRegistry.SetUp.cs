// The battle scene's set-up: the hub's battle and player, the stage row, the scene objects, the map,
// and the start of the stage and of the end watcher.
using System;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string ActorRootName = "BattleActors";
        public const string MarkerLayerName = "BattleMarkers";
        public const string StandaloneMapName = "fixture";
        public const string MapPathPrefix = "battle/maps/";
        public const string MapPathSuffix = "";
        public const string MissingMapViewText = "The battle map has no map view: ";
        public const string EndWatcherName = "EndWatcher";

        void Start()
        {
            state.sceneReady = false;
            if (ui.waitingLabel != null)
                ActiveState.SetIfChanged(ui.waitingLabel, false);
            state.promptState = -1;
            GameEventHub hub = Hub;
            if (hub.localPlayerInfo == null)
            {
                hub.PrepareStandalone();
                scene.sceneDataName = "";
                scene.sceneMapName = "";
                scene.mapName = StandaloneMapName;
            }
            else
            {
                state.localPlayerRecordId = PlayerPojo_kx.RowIdForClass(hub.localPlayerInfo.classValue);
                SubscribeHubPrompt();
            }
            scene.actorRoot = GameObject.Find(ActorRootName);
            ui.markerLayer = GameObject.Find(MarkerLayerName);
            state.battleType = hub.battleInfo.battleType;
            state.stageId = hub.battleInfo.stageId;
            ReadStageRow(state.stageId);
            LoadMap(scene.mapName);
            if (state.battleType == 0 || state.battleType == 1 || state.battleType == 4)
                ResetStage();
            SelectArea(0);
            SetUpBattleByType();
            if (state.battleType != 0 && ui.typeZeroHiddenObject != null)
                ui.typeZeroHiddenObject.SetActive(false);
            GC.Collect();
        }

        // Each present cell of the stage's row replaces its field.
        public void ReadStageRow(int id)
        {
            ExlTable table = id > 0 ? BattleTableSet.Instance.Stages : null;
            ExlRow_kx row = table != null ? table.GetRow(id) : null;
            if (row == null)
                return;
            var reader = new StageRowReader(table, row);
            string text;
            if (reader.Text(StageRowReader.SceneDataColumn, out text))
            {
                scene.sceneDataName = text;
                scene.sceneMapName = text;
            }
            if (reader.Text(StageRowReader.MapColumn, out text))
                scene.mapName = text;
            if (reader.Text(StageRowReader.MusicColumn, out text))
                scene.musicName = text;
            reader.Int(StageRowReader.ExtraValueColumn, ref state.stageExtraValue);
            reader.Int(StageRowReader.GoodsTotalColumn, ref state.goodsTotal);
            reader.Int(StageRowReader.DropChanceColumn, ref state.dropChance);
            reader.Int(StageRowReader.ContinueCountColumn, ref state.continueCount);
            reader.Int(StageRowReader.RevivePriceColumn, ref state.revivePriceBase);
            reader.Int(StageRowReader.AutoFightColumn, ref state.stageAutoFight);
            reader.Float(StageRowReader.LevelFactorColumn, ref state.monsterLevelFactor);
        }

        // The named map replaces the current one (the empty name keeps it); then the map view, the
        // first area's bounds and the scene's view.
        public virtual void LoadMap(string name)
        {
            if (!string.IsNullOrEmpty(name))
                PlaceMap(Resources.LoadByPath(MapPathPrefix + name + MapPathSuffix) as GameObject, name);
            state.segmentWidth = state.stageWidth / 3f;
            GameObject view = GameObject.Find(ActorBehaviour.MapObjectName);
            if (view != null)
            {
                scene.mapView = view.GetComponent<MapBounds>();
                if (scene.mapView != null)
                    state.rowBaseX = scene.mapView.left;
            }
            else
                Debug.LogErrorMessage(MissingMapViewText + name);
            SetRightBound(1);
            EnterAreaBounds(1);
            if (scene.sceneView != null && scene.sceneViewExtra != null)
                return;
            GameObject sceneViewObject = GameObject.Find(ActorBehaviour.ViewObjectName);
            if (sceneViewObject == null)
                return;
            if (scene.sceneView == null)
                scene.sceneView = sceneViewObject.GetComponent<ViewBounds>();
            if (scene.sceneViewExtra == null)
                scene.sceneViewExtra = sceneViewObject.GetComponent<ViewShake>();
        }

        void PlaceMap(GameObject prefab, string name)
        {
            if (prefab == null)
            {
                Debug.LogErrorMessage("Battle map " + name + " is not loaded");
                return;
            }
            if (scene.mapObject != null)
                TarnuEngine.Object.DestroyImmediateDefault(scene.mapObject);
            scene.mapObject = (GameObject)TarnuEngine.Object.Clone(prefab);
            scene.mapObject.name = prefab.name;
        }

        // Every battle type but the duel (2) watches for its end.
        public void StartEndWatcher()
        {
            if (state.battleType != 2)
                StartCoroutine(EndWatcherName, null);
        }
    }
}
