// The goods on the battle map in the order they were made, found by id and by kind and hidden by
// group. The list is null until the first goods are made and again once they are released. The
// registry owns one (ActorRegistry.mapGoods) and makes the goods.
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public class MapGoods
    {
        public List<GoodsMgr_kx> goodsList;

        // Numbered stageId + the list's count before it joins.
        public void Join(GoodsMgr_kx goods, int stageId)
        {
            if (goodsList == null)
                goodsList = new List<GoodsMgr_kx>();
            goods.uniqueId = unchecked(stageId + goodsList.Count);
            goodsList.Add(goods);
        }

        // The goods whose configuration is of the type, in the group (0: in any group); a copy, so
        // that goods opened from it may make more.
        public List<GoodsMgr_kx> OfType(int goodsType, int group)
        {
            var found = new List<GoodsMgr_kx>();
            if (goodsList != null)
                foreach (GoodsMgr_kx goods in goodsList)
                    if (goods != null && goods.config != null && goods.config.goodsType == goodsType && (group == 0 || goods.areaId == group))
                        found.Add(goods);
            return found;
        }

        // The configured goods of the id, as another client announced it.
        public GoodsMgr_kx Find(long uniqueId)
        {
            return goodsList != null ? goodsList.Find(g => g != null && g.uniqueId == uniqueId && g.config != null) : null;
        }

        // The shown goods of the group, or every shown goods object, are hidden; they stay in the list.
        public void Hide(int group, bool byGroup)
        {
            if (goodsList == null)
                return;
            foreach (GoodsMgr_kx goods in goodsList)
                if (goods != null && goods.IsComponentObjectActive() && (!byGroup || goods.areaId == group))
                    goods.SetActorVisible(false);
        }

        public void Release() { SceneRelease.Each(ref goodsList, goods => goods.Release()); }
    }
}
