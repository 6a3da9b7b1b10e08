// The union war field's score panel: the phase title, the two sides' union names with their player
// counts, the local side's marker with the local player's value, and the land panel that follows the
// server's land records (20111).
using GameScripts.GameState;
using GameScripts.Screens.Unions;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.UnionWar
{
    public class UnionWarHud : MonoBehaviour
    {
        public const int PreparationTitle = 20048;
        public const int FightTitle = 20049;
        public const int EndTitle = 20050;
        public const int CountSuffix = 20051;
        public const int OwnSideMarker = 20053;

        // Colour codes and separators that decorate the label texts.
        public const string PrefixPreparation = "[00ff00]";
        public const string PrefixNormal = "[ffffff]";
        public const string PrefixEnd = "[ffd700]";
        public const string SuffixClose = "[-]";
        public const string SuffixName = "[-]";
        public const string Separator = " ";
        public const string CountSeparator = " ";

        public const int PhasePreparation = 3;
        public const int PhaseFight = 4;
        public const int PhaseEnd = 5;

        public UITextWidget titleLabel;
        public UITextWidget countLabelA;
        public UITextWidget countLabelB;
        public UITextWidget ownLabelA;
        public UITextWidget ownLabelB;
        public string nameA = "";
        public string nameB = "";
        public string ownMarker = "";
        public StructNewLand land;
        public LandInfoPanel landPanel;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static string Text(int id) { return ExlTableSet.LookupText(id) ?? ""; }

        static string UnionName(long id) { return Hub.unionModel.GetUnionName(id) ?? ""; }

        void OnEnable() { Hub.UnionWarRecordReceived += OnLandRecord; }

        void OnDisable() { Hub.UnionWarRecordReceived -= OnLandRecord; }

        public void Init(StructNewLand land, long sideA, long sideB)
        {
            this.land = land;
            if (land != null)
            {
                if (land.Field2 == PhasePreparation)
                    WidgetSetters.TextOrKeep(titleLabel, PrefixPreparation + Text(PreparationTitle) + SuffixClose);
                else if (land.Field2 == PhaseFight)
                    SetTitleFight();
                else if (land.Field2 == PhaseEnd)
                    SetTitleEnd(land.Field7);
            }
            nameA = sideA != -1 ? PrefixNormal + UnionName(sideA) + SuffixName : "";
            WidgetSetters.TextOrKeep(countLabelA, nameA);
            nameB = sideB != -1 ? PrefixNormal + UnionName(sideB) + SuffixName : "";
            WidgetSetters.TextOrKeep(countLabelB, nameB);
            ownMarker = PrefixNormal + Text(OwnSideMarker) + SuffixName;
            long ownUnion = Hub.unionModel.unionId;
            if (ownUnion == sideA)
                WidgetSetters.TextOrKeep(ownLabelA, ownMarker);
            else if (ownUnion == sideB)
                WidgetSetters.TextOrKeep(ownLabelB, ownMarker);
        }

        public void SetTitleFight() { WidgetSetters.TextOrKeep(titleLabel, PrefixNormal + Text(FightTitle) + SuffixClose); }

        public void SetTitleEnd(long unionId) { WidgetSetters.TextOrKeep(titleLabel, PrefixEnd + Text(EndTitle) + Separator + UnionName(unionId) + SuffixClose); }

        public void SetCounts(int countA, int countB)
        {
            if (countA > 0 || nameA != "")
                WidgetSetters.TextOrKeep(countLabelA, CountText(nameA, countA));
            if (countB > 0 || nameB != "")
                WidgetSetters.TextOrKeep(countLabelB, CountText(nameB, countB));
        }

        static string CountText(string name, int count) { return name + CountSeparator + count + Text(CountSuffix) + SuffixClose; }

        public void SetOwnValue(int value, bool onSideA) { WidgetSetters.TextOrKeep(onSideA ? ownLabelA : ownLabelB, ownMarker + CountSeparator + value + SuffixClose); }

        public void ShowLandPanel()
        {
            if (landPanel == null)
                return;
            landPanel.GameObjectGetter().SetActive(true);
            landPanel.Refresh(land);
        }

        // Records of another land are ignored.
        public void OnLandRecord(S2CUnionWarRecord record)
        {
            if (land == null || record == null || record.Field1 != land.Field1)
                return;
            land.Field9.Add(record.Field2);
            if (landPanel != null && landPanel.GameObjectGetter().activeSelf)
                landPanel.Refresh(land);
        }
    }
}
