// Leaving the battle: the release of everything the registry made or holds, in a fixed order, the
// stop before a scene change, and the departure that reports to the server and enters the scene
// that follows the battle type.
using System.Collections.Generic;
using GameScripts.Assets;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Overlays;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string DuelSceneName = "DuelHall";
        public const string RankedDuelSceneName = "UnionWarField";
        public const string VersusSceneName = "ArenaHall";
        public const string DefenceSceneName = "DefenceHall";
        public const string TimedStageSceneName = "ChallengeHall";
        public const string RoomSceneName = "RoomHall";
        public const string SpecialEntrySceneName = "EventHall";

        // Scene references of the battle's interface: the hit-chain counter, the two HUD bars, the
        // goal display, the next-area marker and the hit numbers.
        public GameObject comboDisplay, localHudBar, otherHudBar, goalDisplay, areaMarker, floatingTextPanel;
        // Set once the battle has been left: a later leave (a button, the server's word) does nothing.
        [System.NonSerialized] public bool departed;

        // Every release runs even when an earlier field is already gone; a second run finds nothing.
        public void ReleaseAll()
        {
            labelPrefab = null;
            namePlatePrefab = null;
            hudRoot = null;
            ReleaseBulletManagers();
            ReleaseMap(ref configs.emitterConfigs);
            ReleaseMap(ref configs.bulletConfigs);
            ReleaseActors(ref playerActors);
            ReleaseActors(ref monsterActors);
            ReleaseEach(ref effectPool, effect => effect.Release());
            ReleaseActorPool();
            ReleaseEach(ref goodsList, goods => goods.Release());
            ReleaseList(ref killRecords);
            ReleaseAreaData();
            ReleaseMap(ref configs.deathConfigs);
            ReleaseMap(ref configs.effectConfigs);
            ReleaseEach(ref pooledItems, item => item.Release());
            ReleaseMap(ref resourceCache);
            ReleaseMap(ref monsterRecords);
            ReleaseMap(ref playerRecords);
            ReleaseView<SpriteCountPulse>(ref comboDisplay, combo => combo.DestroyAll());
            ReleaseView<UIPlayerData_kx>(ref localHudBar, bar => bar.DestroyAll());
            ReleaseView<PlayerBarRegistry>(ref leftMemberPanel, panel => panel.ClearAll());
            ReleaseView<PlayerBarRegistry>(ref rightMemberPanel, panel => panel.ClearAll());
            ReleaseView<UIPlayerData_kx>(ref otherHudBar, bar => bar.DestroyAll());
            ReleaseObject(ref dialogueBox);
            ReleaseObject(ref goalDisplay);
            ReleaseMap(ref configs.goodsConfigs);
            ReleaseLabelPool();
            ReleaseObject(ref areaMarker);
            ReleaseView<FloatingNumberPool>(ref floatingTextPanel, numbers => numbers.DestroyAll());
            ReleaseEffectDisplay();
            ReleaseObject(ref extraPanel);
            ReleaseObject(ref resultPanel);
            ReleaseObject(ref confirmPopup);
            ReleaseObject(ref teamResultPanel);
            ReleaseNotice();
            ReleaseObject(ref reviveDialog);
            ReleaseObject(ref markerLayer);
            ReleaseObject(ref spareObject);
            DropCurrentMap();
            RemoveLocalControls();
            ReleaseMapView();
            AssetBundleManager bundles = AssetBundleManager.Instance;
            if (bundles != null)
                bundles.UnloadAllBundles(true);
        }

        // Bullets whose objects are already gone are only dropped.
        void ReleaseBulletManagers()
        {
            if (bulletManagers == null)
                return;
            foreach (BulletMgr_kx bullet in bulletManagers.Values)
                if (bullet != null)
                    bullet.Release();
            bulletManagers.Clear();
            bulletManagers = null;
        }

        // Each script whose object still exists releases itself; its slot is cleared, then the list.
        static void ReleaseEach<T>(ref List<T> scripts, System.Action<T> release) where T : Object
        {
            if (scripts == null)
                return;
            for (int i = 0; i < scripts.Count; i++)
            {
                if (scripts[i] != null)
                    release(scripts[i]);
                scripts[i] = null;
            }
            scripts.Clear();
            scripts = null;
        }

        static void ReleaseActors(ref Dictionary<long, ActorObjectPojo_kx> actors)
        {
            if (actors == null)
                return;
            foreach (ActorObjectPojo_kx actor in actors.Values)
                if (actor != null)
                    actor.Release();
            actors.Clear();
            actors = null;
        }

        void ReleaseActorPool()
        {
            if (actorPool == null)
                return;
            foreach (List<ActorObjectPojo_kx> pooled in actorPool.Values)
            {
                for (int i = 0; i < pooled.Count; i++)
                {
                    if (pooled[i] != null)
                        pooled[i].Release();
                    pooled[i] = null;
                }
                pooled.Clear();
            }
            actorPool.Clear();
            actorPool = null;
            if (rightMemberPanel != null)
                HideMemberBars();
        }

        void ReleaseAreaData()
        {
            ReleaseList(ref areaList);
            ReleaseList(ref waveParams);
            if (currentArea != null)
                currentArea.Clear();
            currentArea = null;
        }

        static void ReleaseList<T>(ref T list) where T : class, System.Collections.IList
        {
            if (list == null)
                return;
            list.Clear();
            list = null;
        }

        static void ReleaseMap<K, V>(ref Dictionary<K, V> map)
        {
            if (map == null)
                return;
            map.Clear();
            map = null;
        }

        void ReleaseLabelPool()
        {
            if (labelPool == null)
                return;
            for (int i = 0; i < labelPool.Count; i++)
            {
                if (labelPool[i] != null)
                    Object.DestroyNoDelay(labelPool[i].GameObjectGetter());
                labelPool[i] = null;
            }
            labelPool = null;
        }

        static void ReleaseObject(ref GameObject held)
        {
            if (held != null)
                Object.DestroyNoDelay(held);
            held = null;
        }

        // A view script that owns parts releases them and its object; a bare object is destroyed.
        static void ReleaseView<T>(ref GameObject held, System.Action<T> release) where T : Component
        {
            T view = PartOf<T>(held);
            if (view == null)
            {
                ReleaseObject(ref held);
                return;
            }
            held = null;
            release(view);
        }

        void ReleaseNotice() { ReleaseView<BattleNotice>(ref noticePopup, notice => notice.Release()); }

        // The map instance that LoadMap placed goes, and the record of it.
        void DropCurrentMap()
        {
            GameObject map = GameObject.Find(ActorBehaviour.MapObjectName);
            if (map != null)
                Object.DestroyNoDelay(map);
            mapObject = null;
        }

        void ReleaseMapView()
        {
            if (mapView == null)
                return;
            mapView = null;
            GameObject map = GameObject.Find(ActorBehaviour.MapObjectName);
            if (map != null)
                Object.DestroyNoDelay(map);
        }

        public virtual void StopForSceneChange()
        {
            if (battleRunning)
                StopAllActors();
            RemoveLocalControls();
        }

        public void LeaveBattle()
        {
            if (departed)
                return;
            killRecords = new List<KillTally>();
            ReportDeparture(Hub);
            LeaveWithoutReport();
        }

        // The departure once the server knows of it already; the scene is left once only.
        public void LeaveWithoutReport()
        {
            if (departed)
                return;
            departed = true;
            killRecords = new List<KillTally>();
            GameEventHub hub = Hub;
            SwitchNoDelayOff();
            hub.targetSceneName = DefaultReturnSceneName;
            int gauge = hub.flagD ? OpposingLeaderGauge() / 10 : 0;
            ReleaseAll();
            string scene;
            int number = NextScene(hub, gauge, out scene);
            hub.EnterScene(scene, number);
        }

        void ReportDeparture(GameEventHub hub)
        {
            switch (battleType)
            {
                case 0:
                    SendStageResult(0, GetStarRating(), 0, 0);
                    break;
                case 1:
                    MsgSender.SendLeaveRoom(hub.battleInfo.roomId);
                    break;
                case 2:
                    MsgSender.SendLeaveDuel(hub.OwnPlayerId());
                    break;
                case 3:
                    hub.type3BattleBusy = false;
                    MsgSender.SendType3Result(0);
                    break;
                case 4:
                    SendSecondStageResult(0, GetStarRating(), 0);
                    break;
            }
        }

        // The gauge of the opposing leader: the opponent with the lowest id; 0 without one.
        int OpposingLeaderGauge()
        {
            if (monsterActors == null)
                return 0;
            ActorObjectPojo_kx leader = null;
            foreach (ActorObjectPojo_kx actor in monsterActors.Values)
                if (actor != null && (leader == null || actor.id < leader.id))
                    leader = actor;
            return leader != null && leader.gauge != null ? leader.gauge.GetCurrent() : 0;
        }

        // The scene that follows the battle type; a ranked duel reports its departure first.
        int NextScene(GameEventHub hub, int gauge, out string scene)
        {
            switch (battleType)
            {
                case 2:
                    if (hub.flagD)
                    {
                        MsgSender.SendDuelLeaveReport(localActor != null ? localActor.id : 0, gauge);
                        scene = RankedDuelSceneName;
                        return 12;
                    }
                    return NamedNext(hub, DuelSceneName, 2, out scene);
                case 5:
                    return NamedNext(hub, VersusSceneName, 11, out scene);
                case 3:
                    return NamedNext(hub, DefenceSceneName, 7, out scene);
                case 4:
                    return NamedNext(hub, TimedStageSceneName, 8, out scene);
                case 1:
                    return NamedNext(hub, RoomSceneName, 5, out scene);
                default:
                    if (GameEventHub.specialEntry)
                    {
                        scene = SpecialEntrySceneName;
                        return 15;
                    }
                    scene = hub.targetSceneName;
                    return DefaultReturnScene;
            }
        }

        // The battle's low-latency sending ends with it; a hub without a client has nothing to switch.
        static void SwitchNoDelayOff()
        {
            if (Hub.netClient != null)
                Hub.netClient.SetNoDelay(false);
        }

        static int NamedNext(GameEventHub hub, string name, int number, out string scene)
        {
            hub.targetSceneName = name;
            scene = name;
            return number;
        }
    }
}
