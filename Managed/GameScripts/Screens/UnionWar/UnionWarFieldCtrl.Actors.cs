// The actors of the union war field: the local player's from its own record, every other player's
// from the appearance record the server sends, each placed at its record's position, with its duel
// effect while it fights; and the field's move and side markers.
using System.Collections;
using System.Collections.Generic;
using GameScripts.Battle;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.UnionWar
{
    public partial class UnionWarFieldCtrl
    {
        public const string ActorPrefabName = "figure/union war actor";
        public const float SpawnStep = 0.1f;
        public const int StateDuelFirst = 2;
        public const int StateDuelLast = 4;
        public static readonly Vector3 HiddenMarkerPosition = new Vector3(-10000f, -10000f, 0f);

        static readonly int[] JobRows = { 1, 3, 2, 4 };

        public static int JobToConfigRow(int jobIndex) { return jobIndex >= 0 && jobIndex < JobRows.Length ? JobRows[jobIndex] : 0; }

        // The third float is x, the second y and the first z.
        public static Vector3 FieldPosition(SocketStruct087 position)
        {
            return position != null ? new Vector3(position.Field3, position.Field2, position.Field1) : Vector3.Zero;
        }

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
            SpawnUnit(look, ownSide ? 0 : 1);
        }

        // The facing value is drawn from -10 to 9; the actor faces away from it.
        public void SpawnUnit(SocketStruct093 look, int sideNumber)
        {
            PlayerPojo_kx config = LoadPlayerConfig(JobToConfigRow(look.Field4));
            if (config == null || look.Field1 <= 0)
                return;
            int facing = Random.RangeInt(-10, 10);
            ActorObjectPojo_kx actor = CreateActor(look.Field1, config, FieldPosition(look.Field12), false, sideNumber);
            if (actor == null)
                return;
            actor.visible = true;
            if (actor.behaviour != null)
                actor.behaviour.PoseScripted(ActorBehaviour.IdleClip, -facing, 1f);
            SetupNameLabel(actor, true);
            ApplyUnitState(actor);
        }

        public void SpawnOwnActor()
        {
            SocketStruct102 player = Hub.Player;
            if (player == null || player.Field1 <= 0)
                return;
            PlayerPojo_kx config = GetPlayerConfig(JobToConfigRow(player.Field5));
            if (config == null)
                return;
            ActorObjectPojo_kx actor = CreateActor(player.Field1, config, GameState.GameEventHub.sceneEntryPosition, true, 0);
            if (actor == null)
                return;
            actor.visible = true;
            if (actor.behaviour != null)
                actor.behaviour.PoseScripted(ActorBehaviour.IdleClip, 1f, 1f);
            SetupNameLabel(actor, true);
            ownActor = actor;
            allies[player.Field1] = actor;
        }

        // Only the local player's actor keeps its camera-follow component.
        public ActorObjectPojo_kx CreateActor(long playerId, PlayerPojo_kx config, Vector3 position, bool visible, int sideNumber)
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
            actor.SetActorId(playerId);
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

        public void PlaceActor(StructUnionWarPlayer record)
        {
            ActorObjectPojo_kx actor;
            if (!allies.TryGetValue(record.Field3, out actor))
                enemies.TryGetValue(record.Field3, out actor);
            if (actor != null && actor.rootObject != null && record.Field5 != null)
                actor.rootObject.transform.PositionSetter(FieldPosition(record.Field5.Field12));
        }

        public void ShowSideMarkers(bool show)
        {
            SetObjectActive(sideMarkerA, show);
            SetObjectActive(sideMarkerB, show);
        }

        public void ShowMoveMarker(bool show, Vector3 position)
        {
            if (moveMarker == null)
                return;
            GameObject marker = moveMarker.GameObjectGetter();
            marker.SetActiveRecursively(show);
            if (show)
                marker.transform.LocalPositionSetter(position);
        }

        static void SetObjectActive(Component component, bool active)
        {
            if (component != null)
                component.GameObjectGetter().SetActive(active);
        }
    }
}
