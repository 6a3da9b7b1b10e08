// One goods kind, a row of the goods table: its figure, sprites, type, amounts and ten drop triples
// (kind, id, weight); effectId names the move record the goods performs.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class GoodsPojo_kx : PojoBase
    {
        // The figure cloned for the record by the guide scene.
        public GameObject figureObject;
        public string spriteNameA;
        public string spriteNameB;
        // 1 chest, 2 heal pickup, 3 breakable, 4 extra-amount pickup, 5 exit, 6 amount pickup.
        public int goodsType;
        public int modelId;
        public int amount;
        public int healKind;
        public int dropKind1;
        public int dropId1;
        public int dropWeight1;
        public int dropKind2;
        public int dropId2;
        public int dropWeight2;
        public int dropKind3;
        public int dropId3;
        public int dropWeight3;
        public int effectId;
        public int dropKind4;
        public int dropId4;
        public int dropWeight4;
        public int dropKind5;
        public int dropId5;
        public int dropWeight5;
        public int dropKind6;
        public int dropId6;
        public int dropWeight6;
        public int dropKind7;
        public int dropId7;
        public int dropWeight7;
        public int dropKind8;
        public int dropId8;
        public int dropWeight8;
        public int dropKind9;
        public int dropId9;
        public int dropWeight9;
        public int dropKind10;
        public int dropId10;
        public int dropWeight10;
    }
}
