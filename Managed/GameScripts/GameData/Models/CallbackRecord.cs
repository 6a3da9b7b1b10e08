// A few values that interface scripts follow, each with its change event, the items a
// confirmation notice offers, and the notices of an item and of the due timed rewards the server sends.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.GameData.Popups;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameData
{
    public class CallbackRecord
    {
        public const string NoticeParentName = OverlayRequests.InterfaceRoot;
        public const string ItemNoticeOpening = " [";
        public const string ItemNoticeClosing = "]";
        public const string EntrySeparator = ", ";

        public List<object> entries = new List<object>();
        public event Action<object, int> onPair;
        public event Action<int> onInt;
        public event Action<float> onFloat;
        public float floatValue;
        public int intA;
        public int intValue;
        public bool noticeShown;
        public int intB;

        // The entries notice: (text, parent, confirm, cancel, offset).
        public Action<string, GameObject, Action, Action, int> showNotice =
            (text, parent, confirm, cancel, offset) => OverlayRequests.ShowChoice(text, parent, confirm, cancel, offset);
        public Action confirmed, cancelled;

        // The simple notice box of an item: (text, parent, offset).
        public static Action<string, GameObject, int> showItemNotice =
            (text, parent, offset) => OverlayRequests.ShowMessage(text, string.Empty, parent, offset);

        public int IntValue { get { return intValue; } set { intValue = value; } }
        public int IntB { get { return intB; } set { intB = value; } }
        public float FloatValue { get { return floatValue; } set { floatValue = value; } }
        public int IntA { get { return intA; } set { intA = value; } }

        public void NotifyValue(object a, int b)
        {
            Action<object, int> handlers = onPair;
            if (handlers != null)
                handlers(a, b);
        }

        public void SetIntAndNotify(int v)
        {
            intValue = v;
            Action<int> handlers = onInt;
            if (handlers != null)
                handlers(v);
        }

        public void SetFloatAndNotify(float x)
        {
            floatValue = x;
            Action<float> handlers = onFloat;
            if (handlers != null)
                handlers(x);
        }

        public void Reset()
        {
            intB = 0;
            floatValue = 0f;
            intA = 0;
        }

        // Once: the entries offered, in text 9201, with a confirm and a cancel.
        public void ShowEntriesNotice()
        {
            if (entries == null || entries.Count == 0 || noticeShown)
                return;
            noticeShown = true;
            object[] snapshot = entries.ToArray();
            GameObject parent = GameObject.Find(NoticeParentName);
            if (parent == null)
                return;
            string listed = string.Join(EntrySeparator, Array.ConvertAll(snapshot, entry => Convert.ToString(entry, CultureInfo.InvariantCulture)));
            showNotice(GameDataText.Format(GameDataTextIds.EntriesNotice, listed), parent, confirmed, cancelled, DialogOptions.NoOffset);
        }

        public static void ShowItemNotice(ClientItemSeed item)
        {
            ShowBracketedNotice(item != null && item.IsBound ? item.GetName() : string.Empty);
        }

        // The server's list of due timed rewards (11803, 11808), each named by the timed reward table,
        // written out in the item notice's brackets; an empty list tells nothing.
        public static void ShowNotice(IEnumerable<long> dueRewards)
        {
            var names = new List<string>();
            if (dueRewards != null)
                foreach (long id in dueRewards)
                    names.Add(TimedRewardTable.Instance.Describe(id));
            if (names.Count > 0)
                ShowBracketedNotice(ListNotice.FormatList(names));
        }

        static void ShowBracketedNotice(string inner)
        {
            string text = ExlTableSet.GetTextOr(GameDataTextIds.ItemNotice, string.Empty) + ItemNoticeOpening + inner + ItemNoticeClosing;
            showItemNotice(text, GameObject.Find(NoticeParentName), DialogOptions.MessageDialog);
        }

        public static void QueueNoticeKind2(string value)
        {
            Singleton<GameEventHub>.instance.guidePopUpManager.QueueNotice(value, NoticeKinds.Confirmation);
        }
    }
}
