// The registry's actors, stage definitions and scene objects. The scene references are set in the
// scene data and only read here; the rest is made by the registry as the battle runs.
using System;
using System.Collections.Generic;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public ActorObjectPojo_kx localActor;
        public SpawnWave currentWave;
        public ParamList dialogueParams;
        public ParamList areaList;
        public ParamList waveParams;
        public ParamMap currentArea;
        public GameObject actorRoot;
        public string musicName;
        public MapBounds mapView;
        public string sceneDataName;
        public string sceneMapName;
        public ViewBounds sceneView;
        public ViewShake sceneViewExtra;
        public string mapName;
        public GameObject pooledItemPrefab, bulletPrefab, goodsPrefab, effectPrefab;
        public Action<int> resultCallback;
        public Dictionary<long, ActorObjectPojo_kx> playerActors;
        public Dictionary<long, ActorObjectPojo_kx> monsterActors;
        public Dictionary<int, List<ActorObjectPojo_kx>> actorPool;
        public Dictionary<int, PlayerPojo_kx> monsterRecords, playerRecords;
        public Dictionary<string, TarnuEngine.Object> resourceCache;
        public List<HitLabel> labelPool;

        // Scene references.
        public GameObject labelPrefab;
        public GameObject namePlatePrefab;
        public GameObject hudRoot;
        public GameObject startRoot;
        public GameObject resultPanel, teamResultPanel;
        public GameObject reviveDialog, continueDialog;
        public GameObject dialogueBox;
        public GameObject battleControls;
        public GameObject leftMemberPanel, rightMemberPanel;
        public GameObject spareObject;
        public GameObject noticePopup, confirmPopup;
        public GameObject waitingLabel;
        public GameObject extraPanel;
        public GameObject typeZeroHiddenObject;
        // The map instance that LoadMap put in place; the next map replaces it.
        public GameObject mapObject;
    }
}
