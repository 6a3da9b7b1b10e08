// The player's achievements: the categories of the category table and, per category number (1 to
// the number of categories), its achievements sorted claimable first, then unfinished, then claimed,
// each group by id. Built from the server's achievement list or, at a game-state reset, from the
// table alone (everything finished and claimed); updated one entry at a time by the progress
// message. A table row whose cells are not of their kind is logged and left out.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.GameData.Achievements
{
    public class AchievementBook
    {
        const string TableName = "Achievement";
        const string CategoryTableName = "Achievement category";

        public List<AchievementCategory> categories;
        public Dictionary<int, List<AchvDetailDataModuel>> models;

        public event Action<List<AchvDetailDataModuel>> ListChanged;
        public event Action<int> PointsChanged;
        public event Action<List<StructReward>> RewardsReceived;

        // No categories and no lists, as before the first build.
        public void Clear()
        {
            categories = null;
            models = null;
        }

        public int CategoryCount { get { return categories != null ? categories.Count : 0; } }

        // The list of category number k (1-based); empty when there is none.
        public List<AchvDetailDataModuel> ListOf(int k)
        {
            List<AchvDetailDataModuel> list;
            return models != null && models.TryGetValue(k, out list) ? list : new List<AchvDetailDataModuel>();
        }

        // 0 for no message; otherwise the number of categories notified.
        public int BuildAndApplyList(IList<S2CStructAchieveInfo> entries)
        {
            if (entries == null)
                return 0;
            BuildFromServerList(entries);
            SortCategories();
            return NotifyAll();
        }

        public void BuildFromServerList(IList<S2CStructAchieveInfo> entries)
        {
            StartBuild();
            ExlTable table = AchievementTables.Instance.Achievements;
            foreach (S2CStructAchieveInfo entry in entries)
            {
                if (entry == null || table == null)
                    continue;
                ExlRow_kx row = table.GetRow(entry.Field1);
                if (row == null)
                    continue;
                AchvDetailDataModuel model = ModelOf(table, row);
                if (model == null)
                    continue;
                Apply(model, entry);
                Place(table, row, model);
            }
        }

        public void BuildAllFromTable()
        {
            StartBuild();
            ExlTable table = AchievementTables.Instance.Achievements;
            for (int p = 0; table != null && p < table.RowCount; p++)
            {
                object id = table.GetRowAt(p).cells[0];
                ExlRow_kx row = id is int ? table.GetRow((int)id) : null;
                if (row == null)
                    continue;
                AchvDetailDataModuel model = ModelOf(table, row);
                if (model == null)
                    continue;
                model.Finished = true;
                Place(table, row, model);
            }
        }

        // Step 1 and 2 of a build: the categories of the category table, an empty list per number.
        void StartBuild()
        {
            if (categories == null)
                categories = new List<AchievementCategory>();
            categories.Clear();
            if (models == null)
                models = new Dictionary<int, List<AchvDetailDataModuel>>();
            models.Clear();
            ExlTable table = AchievementTables.Instance.Categories;
            int count = table != null ? table.RowCount : 0;
            for (int p = 0; p < count; p++)
            {
                var cells = new CheckedRow(CategoryTableName, table, table.GetRow(p + 1));
                var category = new AchievementCategory { name = cells.Text(AchievementTables.NameColumn), number = cells.Int(AchievementTables.NumberColumn) };
                if (cells.Ok)
                    categories.Add(category);
            }
            for (int k = 1; k <= count; k++)
                models.Add(k, new List<AchvDetailDataModuel>());
        }

        // The row's model, or none when a cell is not of its kind (logged).
        static AchvDetailDataModuel ModelOf(ExlTable table, ExlRow_kx row)
        {
            var cells = new CheckedRow(TableName, table, row);
            var model = new AchvDetailDataModuel
            {
                TextA = cells.Text(AchievementTables.TextAColumn),
                TextB = cells.Text(AchievementTables.TextBColumn),
                TextC = cells.Text(AchievementTables.TextCColumn),
                TextD = cells.Text(AchievementTables.TextDColumn),
                Id = cells.Int(AchievementTables.IdColumn),
                Target = cells.Int(AchievementTables.TargetColumn),
                Points = cells.Int(AchievementTables.PointsColumn),
                Condition = cells.Int(AchievementTables.ConditionColumn),
                RewardKind = cells.OptionalInt(AchievementTables.RewardKindColumn),
                RewardItem = cells.OptionalInt(AchievementTables.RewardItemColumn),
            };
            string rewardText = cells.Text(AchievementTables.RewardColumn);
            if (!cells.Ok)
                return null;
            if (!int.TryParse(rewardText, NumberStyles.Integer, CultureInfo.InvariantCulture, out model.RewardValue))
            {
                ExlTableLog.Warning(TableName + " table row " + model.Id + ": reward text \"" + rewardText + "\" is no number; the row is skipped");
                return null;
            }
            return model;
        }

        static void Apply(AchvDetailDataModuel model, S2CStructAchieveInfo entry)
        {
            // A claimed achievement is finished whatever the finished flag says.
            model.Finished = entry.Field2 || entry.Field3;
            model.RewardAvailable = entry.Field2 && !entry.Field3;
            model.Progress = entry.Field4 != null && entry.Field4.Count > 0 ? entry.Field4[0] : 0;
        }

        // Into the list of the row's category; dropped when the category is no number of the book.
        void Place(ExlTable table, ExlRow_kx row, AchvDetailDataModuel model)
        {
            var cells = new CheckedRow(TableName, table, row);
            int category = cells.Int(AchievementTables.CategoryColumn);
            List<AchvDetailDataModuel> list;
            if (cells.Ok && models.TryGetValue(category, out list))
                list.Add(model);
        }

        public static int CompareById(AchvDetailDataModuel a, AchvDetailDataModuel b) { return a.Id.CompareTo(b.Id); }

        // Each list by id, then claimable to the front and claimed to the back, keeping id order in
        // each group.
        public void SortCategories()
        {
            if (models == null)
                return;
            int count = models.Count;
            for (int i = 1; i <= count; i++)
            {
                List<AchvDetailDataModuel> list;
                if (!models.TryGetValue(i, out list))
                    continue;
                list.Sort(CompareById);
                int front = 0;
                int limit = list.Count;
                for (int k = 0; k < limit;)
                {
                    AchvDetailDataModuel model = list[k];
                    if (!model.Finished)
                    {
                        k++;
                        continue;
                    }
                    list.RemoveAt(k);
                    if (model.RewardAvailable)
                    {
                        list.Insert(front++, model);
                        k++;
                    }
                    else
                    {
                        list.Add(model);
                        limit--;
                    }
                }
                models[i] = list;
            }
        }

        // ListChanged once per category, with that category's list; the number of categories.
        public int NotifyAll()
        {
            int count = CategoryCount;
            for (int i = 1; i <= count; i++)
            {
                Action<List<AchvDetailDataModuel>> handlers = ListChanged;
                if (handlers != null)
                    handlers(ListOf(i));
            }
            return count;
        }

        // An entry finished and not claimed is queued as the guide's pop-up of a reached achievement.
        // The first model of the entry's id takes its state, the waiting indicator goes, and the lists
        // are sorted and notified again. An id of no model changes nothing more.
        public void ApplyUpdate(S2CStructAchieveInfo entry)
        {
            if (entry == null)
                return;
            if (entry.Field2 && !entry.Field3)
                Singleton<GameEventHub>.instance.guidePopUpManager.QueueNotice(entry, NoticeKinds.ServerView);
            if (models == null)
                return;
            foreach (List<AchvDetailDataModuel> list in models.Values)
                foreach (AchvDetailDataModuel model in list)
                {
                    if (model.Id != entry.Field1)
                        continue;
                    Apply(model, entry);
                    OverlayRequests.HideWait();
                    SortCategories();
                    NotifyAll();
                    return;
                }
        }

        // Tells the subscribers the player's new achievement points (its handler has stored them in
        // the player record).
        public void RaisePointsChanged(int newPoints)
        {
            Action<int> handlers = PointsChanged;
            if (handlers != null)
                handlers(newPoints);
        }

        public void RaiseRewardsReceived(List<StructReward> rewards)
        {
            Action<List<StructReward>> handlers = RewardsReceived;
            if (handlers != null)
                handlers(rewards);
        }

        // The models of categories 1 to the number of categories.
        public IEnumerable<AchvDetailDataModuel> AllModels()
        {
            for (int i = 1; i <= CategoryCount; i++)
                foreach (AchvDetailDataModuel model in ListOf(i))
                    yield return model;
        }

        public int ClaimableCount(int k)
        {
            int n = 0;
            foreach (AchvDetailDataModuel model in ListOf(k))
                if (model.RewardAvailable)
                    n++;
            return n;
        }
    }
}
