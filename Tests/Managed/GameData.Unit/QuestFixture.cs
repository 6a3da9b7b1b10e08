using System.Collections.Generic;
using System.Linq;

namespace GameDataTests
{
    // Eight quests of kinds 1 to 3 in a chain of prerequisites, with level, item and empty (-1)
    // requirements, two NPCs and one dialogue. Condition groups are listed as the table holds
    // them: the first group lands in slot 2, the last in slot 0.
    static class QuestFixture
    {
        public const int QuestSlot = 33, NpcSlot = 36, DialogueSlot = 71;
        static readonly object[] Empty = { -1, 0, 0, 0 };

        static string[] QuestColumns()
        {
            var names = new List<string> { "id", "name", "text", "prerequisite", "description", "giver", "turnInGiver", "kind", "valueA", "valueB", "dialogueId" };
            for (int i = 1; i <= 12; i++) names.Add("condition" + i);
            for (int i = 1; i <= 12; i++) names.Add("requirement" + i);
            for (int i = 1; i <= 9; i++) names.Add("reward" + i);
            return names.ToArray();
        }

        // Conditions and requirements in slot order 0, 1, 2 (each four values or null for empty).
        static object[] Quest(int id, int prerequisite, int kind, string description, object[] condition0,
                              object[] requirement0 = null, object[] condition1 = null, object[] condition2 = null)
        {
            var row = new List<object> { id, "Quest " + id, "Goal " + id, prerequisite, description, 1, 2, kind, 0, 0, id == 1001 ? 1 : 0 };
            row.AddRange(condition2 ?? Empty);
            row.AddRange(condition1 ?? Empty);
            row.AddRange(condition0);
            row.AddRange(Empty);
            row.AddRange(Empty);
            row.AddRange(requirement0 ?? Empty);
            row.AddRange(new object[] { 0, "", 0, 2, "", 50, 1, "", 100 });
            return row.ToArray();
        }

        static object[] C(int type, int target, int subKey = 0, int count = 0) { return new object[] { type, target, subKey, count }; }

        public static DataTableScope Put(DataTableScope scope)
        {
            return scope.Put(QuestSlot, QuestColumns(),
                    Quest(1001, -1, 1, "Speak with the elder.", C(10, 1)),
                    Quest(1002, 1001, 1, "Defeat the wolves {1} ", C(3000, 501, 5)),
                    Quest(1003, 1002, 1, "Bring two ingots.", C(4000, 5001, 2), C(1000, 5)),
                    Quest(1004, -1, 2, "Reach the tower {1} ", C(30, 7, 1), C(1000, 3)),
                    Quest(1005, 1004, 2, "Find the mark.", C(2000, 9, 2, 1)),
                    Quest(1006, 1003, 1, "Stand guard.", C(5000, 60), null, C(31, 2), C(10, 1)),
                    Quest(1007, -1, 3, "Hunt boars {1} ", C(3000, 502, 10)),
                    Quest(1008, -1, 2, "Hand over an ingot.", C(10, 1), C(4000, 5001, 1)))
                .Put(NpcSlot, new[] { "id", "name" }, new object[] { 1, "Elder Maren" }, new object[] { 2, "Smith Oddo" })
                .Put(DialogueSlot, new[] { "id", "text" }, new object[] { 1, "{1}Welcome, [player].\r\n{0}I am ready.{1}Then go.||{1}Back so soon?" });
        }

        public static IEnumerable<int> Ids(IEnumerable<int> set) { return set.OrderBy(i => i); }
    }
}
