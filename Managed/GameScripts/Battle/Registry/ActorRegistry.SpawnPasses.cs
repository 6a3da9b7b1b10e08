// The spawn passes of a stage: the first area's content at scene start, the next area's content
// spawned ahead (resumable, one wave that asks to wait at a time), the clear goods of an area, the
// timed spawn step of the current wave, the goods and area-effect waves, and the goods the room's
// host announces to the other clients.
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const int InitSceneMonster = 1, InitSceneGoods = 2;

        public virtual void SpawnInitialWaves()
        {
            SpawnFirstAreaWaves();
            StopAllActors();
        }

        public void SpawnFirstAreaWaves()
        {
            ParamMap area = scene.areaList != null && scene.areaList.Count > 0 ? scene.areaList.GetAt(0) as ParamMap : null;
            if (area == null || AreaGrid.Refused(area))
                return;
            float stepX, stepY;
            LocalGridSteps(area, out stepX, out stepY);
            ParamList waves = area.GetValue(SceneDataDocument.WaveListKey) as ParamList;
            for (int i = 0; waves != null && i < waves.Count; i++)
            {
                SpawnWave wave = NewWave(waves.GetAt(i) as ParamMap);
                if (wave == null)
                    continue;
                for (int n = wave.RepeatCount(); n > 0; n--)
                    SpawnByCategory(1, wave, stepX, stepY);
            }
        }

        public virtual void RunSpawnPass(int areaNumber)
        {
            if (state.spawnPassRunning)
                return;
            state.spawnPassRunning = true;
            if (scene.areaList == null || areaNumber < 1 || areaNumber > scene.areaList.Count)
                return;
            ParamMap area = scene.areaList.GetAt(areaNumber - 1) as ParamMap;
            ParamList waves = area != null ? area.GetValue(SceneDataDocument.WaveListKey) as ParamList : null;
            if (waves == null || AreaGrid.Refused(area))
                return;
            float stepX, stepY;
            LocalGridSteps(area, out stepX, out stepY);
            while (state.spawnPassIndex < waves.Count)
            {
                SpawnWave wave = NewWave(waves.GetAt(state.spawnPassIndex) as ParamMap);
                if (wave != null)
                    for (int n = wave.RepeatCount(); n > 0; n--)
                    {
                        state.spawnWait = SpawnByCategory(areaNumber, wave, stepX, stepY);
                        if (state.spawnWait)
                            state.spawnPassRunning = false;
                    }
                state.spawnPassIndex++;
                if (!state.spawnPassRunning)
                {
                    state.lastSpawnPassTimeMs = GameEventHub.GetServerTimeMs();
                    return;
                }
            }
        }

        // A spawn of one repeat: goods, an area effect, or a formation monster.
        bool SpawnByCategory(int areaNumber, SpawnWave wave, float stepX, float stepY)
        {
            if (SpawnWave.IsGoods(wave))
                return SpawnGoodsWave(areaNumber, wave, stepX, stepY);
            if (SpawnWave.IsEffect(wave))
                return TrySpawnEffectWave(areaNumber, wave, stepX, stepY);
            return SpawnFormationMonster(areaNumber, wave, stepX, stepY);
        }

        // A new wave record filled from the definition; null for no map or a map that does not fill (logged).
        static SpawnWave NewWave(ParamMap definition)
        {
            if (definition == null)
                return null;
            var wave = new SpawnWave();
            System.Exception error = PojoBase.FillRecordFromParamMap(wave, definition);
            if (error == null)
                return wave;
            Debug.LogWarningMessage("A stage wave is not read: " + error.Message);
            return null;
        }

        public virtual bool SpawnClearWaves(int areaNumber)
        {
            if (state.battleType == 1 && !Hub.battleInfo.roomHost)
                return false;
            if (scene.waveParams == null || scene.areaList == null || areaNumber < 1 || areaNumber > scene.areaList.Count)
                return false;
            bool spawned = false;
            for (int i = 0; i < scene.waveParams.Count; i++)
            {
                SpawnWave wave = NewWave(scene.waveParams.GetAt(i) as ParamMap);
                if (!SpawnWave.IsGoods(wave) || wave.goodsMode != SpawnWave.ClearGoodsMode)
                    continue;
                SpawnAreaEntryGoods(wave);
                spawned = true;
            }
            return spawned;
        }

        public virtual void StepSpawn()
        {
            if (scene.currentWave == null)
                return;
            if (SpawnWave.IsGoods(scene.currentWave) && !state.spawnBlocked)
                RunGoodsWave();
            else if (SpawnWave.IsEffect(scene.currentWave) && !state.spawnBlocked)
            {
                if (scene.currentWave.goodsMode == SpawnWave.SpawnedGoodsMode)
                    LoadNextWave();
                else
                    SpawnEffectWave(state.currentAreaId, scene.currentWave, state.spawnStepX, state.spawnStepY);
            }
            else
                SpawnNextWaveMonster();
        }

        public bool TrySpawnEffectWave(int areaNumber, SpawnWave wave, float stepX, float stepY)
        {
            return SpawnWave.IsEffect(wave) && wave.goodsMode == SpawnWave.SpawnedGoodsMode && SpawnEffectWave(areaNumber, wave, stepX, stepY);
        }

        public bool SpawnEffectWave(int areaNumber, SpawnWave wave, float x, float y)
        {
            if (!SpawnWave.IsEffect(wave))
                return false;
            AreaEffect effect = AcquireAreaEffect();
            if (effect != null)
                effect.Configure(wave, x, y, state.rowBaseX, areaNumber, state.segmentWidth);
            if (areaNumber == state.currentAreaId)
                LoadNextWave();
            return effect != null;
        }

        public bool SpawnGoodsWave(int areaNumber, SpawnWave wave, float stepX, float stepY)
        {
            if (!SpawnWave.IsGoods(wave) || wave.goodsMode != SpawnWave.SpawnedGoodsMode)
                return false;
            if (wave.guideGated == 1 && !IsGuideGateOpen(state.guideGateId))
                return false;
            int goodsId = wave.NextInRotation();
            GoodsMgr_kx goods = SpawnGoods(goodsId);
            if (goods == null)
                return false;
            goods.openKind = wave.eventTag;
            goods.areaId = areaNumber;
            goods.exitTextId = wave.goodsExtra;
            goods.reportsEvents = state.battleType != 0 && state.battleType != 4;
            float originX = state.areaLayoutMode == 1 ? state.rowBaseX + state.segmentWidth * (areaNumber - 1) : MapLeft();
            goods.MoveToCell(-1, originX, MapBottom(), stepX, stepY, wave.cellRow, wave.cellColumn);
            if (state.battleType == 1 && Hub.battleInfo.roomHost && areaNumber != 1)
                MsgSender.SendInitScene(InitSceneGoods, goodsId, goods.uniqueId, areaNumber,
                    goods.TransformGetter().PositionGetter(), wave.eventTag, goods.facing, 1f, 0);
            return true;
        }

        // The host's goods announcement on this client; an exit ends the stage's areas here too.
        public void PlaceRemoteGoods(int goodsId, int areaNumber, long id, float x, float y, float z, int eventTag, int actionValue,
            float speed, int exitTextId)
        {
            if (goodsId <= 0 || areaNumber <= 0 || id <= 0)
                return;
            GoodsMgr_kx goods = SpawnGoods(goodsId);
            if (goods == null)
                return;
            goods.uniqueId = id;
            goods.openKind = eventTag;
            goods.spareFlag = false;
            goods.areaId = areaNumber;
            goods.exitTextId = exitTextId;
            goods.StartActorAction(x, y, z, actionValue, speed);
            SetObjectMoverEnabled(goods.GameObjectGetter(), true);
            if (goods.config != null && goods.config.goodsType == GoodsMgr_kx.ExitType)
            {
                state.areaIndex = areaNumber + 1;
                state.resultShown = true;
            }
        }

        internal float MapLeft() { return scene.mapView != null ? scene.mapView.left : 0f; }
        internal float MapRight() { return scene.mapView != null ? scene.mapView.right : 0f; }
        internal float MapBottom() { return scene.mapView != null ? scene.mapView.bottom : 0f; }
        internal float MapTop() { return scene.mapView != null ? scene.mapView.top : 0f; }
    }
}
