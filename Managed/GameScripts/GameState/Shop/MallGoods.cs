// One offer of the mall as the server lists it (SocketStruct124, message 11501): the offer's goods
// id, the item sold, its stock, category (1 to 4) and badge tag, the price shown struck through, its
// time window (start -1: none) and its price type (3: the item's second price).
using socket_struct;

namespace GameScripts.GameState
{
    public class MallGoods
    {
        public const long NoTimeLimit = -1;
        public const int SecondPriceType = 3;

        public int goodsId;
        public int itemId;
        public int stock;
        public int category;
        public int tag;
        public int shownPrice;
        public long startTime;
        public long endTime;
        public int priceType;

        public static MallGoods From(SocketStruct124 record)
        {
            return new MallGoods
            {
                goodsId = record.Field1, itemId = record.Field2, stock = record.Field3, category = record.Field4, tag = record.Field5,
                shownPrice = record.Field6, startTime = record.Field7, endTime = record.Field8, priceType = record.Field9,
            };
        }
    }
}
