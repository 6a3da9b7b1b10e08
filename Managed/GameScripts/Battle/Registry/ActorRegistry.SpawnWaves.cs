// The waves of the current area: loading the next wave definition into the one wave record, the
// budget of monsters that may still come while the area holds its most, the goods waves, the end
// of every wave when the boss falls, and the removal of an area's monsters.
using System.Collections.Generic;
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const int ArrivalKey = 4;

        public bool LoadNextWave()
        {
            if (scene.waveParams == null || state.waveIndex < 0 || state.waveIndex >= scene.waveParams.Count)
                return false;
            ParamMap definition = scene.waveParams.GetAt(state.waveIndex) as ParamMap;
            if (definition == null)
                return false;
            if (scene.currentWave == null)
                scene.currentWave = new SpawnWave();
            float delay;
            if (SceneDataDocument.TryFloat(definition, SceneDataDocument.StepDelayKey, out delay))
                state.waveDelayA = delay;
            if (SceneDataDocument.TryFloat(definition, SceneDataDocument.DoneDelayKey, out delay))
                state.waveDelayB = delay;
            System.Exception error = PojoBase.FillRecordFromParamMap(scene.currentWave, definition);
            if (error != null)
                Debug.LogWarningMessage("A stage wave is not read: " + error.Message);
            scene.currentWave.initialCount = scene.currentWave.remaining;
            state.waveIndex++;
            return true;
        }

        public virtual void UpdateSpawnBudget()
        {
            state.spawnPending = false;
            state.pendingSpawns = 0;
            if (!CanSpawnMore())
                return;
            state.pendingSpawns = System.Math.Min(state.maxAliveInArea - CountMonstersInCurrentArea(), state.totalMonsters - state.spawnedCount);
            if (state.pendingSpawns > 0)
                state.spawnPending = true;
        }

        public bool CanSpawnMore() { return state.spawnedCount < state.totalMonsters && CountMonstersInCurrentArea() < state.maxAliveInArea; }
        public int GetPendingSpawns() { return state.pendingSpawns; }
        public int GetWaveIndex() { return state.waveIndex; }

        // The dialogue stage of wave goods: 0 without a dialogue, 2 for the last two definitions
        // (waveIndex already points past the running wave), else 1.
        int GoodsDialogueStage(SpawnWave wave)
        {
            if (wave.dialogueId <= 0)
                return 0;
            return scene.waveParams != null && state.waveIndex >= scene.waveParams.Count - 1 ? 2 : 1;
        }

        public void RunGoodsWave()
        {
            SpawnWave wave = scene.currentWave;
            if (wave == null)
                return;
            if (wave.guideGated != 1 || IsGuideGateOpen(state.guideGateId))
                SpawnRunningGoods(wave);
            LoadNextWave();
        }

        void SpawnRunningGoods(SpawnWave wave)
        {
            int goodsId = wave.NextInRotation();
            if (GetGoodsConfig(goodsId) == null || wave.goodsMode == SpawnWave.SpawnedGoodsMode || wave.goodsMode == SpawnWave.ClearGoodsMode)
                return;
            GoodsMgr_kx goods = SpawnGoods(goodsId);
            if (goods == null)
                return;
            PrepareWaveGoods(goods, wave);
            int stage = GoodsDialogueStage(wave);
            if (wave.goodsMode == 1)
                goods.PlaceAtCell(ArrivalKey, wave.cellRow, wave.cellColumn, 1, wave.dialogueId, stage, OnGoodsArrived);
            else if (wave.goodsMode == 2 && scene.localActor != null)
            {
                StopAllActors();
                Vector3 at = LocalActorPosition();
                goods.EnterFromSide(wave.enterDistance, at.x, at.y, at.z, wave.dialogueId, stage, OnGoodsArrived);
            }
            AnnounceGoods(goods, goodsId, wave.eventTag);
        }

        // The goods' mover is set up like a monster's, stamped with the area and the wave's tag.
        void PrepareWaveGoods(GoodsMgr_kx goods, SpawnWave wave)
        {
            SetUpObjectMover(goods.GameObjectGetter(), scene.localActor, MapTop(), MapBottom(), MapLeft(), MapRight(), state.spawnStepX, state.spawnStepY);
            goods.areaId = state.currentAreaId;
            goods.openKind = wave.eventTag;
            goods.reportsEvents = state.battleType != 0 && state.battleType != 4;
        }

        // The room's host announces its goods to the other clients.
        void AnnounceGoods(GoodsMgr_kx goods, int goodsId, int lastValue)
        {
            if (state.battleType != 1 || !Hub.battleInfo.roomHost)
                return;
            goods.reportsEvents = true;
            MsgSender.SendInitScene(InitSceneGoods, goodsId, goods.uniqueId, goods.areaId, goods.TransformGetter().PositionGetter(),
                goods.openKind, goods.amount, 1f, lastValue);
        }

        public void SpawnAreaEntryGoods(SpawnWave wave)
        {
            if (wave == null)
                return;
            int goodsId = wave.NextInRotation();
            if ((wave.guideGated == 1 && !IsGuideGateOpen(state.guideGateId)) || wave.goodsMode != SpawnWave.ClearGoodsMode)
                return;
            GoodsMgr_kx goods = SpawnGoods(goodsId);
            if (goods == null)
                return;
            PrepareWaveGoods(goods, wave);
            goods.exitTextId = wave.goodsExtra;
            goods.PlaceAtCell(ArrivalKey, wave.cellRow, wave.cellColumn, 1, wave.dialogueId, 0, null);
            AnnounceGoods(goods, goodsId, wave.goodsExtra);
        }

        // The boss's gauge has set spawnBlocked: the monsters still to come are booked as killed
        // by type, and every other monster dies.
        public virtual void FinishWavesOnBossDefeat(int deathId, float x, float y, float z, int valueA, int valueB)
        {
            StopAllActors();
            while (state.spawnedCount < state.totalMonsters)
            {
                if ((scene.currentWave == null || scene.currentWave.remaining <= 0) && !LoadNextWave())
                    break;
                if (scene.currentWave.remaining <= 0)
                    continue;
                if (SpawnWave.IsGoods(scene.currentWave))
                {
                    scene.currentWave.remaining = 0;
                    continue;
                }
                kills.AddKillRecord(scene.currentWave.NextInRotation());
                state.killCount++;
                state.spawnedCount++;
                scene.currentWave.remaining--;
            }
            if ((state.battleType == 0 || state.battleType == 4 || state.battleType == 1) && scene.monsterActors != null)
            {
                long killerId = ((long)valueB << 32) | (uint)valueA;
                foreach (ActorObjectPojo_kx monster in new List<ActorObjectPojo_kx>(scene.monsterActors.Values))
                    if (monster != null && monster.gauge != null && !MonsterRank.IsBoss(monster))
                        monster.gauge.DieByRegistry(deathId, new Vector3(x, y, z), killerId);
            }
            state.spawningEnabled = false;
            state.areaTimersOn = false;
            state.pendingSpawns = 0;
            state.spawnedCount = state.totalMonsters;
        }

        public virtual void KillMonstersInGroup(int group)
        {
            if (group <= 0 || scene.monsterActors == null || scene.monsterActors.Count == 0)
                return;
            var ids = new List<long>();
            foreach (KeyValuePair<long, ActorObjectPojo_kx> entry in scene.monsterActors)
                if (entry.Value != null && entry.Value.IsAlive() && entry.Value.gauge != null && entry.Value.gauge.groupNumber == group)
                    ids.Add(entry.Key);
            foreach (long id in ids)
            {
                scene.monsterActors[id].SetFlag(false);
                scene.monsterActors.Remove(id);
            }
        }

        // Whether either guide list of the quest manager holds the id.
        public bool IsGuideGateOpen(int id) { return Hub.questManager != null && Hub.questManager.ContainsInEitherList(id); }
    }
}
