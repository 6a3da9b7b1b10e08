// The sample's quest, NPC, dialogue, guide, copy, stage, chapter, slot and curve tables as the
// table tool reads them: every column the code names is there, and the models load over them.
using System;
using System.IO;
using System.Linq;
using System.Reflection;
using GameScripts;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Quests;
using GameScripts.GameData.Slots;
using GameScripts.GameData.Stages;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class SampleGameDataTests
    {
        static readonly int[] Slots = { 28, 31, 33, 36, 39, 40, 41, 42, 43, 48, 49, 54, 71, 74 };

        static DataTableScope SampleTables()
        {
            var scope = new DataTableScope();
            string folder = Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"), "Data", "Sample", "Tables");
            foreach (int slot in Slots)
            {
                ExlTable table = TableTool.TextTable.Read(Path.Combine(folder, "table" + slot.ToString("D3") + ".txt"));
                table.BuildIdIndex();
                typeof(ExlTableSet).GetMethod("SetSlot", BindingFlags.NonPublic | BindingFlags.Instance)
                    .Invoke(Singleton<ExlTableSet>.instance, new object[] { slot, table });
            }
            scope.tableLog.Clear();
            ExlColumnIndexes.ResolveAll();
            return scope;
        }

        [Test]
        public void EveryNamedColumnIsThereAndTheModelsLoad()
        {
            using (var scope = SampleTables())
            {
                CollectionAssert.IsEmpty(scope.tableLog.Where(line => Slots.Any(slot => line.StartsWith("Table No. " + slot + " ", StringComparison.Ordinal))));

                QuestManager quests = DataTableScope.Hub.questManager;
                quests.LoadQuestStates(new QuestCounterEntry[0], new[] { new QuestStateEntry(1001, 3) });
                Assert.AreEqual(10, quests.GetLockedSet().Count, "twelve quests: one listed, one running");
                Assert.AreEqual("Elder Maren", quests.FindRecordById(1001).GetGiverName());
                Assert.AreEqual(3, quests.FindRecordById(1001).GetFirstDialogue().Count);
                Assert.AreEqual("Defeat the wolves (0/5) ", quests.FindRecordById(1002).GetDescription());
                Assert.AreEqual(1101, quests.FindRecordById(1002).targetId, "the wolves' quest leads to their copy");
                Assert.AreEqual(-1, quests.FindRecordById(1001).targetId, "a talk leads to no copy");

                StageProgress stages = DataTableScope.Hub.stageProgress;
                stages.LoadRecords();
                Assert.AreEqual(1, stages.NextStage(1));
                Assert.AreEqual(4, stages.NextStage(2));

                SlotLayout slots = DataTableScope.Hub.slotLayout;
                slots.Load(0);
                Assert.AreEqual(2, slots.rowA.Count(e => e != null));
                Assert.AreEqual(6, slots.grid[0, 1].GetConfigId());
                Assert.AreEqual(8, slots.FindInRowA(1).GetCurveRow());
                Assert.AreEqual(8, slots.FindInRowA(1).GetCurveValueA());

                GameCopyCatalog copies = DataTableScope.Hub.gameCopyCatalog;
                Assert.AreEqual(1101, copies.GetCopy(1102).GetPrevId());
                Assert.AreEqual(1301, copies.FindType4ByKey(1103));
                CollectionAssert.AreEqual(new[] { 1201 }, copies.GetCopy(1103).GetNextIds());
            }
        }
    }
}
