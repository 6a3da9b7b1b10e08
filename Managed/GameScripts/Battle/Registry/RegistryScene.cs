// What the battle registry makes as the battle runs: the stage's asset names, its actors by side and
// the pool of monster objects, the stage's definitions from the scene data, the attribute records,
// the loaded prefabs and resources, the scene's view objects it finds, and the map instance in
// place. The registry owns one (ActorRegistry.scene).
using System;
using System.Collections.Generic;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class RegistryScene
    {
        // The stage's asset names from the stage table: its music, its scene data, the map its scene
        // data goes with, and the map the map loader places.
        public string musicName;
        public string sceneDataName;
        public string sceneMapName;
        public string mapName;
        public ActorObjectPojo_kx localActor;
        public SpawnWave currentWave;
        public ParamList dialogueParams;
        public ParamList areaList;
        public ParamList waveParams;
        public ParamMap currentArea;
        public GameObject actorRoot;
        public MapBounds mapView;
        public ViewBounds sceneView;
        public ViewShake sceneViewExtra;
        public GameObject pooledItemPrefab, bulletPrefab, goodsPrefab, effectPrefab;
        public Action<int> resultCallback;
        public Dictionary<long, ActorObjectPojo_kx> playerActors;
        public Dictionary<long, ActorObjectPojo_kx> monsterActors;
        public Dictionary<int, List<ActorObjectPojo_kx>> actorPool;
        public Dictionary<int, PlayerPojo_kx> monsterRecords, playerRecords;
        public Dictionary<string, TarnuEngine.Object> resourceCache;
        public Dictionary<long, BulletMgr_kx> bulletManagers;
        // The map instance that LoadMap put in place; the next map replaces it.
        public GameObject mapObject;
    }
}
