// Bringing monsters into the battle for the registry: the next monster of the current wave, a
// formation monster, a monster or scene actor the room's host announced, and a summoned monster or
// one beside the waves. Each takes an actor of the monster type from the registry's pool, gives it
// its id, prepares its components through the registry's parts, places it and keeps it in the
// registry's monsterActors.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class MonsterSpawner
    {
        public const string WaveMonsterPrefix = "Monster";
        public const string FormationMonsterPrefix = "FormationMonster";
        public const string RelayedMonsterPrefix = "RelayedMonster";
        public const int FormationSpawnKind = 5;
        public const float SideEntryOffset = 100f;
        public const string RelayedOutsideText = "A relayed monster outside the map is dropped: ";
        public const string RelayedHeldText = "A relayed monster of an id already held is dropped: ";

        readonly ActorRegistry registry;

        public MonsterSpawner(ActorRegistry registry) { this.registry = registry; }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static PlayerPojo_kx RecordOf(ActorObjectPojo_kx actor) { return actor != null ? actor.ownerRecord : null; }

        // Steps 3 to 6 of every creation: the id, the root's name, the monster side, a full gauge and
        // the components' shared flag (kept only in battle types 1 and 2, or when told to).
        void PrepareMonster(ActorObjectPojo_kx actor, long id, string prefix, bool keepShared)
        {
            actor.SetActorId(id);
            if (prefix != null && actor.rootObject != null)
                actor.rootObject.name = prefix + id.ToString(CultureInfo.InvariantCulture);
            registry.state.nextActorId = unchecked(id + 1);
            actor.SetSide(1);
            if (actor.gauge != null)
                actor.gauge.InitGauge();
            actor.SetComponentsFlag(true);
            // A room battle's monsters are reported by their host alone; the others play its events.
            if ((!keepShared && registry.state.battleType != 1 && registry.state.battleType != 2) || (registry.state.battleType == 1 && !Hub.battleInfo.roomHost))
                actor.SetComponentsFlag(false);
        }

        bool HostInRoom() { return registry.state.battleType == 1 && Hub.battleInfo.roomHost; }

        // The move component's set-up: the skill component's target, the map, the grid steps, the
        // record and the id; shared for the room's host.
        void SetUpMonsterMover(ActorObjectPojo_kx actor)
        {
            GameObject root = actor.rootObject;
            if (root == null || !registry.HasMonsterMover(root))
                return;
            registry.SetUpObjectMover(root, registry.GetSkillTarget(actor), registry.MapTop(), registry.MapBottom(), registry.MapLeft(), registry.MapRight(), registry.state.spawnStepX, registry.state.spawnStepY);
            registry.SetObjectMoverRecord(root, RecordOf(actor), actor.id, HostInRoom());
        }

        void ApplyApproach(ActorObjectPojo_kx actor, SpawnWave wave)
        {
            if (wave != null && wave.approach == 1)
                registry.SetSkillApproach(actor, false, wave.approachDistance);
        }

        void LoadSkillLists(ActorObjectPojo_kx actor, bool ready)
        {
            PlayerPojo_kx record = RecordOf(actor);
            registry.LoadActorSpeech(actor, record != null ? record.speechIds : null);
            registry.SetSkillReady(actor, ready);
            registry.ResetSkillCooldowns(actor);
        }

        void FaceByRecord(ActorObjectPojo_kx actor)
        {
            PlayerPojo_kx record = RecordOf(actor);
            registry.SetActorFacing(actor, record != null && record.FacingValue == 0);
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
            if (registry.scene.monsterActors == null)
                registry.scene.monsterActors = new Dictionary<long, ActorObjectPojo_kx>();
            registry.scene.monsterActors[actor.id] = actor;
        }

        void CountWaveEntry()
        {
            if (registry.scene.currentWave == null)
                return;
            registry.scene.currentWave.remaining--;
            if (registry.scene.currentWave.remaining < 1)
                registry.state.waveDoneTimeMs = GameEventHub.GetServerTimeMs();
        }

        public void SpawnNextWaveMonster()
        {
            if (registry.scene.currentWave != null)
                SpawnWaveMonster();
            if (registry.state.pendingSpawns < 1)
                registry.state.spawnPending = false;
            registry.state.lastSpawnTimeMs = GameEventHub.GetServerTimeMs();
        }

        void SpawnWaveMonster()
        {
            int typeId = registry.scene.currentWave.NextInRotation();
            if (registry.scene.currentWave.remaining <= 0 || registry.scene.currentWave.spawnKind == FormationSpawnKind || typeId < 1)
            {
                registry.LoadNextWave();
                typeId = registry.scene.currentWave.NextInRotation();
            }
            if (registry.scene.currentWave.remaining <= 0 || registry.scene.currentWave.spawnKind == FormationSpawnKind || registry.state.pendingSpawns <= 0)
                return;
            ActorObjectPojo_kx actor = registry.TakePooledMonsterActor(typeId);
            if (actor == null)
                return;
            if (actor.gauge != null)
                actor.gauge.groupNumber = registry.state.currentAreaId;
            PrepareMonster(actor, registry.state.nextActorId, WaveMonsterPrefix, false);
            if (registry.HasSkillPart(actor))
            {
                registry.SetSkillLocalControl(actor, true);
                if (registry.state.battleType == 1)
                    registry.SetSkillLocalControl(actor, Hub.battleInfo.roomHost);
                ApplyApproach(actor, registry.scene.currentWave);
                PlaceWaveMonster(actor);
                registry.SetSkillActive(actor, true, actor.id);
                registry.SetLauncherActive(actor, true);
                LoadSkillLists(actor, true);
            }
            int kind = registry.scene.currentWave.spawnKind;
            if (kind == 1 || kind == 6)
                registry.SetSkillMode(actor, 2);
            if (kind >= 7 && kind <= 10)
                LaunchSideEntry(actor, typeId, kind);
            else
                FaceByRecord(actor);
            StoreMonster(actor, registry.state.currentAreaId);
            registry.TintByRank(actor);
            registry.state.spawnedCount++;
            registry.state.pendingSpawns--;
            CountWaveEntry();
            actor.SetFlag(true);
            registry.HideAreaMarker();
        }

        void PlaceWaveMonster(ActorObjectPojo_kx actor)
        {
            GameObject root = actor.rootObject;
            if (root == null || !registry.HasMonsterMover(root))
                return;
            SetUpMonsterMover(actor);
            int kind = registry.scene.currentWave.spawnKind;
            int action = kind == 7 || kind == 9 ? registry.scene.currentWave.ValueForPosition(registry.scene.currentWave.initialCount - registry.scene.currentWave.remaining) : -1;
            if (action == -1)
                action = registry.scene.currentWave.cellRow;
            registry.StartObjectSpawnEntry(root, kind, registry.state.currentAreaId, action, registry.scene.currentWave.cellColumn, AnimationSpeedOf(actor));
        }

        // Kinds 7 and 8 come in from the left, 9 and 10 from the right, with the type's side move.
        void LaunchSideEntry(ActorObjectPojo_kx actor, int typeId, int kind)
        {
            GameObject root = actor.rootObject;
            float y = root != null ? root.transform.PositionGetter().y : 0f;
            bool fromLeft = kind == 7 || kind == 8;
            var start = new Vector3((fromLeft ? registry.MapLeft() : registry.MapRight()) - SideEntryOffset, y, 0f);
            var direction = new Vector3(fromLeft ? -1f : 1f, 0f, 0f);
            registry.SetActorFacing(actor, false);
            int moveId = BattleTableSet.Instance.MonsterMoveId(typeId);
            registry.PreloadObjectMove(root, moveId);
            registry.LaunchObjectMove(root, moveId, start, direction, 0);
        }

        public bool SpawnFormationMonster(int slot, SpawnWave wave, float cellWidth, float cellHeight)
        {
            if (wave == null || SpawnWave.IsGoods(wave) || wave.spawnKind != FormationSpawnKind)
                return false;
            int typeId = wave.NextInRotation();
            ActorObjectPojo_kx actor = registry.TakePooledMonsterActor(typeId);
            if (actor == null)
                return false;
            actor.SetFlag(true);
            PrepareMonster(actor, registry.state.nextActorId, FormationMonsterPrefix, false);
            if (registry.HasSkillPart(actor))
            {
                if (registry.state.battleType == 1)
                    registry.SetSkillLocalControl(actor, Hub.battleInfo.roomHost);
                ApplyApproach(actor, wave);
                float originX = registry.state.areaLayoutMode == 1 ? registry.state.rowBaseX + registry.state.segmentWidth * (slot - 1) : registry.MapLeft();
                registry.PlaceActorInCell(actor, originX, registry.MapBottom(), cellWidth, cellHeight, wave.cellRow, wave.cellColumn, AnimationSpeedOf(actor));
                registry.SetSkillActive(actor, true, actor.id);
                LoadSkillLists(actor, false);
                if (slot == 1)
                    registry.SetSkillReady(actor, true);
            }
            FaceByRecord(actor);
            StoreMonster(actor, slot);
            registry.TintByRank(actor);
            if (HostInRoom() && slot != 1 && actor.rootObject != null)
                MsgSender.SendInitScene(ActorRegistry.InitSceneMonster, typeId, actor.id, slot, actor.rootObject.transform.PositionGetter(), wave.eventTag,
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
            if (id <= 0 || typeId <= 0 || registry.state.spawnBlocked)
                return;
            if (registry.scene.monsterActors != null && registry.scene.monsterActors.ContainsKey(id))
            {
                PeerLog.Warning(RelayedHeldText, RelayedHeldText + id);
                return;
            }
            if (registry.scene.mapView != null && (actionA < registry.scene.mapView.left || actionA > registry.scene.mapView.right || actionB < registry.scene.mapView.bottom || actionB > registry.scene.mapView.top))
            {
                PeerLog.Warning(RelayedOutsideText, RelayedOutsideText + id);
                return;
            }
            if (waveNo != registry.state.waveIndex || registry.scene.currentWave == null)
            {
                registry.state.waveIndex = waveNo - 1;
                registry.LoadNextWave();
                registry.state.waveIndex = waveNo;
            }
            ActorObjectPojo_kx actor = registry.TakePooledMonsterActor(typeId);
            if (actor == null)
                return;
            actor.SetFlag(true);
            PrepareMonster(actor, id, RelayedMonsterPrefix, true);
            if (registry.HasSkillPart(actor))
            {
                registry.SetSkillLocalControl(actor, false);
                SetUpMonsterMover(actor);
                if (registry.HasMonsterMover(actor.rootObject))
                    registry.AimObjectMover(actor.rootObject, targetId, actionA, actionB, actionC, directionX);
                registry.SetSkillActive(actor, true, actor.id);
                LoadSkillLists(actor, true);
            }
            StoreMonster(actor, group);
            registry.state.spawnedCount++;
            if (registry.scene.currentWave != null)
            {
                CountWaveEntry();
                registry.scene.currentWave.SetRotationTo(typeId);
            }
            registry.HideAreaMarker();
        }

        public bool AddSceneActor(int typeId, int group, long id, float x, float y, float z, int directionX, float animSpeed)
        {
            if (typeId <= 0 || group <= 0 || id <= 0)
                return false;
            ActorObjectPojo_kx actor = registry.TakePooledMonsterActor(typeId);
            if (actor == null)
                return false;
            actor.SetFlag(true);
            PrepareMonster(actor, id, null, false);
            if (registry.HasSkillPart(actor))
            {
                if (registry.state.battleType == 1)
                    registry.SetSkillLocalControl(actor, Hub.battleInfo.roomHost);
                registry.PlaceActorAt(actor, new Vector3(x, y, z), animSpeed, directionX);
                registry.SetSkillActive(actor, true, actor.id);
            }
            FaceByRecord(actor);
            StoreMonster(actor, group);
            return true;
        }

        // A monster beside the waves (a summon, a drop), counted towards the kill goals; put at the
        // point when one is given, before the room is told where it stands.
        public void SpawnExtraMonster(int typeId, Vector3? at, float directionX, float directionY, int group, bool announce)
        {
            if (typeId <= 0 || registry.state.spawnBlocked)
                return;
            ActorObjectPojo_kx actor = registry.TakePooledMonsterActor(typeId);
            if (actor == null)
                return;
            actor.SetFlag(true);
            PrepareMonster(actor, registry.state.nextActorId, WaveMonsterPrefix, false);
            if (at.HasValue && actor.rootObject != null)
                actor.rootObject.transform.PositionSetter(at.Value);
            if (registry.HasSkillPart(actor))
            {
                if (registry.state.battleType == 1)
                    registry.SetSkillLocalControl(actor, Hub.battleInfo.roomHost);
                SetUpMonsterMover(actor);
                registry.SetSkillActive(actor, true, actor.id);
                LoadSkillLists(actor, true);
            }
            if (actor.behaviour != null)
                actor.behaviour.Face(directionX, directionY);
            StoreMonster(actor, group);
            registry.TintByRank(actor);
            registry.state.spawnedCount++;
            registry.state.killTarget++;
            registry.state.totalMonsters++;
            if (!announce || actor.rootObject == null)
                return;
            ActorObjectPojo_kx target = registry.GetSkillTarget(actor);
            MsgSender.SendAddMonster(registry.state.waveIndex, actor.id, typeId, group, target != null ? target.id : 0,
                actor.rootObject.transform.PositionGetter(), BehaviourPointX(actor));
        }
    }
}
