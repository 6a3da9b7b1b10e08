// One fighter's kind and strength, a row of the player or monster attribute table: model and
// appearance names, class, skill, speech-line and action-step id lists, and 35 combat attributes
// kept scrambled (every read decodes, every write encodes). Unnamed tableValue fields are table
// columns the battle does not read.
using System.Collections.Generic;
using GameScripts.Helpers;

namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx : PojoBase
    {
        public object skillState;
        public string speechIds;
        public string monsterTextureSet;
        public string appearanceText;
        public int tableValue5;
        public int tableValue6;
        public List<object> infoList;
        public int tableValue8;
        public string titleText;
        public int tableValue10;
        public int tableValue11;
        public int tableValue12;
        public int tableValue13;
        public string textureSetB1;
        public string textureSetA1;
        public int tableValue16;
        public int tableValue17;
        public string modelName;
        public string clipSetName;
        public int tableValue20;
        public int tableValue21;
        public string actionStepIds;
        public string skillIds;
        public int barExtra;
        public int tableValue25;
        public int tableValue26;
        public int tableValue27;
        public IntegerEncrypt_kx attr1;
        public IntegerEncrypt_kx attr2;
        public IntegerEncrypt_kx attr3;
        public IntegerEncrypt_kx attr4;
        public IntegerEncrypt_kx attr5;
        public IntegerEncrypt_kx attr6;
        public IntegerEncrypt_kx attr7;
        public IntegerEncrypt_kx attr8;
        public IntegerEncrypt_kx attr9;
        public IntegerEncrypt_kx attr10;
        public IntegerEncrypt_kx attr11;
        public IntegerEncrypt_kx attr12;
        public IntegerEncrypt_kx attr13;
        public IntegerEncrypt_kx attr14;
        public IntegerEncrypt_kx attr15;
        public IntegerEncrypt_kx attr16;
        public IntegerEncrypt_kx attr17;
        public IntegerEncrypt_kx attr18;
        public IntegerEncrypt_kx attr19;
        public IntegerEncrypt_kx attr20;
        public IntegerEncrypt_kx attr21;
        public IntegerEncrypt_kx attr22;
        public IntegerEncrypt_kx attr23;
        public IntegerEncrypt_kx attr24;
        public IntegerEncrypt_kx attr25;
        public IntegerEncrypt_kx attr26;
        public IntegerEncrypt_kx attr27;
        public IntegerEncrypt_kx attr28;
        public IntegerEncrypt_kx attr29;
        public IntegerEncrypt_kx attr30;
        public IntegerEncrypt_kx attr31;
        public IntegerEncrypt_kx attr32;
        public IntegerEncrypt_kx attr33;
        public IntegerEncrypt_kx attr34;
        public IntegerEncrypt_kx attr35;
        public float skillTimeSeconds;
        public int tableValue64;
        public int tableValue65;
        public float tableFloat66;
        public int category;
        public int pushMode;
        public int reactSwitch;
        public int classValue;
        public int hitSwitch;
        public int tableValue72;
        public int infoValueA;
        public int infoValueB;
        public int infoValueC;
        public int tableValue76;
        public int tableValue77;
        public int tableValue78;
        public int tableValue79;
        public int appearanceNumber;
        public int moveId;
        public int bodyWidth;
        public int bodyHeight;
        public int tableValue84;
        public float tableFloat85;
        public int tableValue86;
        public int tableValue87;
        public int tableValue88;
        public int tableValue89;

        public PlayerPojo_kx()
        {
            IntegerEncrypt_kx zero = IntegerEncrypt_kx.FromInt(0);
            attr1 = zero;
            attr2 = zero;
            attr3 = zero;
            attr4 = zero;
            attr5 = zero;
            attr6 = zero;
            attr7 = zero;
            attr8 = zero;
            attr9 = zero;
            attr10 = zero;
            attr11 = zero;
            attr12 = zero;
            attr13 = zero;
            attr14 = zero;
            attr15 = zero;
            attr16 = zero;
            attr17 = zero;
            attr18 = zero;
            attr19 = zero;
            attr20 = zero;
            attr21 = zero;
            attr22 = zero;
            attr23 = zero;
            attr24 = zero;
            attr25 = zero;
            attr26 = zero;
            attr27 = zero;
            attr28 = zero;
            attr29 = zero;
            attr30 = zero;
            attr31 = zero;
            attr32 = zero;
            attr33 = zero;
            attr34 = zero;
            attr35 = zero;
        }

        // A record of its own with the same values (the attribute values are plain values).
        public PlayerPojo_kx Copy() { return (PlayerPojo_kx)MemberwiseClone(); }

        public int GetPenetration() { return IntegerEncrypt_kx.ToInt(attr17); }
        public void SetPenetration(int value) { attr17 = IntegerEncrypt_kx.FromInt(value); }
        public int GetCriticalResist() { return IntegerEncrypt_kx.ToInt(attr18); }
        public void SetCriticalResist(int value) { attr18 = IntegerEncrypt_kx.FromInt(value); }
        public int GetPenetrationResist() { return IntegerEncrypt_kx.ToInt(attr19); }
        public void SetPenetrationResist(int value) { attr19 = IntegerEncrypt_kx.FromInt(value); }
        public int GetEvasion() { return IntegerEncrypt_kx.ToInt(attr20); }
        public void SetEvasion(int value) { attr20 = IntegerEncrypt_kx.FromInt(value); }
        public int GetCritical() { return IntegerEncrypt_kx.ToInt(attr21); }
        public void SetCritical(int value) { attr21 = IntegerEncrypt_kx.FromInt(value); }
        public int GetDefence3() { return IntegerEncrypt_kx.ToInt(attr22); }
        public void SetDefence3(int value) { attr22 = IntegerEncrypt_kx.FromInt(value); }
        public int GetAccuracy() { return IntegerEncrypt_kx.ToInt(attr23); }
        public void SetAccuracy(int value) { attr23 = IntegerEncrypt_kx.FromInt(value); }
        public int GetDefence1() { return IntegerEncrypt_kx.ToInt(attr24); }
        public void SetDefence1(int value) { attr24 = IntegerEncrypt_kx.FromInt(value); }
        public int GetDefence2() { return IntegerEncrypt_kx.ToInt(attr25); }
        public void SetDefence2(int value) { attr25 = IntegerEncrypt_kx.FromInt(value); }
        public int GetAttackRating2() { return IntegerEncrypt_kx.ToInt(attr26); }
        public void SetAttackRating2(int value) { attr26 = IntegerEncrypt_kx.FromInt(value); }
        public int GetAttackRating3() { return IntegerEncrypt_kx.ToInt(attr27); }
        public void SetAttackRating3(int value) { attr27 = IntegerEncrypt_kx.FromInt(value); }
        public int GetBarLabelValue() { return IntegerEncrypt_kx.ToInt(attr28); }
        public void SetBarLabelValue(int value) { attr28 = IntegerEncrypt_kx.FromInt(value); }
        public int GetAttackRating1() { return IntegerEncrypt_kx.ToInt(attr29); }
        public void SetAttackRating1(int value) { attr29 = IntegerEncrypt_kx.FromInt(value); }
        public int GetAttackPower2() { return IntegerEncrypt_kx.ToInt(attr30); }
        public void SetAttackPower2(int value) { attr30 = IntegerEncrypt_kx.FromInt(value); }
        public int GetAttackPower3() { return IntegerEncrypt_kx.ToInt(attr31); }
        public void SetAttackPower3(int value) { attr31 = IntegerEncrypt_kx.FromInt(value); }
        public int GetAttackPower1() { return IntegerEncrypt_kx.ToInt(attr32); }
        public void SetAttackPower1(int value) { attr32 = IntegerEncrypt_kx.FromInt(value); }
        public int GetGaugeMaximum() { return IntegerEncrypt_kx.ToInt(attr33); }
        public void SetGaugeMaximum(int value) { attr33 = IntegerEncrypt_kx.FromInt(value); }
        public int GetAltGaugeMaximum() { return IntegerEncrypt_kx.ToInt(attr34); }
        public void SetAltGaugeMaximum(int value) { attr34 = IntegerEncrypt_kx.FromInt(value); }
        public int GetExtraAttack() { return IntegerEncrypt_kx.ToInt(attr35); }
        public void SetExtraAttack(int value) { attr35 = IntegerEncrypt_kx.FromInt(value); }
    }
}
