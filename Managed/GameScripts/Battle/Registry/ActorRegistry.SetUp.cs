// The battle scene's set-up: the hub's battle and player, the stage row, the scene objects, the map,
// and the start of the stage and of the end watcher.
using System;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Screens.Small;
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

        // The stage table's columns read at the start.
        public const string SceneDataColumn = "scenedata";
        public const string MapColumn = "map";
        public const string ExtraValueColumn = "extravalue";
        public const string GoodsTotalColumn = "goodstotal";
        public const string DropChanceColumn = "dropchance";
        public const string ContinueCountColumn = "continuecount";
        public const string MusicColumn = "music";
        public const string LevelFactorColumn = "levelfactor";
        public const string RevivePriceColumn = "reviveprice";
        public const string AutoFightColumn = "autofight";

        public GameObject markerLayer;

        void Start()
        {
            sceneReady = false;
            if (waitingLabel != null)
                ActiveState.SetIfChanged(waitingLabel, false);
            promptState = -1;
            GameEventHub hub = Hub;
            if (hub.localPlayerInfo == null)
            {
                hub.PrepareStandalone();
                sceneDataName = "";
                sceneMapName = "";
                mapName = StandaloneMapName;
            }
            else
            {
                localPlayerRecordId = PlayerPojo_kx.RowIdForClass(hub.localPlayerInfo.classValue);
                SubscribeHubPrompt();
            }
            actorRoot = GameObject.Find(ActorRootName);
            markerLayer = GameObject.Find(MarkerLayerName);
            battleType = hub.battleInfo.battleType;
            stageId = hub.battleInfo.stageId;
            ReadStageRow(stageId);
            LoadMap(mapName);
            if (battleType == 0 || battleType == 1 || battleType == 4)
                ResetStage();
            SelectArea(0);
            SetUpBattleByType();
            if (battleType != 0 && typeZeroHiddenObject != null)
                typeZeroHiddenObject.SetActive(false);
            GC.Collect();
        }

        // Each present cell of the stage's row replaces its field; a number cell that does not
        // parse is logged and leaves the field as it was.
        public void ReadStageRow(int id)
        {
            ExlTable table = id > 0 ? BattleTableSet.Instance.Stages : null;
            ExlRow_kx row = table != null ? table.GetRow(id) : null;
            if (row == null)
                return;
            string text;
            if (StageCell(table, row, SceneDataColumn, out text))
            {
                sceneDataName = text;
                sceneMapName = text;
            }
            if (StageCell(table, row, MapColumn, out text))
                mapName = text;
            if (StageCell(table, row, MusicColumn, out text))
                musicName = text;
            StageInt(table, row, ExtraValueColumn, ref stageExtraValue);
            StageInt(table, row, GoodsTotalColumn, ref goodsTotal);
            StageInt(table, row, DropChanceColumn, ref dropChance);
            StageInt(table, row, ContinueCountColumn, ref continueCount);
            StageInt(table, row, RevivePriceColumn, ref revivePriceBase);
            StageInt(table, row, AutoFightColumn, ref stageAutoFight);
            if (StageCell(table, row, LevelFactorColumn, out text))
            {
                float factor;
                if (float.TryParse(text, NumberStyles.Float, CultureInfo.InvariantCulture, out factor))
                    monsterLevelFactor = factor;
                else
                    BadStageCell(LevelFactorColumn, text);
            }
        }

        static bool StageCell(ExlTable table, ExlRow_kx row, string column, out string text)
        {
            int position;
            object cell = table.TryGetColumnIndex(column, out position) ? row.GetCell(position) : null;
            text = cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture) : null;
            return text != null;
        }

        static void StageInt(ExlTable table, ExlRow_kx row, string column, ref int field)
        {
            string text;
            if (!StageCell(table, row, column, out text))
                return;
            int value;
            if (int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value))
                field = value;
            else
                BadStageCell(column, text);
        }

        static void BadStageCell(string column, string text) { Debug.LogWarningMessage("Stage cell " + column + " is no number: " + text); }

        // The named map replaces the current one (the empty name keeps it); then the map view, the
        // first area's bounds and the scene's view.
        public virtual void LoadMap(string name)
        {
            if (!string.IsNullOrEmpty(name))
                PlaceMap(Resources.LoadByPath(MapPathPrefix + name + MapPathSuffix) as GameObject, name);
            segmentWidth = stageWidth / 3f;
            GameObject view = GameObject.Find(ActorBehaviour.MapObjectName);
            if (view != null)
            {
                mapView = view.GetComponent<MapBounds>();
                if (mapView != null)
                    rowBaseX = mapView.left;
            }
            else
                Debug.LogErrorMessage(MissingMapViewText + name);
            SetRightBound(1);
            EnterAreaBounds(1);
            if (sceneView != null && sceneViewExtra != null)
                return;
            GameObject sceneViewObject = GameObject.Find(ActorBehaviour.ViewObjectName);
            if (sceneViewObject == null)
                return;
            if (sceneView == null)
                sceneView = sceneViewObject.GetComponent<ViewBounds>();
            if (sceneViewExtra == null)
                sceneViewExtra = sceneViewObject.GetComponent<ViewShake>();
        }

        void PlaceMap(GameObject prefab, string name)
        {
            if (prefab == null)
            {
                Debug.LogErrorMessage("Battle map " + name + " is not loaded");
                return;
            }
            if (mapObject != null)
                TarnuEngine.Object.DestroyImmediateDefault(mapObject);
            mapObject = (GameObject)TarnuEngine.Object.Clone(prefab);
            mapObject.name = prefab.name;
        }

        // Every battle type but the duel (2) watches for its end.
        public void StartEndWatcher()
        {
            if (battleType != 2)
                StartCoroutine(EndWatcherName, null);
        }
    }
}
