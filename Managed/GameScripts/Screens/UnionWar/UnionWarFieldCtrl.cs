// The field of a union war over a land: the server's record of every player on it, one actor per
// player on each side, the battle's phase and countdown, the local player's walks and duel
// challenges, and the score panel. The land-battle messages (20101-20113) reach it through the hub.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.TeamBattles;
using GameScripts.Screens.Unions;
using GameScripts.Assets;
using GameScripts.Overlays;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.UnionWar
{
    public partial class UnionWarFieldCtrl : MonoBehaviour
    {
        public const string FieldInterfacePath = "ui/union war field";
        public const string FieldInterfaceName = "UnionWarFieldUI";
        public const string InterfaceRootName = OverlayRequests.InterfaceRoot;
        public const string ArenaBoundsName = "ArenaBounds";
        public const string NoArenaBoundsText = "The union war field has no arena bounds";
        public const int DuelBattleKind = 2;
        public const int DuelStage = 10625;
        public const int DuelScene = 6;
        public const int EndNoticeText = 9448;

        public const int PhasePreparation = 3;
        public const int PhaseFight = 4;
        public const int PhaseEnd = 5;
        public const int StateFree = 1;
        public const int StateOut = 5;

        public Camera fieldCamera;
        public GameObject labelPrefab;
        public Component moveMarker;
        public Component sideMarkerA, sideMarkerB;
        public TeamBattlingEffectMgr duelEffects;
        public TimerCounterDisplay countdown;
        public UnionWarHud hud;
        public Object extraObject;
        public LandInfoPanel landPanel;
        public ActorObjectPojo_kx ownActor;
        public MapBounds arenaBounds;
        public Dictionary<int, PlayerPojo_kx> playerConfigs = new Dictionary<int, PlayerPojo_kx>();
        public Dictionary<long, StructUnionWarPlayer> units = new Dictionary<long, StructUnionWarPlayer>();
        public Dictionary<long, ActorObjectPojo_kx> allies = new Dictionary<long, ActorObjectPojo_kx>();
        public Dictionary<long, ActorObjectPojo_kx> enemies = new Dictionary<long, ActorObjectPojo_kx>();
        public Dictionary<string, GameObject> prefabs = new Dictionary<string, GameObject>();
        public StructNewLand land;
        public int prepLimitA = 800;
        public int prepLimitB = 2180;
        public int prepTop = 300;
        public int prepBottom = 0;
        public bool weAreSideA = true;
        public long sideA = -1;
        public long sideB = -1;
        public int fieldStage = 20000;
        public int phase;
        public bool challengeSent;
        public float timeLeft;

        public static UnionWarFieldCtrl current;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        int LandId { get { return land != null ? land.Field1 : 0; } }

        static long LocalPlayerId()
        {
            SocketStruct102 player = Hub.Player;
            return player != null ? player.Field1 : 0;
        }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.UnionWarPlayerReceived += OnUnitUpdate;
            hub.UnionWarPlayerListReceived += OnUnitList;
            hub.OuterUnionWarReceived += OnUnitLeft;
            hub.Signal211 += OnFightSeconds;
            hub.Signal212 += StartDuel;
            hub.UnionWarResultReceived += EnterEnd;
            hub.Signal213 += OnUnitStates;
            hub.Signal218 += Exit;
            hub.ConnectionLost += Cleanup;
            hub.FieldMoveRelayed += OnRelayedWalk;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.UnionWarPlayerReceived -= OnUnitUpdate;
            hub.UnionWarPlayerListReceived -= OnUnitList;
            hub.OuterUnionWarReceived -= OnUnitLeft;
            hub.Signal211 -= OnFightSeconds;
            hub.Signal212 -= StartDuel;
            hub.UnionWarResultReceived -= EnterEnd;
            hub.Signal213 -= OnUnitStates;
            hub.Signal218 -= Exit;
            hub.ConnectionLost -= Cleanup;
            hub.FieldMoveRelayed -= OnRelayedWalk;
        }

        void OnRelayedWalk(SocketStruct245 move) { RelayedWalk.Walk(GetActor(move.Field1), move.Field2); }

        // The arena bounds are checked before anything is opened or sent.
        public void Start()
        {
            arenaBounds = NamedObjects.Component<MapBounds>(ArenaBoundsName);
            if (arenaBounds == null)
            {
                Debug.LogErrorMessage(NoArenaBoundsText);
                return;
            }
            GameEventHub hub = Hub;
            land = hub.refA as StructNewLand;
            if (land != null && land.Field4.Count >= 1)
                sideA = land.Field4[0];
            if (land != null && land.Field4.Count >= 2)
                sideB = land.Field4[1];
            current = this;
            weAreSideA = hub.unionModel.unionId == sideA;
            hub.sceneChoice.nextScene = fieldStage;
            OpenFieldInterface();
            SpawnOwnActor();
            ShowMoveMarker(false, HiddenMarkerPosition);
            timeLeft = land != null ? land.Field8 : 0;
            MsgSender.Send20101(LandId);
            if (timeLeft < 0f)
                timeLeft = 0f;
            if (countdown != null)
                countdown.PlayWithHiddenSprites(timeLeft);
            if (hud != null)
                hud.Init(land, sideA, sideB);
            ShowSideMarkers(true);
            int landPhase = land != null ? land.Field2 : 0;
            if (landPhase == PhasePreparation)
                phase = PhasePreparation;
            else if (landPhase == PhaseFight)
                EnterFight(land.Field8);
            else if (landPhase == PhaseEnd)
                phase = PhaseEnd;
        }

        // The score panel and its land panel come with the interface when the scene names none.
        void OpenFieldInterface()
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            Object loaded = loader != null ? loader.Load(FieldInterfacePath, "", true, typeof(Object), false) : Resources.LoadByPath(FieldInterfacePath);
            var prefab = loaded as GameObject;
            GameObject root = GameObject.Find(InterfaceRootName);
            GameObject opened = prefab != null && root != null ? UIKitTools.AddChild(root, prefab) : null;
            if (opened != null)
            {
                opened.name = FieldInterfaceName;
                if (hud == null)
                    hud = opened.GetComponent<UnionWarHud>();
                if (landPanel == null && hud != null)
                    landPanel = hud.landPanel;
            }
            if (loader != null)
                loader.UnloadBundle(FieldInterfacePath, false);
        }

        void Update()
        {
            Tick(Time.deltaTime);
        }

        void LateUpdate()
        {
            HandleInput();
        }

        public void Tick(float deltaTime)
        {
            timeLeft -= deltaTime;
            if (timeLeft < 0f)
                timeLeft = 0f;
            if (countdown != null)
                countdown.SetTime(timeLeft);
            if (phase != PhaseFight || challengeSent)
                return;
            long target = FindChallengeTarget();
            if (target > 0)
                SendChallenge(target);
        }

        public void HandleInput()
        {
            if (Input.GetMouseButtonDown(0) && !UICamera.pointerHitThisFrame && fieldCamera != null)
            {
                Vector3 world = fieldCamera.ScreenToWorldPoint(Input.mousePosition);
                var point = new Vector3(world.x, world.y, Vector3.Zero.z);
                if (ownActor != null)
                    WalkOwnActorTo(ClampMoveTarget(point));
            }
            if (ownActor != null && ownActor.behaviour != null && !ownActor.behaviour.IsMoving())
                ShowMoveMarker(false, HiddenMarkerPosition);
        }

        // The walk goes to the server too, which relays it to the field's other players.
        public void WalkOwnActorTo(Vector3 point)
        {
            ShowMoveMarker(true, point);
            if (ownActor.behaviour == null)
                return;
            ownActor.behaviour.MoveTo(RelayedWalk.WalkClip, ownActor.behaviour.moveSpeed, Vector3.Zero, point, null);
            MsgSender.Send10116Kind170(ownActor.id, Vector3.Zero, Vector3.Zero, 0f, point);
        }

        public Vector3 ClampMoveTarget(Vector3 point)
        {
            float x = point.x, y = point.y;
            if (phase == PhasePreparation)
            {
                if (weAreSideA)
                    x = Mathf.Min(x, prepLimitA);
                else
                    x = Mathf.Max(x, prepLimitB);
                y = Mathf.Max(Mathf.Min(y, prepTop), prepBottom);
            }
            else if (arenaBounds != null)
            {
                y = Mathf.Max(Mathf.Min(y, arenaBounds.top), arenaBounds.bottom);
                x = Mathf.Min(Mathf.Max(x, arenaBounds.left), arenaBounds.right);
            }
            return new Vector3(x, y, point.z);
        }

        // Without the local player's record there is no target: its state cannot be known free.
        public long FindChallengeTarget()
        {
            StructUnionWarPlayer own;
            if (ownActor == null || enemies == null || !units.TryGetValue(ownActor.id, out own))
                return 0;
            foreach (KeyValuePair<long, ActorObjectPojo_kx> entry in enemies)
            {
                StructUnionWarPlayer record;
                if (!units.TryGetValue(entry.Key, out record) || record.Field4 != StateFree || own.Field4 != StateFree)
                    continue;
                ActorObjectPojo_kx enemy = entry.Value;
                if (enemy == null || enemy.rootObject == null || ownActor.rootObject == null)
                    continue;
                SpriteAnim.SpriteRenderer sprite = enemy.GetSpriteRenderer();
                if (sprite == null)
                    continue;
                Vector3 ownAt = ownActor.rootObject.transform.PositionGetter();
                Vector3 enemyAt = enemy.rootObject.transform.PositionGetter();
                if (IsOnChallengeSpot(ownAt, enemyAt, sprite.maxU - sprite.minU, sprite.maxV - sprite.minV))
                    return entry.Key;
            }
            return 0;
        }

        // The local player stands on the lower quarter of the enemy's sprite box.
        public static bool IsOnChallengeSpot(Vector3 own, Vector3 enemy, float width, float height)
        {
            return own.x >= enemy.x - width / 2 && own.x <= enemy.x + width / 2 && own.y >= enemy.y && own.y <= enemy.y + height / 4;
        }

        public void SendChallenge(long target)
        {
            challengeSent = true;
            MsgSender.Send20103(LandId, ownActor.id, target);
        }

        public void OnUnitUpdate(StructUnionWarPlayer record)
        {
            AddOrUpdateUnit(record, 0);
            RefreshCounts();
        }

        public void OnUnitList(List<StructUnionWarPlayer> records)
        {
            if (records == null)
                return;
            for (int i = 0; i < records.Count; i++)
                AddOrUpdateUnit(records[i], i);
            RefreshCounts();
        }

        public void OnUnitLeft(S2COuterUnionWar message)
        {
            if (message != null)
                RemoveUnit(message.Field2);
        }

        // The seconds come as the low and high halves of the 64-bit value.
        public void OnFightSeconds(int low, int high) { EnterFight((long)(uint)low | ((long)high << 32)); }

        bool IsLocalSide(StructUnionWarPlayer record)
        {
            return (record.Field2 == sideA && weAreSideA) || (record.Field2 == sideB && !weAreSideA);
        }

        Dictionary<long, ActorObjectPojo_kx> SideOf(StructUnionWarPlayer record) { return IsLocalSide(record) ? allies : enemies; }

        // Every map is keyed by the record's player id, so a removal reaches the actor it made.
        public void AddOrUpdateUnit(StructUnionWarPlayer record, int spawnIndex)
        {
            if (record == null)
                return;
            long id = record.Field3;
            units[id] = record;
            if (id == LocalPlayerId())
            {
                if (hud != null)
                    hud.SetOwnValue(record.Field6, weAreSideA);
                PlaceOwnActor(record);
                return;
            }
            bool localSide = IsLocalSide(record);
            Dictionary<long, ActorObjectPojo_kx> side = localSide ? allies : enemies;
            ActorObjectPojo_kx actor;
            if (side.TryGetValue(id, out actor))
            {
                if (actor != null)
                    ShowActorAgain(actor);
                return;
            }
            side[id] = null;
            StartCoroutine(SpawnRoutine(record.Field5, spawnIndex, localSide));
        }

        public void RefreshCounts()
        {
            int countA = 0, countB = 0;
            foreach (StructUnionWarPlayer record in units.Values)
            {
                if (record.Field2 == sideA)
                    countA++;
                if (record.Field2 == sideB)
                    countB++;
            }
            if (hud != null)
                hud.SetCounts(countA, countB);
        }

        public void OnUnitStates(List<StructUnionWarPlayer> records)
        {
            if (records == null)
                return;
            foreach (StructUnionWarPlayer record in records)
            {
                if (record == null || !units.ContainsKey(record.Field3))
                    continue;
                units[record.Field3] = record;
                ActorObjectPojo_kx actor;
                if (SideOf(record).TryGetValue(record.Field3, out actor) && actor != null)
                    ApplyUnitState(actor);
            }
        }

        public void RemoveUnit(long id)
        {
            if (!units.Remove(id))
                return;
            ActorObjectPojo_kx actor = null, found;
            if (allies.TryGetValue(id, out found))
            {
                actor = found;
                allies.Remove(id);
            }
            if (enemies.TryGetValue(id, out found))
            {
                actor = actor ?? found;
                enemies.Remove(id);
            }
            if (actor != null)
                actor.Release();
            if (ownActor == actor)
                ownActor = null;
            RefreshCounts();
        }

        public ActorObjectPojo_kx GetActor(long id)
        {
            if (ownActor != null && id == ownActor.id)
                return ownActor;
            ActorObjectPojo_kx actor;
            if (allies.TryGetValue(id, out actor))
                return actor;
            return enemies.TryGetValue(id, out actor) ? actor : null;
        }

        void RefreshLandPanel()
        {
            if (landPanel != null && landPanel.GameObjectGetter().activeSelf)
                landPanel.Refresh(units, LandId, phase);
        }

        public void EnterFight(long seconds)
        {
            if (hud != null)
                hud.SetTitleFight();
            phase = PhaseFight;
            RefreshLandPanel();
            timeLeft = seconds;
        }

        public void EnterEnd(S2CUnionWarResult message)
        {
            phase = PhaseEnd;
            if (hud != null && message != null)
                hud.SetTitleEnd(message.Field1);
            RefreshLandPanel();
        }

        SocketStruct093 AppearanceOf(long id)
        {
            foreach (StructUnionWarPlayer record in units.Values)
                if (record.Field3 == id)
                    return record.Field5;
            return null;
        }

        public void StartDuel(long first, long second)
        {
            challengeSent = false;
            GameEventHub hub = Hub;
            hub.battleMembers.Clear();
            hub.battleMembers.Add(AppearanceOf(first));
            hub.battleMembers.Add(AppearanceOf(second));
            hub.sceneChoice.mode = DuelBattleKind;
            hub.sceneChoice.nextScene = DuelStage;
            hub.flagD = true;
            Cleanup();
            hub.EnterScene(SceneChoice.BattleSceneName, DuelScene);
        }

        public void Exit()
        {
            Cleanup();
            Hub.EnterScene(MsgDispatcher.UnionSceneName, MsgDispatcher.UnionScene);
            MsgSender.Send20102(LandId);
        }

        public void ShowLandPanel()
        {
            if (landPanel == null)
                return;
            landPanel.GameObjectGetter().SetActive(true);
            landPanel.Refresh(units, LandId, phase);
        }

        public void ShowEndNotice()
        {
            GameObject parent = hud != null ? hud.GameObjectGetter() : null;
            new Notices.Toast().ShowWithOptions(ExlTableSet.GetText(EndNoticeText), parent, Exit, null, Notices.Toast.NoDepth);
        }

        public void Cleanup()
        {
            var released = new HashSet<ActorObjectPojo_kx>();
            foreach (ActorObjectPojo_kx actor in allies.Values)
                if (actor != null && released.Add(actor))
                    actor.Release();
            foreach (ActorObjectPojo_kx actor in enemies.Values)
                if (actor != null && released.Add(actor))
                    actor.Release();
            allies.Clear();
            enemies.Clear();
            ownActor = null;
            playerConfigs.Clear();
            units.Clear();
            DestroyObjectOf(ref sideMarkerA);
            DestroyObjectOf(ref sideMarkerB);
            if (countdown != null)
                Object.DestroyNoDelay(countdown.GameObjectGetter());
            countdown = null;
            if (arenaBounds != null)
            {
                GameObject fieldInterface = GameObject.Find(FieldInterfaceName);
                if (fieldInterface != null)
                    Object.DestroyNoDelay(fieldInterface);
                arenaBounds = null;
            }
            DestroyObjectOf(ref moveMarker);
            if (extraObject != null)
                Object.DestroyNoDelay(extraObject);
            extraObject = null;
        }

        static void DestroyObjectOf(ref Component component)
        {
            if (component != null)
                Object.DestroyNoDelay(component.GameObjectGetter());
            component = null;
        }
    }
}
