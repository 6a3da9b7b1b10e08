// The guide manager's five configuration tables and the class table under their roles, with the
// columns the manager reads.
using GameScripts.Tables;

namespace GameScripts.GameData.Guides
{
    public static class GuideTables
    {
        public static ExlTable Triggers { get { return ExlTableSet.ConfigTable040; } }
        public static ExlTable Texts { get { return ExlTableSet.ConfigTable054; } }
        public static ExlTable PopUps { get { return ExlTableSet.ConfigTable041; } }
        public static ExlTable Markers { get { return ExlTableSet.ConfigTable049; } }
        public static ExlTable Tips { get { return ExlTableSet.ConfigTable039; } }
        public static ExlTable Classes { get { return ExlTableSet.ConfigTable042; } }

        // The equipment slot of an equipment attribute row.
        public static int EquipSlotColumn { get { return ExlColumnIndex008.column4; } }

        public static int RowCount(ExlTable table) { return table != null ? table.RowCount : 0; }

        public static class Trigger
        {
            public static int GuideId { get { return ExlColumnIndex040.guideId; } }
            public static int Type { get { return ExlColumnIndex040.triggerType; } }
            public static int Value { get { return ExlColumnIndex040.triggerValue; } }
            public static int RequiredQuest { get { return ExlColumnIndex040.requiredQuest; } }
            public static int GuideTextIds { get { return ExlColumnIndex040.guideTextIds; } }
            public static int Parameter { get { return ExlColumnIndex040.parameter; } }
            public static int Highlight { get { return ExlColumnIndex040.highlight; } }
        }

        public static class Text
        {
            public static int TextA { get { return ExlColumnIndex054.textA; } }
            public static int TextB { get { return ExlColumnIndex054.textB; } }
            public static int TextC { get { return ExlColumnIndex054.textC; } }
            public static int TextIdA { get { return ExlColumnIndex054.textIdA; } }
            public static int TextIdB { get { return ExlColumnIndex054.textIdB; } }
            public static int Priority { get { return ExlColumnIndex054.priority; } }
        }

        public static class PopUp
        {
            public static int Id { get { return ExlColumnIndex041.id; } }
            public static int NextId { get { return ExlColumnIndex041.nextId; } }
            public static int Kind { get { return ExlColumnIndex041.kind; } }
            public static int Key { get { return ExlColumnIndex041.key; } }
            public static int TargetPath { get { return ExlColumnIndex041.targetPath; } }
            public static int Value5 { get { return ExlColumnIndex041.value5; } }
            public static int Value6 { get { return ExlColumnIndex041.value6; } }
            public static int Value7 { get { return ExlColumnIndex041.value7; } }
            public static int Value8 { get { return ExlColumnIndex041.value8; } }
            public static int Extra { get { return ExlColumnIndex041.extra; } }
        }

        public static class Marker
        {
            public static int QuestId { get { return ExlColumnIndex049.questId; } }
            public static int Action { get { return ExlColumnIndex049.action; } }
            public static int ObjectName { get { return ExlColumnIndex049.objectName; } }
            public static int Hint { get { return ExlColumnIndex049.hint; } }
        }

        public static class Tip
        {
            public static int Id { get { return ExlColumnIndex039.id; } }
            public static int Text { get { return ExlColumnIndex039.text; } }
            public static int MinLevel { get { return ExlColumnIndex039.minLevel; } }
            public static int MaxLevel { get { return ExlColumnIndex039.maxLevel; } }
            public static int Interval { get { return ExlColumnIndex039.interval; } }
        }
    }
}
