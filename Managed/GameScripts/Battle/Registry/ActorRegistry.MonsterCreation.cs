// Bringing monsters into the battle, which the monster spawner does for the registry, the rank's
// name plate, and the cached attribute records of monsters and players.
using System.Collections.Generic;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        MonsterSpawner spawner;

        MonsterSpawner Spawner { get { return spawner ?? (spawner = new MonsterSpawner(this)); } }

        public void SpawnNextWaveMonster() { Spawner.SpawnNextWaveMonster(); }

        public bool SpawnFormationMonster(int slot, SpawnWave wave, float cellWidth, float cellHeight)
        {
            return Spawner.SpawnFormationMonster(slot, wave, cellWidth, cellHeight);
        }

        // The room host's monster on another client; a position outside the map or an id already
        // held is dropped (logged).
        public void AddMonsterFromServer(int waveNo, long id, int typeId, int group, long targetId, int actionA, int actionB, int actionC,
            int directionX)
        {
            Spawner.AddMonsterFromServer(waveNo, id, typeId, group, targetId, actionA, actionB, actionC, directionX);
        }

        public bool AddSceneActor(int typeId, int group, long id, float x, float y, float z, int directionX, float animSpeed)
        {
            return Spawner.AddSceneActor(typeId, group, id, x, y, z, directionX, animSpeed);
        }

        // A summoned monster counts toward the kill target, so the kill-count wins wait for it.
        public void SpawnSummonedMonster(int typeId, float directionX, float directionY, int group, bool announce)
        {
            Spawner.SpawnExtraMonster(typeId, null, directionX, directionY, group, announce);
        }

        public void TintByRank(ActorObjectPojo_kx actor)
        {
            Color tint;
            if (MonsterRank.Tint(MonsterRank.Of(actor), out tint))
                AttachNamePlate(actor, tint, false, false, 2);
        }

        // Cached per id; a record takes its row's strength and is scaled by the stage's level factor
        // once, when it is read.
        public PlayerPojo_kx GetMonsterRecord(int id)
        {
            return CachedActorRecord(ref scene.monsterRecords, id, () =>
            {
                ExlTable table = BattleTableSet.Instance.Monsters;
                PlayerPojo_kx record = ConfigRecordCaches.Filled<PlayerPojo_kx>(table, id);
                if (record == null)
                    return null;
                record.TakeStrength(table, id);
                record.ScaleAttributes(state.monsterLevelFactor);
                return record;
            });
        }

        public PlayerPojo_kx GetPlayerRecord(int id) { return CachedActorRecord(ref scene.playerRecords, id, () => CreatePlayerRecord(id)); }

        static PlayerPojo_kx CachedActorRecord(ref Dictionary<int, PlayerPojo_kx> cache, int id, System.Func<PlayerPojo_kx> make)
        {
            if (id <= 0)
                return null;
            if (cache == null)
                cache = new Dictionary<int, PlayerPojo_kx>();
            PlayerPojo_kx record;
            if (cache.TryGetValue(id, out record))
                return record;
            record = make();
            if (record != null)
                cache[record.id] = record;
            return record;
        }
    }
}
