// The attribute record (the contract of message 10225 and of the enter-game snapshot): nineteen
// 64-bit values, numbered 1 to 19 in record order.
using socket_struct;

namespace GameScripts.GameState
{
    public static class AttributeBlock
    {
        public const int Count = 19;
        // The role's battle power.
        public const int PowerNumber = 17;

        // 0 for a number outside 1 to 19.
        public static long Get(SocketStruct088 record, int number)
        {
            switch (number)
            {
                case 1: return record.Field1;
                case 2: return record.Field2;
                case 3: return record.Field3;
                case 4: return record.Field4;
                case 5: return record.Field5;
                case 6: return record.Field6;
                case 7: return record.Field7;
                case 8: return record.Field8;
                case 9: return record.Field9;
                case 10: return record.Field10;
                case 11: return record.Field11;
                case 12: return record.Field12;
                case 13: return record.Field13;
                case 14: return record.Field14;
                case 15: return record.Field15;
                case 16: return record.Field16;
                case 17: return record.Field17;
                case 18: return record.Field18;
                case 19: return record.Field19;
                default: return 0;
            }
        }
    }
}
