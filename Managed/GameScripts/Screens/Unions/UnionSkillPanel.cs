// The union's skills: a two-column grid of skill cells for the union's skill ids that the player
// has an entry for, and the list of the skills' current effects. An upgrade of a skill rebuilds both
// and plays the confirmation on that skill's cell.
using System.Collections.Generic;
using GameScripts.GameData.Slots;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionSkillPanel : MonoBehaviour
    {
        public const int CaptionText = 3280;
        public const long Threshold = 100000;
        public const float CellWidth = 276f;
        public const float CellHeight = 140f;
        public const float EffectRowHeight = 59f;

        public GameObject skillGrid;
        public GameObject cellPrefab;
        public GameObject effectList;
        public GameObject effectRowPrefab;
        public NumberLabel contributionLabel;
        public UITextWidget captionLabel;
        public List<string> effectTexts;

        public UnionSkillPanel() { effectTexts = new List<string>(); }

        static GameEventHub Hub { get { return UnionScreens.Hub; } }

        void Start() { Open(); }

        void OnDestroy() { Close(); }

        public void Open()
        {
            Hub.Signal130 += OnSkillUpgraded;
            Hub.unionModel.TotalBChanged += RefreshContribution;
            RefreshContribution(Hub.unionModel.Contribution);
            UnionScreens.Show(captionLabel, ExlTableSet.GetText(CaptionText));
            RebuildSkills();
        }

        public void Close()
        {
            Hub.Signal130 -= OnSkillUpgraded;
            Hub.unionModel.TotalBChanged -= RefreshContribution;
        }

        public void RefreshContribution(long value)
        {
            if (contributionLabel == null)
                return;
            contributionLabel.threshold = Threshold;
            contributionLabel.SetValue(value);
        }

        public static bool IsPercentKind(int kind) { return UnionSkillValues.IsPercentKind(kind); }

        // The player's entry of a skill among the placed entries (its level is the server value).
        public static SlotEntry FindEntry(int skillId)
        {
            SlotLayout layout = Hub.slotLayout;
            return layout.FindInRowAOrB(skillId) ?? layout.FindInGrid(skillId) ?? layout.FindInListC(skillId) ?? layout.FindInListD(skillId);
        }

        public static Vector3 CellPosition(int n)
        {
            return new Vector3((n % 2) * CellWidth + 55f, -15f - (n / 2) * CellHeight, -20f);
        }

        public static Vector3 EffectRowPosition(int j) { return new Vector3(0f, 150f - EffectRowHeight * j, -20f); }

        public void RebuildSkills()
        {
            UnionScreens.ClearRows(skillGrid);
            effectTexts.Clear();
            UnionTables tables = UnionTables.Instance;
            int n = 0;
            foreach (int id in Hub.unionModel.SkillIds)
            {
                SlotEntry entry = FindEntry(id);
                if (entry == null)
                    continue;
                string description = UnionTables.TextCell(tables.Skills, id, UnionTables.DescriptionColumn);
                string name = UnionTables.TextCell(tables.Skills, id, UnionTables.NameColumn);
                string icon = UnionTables.TextCell(tables.Skills, id, UnionTables.IconColumn);
                int level = entry.serverValue;
                string levelText = UnionTables.TextCell(tables.SkillLevels, level, UnionTables.TextColumn);
                string nextCost = UnionTables.TextCell(tables.SkillLevels, level + 1, UnionTables.CostColumn);
                effectTexts.Add(GameEventHub.FormatOrRaw(description, new object[] { EffectValue(tables.SkillEffects, id, level) }));
                UnionSkillCell cell = UnionScreens.AddRow<UnionSkillCell>(skillGrid, cellPrefab);
                if (cell == null)
                    continue;
                cell.GameObjectGetter().transform.LocalPositionSetter(CellPosition(n++));
                cell.Setup(id, icon, level, name, levelText, nextCost);
            }
            UnionScreens.ClearRows(effectList);
            for (int j = 0; j < effectTexts.Count; j++)
            {
                if (effectList == null || effectRowPrefab == null)
                    break;
                GameObject row = UIKitTools.AddChild(effectList, effectRowPrefab);
                row.transform.LocalPositionSetter(EffectRowPosition(j));
                UITextWidget text = row.GetComponent<UITextWidget>() ?? row.SearchComponentInChildren<UITextWidget>();
                UnionScreens.Show(text, effectTexts[j]);
            }
        }

        // 0 without an effect row.
        static int EffectValue(ExlTable effects, int id, int level)
        {
            ExlRow_kx row = effects != null ? effects.GetRow(id) : null;
            if (row == null)
                return 0;
            return UnionSkillValues.Shown(UnionTables.IntCell(effects, row, UnionTables.KindColumn), level,
                                          UnionTables.IntCell(effects, row, UnionTables.BaseColumn),
                                          UnionTables.IntCell(effects, row, UnionTables.PerLevelColumn));
        }

        public void OnSkillUpgraded(int skillId)
        {
            RebuildSkills();
            foreach (UnionSkillCell cell in UnionScreens.Rows<UnionSkillCell>(skillGrid))
                if (cell.skillId == skillId)
                    cell.PlayUpgradeEffect();
        }
    }
}
