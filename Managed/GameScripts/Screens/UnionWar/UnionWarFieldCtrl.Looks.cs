// The looks of the union war field's actors: the two model names of an appearance record (a special
// item replaces the first, and its derived model the second), the assets they and the player's pet
// need, loaded through the game's asset loader before the actor is made, and the pet put beside it.
using System;
using System.Collections.Generic;
using GameScripts.Battle;
using socket_struct;
using TarnuEngine;
using Random = TarnuEngine.Random;

namespace GameScripts.Screens.UnionWar
{
    public partial class UnionWarFieldCtrl
    {
        public const string AttachmentPrefabName = PlayerRoster.PetPrefabPath;
        public const string LoadStateText = "The union war field's asset load hands back no (record, side) pair";

        // The resource name of a model id; null for an id of 0 or less or without a row.
        public static string GetModelResource(int modelId) { return ConfigRecordCaches.AppearanceName(BattleTableSet.Instance, modelId); }

        static string ModelResourceForSlot(int modelId, int slot) { return GetModelResource(modelId); }

        public static void UnitLooks(SocketStruct093 look, out string lookA, out string lookB)
        {
            ActorLooks.OfRecord(look, ModelResourceForSlot, out lookA, out lookB);
        }

        // Asks the loader for the record's looks and pet; OnAssetsLoaded makes the actor once they
        // are there. Returns the asset paths asked for.
        public List<string> LoadUnitAssets(SocketStruct093 look, int sideNumber)
        {
            string lookA, lookB;
            UnitLooks(look, out lookA, out lookB);
            List<string> paths = ActorLooks.AssetPaths(lookA, lookB, ListedPlayerFields.PetId(look.Field16));
            SceneAssets.LoadBundles(paths, OnAssetsLoaded, new List<object> { look, sideNumber });
            return paths;
        }

        // A player that left the field while its assets loaded gets no actor.
        public void OnAssetsLoaded(object state)
        {
            SocketStruct093 look;
            int sideNumber;
            UnpackLoadState(state, out look, out sideNumber);
            PlayerPojo_kx config = LoadPlayerConfig(JobToConfigRow(look.Field4));
            if (config == null || !allies.ContainsKey(look.Field1) && !enemies.ContainsKey(look.Field1))
                return;
            config.TakeMemberInfo(ListedPlayerFields.MemberInfo(look));
            Vector3 position = FieldPosition(look.Field12);
            int facing = Random.RangeInt(-10, 10);
            string lookA, lookB;
            UnitLooks(look, out lookA, out lookB);
            SpawnUnitActor(facing, look.Field1, config, lookA, lookB, position, look.Field16, sideNumber);
        }

        static void UnpackLoadState(object state, out SocketStruct093 look, out int sideNumber)
        {
            var entries = state as List<object>;
            if (entries == null || entries.Count != 2 || !(entries[0] is SocketStruct093) || !(entries[1] is int))
                throw new InvalidCastException(LoadStateText);
            look = (SocketStruct093)entries[0];
            sideNumber = (int)entries[1];
        }

        public void AttachEffect(ActorObjectPojo_kx actor, int attachmentId)
        {
            PetAssets.Attach(attachmentId >= 1 ? GetPrefab(AttachmentPrefabName) : null, actor, attachmentId);
        }
    }
}
