// Puts the end-of-battle panels on screen: the score panel from the result or the countdown prefab
// under that mode's parent, and the comparison of three attribute shares of the local player against
// another combatant.
using GameScripts.Battle;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.BattleViews
{
    public class BattleResultView : BattleResultViewBase
    {
        public const string ComparePrefabPath = "battle/ui/stat compare";
        // The attribute record's fields V0, A1, A2, B1, B2, S1 and S2.
        public const int V0 = 1, A1 = 2, A2 = 3, B1 = 4, B2 = 5, S1 = 6, S2 = 7;
        // The class whose shares 2 and 3 read the B pair.
        public const int BPairClass = 4;

        public string chosenPath;
        public int extra;
        public Transform parentA;
        public string pathA;
        public Transform parentB;
        public string pathB;
        public bool resultMode;
        public int a, b, c;
        public int score;
        public int battleKind;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public override void ConfigureView(bool result, int valueA, int valueB, int valueC, int scoreValue, int extraValue, int kind)
        {
            resultMode = result;
            a = valueA;
            b = valueB;
            c = valueC;
            score = scoreValue;
            extra = extraValue;
            battleKind = kind;
            chosenPath = result ? pathA : pathB;
            SpawnModel();
        }

        public void SpawnModel()
        {
            GameObject prefab = ScreenResources.LoadPrefab(chosenPath);
            if (prefab == null)
                return;
            Transform source = prefab.transform;
            GameObject clone = Object.CloneAt(prefab, source.PositionGetter(), source.RotationGetter()) as GameObject;
            if (clone == null)
                return;
            Transform placed = clone.transform;
            placed.parent = resultMode ? parentA : parentB;
            placed.PositionSetter(source.PositionGetter());
            placed.LocalPositionSetter(source.LocalPositionGetter());
            placed.LocalScaleSetter(source.LocalScaleGetter());
            placed.LocalRotationSetter(source.LocalRotationGetter());
            BattleScorePanel panel = clone.GetComponent<BattleScorePanel>();
            if (panel != null)
                panel.Refresh(resultMode, a, b, c, score, extra, battleKind);
        }

        public override void ShowComparison(bool headerFlag, SocketStruct093 other)
        {
            SocketStruct088 own = Hub.AttributeRecord, theirs = other != null ? other.Field8 : null;
            bool bPair = Hub.Player != null && PlayerFields.CharacterKind(Hub.Player) == BPairClass;
            int q1 = bPair ? B1 : A1, q2 = bPair ? B2 : A2;
            float own1 = Share(own, theirs, V0), other1 = Share(theirs, own, V0);
            float own2 = OwnRateA(own, theirs, q1), other2 = OtherRateA(own, theirs, q1);
            float own3 = OwnRateB(own, theirs, q2), other3 = OtherRateB(own, theirs, q2);
            GameObject prefab = Resources.LoadByPath(ComparePrefabPath) as GameObject;
            if (prefab == null)
                return;
            var clone = Object.Clone(prefab) as GameObject;
            StatComparePanel panel = clone != null ? clone.GetComponent<StatComparePanel>() : null;
            if (panel == null)
                return;
            Transform placed = panel.TransformGetter(), source = prefab.transform;
            placed.parent = TransformGetter();
            placed.LocalPositionSetter(source.LocalPositionGetter());
            placed.LocalRotationSetter(source.LocalRotationGetter());
            placed.LocalScaleSetter(source.LocalScaleGetter());
            panel.Show(headerFlag, own1, own2, own3, other1, other2, other3);
        }

        public static float OwnRateA(SocketStruct088 own, SocketStruct088 other, int q1) { return Pair(own, other, S1, q1); }
        public static float OwnRateB(SocketStruct088 own, SocketStruct088 other, int q2) { return Pair(own, other, S2, q2); }
        public static float OtherRateA(SocketStruct088 own, SocketStruct088 other, int q1) { return Pair(other, own, S1, q1); }
        public static float OtherRateB(SocketStruct088 own, SocketStruct088 other, int q2) { return Pair(other, own, S2, q2); }

        static float Pair(SocketStruct088 x, SocketStruct088 y, int first, int second)
        {
            return (Share(x, y, first) + Share(x, y, second)) / 2f;
        }

        // X's value of the field over the sum of both sides' values, the sum formed in 64 bits; a
        // field that both sides hold at 0 (or a missing record) is a share of 0, not a NaN.
        public static float Share(SocketStruct088 x, SocketStruct088 y, int field)
        {
            long mine = x != null ? AttributeBlock.Get(x, field) : 0;
            long sum = mine + (y != null ? AttributeBlock.Get(y, field) : 0);
            return sum == 0 ? 0f : (float)mine / (float)sum;
        }
    }
}
