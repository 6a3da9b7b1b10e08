// Bringing monsters into the battle: the next monster of the current wave, a formation monster, a
// monster or scene actor the room's host announced, and a summoned monster. Each takes an actor of
// the monster type, gives it its id, prepares its components, places it and keeps it in
// monsterActors. The attribute records of monsters and players are cached here too.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string WaveMonsterPrefix = "Monster";
        public const string FormationMonsterPrefix = "FormationMonster";
        public const string RelayedMonsterPrefix = "RelayedMonster";
        public const int FormationSpawnKind = 5;
        public const float SideEntryOffset = 100f;
        public const string RelayedOutsideText = "A relayed monster outside the map is dropped: ";
        public const string RelayedHeldText = "A relayed monster of an id already held is dropped: ";

        static PlayerPojo_kx RecordOf(ActorObjectPojo_kx actor) { return actor != null ? actor.ownerRecord : null; }

        // Steps 3 to 6 of every creation: the id, the root's name, the monster side, a full gauge and
        // the components' shared flag (kept only in battle types 1 and 2, or when told to).
        void PrepareMonster(ActorObjectPojo_kx actor, long id, string prefix, bool keepShared)
        {
            actor.SetActorId(id);
            if (prefix != null && actor.rootObject != null)
                actor.rootObject.name = prefix + id.ToString(CultureInfo.InvariantCulture);
            nextActorId = unchecked(id + 1);
            actor.SetSide(1);
            if (actor.gauge != null)
                actor.gauge.InitGauge();
            actor.SetComponentsFlag(true);
            // A room battle's monsters are reported by their host alone; the others play its events.
            if ((!keepShared && battleType != 1 && battleType != 2) || (battleType == 1 && !Hub.battleInfo.roomHost))
                actor.SetComponentsFlag(false);
        }

        bool HostInRoom() { return battleType == 1 && Hub.battleInfo.roomHost; }

        // The move component's set-up: the skill component's target, the map, the grid steps, the
        // record and the id; shared for the room's host.
        void SetUpMonsterMover(ActorObjectPojo_kx actor)
        {
            GameObject root = actor.rootObject;
            if (root == null || !HasMonsterMover(root))
                return;
            SetUpObjectMover(root, GetSkillTarget(actor), MapTop(), MapBottom(), MapLeft(), MapRight(), spawnStepX, spawnStepY);
            SetObjectMoverRecord(root, RecordOf(actor), actor.id, HostInRoom());
        }

        void ApplyApproach(ActorObjectPojo_kx actor, SpawnWave wave)
        {
            if (wave != null && wave.approach == 1)
                SetSkillApproach(actor, false, wave.approachDistance);
        }

        void LoadSkillLists(ActorObjectPojo_kx actor, bool ready)
        {
            PlayerPojo_kx record = RecordOf(actor);
            LoadActorSpeech(actor, record != null ? record.speechIds : null);
            SetSkillReady(actor, ready);
            ResetSkillCooldowns(actor);
        }

        void FaceByRecord(ActorObjectPojo_kx actor)
        {
            PlayerPojo_kx record = RecordOf(actor);
            SetActorFacing(actor, record != null && record.FacingValue == 0);
        }

        float AnimationSpeedOf(ActorObjectPojo_kx actor)
        {
            PlayerPojo_kx record = RecordOf(actor);
            return record != null ? record.AnimationSpeed : 0f;
        }

        void StoreMonster(ActorObjectPojo_kx actor, int group)
        {
            if (actor.gauge != null)
                actor.gauge.groupNumber = group;
            if (monsterActors == null)
                monsterActors = new Dictionary<long, ActorObjectPojo_kx>();
            monsterActors[actor.id] = actor;
        }

        void CountWaveEntry()
        {
            if (currentWave == null)
                return;
            currentWave.remaining--;
            if (currentWave.remaining < 1)
                waveDoneTimeMs = GameEventHub.GetServerTimeMs();
        }

        public void SpawnNextWaveMonster()
        {
            if (currentWave != null)
                SpawnWaveMonster();
            if (pendingSpawns < 1)
                spawnPending = false;
            lastSpawnTimeMs = GameEventHub.GetServerTimeMs();
        }

        void SpawnWaveMonster()
        {
            int typeId = currentWave.NextInRotation();
            if (currentWave.remaining <= 0 || currentWave.spawnKind == FormationSpawnKind || typeId < 1)
            {
                LoadNextWave();
                typeId = currentWave.NextInRotation();
            }
            if (currentWave.remaining <= 0 || currentWave.spawnKind == FormationSpawnKind || pendingSpawns <= 0)
                return;
            ActorObjectPojo_kx actor = TakePooledMonsterActor(typeId);
            if (actor == null)
                return;
            if (actor.gauge != null)
                actor.gauge.groupNumber = currentAreaId;
            PrepareMonster(actor, nextActorId, WaveMonsterPrefix, false);
            if (HasSkillPart(actor))
            {
                SetSkillLocalControl(actor, true);
                if (battleType == 1)
                    SetSkillLocalControl(actor, Hub.battleInfo.roomHost);
                ApplyApproach(actor, currentWave);
                PlaceWaveMonster(actor);
                SetSkillActive(actor, true, actor.id);
                SetLauncherActive(actor, true);
                LoadSkillLists(actor, true);
            }
            int kind = currentWave.spawnKind;
            if (kind == 1 || kind == 6)
                SetSkillMode(actor, 2);
            if (kind >= 7 && kind <= 10)
                LaunchSideEntry(actor, typeId, kind);
            else
                FaceByRecord(actor);
            StoreMonster(actor, currentAreaId);
            TintByRank(actor);
            spawnedCount++;
            pendingSpawns--;
            CountWaveEntry();
            actor.SetFlag(true);
            HideAreaMarker();
        }

        void PlaceWaveMonster(ActorObjectPojo_kx actor)
        {
            GameObject root = actor.rootObject;
            if (root == null || !HasMonsterMover(root))
                return;
            SetUpMonsterMover(actor);
            int kind = currentWave.spawnKind;
            int action = kind == 7 || kind == 9 ? currentWave.ValueForPosition(currentWave.initialCount - currentWave.remaining) : -1;
            if (action == -1)
                action = currentWave.cellRow;
            StartObjectSpawnEntry(root, kind, currentAreaId, action, currentWave.cellColumn, AnimationSpeedOf(actor));
        }

        // Kinds 7 and 8 come in from the left, 9 and 10 from the right, with the type's side move.
        void LaunchSideEntry(ActorObjectPojo_kx actor, int typeId, int kind)
        {
            GameObject root = actor.rootObject;
            float y = root != null ? root.transform.PositionGetter().y : 0f;
            bool fromLeft = kind == 7 || kind == 8;
            var start = new Vector3((fromLeft ? MapLeft() : MapRight()) - SideEntryOffset, y, 0f);
            var direction = new Vector3(fromLeft ? -1f : 1f, 0f, 0f);
            SetActorFacing(actor, false);
            int moveId = BattleTableSet.Instance.MonsterMoveId(typeId);
            PreloadObjectMove(root, moveId);
            LaunchObjectMove(root, moveId, start, direction, 0);
        }

        public bool SpawnFormationMonster(int slot, SpawnWave wave, float cellWidth, float cellHeight)
        {
            if (wave == null || IsGoodsWave(wave) || wave.spawnKind != FormationSpawnKind)
                return false;
            int typeId = wave.NextInRotation();
            ActorObjectPojo_kx actor = TakePooledMonsterActor(typeId);
            if (actor == null)
                return false;
            actor.SetFlag(true);
            PrepareMonster(actor, nextActorId, FormationMonsterPrefix, false);
            if (HasSkillPart(actor))
            {
                if (battleType == 1)
                    SetSkillLocalControl(actor, Hub.battleInfo.roomHost);
                ApplyApproach(actor, wave);
                float originX = areaLayoutMode == 1 ? rowBaseX + segmentWidth * (slot - 1) : MapLeft();
                PlaceActorInCell(actor, originX, MapBottom(), cellWidth, cellHeight, wave.cellRow, wave.cellColumn, AnimationSpeedOf(actor));
                SetSkillActive(actor, true, actor.id);
                LoadSkillLists(actor, false);
                if (slot == 1)
                    SetSkillReady(actor, true);
            }
            FaceByRecord(actor);
            StoreMonster(actor, slot);
            TintByRank(actor);
            if (HostInRoom() && slot != 1 && actor.rootObject != null)
                MsgSender.SendInitScene(InitSceneMonster, typeId, actor.id, slot, actor.rootObject.transform.PositionGetter(), wave.eventTag,
                    BehaviourPointX(actor), AnimationSpeedOf(actor), 0);
            return true;
        }

        static int BehaviourPointX(ActorObjectPojo_kx actor)
        {
            return actor.behaviour != null ? (int)actor.behaviour.GetFacing().x : 0;
        }

        // The room host's monster on another client. A position outside the map or an id already
        // held is dropped (logged): the relay names no sender, so its values are checked here.
        public void AddMonsterFromServer(int waveNo, long id, int typeId, int group, long targetId, int actionA, int actionB, int actionC,
            int directionX)
        {
            if (id <= 0 || typeId <= 0 || spawnBlocked)
                return;
            if (monsterActors != null && monsterActors.ContainsKey(id))
            {
                Debug.LogWarningMessage(RelayedHeldText + id);
                return;
            }
            if (mapView != null && (actionA < mapView.left || actionA > mapView.right || actionB < mapView.bottom || actionB > mapView.top))
            {
                Debug.LogWarningMessage(RelayedOutsideText + id);
                return;
            }
            if (waveNo != waveIndex || currentWave == null)
            {
                waveIndex = waveNo - 1;
                LoadNextWave();
                waveIndex = waveNo;
            }
            ActorObjectPojo_kx actor = TakePooledMonsterActor(typeId);
            if (actor == null)
                return;
            actor.SetFlag(true);
            PrepareMonster(actor, id, RelayedMonsterPrefix, true);
            if (HasSkillPart(actor))
            {
                SetSkillLocalControl(actor, false);
                SetUpMonsterMover(actor);
                if (HasMonsterMover(actor.rootObject))
                    AimObjectMover(actor.rootObject, targetId, actionA, actionB, actionC, directionX);
                SetSkillActive(actor, true, actor.id);
                LoadSkillLists(actor, true);
            }
            StoreMonster(actor, group);
            spawnedCount++;
            if (currentWave != null)
            {
                CountWaveEntry();
                currentWave.SetRotationTo(typeId);
            }
            HideAreaMarker();
        }

        public bool AddSceneActor(int typeId, int group, long id, float x, float y, float z, int directionX, float animSpeed)
        {
            if (typeId <= 0 || group <= 0 || id <= 0)
                return false;
            ActorObjectPojo_kx actor = TakePooledMonsterActor(typeId);
            if (actor == null)
                return false;
            actor.SetFlag(true);
            PrepareMonster(actor, id, null, false);
            if (HasSkillPart(actor))
            {
                if (battleType == 1)
                    SetSkillLocalControl(actor, Hub.battleInfo.roomHost);
                PlaceActorAt(actor, new Vector3(x, y, z), animSpeed, directionX);
                SetSkillActive(actor, true, actor.id);
            }
            FaceByRecord(actor);
            StoreMonster(actor, group);
            return true;
        }

        // A summoned monster counts toward the kill target, so the kill-count wins wait for it.
        public void SpawnSummonedMonster(int typeId, float directionX, float directionY, int group, bool announce)
        {
            SpawnExtraMonster(typeId, null, directionX, directionY, group, announce);
        }

        // A monster beside the waves (a summon, a drop), counted towards the kill goals; put at the
        // point when one is given, before the room is told where it stands.
        void SpawnExtraMonster(int typeId, Vector3? at, float directionX, float directionY, int group, bool announce)
        {
            if (typeId <= 0 || spawnBlocked)
                return;
            ActorObjectPojo_kx actor = TakePooledMonsterActor(typeId);
            if (actor == null)
                return;
            actor.SetFlag(true);
            PrepareMonster(actor, nextActorId, WaveMonsterPrefix, false);
            if (at.HasValue && actor.rootObject != null)
                actor.rootObject.transform.PositionSetter(at.Value);
            if (HasSkillPart(actor))
            {
                if (battleType == 1)
                    SetSkillLocalControl(actor, Hub.battleInfo.roomHost);
                SetUpMonsterMover(actor);
                SetSkillActive(actor, true, actor.id);
                LoadSkillLists(actor, true);
            }
            if (actor.behaviour != null)
                actor.behaviour.Face(directionX, directionY);
            StoreMonster(actor, group);
            TintByRank(actor);
            spawnedCount++;
            killTarget++;
            totalMonsters++;
            if (!announce || actor.rootObject == null)
                return;
            ActorObjectPojo_kx target = GetSkillTarget(actor);
            MsgSender.SendAddMonster(waveIndex, actor.id, typeId, group, target != null ? target.id : 0,
                actor.rootObject.transform.PositionGetter(), BehaviourPointX(actor));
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
            return CachedActorRecord(ref monsterRecords, id, () =>
            {
                ExlTable table = BattleTableSet.Instance.Monsters;
                PlayerPojo_kx record = ConfigRecordCaches.Filled<PlayerPojo_kx>(table, id);
                if (record == null)
                    return null;
                record.TakeStrength(table, id);
                record.ScaleAttributes(monsterLevelFactor);
                return record;
            });
        }

        public PlayerPojo_kx GetPlayerRecord(int id) { return CachedActorRecord(ref playerRecords, id, () => CreatePlayerRecord(id)); }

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
