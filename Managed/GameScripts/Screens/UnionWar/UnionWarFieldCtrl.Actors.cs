// The actors of the union war field: the local player's from its own record and equipment, every
// other player's from the appearance record the server sends once its looks are loaded, each placed
// at its record's position with its name label, its pet and its duel effect while it fights.
using System.Collections;
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using socket_struct;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Screens.UnionWar
{
    public partial class UnionWarFieldCtrl
    {
        public const string ActorPrefabName = "union war/player";
        public const float SpawnStep = 0.1f;
        public const int StateDuelFirst = 2;
        public const int StateDuelLast = 4;

        static readonly int[] JobRows = { 1, 3, 2, 4 };

        public static int JobToConfigRow(int jobIndex) { return jobIndex >= 0 && jobIndex < JobRows.Length ? JobRows[jobIndex] : 0; }

        public static Vector3 FieldPosition(SocketStruct087 position) { return RelayedWalk.PositionOf(position); }

        public static PlayerPojo_kx LoadPlayerConfig(int rowId)
        {
            return rowId > 0 ? ConfigRecordCaches.Filled<PlayerPojo_kx>(BattleTableSet.Instance.Players, rowId) : null;
        }

        public PlayerPojo_kx GetPlayerConfig(int rowId)
        {
            if (rowId <= 0)
                return null;
            PlayerPojo_kx config;
            if (playerConfigs.TryGetValue(rowId, out config))
                return config;
            config = LoadPlayerConfig(rowId);
            if (config != null)
                playerConfigs[rowId] = config;
            return config;
        }

        public GameObject GetPrefab(string name)
        {
            if (prefabs == null)
                prefabs = new Dictionary<string, GameObject>();
            if (string.IsNullOrEmpty(name))
                return null;
            GameObject prefab;
            if (prefabs.TryGetValue(name, out prefab) && prefab != null)
                return prefab;
            prefab = Resources.Load(name, typeof(GameObject)) as GameObject;
            if (prefab != null)
                prefabs[name] = prefab;
            return prefab;
        }

        public IEnumerator SpawnRoutine(SocketStruct093 look, int spawnIndex, bool ownSide)
        {
            yield return new WaitForSeconds(spawnIndex * SpawnStep);
            if (look == null || LoadPlayerConfig(JobToConfigRow(look.Field4)) == null)
                yield break;
            LoadUnitAssets(look, ownSide ? 0 : 1);
        }

        // The facing value is drawn from -10 to 9; the actor faces away from it.
        public void SpawnUnitActor(int facing, long playerId, PlayerPojo_kx config, string lookA, string lookB, Vector3 position,
                                   SocketStruct150 pet, int sideNumber)
        {
            if (playerId <= 0 || config == null)
                return;
            ActorObjectPojo_kx actor = CreateActor(playerId, config, lookA, lookB, position, false, sideNumber);
            if (actor == null)
                return;
            actor.visible = true;
            FaceAndIdle(actor, facing);
            actor.SetComponentsActive(true);
            SetupNameLabel(actor, true);
            if (ListedPlayerFields.PetOut(pet))
                AttachEffect(actor, ListedPlayerFields.PetId(pet));
            ShowActorAgain(actor);
            ApplyUnitState(actor);
        }

        // Turned away from the facing value, in its idle pose; the pose stops the actor, so it takes
        // its walking speed back for the walks to come.
        static void FaceAndIdle(ActorObjectPojo_kx actor, int facing)
        {
            if (actor.behaviour == null)
                return;
            actor.behaviour.PoseScripted(ActorBehaviour.IdleClip, -facing, 1f);
            actor.behaviour.SetMoveSpeed(ActorBehaviour.WalkSpeed);
        }

        // The actor and its pet are shown.
        static void ShowActorAgain(ActorObjectPojo_kx actor)
        {
            actor.visible = true;
            if (actor.follower != null)
                actor.follower.GameObjectGetter().SetActive(true);
        }

        public void SpawnOwnActor()
        {
            GameEventHub hub = Hub;
            SocketStruct102 player = hub.Player;
            if (player == null)
                return;
            PlayerPojo_kx config = GetPlayerConfig(JobToConfigRow(player.Field5));
            if (config != null && hub.localPlayerInfo != null)
                config.TakeLocalInfo(hub.localPlayerInfo);
            string lookA, lookB;
            ActorLooks.OfEquipment(hub.inventory != null ? hub.inventory.GetEquippedBag() : null, ModelResourceForSlot, out lookA, out lookB);
            SpawnOwnActorAt(-1, player.Field1, config, lookA, lookB, GameEventHub.sceneEntryPosition);
        }

        public void SpawnOwnActorAt(int facing, long playerId, PlayerPojo_kx config, string lookA, string lookB, Vector3 position)
        {
            if (playerId <= 0 || config == null)
                return;
            ActorObjectPojo_kx actor = CreateActor(playerId, config, lookA, lookB, position, true, 0);
            if (actor == null)
                return;
            actor.visible = true;
            actor.SetComponentsFlag(true);
            FaceAndIdle(actor, facing);
            actor.SetComponentsActive(true);
            SetupNameLabel(actor, true);
            ownActor = actor;
            allies[playerId] = actor;
            SocketStruct150 pet = Hub.Player != null ? Hub.Player.Field34 : null;
            if (ListedPlayerFields.PetOut(pet))
                AttachEffect(actor, ListedPlayerFields.PetId(pet));
        }

        // Only the local player's actor keeps its camera-follow component. The kind id is the
        // configuration's type value sign-extended.
        public ActorObjectPojo_kx CreateActor(long playerId, PlayerPojo_kx config, string lookA, string lookB, Vector3 position,
                                              bool visible, int sideNumber)
        {
            if (playerId <= 0 || config == null)
                return null;
            GameObject prefab = GetPrefab(ActorPrefabName);
            if (prefab == null)
                return null;
            var instance = Object.CloneAt(prefab, prefab.transform.PositionGetter(), prefab.transform.RotationGetter()) as GameObject;
            if (instance == null)
                return null;
            instance.transform.PositionSetter(position);
            var actor = new ActorObjectPojo_kx { rootObject = instance };
            bool local = playerId == LocalPlayerId();
            if (sideNumber == 0 && !local)
                allies[playerId] = actor;
            else if (sideNumber == 1)
                enemies[playerId] = actor;
            actor.InitComponents(config);
            actor.SetLooks(lookA, lookB, false);
            actor.kindId = config.id;
            actor.SetActorId(playerId);
            SpriteAnimation animation = instance.GetComponent<SpriteAnimation>();
            if (animation != null)
                animation.speed = config.id == 1 ? PlayerRoster.fastAnimSpeed : PlayerRoster.normalAnimSpeed;
            actor.visible = visible;
            if (!local)
            {
                var follow = instance.GetComponent<BattleCameraFollow>();
                if (follow != null)
                    Object.DestroyNoDelay(follow);
            }
            return actor;
        }

        // Yellow for the local player, white for the local side, red for everyone else.
        public Color LabelColour(long playerId)
        {
            if (playerId == LocalPlayerId())
                return Color.Yellow;
            StructUnionWarPlayer record;
            return units.TryGetValue(playerId, out record) && IsLocalSide(record) ? Color.White : Color.Red;
        }

        public void SetupNameLabel(ActorObjectPojo_kx actor, bool active)
        {
            if (actor.label == null && labelPrefab != null && actor.rootObject != null)
            {
                Transform at = actor.rootObject.transform;
                var made = Object.CloneAt(labelPrefab, at.PositionGetter(), at.RotationGetter()) as GameObject;
                actor.label = made != null ? made.GetComponent<NameLabel>() : null;
            }
            if (actor.label != null)
                actor.label.Setup(actor, LabelColour(actor.id), active);
        }

        public void ApplyUnitState(ActorObjectPojo_kx actor)
        {
            StructUnionWarPlayer record;
            if (actor == null || !units.TryGetValue(actor.id, out record))
                return;
            int state = record.Field4;
            if (state == StateFree)
            {
                SetupNameLabel(actor, true);
                if (duelEffects != null)
                    duelEffects.Remove(actor.id);
                PlaceActor(record);
            }
            else if (state >= StateDuelFirst && state <= StateDuelLast)
            {
                SetupNameLabel(actor, false);
                if (duelEffects != null)
                    duelEffects.Show(actor.id, actor);
                PlaceActor(record);
            }
            else if (state == StateOut)
            {
                if (duelEffects != null)
                    duelEffects.Remove(actor.id);
                RemoveUnit(actor.id);
            }
        }

        // The local actor was made where the player last stood: it takes the place the server gives
        // it on the field, and the camera that follows it goes there with it.
        void PlaceOwnActor(StructUnionWarPlayer record)
        {
            PlaceActor(record);
            BattleCameraFollow follow = ownActor != null && ownActor.rootObject != null ? ownActor.rootObject.GetComponent<BattleCameraFollow>() : null;
            if (follow != null)
                follow.ClampToActor();
        }

        public void PlaceActor(StructUnionWarPlayer record)
        {
            ActorObjectPojo_kx actor;
            if (!allies.TryGetValue(record.Field3, out actor))
                enemies.TryGetValue(record.Field3, out actor);
            if (actor != null && actor.rootObject != null && record.Field5 != null)
                actor.rootObject.transform.PositionSetter(FieldPosition(record.Field5.Field12));
        }
    }
}
