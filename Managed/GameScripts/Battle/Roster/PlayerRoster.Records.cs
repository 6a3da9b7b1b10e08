// The roster's lookups: player configuration records by model kind, prefabs by resource path,
// appearance names by item id, the asset paths a pet needs and actors by id. Each answers from a
// cache or reads the configuration tables; a missing id, row or resource gives null.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class PlayerRoster
    {
        // Class 0 gives kind 1, 1 gives 3, 2 gives 2, 3 gives 4; any other class 0.
        public static int ClassToModelKind(int classNumber) { return PlayerPojo_kx.RowIdForClass(classNumber); }

        public PlayerPojo_kx CreatePlayerRecord(int kind) { return records.CreatePlayerRecord(kind); }

        // The record is kept under its own id: a row whose id differs from the kind is read again
        // on the next request.
        public PlayerPojo_kx GetPlayerConfig(int kind)
        {
            if (kind <= 0)
                return null;
            if (playerConfigCache == null)
                playerConfigCache = new Dictionary<int, PlayerPojo_kx>();
            PlayerPojo_kx record;
            if (playerConfigCache.TryGetValue(kind, out record))
                return record;
            record = CreatePlayerRecord(kind);
            if (record != null && !playerConfigCache.ContainsKey(record.id))
                playerConfigCache[record.id] = record;
            return record;
        }

        // A path without a resource is not remembered, so the next request loads again.
        public GameObject LoadPrefabCached(string path)
        {
            if (prefabCache == null)
                prefabCache = new Dictionary<string, GameObject>();
            if (string.IsNullOrEmpty(path))
                return null;
            GameObject prefab;
            if (prefabCache.TryGetValue(path, out prefab))
                return prefab;
            prefab = (GameObject)Resources.Load(path, typeof(GameObject));
            if (prefab != null)
                prefabCache[path] = prefab;
            return prefab;
        }

        public string GetCachedRowText(int id, int slot) { return records.GetCachedRowText(id, slot); }

        public List<string> AddPetAssetNames(int petId, List<string> names) { return PetAssets.AddAssetNames(petId, names); }

        public ActorObjectPojo_kx FindPlayerActor(long id)
        {
            ActorObjectPojo_kx actor;
            return playerActors.TryGetValue(id, out actor) ? actor : null;
        }

        public ActorObjectPojo_kx FindListedActor(long id) { return id == LocalPlayerId() ? localActor : FindPlayerActor(id); }

        static long LocalPlayerId()
        {
            LocalPlayerInfo local = Hub.localPlayerInfo;
            return local != null ? local.id : 0;
        }
    }
}
