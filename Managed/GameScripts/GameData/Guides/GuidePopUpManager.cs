// The game's tutorial and hint engine: decides from its configuration tables when a guide is due,
// ranks the due guides and presents them, and tracks the guides shown and the interface objects
// that carry a guide marker. One instance, held by the hub. The triggers, the presentation, the
// per-frame scheduler with its tips, and the notices with the locked buttons each have their own
// file.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using UIKit;

namespace GameScripts.GameData.Guides
{
    public partial class GuidePopUpManager
    {
        public const string InterfaceRootName = OverlayRequests.InterfaceRoot;
        // The guide's dialogs stand under an object of their own below the interface root.
        public const string DialogParentName = "guide dialogs";
        public const string StepObjectName = "GuideStepLayer";
        public const int RequireReceiver = 0;
        public const int DontRequireReceiver = 1;
        // Names of the interface's marker actions: no other action text is ever sent to the root.
        public static readonly string[] MarkerActions = { "ShowGuideMark", "HideGuideMark", "ShowNewMark" };

        public static string BannerPrefabPath;
        public static string ItemNoticePrefabPath;
        public static string MessageNoticePrefabPath;
        public static string LockOverlayPrefabPath;

        public object currentNotice;
        public readonly HashSet<string> markedObjectNames = new HashSet<string>();
        public readonly Dictionary<string, List<string>> lockedGroups = new Dictionary<string, List<string>>();
        public readonly Dictionary<string, int> requiredQuestByName = new Dictionary<string, int>();
        public readonly Dictionary<string, int> lockHintByName = new Dictionary<string, int>();
        // The overlay made over each locked button, kept so that a refresh tells it the lock again.
        public readonly Dictionary<string, TarnuEngine.GameObject> lockOverlayByName = new Dictionary<string, TarnuEngine.GameObject>();
        public readonly List<int> displayedGuideIds = new List<int>();
        public readonly Dictionary<int, GuidePopUp_kx> guides = new Dictionary<int, GuidePopUp_kx>();
        public readonly Queue<GuideCandidate> copyGuideQueue = new Queue<GuideCandidate>();
        public readonly List<GuideCandidate> candidates = new List<GuideCandidate>();
        public readonly List<QueuedNotice> notices = new List<QueuedNotice>();
        Action<GuidePopUp_kx> guideStepRequested;
        Action<GuidePopUp_kx> guidePointRequested;
        Action<GuidePopUp_kx> guideShown;
        Action guideSequenceEnded;
        public int trackedCopyId;
        public int currentTipId = -1;
        public int lastTipId = -1;
        public float tipTimer;
        public bool tipsRunning;
        public bool noticeShowing;
        public int offlineNoticeDelay;
        public long pendingAmount;
        public bool guideWindowOpen;
        public int highlightValue;
        public int currentGuideId = -1;

        static GuidePopUpManager()
        {
            BannerPrefabPath = "ui/notices/banner";
            ItemNoticePrefabPath = "ui/notices/item notice";
            MessageNoticePrefabPath = "ui/notices/message notice";
            LockOverlayPrefabPath = "ui/notices/lock overlay";
        }

        public event Action<GuidePopUp_kx> GuideStepRequested
        {
            add { guideStepRequested = (Action<GuidePopUp_kx>)Delegate.Combine(guideStepRequested, value); }
            remove { guideStepRequested = (Action<GuidePopUp_kx>)Delegate.Remove(guideStepRequested, value); }
        }

        public event Action<GuidePopUp_kx> GuidePointRequested
        {
            add { guidePointRequested = (Action<GuidePopUp_kx>)Delegate.Combine(guidePointRequested, value); }
            remove { guidePointRequested = (Action<GuidePopUp_kx>)Delegate.Remove(guidePointRequested, value); }
        }

        public event Action<GuidePopUp_kx> GuideShown
        {
            add { guideShown = (Action<GuidePopUp_kx>)Delegate.Combine(guideShown, value); }
            remove { guideShown = (Action<GuidePopUp_kx>)Delegate.Remove(guideShown, value); }
        }

        public event Action GuideSequenceEnded
        {
            add { guideSequenceEnded = (Action)Delegate.Combine(guideSequenceEnded, value); }
            remove { guideSequenceEnded = (Action)Delegate.Remove(guideSequenceEnded, value); }
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static void Log(string text) { GameDataLog.Warning(text); }

        static string Number(int value) { return value.ToString(CultureInfo.InvariantCulture); }

        // When the player's data arrive: the trigger handlers, the guide records and the locked
        // buttons. A repeated guide id is logged and the first record kept.
        public void Initialise()
        {
            GameEventHub hub = Hub;
            Subscribe(hub, false);
            Subscribe(hub, true);
            ExlTable table = GuideTables.PopUps;
            for (int i = 0; i < GuideTables.RowCount(table); i++)
            {
                var record = new GuidePopUp_kx(table.GetRowAt(i));
                if (guides.ContainsKey(record.id))
                {
                    Log("The guide id " + Number(record.id) + " is listed twice; the first row is kept");
                    continue;
                }
                guides.Add(record.id, record);
            }
            LoadLockedButtons();
        }

        void Subscribe(GameEventHub hub, bool add)
        {
            if (add)
            {
                hub.Signal114 += OnQuestAccepted;
                hub.Signal115 += OnQuestSubmitted;
                hub.Signal102 += OnSceneEntered;
                hub.Signal097 += CheckQuestTriggers;
                hub.Signal140 += OnLevelReached;
                hub.Signal103 += ClearCandidates;
                hub.Signal063 += SetPendingAmount;
                return;
            }
            hub.Signal114 -= OnQuestAccepted;
            hub.Signal115 -= OnQuestSubmitted;
            hub.Signal102 -= OnSceneEntered;
            hub.Signal097 -= CheckQuestTriggers;
            hub.Signal140 -= OnLevelReached;
            hub.Signal103 -= ClearCandidates;
            hub.Signal063 -= SetPendingAmount;
        }

        // When the hub clears the player's data; the candidates and the copy guide stay.
        public void Reset()
        {
            Subscribe(Hub, false);
            markedObjectNames.Clear();
            guides.Clear();
            lockedGroups.Clear();
            requiredQuestByName.Clear();
            lockHintByName.Clear();
            lockOverlayByName.Clear();
            displayedGuideIds.Clear();
            notices.Clear();
            currentTipId = -1;
            lastTipId = -1;
            tipTimer = 0f;
            tipsRunning = false;
        }

        // A record the hub forwards: a new item may be due a guide (trigger types 8 and 9).
        public void HandleRecord(object record)
        {
            var item = record as ClientItemSeed;
            if (item != null)
                OnItemObtained(item);
        }

        public bool HasEntry(string name) { return markedObjectNames.Contains(name); }

        // "min~max", both bounds inclusive; anything but two numbers is false.
        public bool IsLevelInRange(string range)
        {
            if (range == null)
                return false;
            string[] pieces = range.Split(new[] { '~' }, StringSplitOptions.RemoveEmptyEntries);
            if (pieces.Length != 2)
                return false;
            int level = Items.ItemPlayer.Level, min, max;
            return int.TryParse(pieces[0], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out min)
                && int.TryParse(pieces[1], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out max)
                && level >= min && level <= max;
        }

        // A text without its row (or no text table) has priority 0.
        public int GetGuidePriority(int guideTextId)
        {
            ExlTable table = GuideTables.Texts;
            object priority = table != null ? table.GetCell(guideTextId, GuideTables.Text.Priority) : null;
            return priority is int ? (int)priority : 0;
        }

        // The texts of the ids in columns 4 and 5, then columns 2, 1 and 3 (null when empty).
        public string[] GetGuideTexts(int guideTextId)
        {
            ExlTable table = GuideTables.Texts;
            object idA = table.GetCell(guideTextId, GuideTables.Text.TextIdA), idB = table.GetCell(guideTextId, GuideTables.Text.TextIdB);
            return new[]
            {
                idA is int ? ExlTableSet.LookupText((int)idA) : null,
                idB is int ? ExlTableSet.LookupText((int)idB) : null,
                EmptyAsNull(table.GetCell(guideTextId, GuideTables.Text.TextB)),
                EmptyAsNull(table.GetCell(guideTextId, GuideTables.Text.TextA)),
                EmptyAsNull(table.GetCell(guideTextId, GuideTables.Text.TextC)),
            };
        }

        static string EmptyAsNull(object cell)
        {
            var text = (string)cell;
            return string.IsNullOrEmpty(text) ? null : text;
        }

        // A uniformly drawn id of the list, the last one included; -1 for a list without ids.
        public int PickGuideTextId(string list)
        {
            string[] pieces = list != null ? list.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries) : new string[0];
            if (pieces.Length == 0)
                return -1;
            return int.Parse(pieces[GameDataClock.range(0, pieces.Length)], CultureInfo.InvariantCulture);
        }

        // The callers' entry points: the guide's item step, and a newly opened window, whose name
        // is the group key of its locked buttons.
        public void OnRewardStep(int itemId) { ShowItemTip(itemId); }

        public void OnWindowOpened(string windowName) { RefreshLockedButtons(windowName); }
    }
}
