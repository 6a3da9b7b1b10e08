// The record's 35 scrambled attribute slots by their number (1 to 35); other numbers read 0 and
// are not written.
using GameScripts.Helpers;

namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        public int GetSlot(int n) { return IntegerEncrypt_kx.ToInt(SlotValue(n)); }

        public void SetSlot(int n, int value)
        {
            IntegerEncrypt_kx v = IntegerEncrypt_kx.FromInt(value);
            switch (n)
            {
                case 1: attr1 = v; break;
                case 2: attr2 = v; break;
                case 3: attr3 = v; break;
                case 4: attr4 = v; break;
                case 5: attr5 = v; break;
                case 6: attr6 = v; break;
                case 7: attr7 = v; break;
                case 8: attr8 = v; break;
                case 9: attr9 = v; break;
                case 10: attr10 = v; break;
                case 11: attr11 = v; break;
                case 12: attr12 = v; break;
                case 13: attr13 = v; break;
                case 14: attr14 = v; break;
                case 15: attr15 = v; break;
                case 16: attr16 = v; break;
                case 17: attr17 = v; break;
                case 18: attr18 = v; break;
                case 19: attr19 = v; break;
                case 20: attr20 = v; break;
                case 21: attr21 = v; break;
                case 22: attr22 = v; break;
                case 23: attr23 = v; break;
                case 24: attr24 = v; break;
                case 25: attr25 = v; break;
                case 26: attr26 = v; break;
                case 27: attr27 = v; break;
                case 28: attr28 = v; break;
                case 29: attr29 = v; break;
                case 30: attr30 = v; break;
                case 31: attr31 = v; break;
                case 32: attr32 = v; break;
                case 33: attr33 = v; break;
                case 34: attr34 = v; break;
                case 35: attr35 = v; break;
            }
        }

        IntegerEncrypt_kx SlotValue(int n)
        {
            switch (n)
            {
                case 1: return attr1;
                case 2: return attr2;
                case 3: return attr3;
                case 4: return attr4;
                case 5: return attr5;
                case 6: return attr6;
                case 7: return attr7;
                case 8: return attr8;
                case 9: return attr9;
                case 10: return attr10;
                case 11: return attr11;
                case 12: return attr12;
                case 13: return attr13;
                case 14: return attr14;
                case 15: return attr15;
                case 16: return attr16;
                case 17: return attr17;
                case 18: return attr18;
                case 19: return attr19;
                case 20: return attr20;
                case 21: return attr21;
                case 22: return attr22;
                case 23: return attr23;
                case 24: return attr24;
                case 25: return attr25;
                case 26: return attr26;
                case 27: return attr27;
                case 28: return attr28;
                case 29: return attr29;
                case 30: return attr30;
                case 31: return attr31;
                case 32: return attr32;
                case 33: return attr33;
                case 34: return attr34;
                case 35: return attr35;
                default: return IntegerEncrypt_kx.FromInt(0);
            }
        }
    }
}
