// One row of the stage table, filled by column name; its nineteen values belong to the stage lists
// that read them.
namespace GameScripts.Battle
{
    public class StageRecord : PojoBase
    {
        public int stageValue1;
        public int stageValue2;
        public int stageValue3;
        public int stageValue4;
        public int stageValue5;
        public int stageValue6;
        public int stageValue7;
        public int stageValue8;
        public int stageValue9;
        public int stageValue10;
        public int stageValue11;
        public int stageValue12;
        public int stageValue13;
        public int stageValue14;
        public int stageValue15;
        public int stageValue16;
        public int stageValue17;
        public int stageValue18;
        public int stageValue19;
    }
}
