// The collectors of a model: its animations and their effects, its action groups with the emitters
// their definitions name, and the model's animation of every skill it brings.
using System.Collections.Generic;
using System.Globalization;
using System.Xml;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class SceneAssetCollector
    {
        public const int SpecialStageId = 1000;
        public const int AnimationPairCount = 13, ActionGroupCount = 4;
        public const string PairNameFormat = "anim{0}", PairEffectFormat = "animeffect{0}";
        public const string ExtraNameCellA = "extraanima", ExtraNameCellB = "extraanimb", ExtraEffectCell = "extraeffect";
        public const string ActionNameFormat = "action{0}", ActionEffectFormat = "action{0}effect{1}";
        public const string SkillAnimNameFormat = "{0}anim", SkillAnimEffectFormat = "{0}effect{1}";
        // The skill animation kinds, in the order of their column groups in the model table.
        public static readonly string[] SkillAnimKinds = { "attack", "cast", "charge", "dash", "jump", "shoot", "spin", "summon" };
        // The player attribute row's four class skills, read on the special stage.
        public static readonly string[] ClassSkillCells = { "tablevalue25", "tablevalue26", "tablevalue27", "tablevalue20" };
        // The definition document's element of a name and its children naming emitters.
        public const string DefinitionTag = XmlKeyedConfig.ElementName, DefinitionNameAttribute = XmlKeyedConfig.KeyAttribute;
        public const string EmitterChildTag = "emitter", EmitterAttribute = "id";

        public static string Column(string format, int n) { return string.Format(CultureInfo.InvariantCulture, format, n); }

        // classRow is the player attribute row whose class skills the special stage collects.
        public void AddModelAssets(int modelId, bool includeSkills, List<SkillListEntry> memberSkills, ExlRow_kx classRow)
        {
            ExlTable models = tables.Models;
            ExlRow_kx row = modelId > 0 && models != null ? models.GetRow(modelId) : null;
            if (row == null)
                return;
            for (int n = 1; n <= AnimationPairCount; n++)
                AddNameAndEffects(models, row, Column(PairNameFormat, n), Column(PairEffectFormat, n));
            AddNamed(SharedSceneTables.Cell(models, row, ExtraNameCellA));
            AddNamed(SharedSceneTables.Cell(models, row, ExtraNameCellB));
            AddEffectCell(SharedSceneTables.Cell(models, row, ExtraEffectCell));
            for (int n = 1; n <= ActionGroupCount; n++)
            {
                string name = Text(SharedSceneTables.Cell(models, row, Column(ActionNameFormat, n)));
                AddAssetPath(name);
                AddDefinitionAssets(name);
                for (int e = 1; e <= 3; e++)
                    AddEffectCell(SharedSceneTables.Cell(models, row, string.Format(CultureInfo.InvariantCulture, ActionEffectFormat, n, e)));
            }
            foreach (int skill in GatherSkills(includeSkills, memberSkills, classRow, row))
            {
                AddSkillAssets(skill, row);
                ExlTable skills = tables.ClassSkills;
                if (skills == null || !skills.HasRow(skill) || Number(Cell(skills, skill, SkillLinkKindCell)) != LinkedSkillKind)
                    continue;
                foreach (string link in new[] { SkillLinkACell, SkillLinkBCell })
                {
                    int linked = Number(Cell(skills, skill, link));
                    if (linked > 0)
                        AddSkillAssets(linked, row);
                }
            }
        }

        public void AddModelAssetsForId(int modelId, bool includeSkills, List<SkillListEntry> memberSkills, ExlRow_kx classRow)
        {
            if (modelId > 0)
                AddModelAssets(modelId, includeSkills, memberSkills, classRow);
        }

        // The skills a model brings; on the special stage the class skills are collected at once
        // and none is gathered.
        List<int> GatherSkills(bool includeSkills, List<SkillListEntry> memberSkills, ExlRow_kx classRow, ExlRow_kx modelRow)
        {
            var ids = new List<int>();
            if (!includeSkills)
                AddEntryIds(ids, memberSkills);
            else if (Hub.battleInfo.stageId == SpecialStageId)
            {
                foreach (string column in ClassSkillCells)
                {
                    object cell = classRow != null ? SharedSceneTables.Cell(tables.Players, classRow, column) : null;
                    if (cell != null && Number(cell) > 0)
                        AddSkillAssets(Number(cell), modelRow);
                }
            }
            else
                AddEntryIds(ids, BattleMemberFields.SkillsOf(Hub.Player != null ? Hub.Player.Field42 : null));
            return ids;
        }

        static void AddEntryIds(List<int> ids, List<SkillListEntry> entries)
        {
            if (entries == null)
                return;
            foreach (SkillListEntry entry in entries)
                if (entry != null)
                    ids.Add(entry.skillId);
        }

        // The model's animation of the skill's kind: a name and three effects. A kind that is none
        // of the eight adds nothing.
        public void AddSkillAssets(int skillId, ExlRow_kx modelRow)
        {
            ExlTable skills = tables.ClassSkills;
            if (skillId < 1 || skills == null || !skills.HasRow(skillId))
                return;
            int[] columns = SkillAnimColumns(Text(Cell(skills, skillId, SkillKindCell)));
            if (columns == null)
                return;
            AddNamed(modelRow.GetCell(columns[0]));
            for (int i = 1; i < columns.Length; i++)
                AddEffectCell(modelRow.GetCell(columns[i]));
        }

        // The model table's positions of the kind's name and three effects; null for a kind that
        // is none of the eight (or a table without them). A missing column is position -1.
        public int[] SkillAnimColumns(string kind)
        {
            ExlTable models = tables.Models;
            int group = System.Array.IndexOf(SkillAnimKinds, kind);
            if (group < 0 || models == null)
                return null;
            var columns = new int[4];
            columns[0] = Position(models, string.Format(CultureInfo.InvariantCulture, SkillAnimNameFormat, kind));
            for (int e = 1; e <= 3; e++)
                columns[e] = Position(models, string.Format(CultureInfo.InvariantCulture, SkillAnimEffectFormat, kind, e));
            return columns;
        }

        static int Position(ExlTable table, string column)
        {
            int position;
            return table.TryGetColumnIndex(column, out position) ? position : -1;
        }

        public void AddDefinitionAssets(string name)
        {
            if (IsEmptyName(name))
                return;
            XmlNode node;
            var element = XmlConfigSet.Config.Nodes.TryGetValue(name, out node) ? node as XmlElement : null;
            if (element != null && element.Name == DefinitionTag && element.GetAttribute(DefinitionNameAttribute) == name)
                AddEmitterElementAssets(element);
        }

        public void AddEmitterElementAssets(XmlElement element)
        {
            foreach (XmlNode child in element.ChildNodes)
            {
                var marked = child as XmlElement;
                int id;
                if (marked != null && marked.Name == EmitterChildTag
                    && int.TryParse(marked.GetAttribute(EmitterAttribute), NumberStyles.Integer, CultureInfo.InvariantCulture, out id))
                    AddEmitterAssets(id);
            }
        }

        void AddNameAndEffects(ExlTable table, ExlRow_kx row, string nameColumn, string effectColumn)
        {
            AddNamed(SharedSceneTables.Cell(table, row, nameColumn));
            AddEffectCell(SharedSceneTables.Cell(table, row, effectColumn));
        }

        void AddNamed(object cell)
        {
            if (cell != null)
                AddAssetPath(Text(cell));
        }

        void AddEffectCell(object cell)
        {
            if (cell != null)
                AddEffectAssets(Number(cell));
        }
    }
}
