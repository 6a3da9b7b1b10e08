// A pet's assets and its object beside an actor: the two model asset paths its follower row's
// model names, and a pet made from a prefab, set up from its row and kept as the actor's follower.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Assets;
using GameScripts.Tables;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public static class PetAssets
    {
        public const string ModelCell = "appearance";
        public const string AssetACell = "asseta";
        public const string AssetBCell = "assetb";

        // Appends the pet's two model asset paths that the list does not hold yet.
        public static List<string> AddAssetNames(int petId, List<string> names)
        {
            ExlTable followers = Follower.Table;
            ExlRow_kx row = followers != null ? followers.GetRow(petId) : null;
            if (row == null)
                return names;
            int modelId = int.Parse(SharedSceneTables.Text(followers, row, ModelCell), NumberStyles.Integer, CultureInfo.InvariantCulture);
            if (modelId <= 0)
                return names;
            ExlTable models = SharedSceneTables.Instance.PetModels;
            ExlRow_kx model = models != null ? models.GetRow(modelId) : null;
            if (model == null)
                return names;
            foreach (string cell in new[] { AssetACell, AssetBCell })
            {
                string name = SharedSceneTables.Text(models, model, cell);
                if (name == null)
                    continue;
                string path = AssetBundleManager.BundleKey(name);
                if (!names.Contains(path))
                    names.Add(path);
            }
            return names;
        }

        // A copy of the prefab at its own place follows the actor; nothing for a pet id below 1 or
        // a missing prefab.
        public static void Attach(GameObject prefab, ActorObjectPojo_kx actor, int petId)
        {
            if (petId < 1 || prefab == null)
                return;
            Transform at = prefab.transform;
            var pet = Object.CloneAt(prefab, at.PositionGetter(), at.RotationGetter()) as GameObject;
            if (pet == null)
                return;
            Follower follower = pet.GetComponent<Follower>();
            if (follower != null)
                follower.Init(actor, petId);
            actor.follower = follower;
        }
    }
}
