// A guide pop-up that presses a fixed sequence of interface objects for the player: every
// PeriodFrames frames the next named object gets the kit's click and the pop-up's own widgets fade
// out; once the list is used up the pop-up deactivates itself. While it runs, the copy catalog's
// lookup id names the guide's config row. A name that is not found waits at the head of the list,
// but only MaxWaitPeriods looks long: then it is logged and dropped, so a missing object cannot
// hold the guide for ever. Going away puts the lookup id back.
using System;
using System.Collections.Generic;
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Guides
{
    public class GuideStepRelay : MonoBehaviour
    {
        public const int PeriodFrames = 15;
        public const int MaxWaitPeriods = 40;
        public const int LookupId = 100;
        // The main interface's side menu toggle and its bag button.
        public const string ObjectList = "menu toggle,bag";
        public const string RelayMessage = UIMessages.ClickMessage;
        public const float FadeSeconds = 0.01f;

        public UIWidget icon;
        public UITextWidget text;
        public Queue<string> pending = new Queue<string>();
        public bool running;
        public int waitedPeriods;

        static GameCopyCatalog Catalog { get { return Singleton<GameEventHub>.instance.gameCopyCatalog; } }

        void Awake() { BuildQueue(); }

        void Start() { Begin(); }

        void Update() { Tick(); }

        void OnDestroy()
        {
            if (Catalog != null && Catalog.valueC == LookupId)
                Catalog.valueC = -1;
        }

        public void Show(string iconName, string shown)
        {
            if (icon != null)
            {
                icon.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(iconName, icon, true));
                icon.SetDepth(2);
            }
            WidgetSetters.TextOrKeep(text, shown);
        }

        public void Close() { UIKitTools.Destroy(GameObjectGetter()); }

        public void BuildQueue()
        {
            foreach (string name in ObjectList.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries))
                pending.Enqueue(name);
        }

        public void Begin()
        {
            running = true;
            if (Catalog != null)
                Catalog.valueC = LookupId;
        }

        public void Tick()
        {
            if (!running || Time.frameCount % PeriodFrames != 0)
                return;
            if (pending.Count == 0)
            {
                GameObjectGetter().SetActiveRecursively(false);
                return;
            }
            string name;
            GameObject found = AwaitedNames.TakeFound(pending, ref waitedPeriods, MaxWaitPeriods, "GuideStepRelay", out name);
            if (found == null)
                return;
            found.SendMessage(RelayMessage, null, UIMessages.DontRequireReceiver);
            FadeOut();
        }

        public void FadeOut() { GuideFade.FadeOutWidgets(GameObjectGetter(), true, FadeSeconds); }
    }
}
