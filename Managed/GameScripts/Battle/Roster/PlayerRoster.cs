// Fills a shared scene with player characters and keeps them in step with the game state: the local
// player's actor, the actors of the players the hub lists, the actors of the scene's configuration
// tables and the clickable objects. It owns these actors, the caches it builds them through and the
// scene's movement marker and target selection; one instance lives while its scene is loaded,
// published through current. Its engine entries are Awake (subscribe), Start (build the scene),
// LateUpdate (touch and the deferred refresh) and OnDestroy (release everything).
using System;
using System.Collections.Generic;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class PlayerRoster : MonoBehaviour
    {
        public const string SceneMusicObjectName = "SceneMusic";
        public const string SceneMusicClipName = "shared/music/town";
        public const string MapAreaObjectName = "SharedMap";
        public const string EntryCoverName = "SceneEntryCover";
        public const string EntryMaskName = "SceneEntryMask";
        public const string ValuePanelName = "SceneValuePanel";
        // The stored share of the display-count setting that is shown at full flag.
        // The settings screen keeps the share of players shown under this key.
        public const string DisplayShareKey = "PlayersShown";
        public const int SceneStarted = 0, SceneLeft = 1;

        public static PlayerRoster current;
        public static float normalAnimSpeed = 1.0f;
        public static float fastAnimSpeed = 1.05f;
        public static float targetYOffset = 50.0f;
        public static float clickAreaSize = 200.0f;
        // The sprite scale every battle actor starts with.
        public static float actorScale = 1f;

        public ActorObjectPojo_kx localActor;
        public Component sharedWidget;
        public GameObject headLabelPrefab;
        public Component moveMarker;
        public GameObject refreshGate;
        public ClickTarget selectedTarget;
        public SpriteAnim.SpriteRenderer selectedSprite;
        public Component spawnAnchor;
        public Camera sceneCamera;
        public MapBounds mapArea;
        public SceneCameraFollow cameraFollow;
        public MarkerEffectHost localMarkerEffect;
        public Dictionary<long, ActorObjectPojo_kx> tableActors = new Dictionary<long, ActorObjectPojo_kx>();
        public Dictionary<long, ActorObjectPojo_kx> sceneActors = new Dictionary<long, ActorObjectPojo_kx>();
        public Dictionary<long, ActorObjectPojo_kx> playerActors = new Dictionary<long, ActorObjectPojo_kx>();
        public Dictionary<long, bool> playerShown = new Dictionary<long, bool>();
        public List<ClickTarget> clickTargetsA = new List<ClickTarget>();
        public List<ClickTarget> clickTargetsB = new List<ClickTarget>();
        public Dictionary<string, GameObject> prefabCache;
        public Dictionary<int, PlayerPojo_kx> playerConfigCache;
        public SceneMusic sceneMusic;
        public bool actorsShown = true;
        public bool linkWalkStarted;
        public bool ready; // set once started (isStarted), cleared at shutdown
        public int localModelKind = 1;
        public bool walkingToTarget;
        public Vector3 moveTarget;
        public bool refreshPending = true;
        public float highlightAlpha;
        public bool highlightOn;
        // The player records and the two appearance-name memos.
        public readonly ConfigRecordCaches records = new ConfigRecordCaches();
        // A full collection asked for since the last one; run at most once per frame.
        public bool collectionRequested;
        int lastCollectionFrame = -1;

        public event Action rosterEvent;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public static PlayerRoster GetCurrent() { return current; }

        public ActorObjectPojo_kx GetLocalActor() { return localActor; }

        public bool IsReady() { return ready; }

        public void SetReady(bool value) { ready = value; }

        public void AddRosterEvent(Action handler) { rosterEvent += handler; }

        public void RemoveRosterEvent(Action handler) { rosterEvent -= handler; }

        // The local player's root object, which effects follow; null without a local actor.
        public static GameObject LocalPlayerObject
        {
            get { return current != null && current.localActor != null ? current.localActor.rootObject : null; }
        }

        void Awake()
        {
            current = this;
            GameEventHub hub = Hub;
            hub.sceneSignalEvent += IgnoreSignal;
            hub.rosterRefreshEvent += OnRefreshRequested;
            hub.playerLeftEvent += OnPlayerLeft;
            hub.petSummonEvent += LoadPetFor;
            hub.lookChangedEvent += OnLookChanged;
            hub.playerListEvent += OnPlayerListChanged;
            hub.RosterCleared += OnClearRequested;
            hub.playerValueEvent += OnPlayerValueChanged;
            hub.levelChangedEvent += OnLevelChanged;
            hub.localPetStateEvent += OnLocalPetState;
            hub.ShownPlayerLimitChanged += RefreshPlayers;
            ShowMoveMarker(false, ActorBehaviour.NoTarget);
        }

        void Start()
        {
            GameEventHub hub = Hub;
            moveTarget = Vector3.Zero;
            if (hub.localPlayerInfo != null)
                localModelKind = ClassToModelKind(hub.localPlayerInfo.classValue);
            LoadSceneBackdrop();
            BuildLocalPlayer(false);
            BuildTableActors();
            GameObject music = GameObject.Find(SceneMusicObjectName);
            sceneMusic = music != null ? music.GetComponent<SceneMusic>() : null;
            PlaySceneMusic();
            BuildSceneActors(hub.currentScene);
            if (localActor != null && localActor.rootObject != null)
                FollowLocalActor(localActor.rootObject.transform);
            float share = PlayerPrefs.GetFloat(DisplayShareKey, 1.0f);
            GameEventHub.shownPlayerLimit = (int)(share * Singleton<ClientConfig>.instance.setting24);
            MsgSender.SendSceneStateNotice(SceneStarted);
            GameObject map = GameObject.Find(MapAreaObjectName);
            mapArea = map != null ? map.GetComponent<MapBounds>() : null;
            ready = true;
            GameEventHub.RaiseRosterReady();
            // The scene is entered: the guide manager starts the guide that is due here.
            GameEventHub.RaiseSignal102();
            DeactivateIfPresent(EntryCoverName);
            DeactivateIfPresent(EntryMaskName);
            RequestCollection();
            RefreshValuePanel();
        }

        void OnDestroy()
        {
            GameEventHub hub = Hub;
            if (sceneMusic != null)
                sceneMusic.StopSceneMusic();
            ready = false;
            GameEventHub.RaiseRosterClosed();
            // The scene is left: the guide candidates due in it go with it.
            GameEventHub.RaiseSignal103();
            hub.sceneSignalEvent -= IgnoreSignal;
            hub.rosterRefreshEvent -= OnRefreshRequested;
            hub.playerLeftEvent -= OnPlayerLeft;
            hub.petSummonEvent -= LoadPetFor;
            hub.lookChangedEvent -= OnLookChanged;
            hub.playerListEvent -= OnPlayerListChanged;
            hub.RosterCleared -= OnClearRequested;
            hub.playerValueEvent -= OnPlayerValueChanged;
            hub.levelChangedEvent -= OnLevelChanged;
            hub.localPetStateEvent -= OnLocalPetState;
            hub.ShownPlayerLimitChanged -= RefreshPlayers;
            ClearAll();
            CollectIfRequested();
            if (current == this)
                current = null;
            // At the player's end the link may be gone before the scene.
            if (!hub.skipNotice && hub.netClient != null)
                MsgSender.SendSceneStateNotice(SceneLeft);
        }

        void FollowLocalActor(Transform root)
        {
            if (cameraFollow != null)
                cameraFollow.target = root;
            if (localMarkerEffect != null)
                localMarkerEffect.SetTarget(root);
        }

        public void PlaySceneMusic()
        {
            AudioClip clip = SceneMusic.clipSource(SceneMusicClipName);
            if (sceneMusic != null && clip != null)
                sceneMusic.PlayClip(clip, true);
        }

        static void DeactivateIfPresent(string name)
        {
            GameObject found = GameObject.Find(name);
            if (found != null)
                found.SetActive(false);
        }

        static void RefreshValuePanel()
        {
            GameObject panel = GameObject.Find(ValuePanelName);
            if (panel == null)
                return;
            foreach (MonoBehaviour script in panel.ComponentsOfType<MonoBehaviour>())
            {
                var refreshable = script as IRefreshablePage;
                if (refreshable != null)
                    refreshable.RefreshContent();
            }
        }

        // Releases every actor the roster owns; the local actor is in playerActors too, and a
        // second release of it does nothing more.
        public void ClearAll()
        {
            ReleaseAll(sceneActors);
            ReleaseAll(tableActors);
            ReleaseAll(playerActors);
            Hub.sceneMembers.Clear();
            if (localActor != null)
            {
                localActor.Release();
                localActor = null;
            }
            clickTargetsA.Clear();
            clickTargetsB.Clear();
            Resources.UnloadUnusedAssets();
            RequestCollection();
        }

        static void ReleaseAll(Dictionary<long, ActorObjectPojo_kx> actors)
        {
            foreach (ActorObjectPojo_kx actor in actors.Values)
                if (actor != null)
                    actor.Release();
            actors.Clear();
        }

        // Players that leave in a busy scene and clear-all each ask for a full collection; the
        // collection runs once, at the end of the frame's update or at destruction.
        public void RequestCollection() { collectionRequested = true; }

        public void CollectIfRequested()
        {
            if (!collectionRequested || Time.frameCount == lastCollectionFrame)
                return;
            collectionRequested = false;
            lastCollectionFrame = Time.frameCount;
            GC.Collect();
        }
    }
}
