// One guide entry of the guide screen: its texts, icon, stars (under their caption) and required
// level, locked while the player's level is below it. A tap carries out the entry's action through
// the action targets' allow-lists (open a window, enter a scene) or sends the action as a message
// to the card, and closes the guide screen. The card also carries button handlers of the scene data: two fixed scene
// entries, a fixed sequence of named objects pressed one per StepFrames frames (a name not found
// is tried MaxChecks times, then logged and skipped), and the choice of a catalog value.
using System;
using System.Collections.Generic;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Guides
{
    public class GuideEntryCard : MonoBehaviour
    {
        public const string NoteMarker = "#note";
        public const int NoteTextId = 3836;
        public const int LockTextId = 9543;
        public const int LevelTextId = 8000;
        public const int PendingTextId = 9553;
        public const string WindowMarker = ActionTargets.PanelMarker;
        public const string SceneMarker = ActionTargets.SceneMarker;
        // The scene that waits for the pending entry's flag.
        public const string PendingSceneName = "arena";
        public const int SceneKind = 10;
        // The town, where the mall that the fixed entries mark a tab of opens.
        public const string FixedSceneName = GameEventHub.HomeSceneName;
        public const string SceneTargetA = "DiscountTabA";
        public const string SceneTargetB = "DiscountTabB";
        // The main interface's side menu toggle and its copies button.
        public const string NameSteps = "menu toggle,copies";
        public const string StepMessage = UIMessages.ClickMessage;
        public const string StepLogPrefix = "GuideEntryCard: step ";
        public const string PointerObjectName = "guide pointer";
        public const string PointerText = "";
        public const int CatalogValue = 100;
        public const int MaxChecks = 40;
        public const string LogOwner = "GuideEntryCard";

        public static int StepFrames;

        public UITextWidget nameLabel;
        public UITextWidget infoLabelA;
        public UITextWidget infoLabelB;
        public UIImageWidget iconImage;
        public UITextWidget noteLabel;
        public GameObject[] starObjects;
        // What the stars rate: shown with them.
        public GameObject starCaption;
        public GameObject lockObject;
        public UITextWidget lockLabel;
        public string action;
        public GameObject ownerPanel;
        public Queue<string> nameQueue = new Queue<string>();
        public int requiredLevel;
        public bool queueActive;
        public int failedChecks;

        static GuideEntryCard() { StepFrames = 15; }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        bool Locked { get { return ItemPlayer.Level < requiredLevel; } }

        // What a locked entry waits for ("Opens at level 10"), as the feature list also says it.
        public static string LockText(int level)
        {
            return GameEventHub.FormatOrRaw(ExlTableSet.GetTextOr(LockTextId, "{0}"), new object[] { level });
        }

        public void Setup(string name, string iconSprite, string infoA, string infoB, string note, int level, int stars, string shownAction, GameObject owner)
        {
            WidgetSetters.Text(nameLabel, name);
            WidgetSetters.Text(infoLabelA, infoA);
            WidgetSetters.Text(infoLabelB, infoB);
            WidgetSetters.Sprite(iconImage, iconSprite);
            WidgetSetters.Text(noteLabel, note == NoteMarker ? ExlTableSet.GetTextOr(NoteTextId, "") : note);
            requiredLevel = level;
            for (int i = 0; starObjects != null && i < Math.Min(stars, starObjects.Length); i++)
                if (starObjects[i] != null)
                    starObjects[i].SetActive(true);
            WidgetSetters.Active(starCaption, stars > 0 && starObjects != null && starObjects.Length > 0);
            action = shownAction;
            ownerPanel = owner;
            bool locked = Locked;
            WidgetSetters.Active(lockObject, locked);
            WidgetSetters.Text(lockLabel, locked ? LockText(requiredLevel) : "");
        }

        // A locked card stays locked.
        public void SetLockShown(bool show)
        {
            if (lockObject == null)
                return;
            if (show)
                lockObject.SetActive(true);
            else if (!Locked)
                lockObject.SetActive(false);
        }

        public void OnTap()
        {
            if (Locked)
            {
                GameEventHub.RaiseTextMessage(LevelTextId, new object[] { requiredLevel });
                return;
            }
            string shown = action ?? "";
            if (shown.IndexOf(WindowMarker, StringComparison.Ordinal) >= 0)
            {
                // A refused window leaves the guide screen open.
                if (ActionTargets.OpenPanel(AfterMarker(shown), LogOwner))
                    CloseOwner();
                return;
            }
            if (shown.IndexOf(SceneMarker, StringComparison.Ordinal) >= 0)
            {
                string scene = AfterMarker(shown);
                if (scene == PendingSceneName && PendingFlag() == 0)
                    GameEventHub.RaiseTextMessage(PendingTextId, null);
                else if (!ActionTargets.EnterScene(scene, SceneKind, LogOwner))
                    return;
                CloseOwner();
                return;
            }
            if (shown.Length > 0)
                GameObjectGetter().SendMessage(shown, null, UIMessages.DontRequireReceiver);
        }

        // The text after the action's first six characters (the marker's length).
        static string AfterMarker(string shown) { return shown.Length > WindowMarker.Length ? shown.Substring(WindowMarker.Length) : ""; }

        // The pending entry's flag: the role training's flag (12701, and 1 after a successful training).
        static int PendingFlag() { return Hub.roleTraining.flag; }

        void CloseOwner()
        {
            if (ownerPanel != null)
                UIKitTools.Destroy(ownerPanel);
        }

        public void EnterSceneA() { EnterFixedScene(SceneTargetA); }

        public void EnterSceneB() { EnterFixedScene(SceneTargetB); }

        void EnterFixedScene(string targetName)
        {
            ActionTargets.EnterScene(FixedSceneName, SceneKind, LogOwner);
            Hub.discountSale.pendingTargetName = targetName;
        }

        public void StartNameSteps()
        {
            queueActive = true;
            if (Hub.gameCopyCatalog != null)
                Hub.gameCopyCatalog.valueC = CatalogValue;
            foreach (string name in NameSteps.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries))
                nameQueue.Enqueue(name);
        }

        void Update() { StepNames(Time.frameCount); }

        public void StepNames(int frame)
        {
            if (!queueActive || frame % StepFrames != 0)
                return;
            if (nameQueue.Count == 0)
            {
                queueActive = false;
                CloseOwner();
                return;
            }
            string name;
            GameObject found = AwaitedNames.TakeFound(nameQueue, ref failedChecks, MaxChecks, LogOwner, out name);
            if (found == null)
                return;
            Debug.LogMessage(StepLogPrefix + name);
            found.SendMessage(StepMessage, null, UIMessages.DontRequireReceiver);
            var pointer = NamedObjects.Component<Dialogs.GuidePointer>(PointerObjectName);
            if (pointer != null && pointer.bodyLabel != null)
                pointer.bodyLabel.SetText(PointerText);
        }

        // The last catalog id between 0 and 100 (exclusive) of the copies newly linked, 0 without one.
        public void SelectCatalogValue()
        {
            GameCopyCatalog catalog = Hub.gameCopyCatalog;
            if (catalog != null)
            {
                int chosen = 0;
                foreach (int value in catalog.newLinkedCopies)
                    if (value > 0 && value < CatalogValue)
                        chosen = value;
                catalog.valueC = chosen;
            }
            GameObject named = GameObject.Find(NameSteps);
            if (named != null)
                named.SendMessage(StepMessage, null, UIMessages.DontRequireReceiver);
            CloseOwner();
        }

        // A handler of the scene data that takes its argument and does nothing.
        public void Ignore(object argument) {}
    }
}
