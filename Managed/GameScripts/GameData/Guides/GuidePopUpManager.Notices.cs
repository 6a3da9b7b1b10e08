// The notices other parts queue (banners, toasts, a confirmation, item and message notices), shown
// one at a time; the guide markers of reached quests; and the buttons locked until their quest is
// reached.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Config;
using GameScripts.GameData.Achievements;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;
using M = GameScripts.GameData.Guides.GuideTables.Marker;

namespace GameScripts.GameData.Guides
{
    public partial class GuidePopUpManager
    {
        // With any of these panels or the guide's talk window open no notice shows.
        public static readonly string[] NoticeBlockers = { "LoadingView", "BattleResult" };
        public const int ToastTextId = 20044;
        public const string ToastArgumentA = "";
        public const string ToastArgumentB = "";
        public const int ConfirmTextId = 9201;
        public const int ItemNoticeTextId = 9641;
        public const int AchievementNoticeTextId = 9660;
        public const int NoticeDepth = -10;
        public const string GroupMarker = "group:";
        public const string ExtraGroupKey = "MainMenu";
        public const string ExtraObjectName = "MenuMask";
        public const string UnlockedSprite = "button_normal";
        public const string LockedSprite = "button_locked";
        public const string MarkerQuestKey = "markerQuest";
        // Sent to a new lock overlay with the LockedFeature it covers.
        public const string CoverMessage = "CoverFeature";

        // A notice already waiting is not queued again: the list panels' model and the achievement
        // book both queue the pop-up of one finished achievement from its one message.
        public void QueueNotice(object payload, int kind)
        {
            foreach (QueuedNotice waiting in notices)
                if (waiting.kind == kind && ReferenceEquals(waiting.payload, payload))
                    return;
            notices.Add(new QueuedNotice(payload, kind));
        }

        public void ClearNoticeShowing() { noticeShowing = false; }

        public void OnNoticeConfirmed(string payload)
        {
            noticeShowing = false;
            MsgSender.Send11802(payload);
        }

        // The first queued notice, when none shows, no blocking panel is open and the interface
        // root exists. A kind without a presentation is dropped unseen.
        public void ShowNextNotice()
        {
            if (AnyExists(NoticeBlockers) || OverlayRequests.GuideTalkOpen() || noticeShowing || notices.Count == 0)
                return;
            GameObject root = GameObject.Find(InterfaceRootName);
            if (root == null)
                return;
            QueuedNotice notice = notices[0];
            notices.RemoveAt(0);
            currentNotice = notice.payload;
            switch (notice.kind)
            {
            case NoticeKinds.Banner:
                var banner = notice.payload as BannerNotice;
                ShowPrefabNotice(root, BannerPrefabPath, true, banner != null ? banner.text : null);
                break;
            case NoticeKinds.Invitation:
                noticeShowing = true;
                OverlayRequests.ShowToast(string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetTextOr(ToastTextId, "{0}{1}"), ToastArgumentA, ToastArgumentB),
                                        root, ClearNoticeShowing, NoticeDepth);
                break;
            case NoticeKinds.Confirmation:
                var text = notice.payload as string;
                noticeShowing = true;
                OverlayRequests.ShowChoice(string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetTextOr(ConfirmTextId, "{0}"), text),
                                           root, () => OnNoticeConfirmed(text), ClearNoticeShowing, NoticeDepth);
                break;
            case NoticeKinds.Award:
                ShowPrefabNotice(root, ItemNoticePrefabPath, true,
                                 string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetTextOr(ItemNoticeTextId, "{0}"), notice.payload));
                break;
            case NoticeKinds.ServerView:
                ShowPrefabNotice(root, MessageNoticePrefabPath, false, ServerViewText(notice.payload));
                break;
            }
        }

        // A server view's text: a reached achievement by its name, another payload as it is.
        static string ServerViewText(object payload)
        {
            var reached = payload as S2CStructAchieveInfo;
            if (reached == null)
                return payload != null ? payload.ToString() : null;
            ExlTable table = AchievementTables.Instance.Achievements;
            object name = table != null && table.GetRow(reached.Field1) != null
                ? table.GetCellByColumnName(reached.Field1, AchievementTables.NameColumn) : null;
            return string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetTextOr(AchievementNoticeTextId, "{0}"),
                                 name != null ? name.ToString() : reached.Field1.ToString(CultureInfo.InvariantCulture));
        }

        // A notice prefab under the root, named after its kind (the path's last name: one prefab can
        // serve several kinds), its first text widget showing the text; a missing prefab is logged and
        // shows nothing.
        void ShowPrefabNotice(GameObject root, string path, bool place, string text)
        {
            var prefab = Resources.Load(path, typeof(GameObject)) as GameObject;
            if (prefab == null)
            {
                Log("The notice prefab '" + path + "' is missing");
                return;
            }
            GameObject shown = UIKitTools.AddChild(root, prefab);
            shown.name = path.Substring(path.LastIndexOf('/') + 1);
            if (place)
                shown.transform.LocalPositionSetter(new Vector3(0f, -45f, -50f));
            noticeShowing = true;
            UITextWidget label = shown.SearchComponentInChildren<UITextWidget>();
            if (label != null && text != null)
                label.SetText(text);
        }

        static bool IsReached(int questId)
        {
            QuestManager quests = Hub.questManager;
            return quests.GetInProgressSet().Contains(questId) || quests.GetCompletedSet().Contains(questId) || quests.GetSubmittedSet().Contains(questId);
        }

        // The objects of the marker rows whose quest is reached get their marker.
        public void MarkSceneObjects()
        {
            if (Hub.questManager.ContainsInEitherList(ClientConfig.GetInt(MarkerQuestKey)))
                return;
            GameObject root = GameObject.Find(InterfaceRootName);
            if (root == null)
                return;
            ExlTable table = GuideTables.Markers;
            for (int i = 0; i < GuideTables.RowCount(table); i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (!IsReached((int)row.GetCell(M.QuestId)))
                    continue;
                var name = (string)row.GetCell(M.ObjectName);
                markedObjectNames.Add(name);
                SendMarkerAction(root, (string)row.GetCell(M.Action), name);
            }
        }

        // The marker rows whose action is "group:" and a group key. A second row of an object name
        // is logged and skipped.
        void LoadLockedButtons()
        {
            ExlTable table = GuideTables.Markers;
            for (int i = 0; i < GuideTables.RowCount(table); i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                var action = (string)row.GetCell(M.Action);
                int at = action != null ? action.IndexOf(GroupMarker, System.StringComparison.Ordinal) : -1;
                if (at < 0)
                    continue;
                var name = (string)row.GetCell(M.ObjectName);
                if (name == null || requiredQuestByName.ContainsKey(name))
                {
                    Log("The locked button '" + name + "' is listed twice; the first row is kept");
                    continue;
                }
                string key = action.Substring(at + GroupMarker.Length);
                List<string> group;
                if (!lockedGroups.TryGetValue(key, out group))
                    lockedGroups[key] = group = new List<string>();
                group.Add(name);
                requiredQuestByName[name] = (int)row.GetCell(M.QuestId);
                lockHintByName[name] = (int)row.GetCell(M.Hint);
            }
        }

        // Each button of the group that is in the scene: unlocked once its quest is reached, else
        // locked under its overlay, which is told the lock again at every refresh (the level it
        // shows may have changed); an unlocked button's overlay goes.
        public void RefreshLockedButtons(string groupKey)
        {
            List<string> group;
            if (groupKey == null || !lockedGroups.TryGetValue(groupKey, out group))
                return;
            foreach (string name in group)
            {
                int quest;
                GameObject button = requiredQuestByName.TryGetValue(name, out quest) ? GameObject.Find(name) : null;
                if (button == null)
                    continue;
                bool unlocked = IsReached(quest);
                if (unlocked)
                    RemoveLockOverlay(button, name);
                else
                    CoverLockedButton(button, name, quest);
                SetButtonState(button, unlocked);
                if (groupKey == ExtraGroupKey)
                    SetColliderEnabled(GameObject.Find(ExtraObjectName), unlocked);
            }
        }

        // The overlay made over this button before, if it is still there.
        GameObject LockOverlayOf(GameObject button, string name)
        {
            GameObject overlay;
            return lockOverlayByName.TryGetValue(name, out overlay) && overlay != null && overlay.transform.parent == button.transform ? overlay : null;
        }

        void CoverLockedButton(GameObject button, string name, int quest)
        {
            GameObject overlay = LockOverlayOf(button, name);
            if (overlay == null)
            {
                var prefab = Resources.Load(LockOverlayPrefabPath, typeof(GameObject)) as GameObject;
                if (prefab == null)
                {
                    Log("The lock overlay prefab '" + LockOverlayPrefabPath + "' is missing; '" + name + "' is locked without it");
                    return;
                }
                overlay = UIKitTools.AddChild(button, prefab);
                lockOverlayByName[name] = overlay;
            }
            int hint;
            lockHintByName.TryGetValue(name, out hint);
            overlay.SendMessage(CoverMessage, new LockedFeature(name, hint, quest), DontRequireReceiver);
        }

        void RemoveLockOverlay(GameObject button, string name)
        {
            GameObject overlay = LockOverlayOf(button, name);
            lockOverlayByName.Remove(name);
            if (overlay != null)
                Object.DestroyNoDelay(overlay);
        }

        static void SetButtonState(GameObject button, bool unlocked)
        {
            SetColliderEnabled(button, unlocked);
            UIImageWidget image = button.GetComponent<UIImageWidget>();
            if (image != null)
            {
                image.SetSpriteName(unlocked ? UnlockedSprite : LockedSprite);
                return;
            }
            UIStateButton state = button.GetComponent<UIStateButton>();
            if (state != null)
                state.SetEnabled(unlocked);
        }

        static void SetColliderEnabled(GameObject target, bool enabled)
        {
            Collider collider = target != null ? target.GetComponent<Collider>() : null;
            if (collider != null)
                collider.enabled = enabled;
        }
    }
}
