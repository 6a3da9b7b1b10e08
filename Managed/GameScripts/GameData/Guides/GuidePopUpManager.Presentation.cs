// Presenting guides: a guide record by its kind (window, pointer, marker, step, dialog) and the
// chain of records it leads to, the due candidates one per call, and the item tip.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Battle;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameData.Guides
{
    public partial class GuidePopUpManager
    {
        public const string PointMessage = "OnClick";
        public const string BagSlotMarker = "slot:";
        public const string BagSlotNameFormat = "Slot{0}";
        public const string BagPageNameFormat = "Page{0}";
        public const string BagPageMessage = "ShowPage";
        public const int BagSlotsPerPage = 20;
        public const string ClassMarker = "class:";
        public const string ItemMarker = "itm:";
        public const string ItemDialogFormat = "{0} {1}";
        public const string CopyGuidePrefabPath = "ui/guides/copy guide";
        public const int ItemTipValue = 8;

        // The guide and the records its nextId links reach at once, each presented by its kind;
        // the ids are appended after their step, so later ones of a chain come first. A chain that
        // comes back to a guide it presented ends there. A sequence that ends is kept as finished
        // with every guide shown so far.
        public void ShowGuide(int id)
        {
            // The open chat folds while a guide step runs, so that it covers none of the step's talk.
            if (id != -1)
                GameEventHub.RaiseChatHideRequest();
            var presented = new List<int>();
            var visited = new HashSet<int>();
            bool ended = false;
            for (int next = id; ; )
            {
                currentGuideId = next;
                if (next == -1)
                {
                    highlightValue = 0;
                    ended = true;
                    if (guideSequenceEnded != null)
                        guideSequenceEnded();
                    break;
                }
                GuidePopUp_kx record;
                if (!guides.TryGetValue(next, out record))
                    break;
                if (!visited.Add(next))
                {
                    Log("The guide " + Number(next) + " comes back in its own sequence; the sequence ends");
                    currentGuideId = -1;
                    break;
                }
                presented.Add(next);
                if (!Present(record, out next))
                    break;
            }
            for (int i = presented.Count - 1; i >= 0; i--)
                if (!displayedGuideIds.Contains(presented[i]))
                    displayedGuideIds.Add(presented[i]);
            if (ended)
                FinishedGuides.Remember(displayedGuideIds);
        }

        // True with the id to present next; false when the sequence waits (a missing target leaves
        // the guide current) or stops here.
        bool Present(GuidePopUp_kx record, out int next)
        {
            next = record.nextId;
            switch (record.kind)
            {
            case 1:
                if (guideShown == null)
                    return false;
                currentGuideId = -1;
                guideWindowOpen = true;
                guideShown(record);
                return false;
            case 2: return PointAt(record);
            case 3:
                GameObject root = GameObject.Find(InterfaceRootName);
                if (root == null)
                    return false;
                currentGuideId = -1;
                ExlTable markers = GuideTables.Markers;
                string name = (string)markers.GetCell(record.key, GuideTables.Marker.ObjectName);
                markedObjectNames.Add(name);
                SendMarkerAction(root, (string)markers.GetCell(record.key, GuideTables.Marker.Action), name);
                return true;
            case 5:
                if (GameObject.Find(StepObjectName) == null)
                    return false;
                currentGuideId = -1;
                if (guideStepRequested != null)
                    guideStepRequested(record);
                return false;
            case 6:
                if (GameObject.Find(InterfaceRootName) == null)
                    return false;
                currentGuideId = -1;
                string[] texts = GetGuideTexts(record.key);
                GameObject parent = GameObject.Find(DialogParentName);
                showDialog(texts[1], texts[0], texts[2], texts[3], 0, parent, texts[4]);
                return true;
            default:
                return false;
            }
        }

        // Only the interface's own marker actions reach the root; the table's text may come from
        // a bundle. A locked button's row (its group marker and group) names no action and is not sent.
        static void SendMarkerAction(GameObject root, string action, string objectName)
        {
            if (action != null && action.IndexOf(GroupMarker, System.StringComparison.Ordinal) >= 0)
                return;
            if (System.Array.IndexOf(MarkerActions, action) < 0)
            {
                Log("The guide marker action '" + action + "' is not one of the interface's marker actions");
                return;
            }
            root.SendMessage(action, objectName, DontRequireReceiver);
        }

        bool PointAt(GuidePopUp_kx record)
        {
            ResolveBagSlotTarget(record);
            GameObject target = record.targetPath != null ? GameObject.Find(record.targetPath) : null;
            guideWindowOpen = false;
            if (target == null)
                return false;
            currentGuideId = -1;
            UIStateButton button = target.GetComponent<UIStateButton>();
            if (button == null)
            {
                if (guidePointRequested != null)
                    guidePointRequested(record);
                return false;
            }
            if (button.isEnabled)
                target.SendMessage(PointMessage, null, RequireReceiver);
            return true;
        }

        // "slot:" and item ids: the first id usable by the player's class that the main bag holds
        // names the bag slot of its first item, and its page is shown.
        static void ResolveBagSlotTarget(GuidePopUp_kx record)
        {
            string path = record.targetPath;
            int at = path != null ? path.IndexOf(BagSlotMarker, System.StringComparison.Ordinal) : -1;
            if (at < 0 || Hub.inventory == null)
                return;
            foreach (string part in path.Substring(at + BagSlotMarker.Length).Split(','))
            {
                int id;
                if (!int.TryParse(part, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out id) || !FitsPlayerClass(ItemTables.Items, id, ExlColumnIndex007.classMask))
                    continue;
                List<ClientItem> held = Hub.inventory.FindItemsById(id);
                if (held.Count == 0)
                    continue;
                int slot = held[0].position & ItemBag.SlotMask, page = slot / BagSlotsPerPage, offset = slot % BagSlotsPerPage;
                record.targetPath = string.Format(CultureInfo.InvariantCulture, BagSlotNameFormat, page * 100 + 100 + offset);
                GameObject pageObject = GameObject.Find(string.Format(CultureInfo.InvariantCulture, BagPageNameFormat, page));
                if (pageObject != null)
                    pageObject.SendMessage(BagPageMessage, null, DontRequireReceiver);
                return;
            }
        }

        static bool FitsPlayerClass(ExlTable table, int id, int maskColumn)
        {
            object mask = table != null ? table.GetCell(id, maskColumn) : null;
            return mask is int && ((int)mask == -1 || (int)mask == 1 << (ItemPlayer.ClassNumber & 31));
        }

        // One candidate per call, the copy guide first; nothing while the battle's roster is not
        // ready.
        public bool TryShowNextCandidate()
        {
            if (PlayerRoster.current == null || !PlayerRoster.current.IsReady())
                return false;
            if (copyGuideQueue.Count > 0)
            {
                PresentCandidate(copyGuideQueue.Dequeue());
                return true;
            }
            if (candidates.Count == 0)
                return false;
            candidates.Sort();
            GuideCandidate first = candidates[0];
            candidates.RemoveAt(0);
            PresentCandidate(first);
            return true;
        }

        void PresentCandidate(GuideCandidate candidate)
        {
            GameObject parent = GameObject.Find(DialogParentName);
            if (candidate.type == CopyGuideType)
            {
                ShowCopyGuide(int.Parse(candidate.guideIdText, CultureInfo.InvariantCulture), parent);
                return;
            }
            string[] texts = GetGuideTexts(int.Parse(candidate.guideIdText, CultureInfo.InvariantCulture));
            string main = texts[1];
            int itemId = 0;
            switch (candidate.type)
            {
            case 6:
                if (parent == null)
                    return;
                break;
            case 7:
                main = FormatLevelText(main, candidate.param);
                break;
            case 8:
                if (!TryItemParameter(candidate, out itemId))
                    return;
                var seed = new ClientItemSeed();
                if (!seed.Load(itemId))
                    return;
                main = string.Format(CultureInfo.InvariantCulture, ItemDialogFormat, texts[1], seed.GetColoredName());
                break;
            case 9:
                if (!TryItemParameter(candidate, out itemId))
                    return;
                ClientItem usable = ItemActions.FindUsableByKey(itemId);
                if (usable == null)
                    return;
                main = string.Format(CultureInfo.InvariantCulture, texts[1] ?? "", usable.GetName());
                break;
            default:
                return;
            }
            showDialog(main, texts[0], texts[2], texts[3], itemId, parent, texts[4]);
        }

        // The item id of an item guide's parameter; a parameter that is no number shows nothing.
        static bool TryItemParameter(GuideCandidate candidate, out int itemId)
        {
            if (int.TryParse(candidate.param, NumberStyles.Integer, CultureInfo.InvariantCulture, out itemId))
                return true;
            Log("The item guide's parameter '" + candidate.param + "' is no item id; the guide is not shown");
            return false;
        }

        // The guide dialog under the dialog parent, which also hears its button: the main text, the
        // second text, columns 2, 1 and 3 and, for item guides, the item. Tests put their own in
        // place.
        public delegate void DialogShower(string main, string second, string textB, string textA, int itemId, GameObject parent, string textC);

        public static DialogShower showDialog = ShowGuideDialog;

        static void ShowGuideDialog(string main, string second, string textB, string textA, int itemId, GameObject parent, string textC)
        {
            OverlayRequests.ShowGuideDialog(main, second, textB, textA, itemId, parent, parent, textC);
        }

        // "class:" and class ids: the name of the first class row of the player's class; "itm:" and
        // an item id: that item's name.
        static string FormatLevelText(string main, string param)
        {
            if (main == null || param == null)
                return main;
            int at = param.IndexOf(ClassMarker, System.StringComparison.Ordinal);
            if (at >= 0)
            {
                foreach (string part in param.Substring(at + ClassMarker.Length).Split(','))
                {
                    int id;
                    if (int.TryParse(part, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out id)
                        && FitsPlayerClass(GuideTables.Classes, id, ExlColumnIndex042.classMask))
                        return string.Format(CultureInfo.InvariantCulture, main, GuideTables.Classes.GetCell(id, ExlColumnIndex042.name));
                }
                return main;
            }
            at = param.IndexOf(ItemMarker, System.StringComparison.Ordinal);
            int item;
            if (at >= 0 && int.TryParse(param.Substring(at + ItemMarker.Length), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out item))
                return string.Format(CultureInfo.InvariantCulture, main, ItemTables.Items.GetCell(item, ExlColumnIndex007.name));
            return main;
        }

        static void ShowCopyGuide(int copyId, GameObject parent)
        {
            GameCopy_kx copy = Hub.gameCopyCatalog.GetCopy(copyId);
            var prefab = Resources.Load(CopyGuidePrefabPath, typeof(GameObject)) as GameObject;
            if (copy == null || prefab == null)
            {
                Log("The copy guide of copy " + Number(copyId) + " cannot be shown");
                return;
            }
            GameObject shown = UIKitTools.AddChild(parent, prefab);
            Vector3 position = shown.transform.LocalPositionGetter();
            shown.transform.LocalPositionSetter(new Vector3(position.x, 0f, -10f));
            CopyGuideView view = shown.GetComponent<CopyGuideView>();
            if (view != null)
                view.Fill(copy.textA, copy.textC);
        }

        public void ShowItemTip(int key)
        {
            ClientItem item = ItemActions.FindUsableByKey(key);
            if (item != null)
                GameEventHub.RaiseInterfaceRequested(new ItemTipRequest(ItemTipValue, item), ItemTipRequest.RequestName);
        }
    }
}
