// The goods on the battle map: spawned by goods id and kept in a list, hidden by group, the money
// a kill drops, and the two server events about goods (one added by another client, one opened or
// picked up there).
using System.Collections.Generic;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const int MoneyGoodsId = 50;

        public readonly MapGoods mapGoods = new MapGoods();

        // Numbered by the map's goods; reported to the room in room battles.
        public GoodsMgr_kx SpawnGoods(int goodsId)
        {
            if (goodsId <= 0)
                return null;
            GameObject made = InstancePrefab(GetGoodsPrefab());
            GoodsMgr_kx goods = made != null ? made.GetComponent<GoodsMgr_kx>() : null;
            if (goods == null)
                return null;
            goods.SetActorRegistry(this);
            goods.Activate(goodsId, state.goodsTotal);
            mapGoods.Join(goods, state.stageId);
            goods.reportsEvents = state.battleType == 1;
            return goods;
        }

        public void HideAllGoods() { mapGoods.Hide(0, false); }

        public virtual void HideGoodsInGroup(int group)
        {
            if (group > 0)
                mapGoods.Hide(group, true);
        }

        public virtual void DropMoney(Vector3 position)
        {
            int amount = RollGoodsDrop();
            if (amount <= 0)
                return;
            GoodsMgr_kx goods = SpawnGoods(MoneyGoodsId);
            if (goods == null)
                return;
            goods.areaId = state.currentAreaId;
            goods.extraAmount = amount;
            goods.StartActorAction(position.x, position.y, position.z, -1, 1f);
            if (state.battleType == 1)
                MsgSender.SendAddCross(MoneyGoodsId, goods.uniqueId, state.currentAreaId, goods.TransformGetter().PositionGetter(), 0, -1, 1f, amount);
        }

        // Goods another client placed keep the id it announced, so its later clear finds them.
        public void AddGoodsFromServer(int goodsId, long id, int group, float x, float y, float z, int moveValue, float moveSpeed, int amount)
        {
            if (goodsId <= 0 || id <= 0 || group <= 0 || amount <= 0)
                return;
            GoodsMgr_kx goods = SpawnGoods(goodsId);
            if (goods == null)
                return;
            goods.uniqueId = id;
            goods.areaId = group;
            goods.extraAmount = amount;
            goods.StartActorAction(x, y, z, moveValue, moveSpeed);
        }

        // Another client opened or picked up goods: the same effect here, without a report.
        public void ApplyGoodsFromServer(int kind, long goodsObjectId, long playerId)
        {
            if (kind <= 0 || goodsObjectId <= 0)
                return;
            GoodsMgr_kx goods = mapGoods.Find(goodsObjectId);
            if (goods == null)
                return;
            switch (goods.config.goodsType)
            {
                case GoodsMgr_kx.ChestType:
                case GoodsMgr_kx.BreakableType: goods.OpenQuietly(); break;
                case GoodsMgr_kx.HealType: goods.HealById(playerId, false); break;
                case GoodsMgr_kx.ExtraAmountType: goods.CollectAmountById(playerId, false); break;
                case GoodsMgr_kx.AmountType: goods.ApplyConfigAmountById(playerId); break;
            }
        }

        public Vector3 GetExitGoodsPosition()
        {
            List<GoodsMgr_kx> exits = mapGoods.OfType(GoodsMgr_kx.ExitType, 0);
            return exits.Count > 0 ? exits[0].TransformGetter().PositionGetter() : Vector3.Zero;
        }
    }
}
