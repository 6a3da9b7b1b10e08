// One stage-table row read through typed getters, the two flagged kinds of it (a marker and a
// node, whose flag marks the stage cleared), and the lookups of the stage a row points to.
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using C = GameScripts.Tables.ExlColumnIndex043;

namespace GameScripts.GameData.Stages
{
    public class StageRecord : ExlRecord
    {
        public static ExlTable Table { get { return ExlTableSet.ConfigTable043; } }

        public bool Load(int id) { return Load(id, Table); }

        int Int(int column) { return (int)GetCell(column); }

        public int GetStageId() { return Int(C.id); }
        public int GetValueB() { return Int(C.valueB); }
        public int GetChapter() { return Int(C.chapter); }
        public int GetLinkedStageId() { return Int(C.linkedStage); }
        public Vector2 GetMapPosition() { return new Vector2(Int(C.mapX), Int(C.mapY)); }
        public int GetValueH() { return Int(C.valueH); }
        public int GetMarkerKey() { return Int(C.markerKey); }
        public int GetMarkerKeyAgain() { return Int(C.markerKey); }
        public int GetValueL() { return Int(C.valueL); }
        public int GetScore() { return Int(C.score); }

        static StageNode LinkedNode(StageRecord r)
        {
            return Singleton<GameEventHub>.instance.stageProgress.FindNode(r.GetLinkedStageId());
        }

        public static Vector2 GetLinkedPosition(StageRecord r)
        {
            StageNode node = LinkedNode(r);
            return node != null ? node.GetMapPosition() : new Vector2(0f, 0f);
        }

        public static int GetLinkedChapter(StageRecord r)
        {
            StageNode node = LinkedNode(r);
            return node != null ? node.GetChapter() : -1;
        }

        public static int GetLinkedMarkerKey(StageRecord r)
        {
            StageNode node = LinkedNode(r);
            return node != null ? node.GetMarkerKeyAgain() : -1;
        }
    }

    public class StageMarker : StageRecord
    {
        public bool flag;
        public bool GetFlag() { return flag; }
        public void SetFlag(bool value) { flag = value; }
    }

    public class StageNode : StageRecord
    {
        public bool cleared;
        public bool IsCleared() { return cleared; }
        public void SetCleared(bool value) { cleared = value; }
    }

    // An entry set from outside the stage progress: an id and a value.
    public class StageEntry
    {
        public int id;
        public int value;
    }

    // The server's progress of one chapter: its number and its cleared stage ids.
    public class ChapterProgress
    {
        public int chapter;
        public System.Collections.Generic.List<int> stageIds = new System.Collections.Generic.List<int>();
    }
}
