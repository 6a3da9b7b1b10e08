// The list panels' model: the entries of the panels' list (key, state) as the snapshot and 20200
// give them and 20201 updates them, announced when applied.
using System;
using System.Collections.Generic;
using GameScripts.GameData;
using socket_struct;

namespace GameScripts.GameState
{
    public class ListPanelModel
    {
        public readonly List<StructKeyValue> entries = new List<StructKeyValue>();

        public event Action ListApplied;

        public void Reset() { entries.Clear(); }

        // The entries become copies of the list's records; a null list is ignored.
        public void BuildAndApplyList(SocketStruct218 list)
        {
            if (list == null)
                return;
            entries.Clear();
            foreach (StructKeyValue entry in list.Field1)
                if (entry != null)
                    entries.Add(new StructKeyValue { Field1 = entry.Field1, Field2 = entry.Field2 });
            Action handler = ListApplied;
            if (handler != null)
                handler();
        }

        // An entry finished (field 2) and not claimed (field 3) asks for a guide pop-up of the
        // server-view kind; the entry of key field 1 takes the state of field 3 (1 done, 0 not). An
        // id without an entry changes no entry.
        public void Update20201(S2CStructAchieveInfo info)
        {
            if (info.Field2 && !info.Field3)
                Singleton<GameEventHub>.instance.guidePopUpManager.QueueNotice(info, NoticeKinds.ServerView);
            foreach (StructKeyValue entry in entries)
                if (entry.Field1 == info.Field1)
                    entry.Field2 = info.Field3 ? 1 : 0;
        }
    }
}
