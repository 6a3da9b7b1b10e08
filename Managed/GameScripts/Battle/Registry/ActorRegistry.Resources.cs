// The battle's prefabs, loaded by resource path once and kept for the registry's life, and the
// instantiation of a prefab at its own position and rotation.
using System.Collections.Generic;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string PooledItemPrefabPath = "battle/effect sprite";
        public const string BulletPrefabPath = "battle/bullet";
        public const string GoodsPrefabPath = "battle/goods";
        public const string EffectPrefabPath = "battle/area effect";

        // Null for a null or empty path or a failed load; a failed load is tried again next time.
        public virtual Object LoadResourceCached(string path)
        {
            if (string.IsNullOrEmpty(path))
                return null;
            if (scene.resourceCache == null)
                scene.resourceCache = new Dictionary<string, Object>();
            Object stored;
            if (scene.resourceCache.TryGetValue(path, out stored))
                return stored;
            Object loaded = Resources.Load(path, typeof(GameObject));
            if (loaded != null)
                scene.resourceCache[path] = loaded;
            return loaded;
        }

        public GameObject GetPooledItemPrefab() { return Prefab(ref scene.pooledItemPrefab, PooledItemPrefabPath); }
        public GameObject GetBulletPrefab() { return Prefab(ref scene.bulletPrefab, BulletPrefabPath); }
        public GameObject GetGoodsPrefab() { return Prefab(ref scene.goodsPrefab, GoodsPrefabPath); }
        public GameObject GetEffectPrefab() { return Prefab(ref scene.effectPrefab, EffectPrefabPath); }

        GameObject Prefab(ref GameObject field, string path)
        {
            if (field == null)
                field = LoadResourceCached(path) as GameObject;
            return field;
        }

        // A clone of the prefab where the prefab itself stands; null without a prefab. A clone that
        // is no game object is a cast failure.
        public static GameObject InstancePrefab(GameObject prefab)
        {
            if (prefab == null)
                return null;
            Transform place = prefab.transform;
            return (GameObject)Object.CloneAt(prefab, place.PositionGetter(), place.RotationGetter());
        }
    }
}
