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
        // Set once the battle has been left: a later leave (a button, the server's word) does nothing.
        [System.NonSerialized] public bool departed;

        // Every release runs even when an earlier field is already gone; a second run finds nothing.
        public void ReleaseAll()
        {
            ui.labelPrefab = null;
            ui.namePlatePrefab = null;
            ui.hudRoot = null;
            SceneRelease.EachValue(ref scene.bulletManagers, bullet => bullet.Release());
            SceneRelease.ClearMap(ref configs.emitterConfigs);
            SceneRelease.ClearMap(ref configs.bulletConfigs);
            SceneRelease.Actors(ref scene.playerActors);
            SceneRelease.Actors(ref scene.monsterActors);
            effectPool.Release(effect => effect.Release());
            ReleaseActorPool();
            mapGoods.Release();
            SceneRelease.ClearList(ref kills.killRecords);
            ReleaseAreaData();
            SceneRelease.ClearMap(ref configs.deathConfigs);
            SceneRelease.ClearMap(ref configs.effectConfigs);
            pooledItems.Release(item => item.Release());
            SceneRelease.ClearMap(ref scene.resourceCache);
            SceneRelease.ClearMap(ref scene.monsterRecords);
            SceneRelease.ClearMap(ref scene.playerRecords);
            SceneRelease.View<SpriteCountPulse>(ref ui.comboDisplay, combo => combo.DestroyAll());
            SceneRelease.View(ref ui.localHudBar, bar => BattleViewEvents.CallHudBar(bar, HudBarChange.Clear));
            SceneRelease.View(ref ui.leftMemberPanel, panel => BattleViewEvents.CallMemberBars(panel, MemberBarChange.Clear));
            SceneRelease.View(ref ui.rightMemberPanel, panel => BattleViewEvents.CallMemberBars(panel, MemberBarChange.Clear));
            SceneRelease.View(ref ui.otherHudBar, bar => BattleViewEvents.CallHudBar(bar, HudBarChange.Clear));
            SceneRelease.Destroy(ref ui.dialogueBox);
            SceneRelease.Destroy(ref ui.goalDisplay);
            SceneRelease.ClearMap(ref configs.goodsConfigs);
            labelPool.Release(label => Object.DestroyNoDelay(label.GameObjectGetter()));
            SceneRelease.Destroy(ref ui.areaMarker);
            SceneRelease.View<FloatingNumberPool>(ref ui.floatingTextPanel, numbers => numbers.DestroyAll());
            effectDisplaySlot.Release();
            SceneRelease.Destroy(ref ui.extraPanel);
            SceneRelease.Destroy(ref ui.resultPanel);
            SceneRelease.Destroy(ref ui.confirmPopup);
            SceneRelease.Destroy(ref ui.teamResultPanel);
            ReleaseNotice();
            SceneRelease.Destroy(ref ui.reviveDialog);
            SceneRelease.Destroy(ref ui.markerLayer);
            SceneRelease.Destroy(ref ui.spareObject);
            DropCurrentMap();
            RemoveLocalControls();
            ReleaseMapView();
            AssetBundleManager bundles = AssetBundleManager.Instance;
            if (bundles != null)
                bundles.UnloadAllBundles(true);
        }

        // The member bars hide with the pool's actors.
        void ReleaseActorPool()
        {
            if (SceneRelease.ActorPool(ref scene.actorPool) && ui.rightMemberPanel != null)
                HideMemberBars();
        }

        void ReleaseAreaData()
        {
            SceneRelease.ClearList(ref scene.areaList);
            SceneRelease.ClearList(ref scene.waveParams);
            if (scene.currentArea != null)
                scene.currentArea.Clear();
            scene.currentArea = null;
        }

        void ReleaseNotice()
        {
            SceneRelease.View(ref ui.noticePopup, notice => BattlePopupEvents.CallNotice(notice, new NoticeCall { release = true }));
        }

        // The map instance that LoadMap placed goes, and the record of it.
        void DropCurrentMap()
        {
            GameObject map = GameObject.Find(ActorBehaviour.MapObjectName);
            if (map != null)
                Object.DestroyNoDelay(map);
            scene.mapObject = null;
        }

        void ReleaseMapView()
        {
            if (scene.mapView == null)
                return;
            scene.mapView = null;
            GameObject map = GameObject.Find(ActorBehaviour.MapObjectName);
            if (map != null)
                Object.DestroyNoDelay(map);
        }

        public virtual void StopForSceneChange()
        {
            if (state.battleRunning)
                StopAllActors();
            RemoveLocalControls();
        }

        public void LeaveBattle()
        {
            if (departed)
                return;
            kills.Restart();
            ReportDeparture(Hub);
            LeaveWithoutReport();
        }

        // The departure once the server knows of it already; the scene is left once only.
        public void LeaveWithoutReport()
        {
            if (departed)
                return;
            departed = true;
            kills.Restart();
            GameEventHub hub = Hub;
            SwitchNoDelayOff();
            hub.targetSceneName = BattleExit.DefaultReturnSceneName;
            int gauge = hub.flagD ? OpposingLeaderGauge() / 10 : 0;
            ReleaseAll();
            BattleExit exit = ExitFor(hub, gauge);
            hub.EnterScene(exit.scene, exit.number);
        }

        void ReportDeparture(GameEventHub hub)
        {
            switch (state.battleType)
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
            if (scene.monsterActors == null)
                return 0;
            ActorObjectPojo_kx leader = null;
            foreach (ActorObjectPojo_kx actor in scene.monsterActors.Values)
                if (actor != null && (leader == null || actor.id < leader.id))
                    leader = actor;
            return leader != null && leader.gauge != null ? leader.gauge.GetCurrent() : 0;
        }

        // The scene that follows the battle type; a ranked duel reports its departure first.
        BattleExit ExitFor(GameEventHub hub, int gauge)
        {
            bool rankedDuel = state.battleType == 2 && hub.flagD;
            if (rankedDuel)
                MsgSender.SendDuelLeaveReport(scene.localActor != null ? scene.localActor.id : 0, gauge);
            BattleExit exit = BattleExit.For(state.battleType, rankedDuel, GameEventHub.specialEntry, hub.targetSceneName);
            if (exit.hall)
                hub.targetSceneName = exit.scene;
            return exit;
        }

        // The battle's low-latency sending ends with it; a hub without a client has nothing to switch.
        static void SwitchNoDelayOff()
        {
            if (Hub.netClient != null)
                Hub.netClient.SetNoDelay(false);
        }
    }
}
