// The guide manager's records: one guide of the guide pop-up table, a due guide waiting to be
// presented (ordered by priority, highest first), a queued notice and the banner a notice of kind
// 0 shows, and the locked button a lock overlay covers.
using System;
using GameScripts.Tables;

namespace GameScripts.GameData.Guides
{
    public class GuidePopUp_kx
    {
        public string extra;
        public string targetPath;
        public int value8;
        public int value6;
        public int value7;
        public int nextId;
        public int value5;
        public int key;
        public int kind;
        public int id;

        public GuidePopUp_kx(ExlRow_kx row)
        {
            id = (int)row.GetCell(GuideTables.PopUp.Id);
            nextId = (int)row.GetCell(GuideTables.PopUp.NextId);
            kind = (int)row.GetCell(GuideTables.PopUp.Kind);
            key = (int)row.GetCell(GuideTables.PopUp.Key);
            targetPath = (string)row.GetCell(GuideTables.PopUp.TargetPath);
            value5 = (int)row.GetCell(GuideTables.PopUp.Value5);
            value6 = (int)row.GetCell(GuideTables.PopUp.Value6);
            value7 = (int)row.GetCell(GuideTables.PopUp.Value7);
            value8 = (int)row.GetCell(GuideTables.PopUp.Value8);
            extra = (string)row.GetCell(GuideTables.PopUp.Extra);
        }

        public string GetExtra() { return extra; }
        public string GetTargetPath() { return targetPath; }
        public void SetTargetPath(string value) { targetPath = value; }
        public int GetValue8() { return value8; }
        public int GetValue6() { return value6; }
        public int GetValue7() { return value7; }
        public int GetNextId() { return nextId; }
        public int GetValue5() { return value5; }
        public int GetKey() { return key; }
        public int GetKind() { return kind; }
        public int GetId() { return id; }
    }

    public class GuideCandidate : IComparable<GuideCandidate>
    {
        public string param;
        public string guideIdText;
        public string itemUidText;
        public int priority;
        public int type;

        // Higher priority first.
        public int CompareTo(GuideCandidate other)
        {
            return priority > other.priority ? -1 : priority < other.priority ? 1 : 0;
        }
    }

    // A notice waiting in the queue: its payload and its kind (NoticeKinds).
    public class QueuedNotice
    {
        public object payload;
        public int kind;

        public QueuedNotice(object payload, int kind)
        {
            this.payload = payload;
            this.kind = kind;
        }
    }

    // A server banner: its text and style 0, 1 or 2.
    public class BannerNotice
    {
        public string text;
        public int style;
    }

    // A locked button handed to the lock overlay made over it: the button's name, its hint value (the
    // level it names) and the quest the lock waits for.
    public class LockedFeature
    {
        public readonly string name;
        public readonly int hint;
        public readonly int quest;

        public LockedFeature(string name, int hint, int quest)
        {
            this.name = name;
            this.hint = hint;
            this.quest = quest;
        }
    }
}
