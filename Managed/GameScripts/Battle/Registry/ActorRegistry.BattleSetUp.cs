// The scene's preparation by battle type, the start and notice popups made from their prefabs, the
// scene's music by name and its marker layer, and the map view's walkable bounds kept in step with
// the current area: the right bound ends the area being fought, so moving it opens the next one.
using GameScripts.Overlays;
using TarnuEngine;
using Random = TarnuEngine.Random;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string ConfirmPopupPath = "battle/popups/start";
        public const string NoticePopupPath = "battle/popups/notice";
        public const int PreloadedHitTexts = 10;
        // The engine's generator is seeded from [0, SeedBound).
        public const int SeedBound = 10001;

        public virtual void SetUpBattleByType()
        {
            if (ui.startRoot != null)
                ui.startRoot.SetActiveRecursively(true);
            if (!state.autoBattle && ui.battleControls != null)
                ui.battleControls.SetActiveRecursively(true);
            switch (state.battleType)
            {
                case 0:
                case 4:
                    SetUpLocalPlayer();
                    HideHud();
                    DropConfirmPopup();
                    SceneRelease.Destroy(ref ui.teamResultPanel);
                    break;
                case 2:
                    HideHud();
                    SetUpDuelActors();
                    break;
                case 3:
                case 5:
                    SetUpLocalPlayer();
                    SetUpVersusActors();
                    break;
                case 1:
                    SetUpRoomActors();
                    HideHud();
                    DropConfirmPopup();
                    break;
            }
            if ((state.battleType == 1 || state.battleType == 2) && Hub.netClient != null)
                Hub.netClient.SetNoDelay(true);
            Random.seed = Random.RangeInt(0, SeedBound);
            StartEndWatcher();
            PreloadHitNumbers(PreloadedHitTexts);
            PreloadHitLabels(PreloadedHitTexts);
            PreloadSpeechBubbles(PreloadedSpeechBubbles);
            if (state.battleType == 0 || state.battleType == 1 || state.battleType == 4)
                PrepareMemberBars();
            BattleViewEvents.CallHudBar(ui.otherHudBar, HudBarChange.Hide);
        }

        void HideHud()
        {
            if (ui.hudRoot != null && ui.hudRoot.activeSelf)
                ui.hudRoot.SetActiveRecursively(false);
        }

        void DropConfirmPopup()
        {
            if (ui.confirmPopup == null)
                return;
            TarnuEngine.Object.DestroyNoDelay(ui.confirmPopup);
            ui.confirmPopup = null;
        }

        // The start popup, made once; its answer starts the actors and closes both intro popups.
        public void ShowConfirmPopup()
        {
            if (ui.confirmPopup == null)
                ui.confirmPopup = MakePopup(ConfirmPopupPath, false);
            if (ui.confirmPopup != null)
                SetPopupCallback(ui.confirmPopup, StartActorsAndCloseIntro);
        }

        public bool ShowNoticePopup()
        {
            if (ui.noticePopup == null)
                ui.noticePopup = MakePopup(NoticePopupPath, true);
            if (ui.noticePopup != null)
            {
                ui.noticePopup.SetActiveRecursively(true);
                PlayNotice(ui.noticePopup, GameObjectGetter());
            }
            state.noticeShown = true;
            return true;
        }

        // The prefab's clone under the scene's view, placed as the prefab is; a hidden one is switched
        // off before it is placed. Null without the prefab.
        GameObject MakePopup(string path, bool hidden)
        {
            var prefab = LoadResourceCached(path) as GameObject;
            GameObject made = InstancePrefab(prefab);
            if (made == null)
                return null;
            if (hidden)
                made.SetActiveRecursively(false);
            if (scene.sceneView == null)
                return made;
            Transform place = made.transform, source = prefab.transform;
            place.parent = scene.sceneView.TransformGetter();
            place.LocalPositionSetter(source.LocalPositionGetter());
            place.LocalRotationSetter(source.LocalRotationGetter());
            place.LocalScaleSetter(source.LocalScaleGetter());
            return made;
        }

        // A scene message: the argument is the clip's name; a name that finds no clip plays nothing.
        public void PlayMusicByName(object name)
        {
            AudioClip clip = SceneMusic.clipSource(name as string);
            if (clip != null && sceneMusic != null)
                sceneMusic.PlayClip(clip, true);
        }

        // The layer found by its name, or the one kept when the object is gone.
        public GameObject GetMarkerLayer()
        {
            GameObject layer = GameObject.Find(MarkerLayerName);
            if (layer != null)
                ui.markerLayer = layer;
            return ui.markerLayer;
        }

        // The map view of the map object, looked up again when it is gone; logged when missing.
        MapBounds FindMapView()
        {
            if (scene.mapView != null)
                return scene.mapView;
            GameObject view = GameObject.Find(ActorBehaviour.MapObjectName);
            if (view == null)
            {
                Debug.LogErrorMessage(MissingMapViewText + scene.mapName);
                return null;
            }
            scene.mapView = view.GetComponent<MapBounds>();
            return scene.mapView;
        }

        public virtual void SetRightBound(int area)
        {
            MapBounds view = FindMapView();
            if (view != null)
                view.right = (int)(state.rowBaseX + area * state.segmentWidth);
        }

        // 0 without a map view.
        public int GetRightBound()
        {
            MapBounds view = FindMapView();
            return view != null ? view.right : 0;
        }

        public int GetLeftBound()
        {
            MapBounds view = FindMapView();
            return view != null ? view.left : 0;
        }

        public virtual void EnterAreaBounds(int area)
        {
            MapBounds view = FindMapView();
            if (view == null)
                return;
            view.left = (int)(state.rowBaseX + (area - 1) * state.segmentWidth);
            state.areaScrollX = GetRightBound();
            state.currentAreaId = area;
            SpriteMarker marker = ui.areaMarker != null ? ui.areaMarker.GetComponent<SpriteMarker>() : null;
            if (marker != null && marker.shown && CountAreaMonsters(area) > 0)
                marker.Hide();
            if (area > 1)
                WakeAreaMonsters();
            if (ui.continueDialog != null)
                ui.continueDialog.SetActiveRecursively(true);
        }

        public void WakeAreaMonsters()
        {
            if (scene.monsterActors == null)
                return;
            foreach (ActorObjectPojo_kx monster in scene.monsterActors.Values)
                if (monster != null && monster.gauge != null && monster.GetAreaGroup() == state.currentAreaId)
                    WakeMonster(monster);
        }

        // While the local player is down in a room battle, the area follows the player the camera
        // follows.
        public virtual void OnSetArea(long actorId, int area)
        {
            if (actorId <= 0 || area <= 0 || state.battleType != 1 || (scene.localActor != null && scene.localActor.IsAlive()))
                return;
            ActorObjectPojo_kx player = GetPlayerActor(actorId);
            if (player == null || !HasCameraFollow(player))
                return;
            state.areaIndex = area;
            EnterAreaBounds(area);
            SetRightBound(area);
            state.areaChanged = true;
        }
    }
}
