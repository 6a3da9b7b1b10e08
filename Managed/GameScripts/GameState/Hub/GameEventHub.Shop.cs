// The shop window's hub state: the mall's offers in the order the server listed them (an offer of
// a goods id already listed replaces that one in place), the privilege flag that shows the mall's
// privilege marker, and the mall's purchase result (11502: goods id, remaining stock). Balance D
// is the player record's field 37 (10237, announced by Signal029); a discount purchase (12221) is
// announced by Signal150 before the discount sale counts it.
using System;
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public List<MallGoods> mallGoods = new List<MallGoods>();
        public int privilegeFlag;

        public event Action<List<int>> MallPurchaseResult;

        public void PutMallGoods(MallGoods goods)
        {
            int listed = mallGoods.FindIndex(g => g.goodsId == goods.goodsId);
            if (listed >= 0)
                mallGoods[listed] = goods;
            else
                mallGoods.Add(goods);
        }

        public void RaiseMallPurchaseResult(List<int> values)
        {
            Action<List<int>> handlers = MallPurchaseResult;
            if (handlers != null)
                handlers(values);
        }

        // The discount sale has been looked at: its shown flag is cleared.
        public static void MarkSaleSeen() { Hub.countdownRecord.openFlag = false; }

        void ResetShopRecords()
        {
            mallGoods = new List<MallGoods>();
            privilegeFlag = 0;
        }
    }
}
