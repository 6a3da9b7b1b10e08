// The pools of what appears and vanishes many times a second: bullets (addressed by the server
// through their 64-bit ids), effect sprites and hit labels. A pooled object says itself whether it
// is in use; the first free one is handed out and a new one made only when none is.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Kinds of the server's effect event and of the bullets' hit texts.
        public const int MissLabel = 1, CriticalLabel = 2, PenetrationLabel = 3;

        public readonly ScenePool<ActorEffect> pooledItems = new ScenePool<ActorEffect>(effect => !effect.GetActive());
        public readonly ScenePool<HitLabel> labelPool = new ScenePool<HitLabel>(label => !label.shown);

        public void PreloadBulletManagers()
        {
            if (GetBulletPrefab() == null)
                return;
            if (scene.bulletManagers == null)
                scene.bulletManagers = new Dictionary<long, BulletMgr_kx>();
            for (int i = 0; i < state.bulletManagerCount; i++)
            {
                BulletMgr_kx bullet = NewBullet();
                bullet.Finish();
            }
        }

        // A free bullet that can play the clip (null or empty: any free bullet), else a new one.
        public BulletMgr_kx AcquireBulletManager(string clip)
        {
            if (scene.bulletManagers == null)
                scene.bulletManagers = new Dictionary<long, BulletMgr_kx>();
            foreach (BulletMgr_kx pooled in scene.bulletManagers.Values)
                if (pooled != null && !pooled.GetActive() && pooled.HasClip(clip))
                    return pooled;
            if (GetBulletPrefab() == null)
                return null;
            BulletMgr_kx bullet = NewBullet();
            bullet.ShowActor(false);
            if (!string.IsNullOrEmpty(clip))
                bullet.AddClip(clip);
            return bullet;
        }

        // Numbered count + 1 and registered; bullets of room and duel battles report to the server.
        BulletMgr_kx NewBullet()
        {
            BulletMgr_kx bullet = InstancePrefab(GetBulletPrefab()).GetComponent<BulletMgr_kx>();
            bullet.actorId = scene.bulletManagers.Count + 1;
            if (state.battleType == 2 || state.battleType == 1)
                bullet.reportsEvents = true;
            bullet.SetActorRegistry(this);
            scene.bulletManagers[bullet.actorId] = bullet;
            return bullet;
        }

        public BulletMgr_kx GetBulletManager(long id)
        {
            BulletMgr_kx bullet;
            return scene.bulletManagers != null && scene.bulletManagers.TryGetValue(id, out bullet) ? bullet : null;
        }

        public ActorEffect AcquireActorEffect()
        {
            return pooledItems.Acquire(() =>
            {
                GameObject made = InstancePrefab(GetPooledItemPrefab());
                if (made == null)
                    return null;
                ActorEffect effect = made.GetComponent<ActorEffect>();
                effect.SetActorRegistry(this);
                return effect;
            });
        }

        public HitLabel AcquireHitLabel()
        {
            HitLabel free = labelPool.FirstFree();
            return free != null ? free : CreateHitLabel();
        }

        // Null without the label prefab or when its clone has no HitLabel.
        public HitLabel CreateHitLabel()
        {
            if (ui.labelPrefab == null)
                return null;
            HitLabel label = labelPool.Add(InstancePrefab(ui.labelPrefab).GetComponent<HitLabel>());
            if (label != null)
                label.SetShown(false);
            return label;
        }

        public void PreloadHitLabels(int count)
        {
            if (ui.labelPrefab == null)
                return;
            for (int i = 0; i < count; i++)
                CreateHitLabel();
        }

        // The server's effect event: the text of the kind at the point; other kinds above 0 take a
        // label and show nothing.
        public virtual void ShowHitLabel(int kind, float x, float y)
        {
            if (kind <= 0)
                return;
            HitLabel label = AcquireHitLabel();
            if (label == null)
                return;
            switch (kind)
            {
                case MissLabel: label.ShowMiss(x, y); break;
                case CriticalLabel: label.ShowCritical(x, y); break;
                case PenetrationLabel: label.ShowPenetration(x, y); break;
            }
        }
    }
}
