// One entry of a goods object's drop table: kind 1 drops goods, any other kind a monster; the
// weight is in ten-thousandths.
namespace GameScripts.Battle
{
    public class GoodsDropEntry
    {
        public int kind;
        public int id;
        public int weight;

        public GoodsDropEntry(int kind, int id, int weight)
        {
            this.kind = kind;
            this.id = id;
            this.weight = weight;
        }
    }

    // Told when a goods object's placing move has finished; the result is not read.
    public delegate bool GoodsArrivalCallback(int valueA, int valueB, GoodsMgr_kx goods);
}
