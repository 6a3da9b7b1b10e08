// The guide's talk: a talk step's lines one per tap with the speaker's name and portrait (0 is the
// player, -1 keeps the previous speaker), and the step completed after the last line. The talk id
// BubbleTalkId is shown instead as a speech bubble under the main interface object. A talk without
// a row or without lines is logged and its step completed at once.
using System.Collections.Generic;
using GameScripts.Assets;
using GameScripts.GameData.Guides;
using GameScripts.GameData.Quests;
using GameScripts.GameData.Town;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Guides
{
    public class GuideTalkDialog : MonoBehaviour
    {
        public const int BubbleTalkId = 12001;
        public const float BubbleZ = -110f;
        public const string LogOwner = "GuideTalkDialog";
        // The talk window's object in the guides' prefab.
        public const string WindowName = "GuideWindow";

        public static string SpeechPrefabPath;

        public UITextWidget lineText;
        public UITextureWidget portrait;
        public UITextWidget speakerName;
        public GuidePopUp_kx step;
        public List<QuestDialogueLine> lines;
        public int lineIndex;

        static GuideTalkDialog() { SpeechPrefabPath = "ui/guides/speech bubble"; }

        static GuidePopUpManager Guides { get { return Singleton<GameEventHub>.instance.guidePopUpManager; } }

        void OnDestroy() { ReleasePortrait(); }

        public void Show(GuidePopUp_kx shown)
        {
            int talkId = shown.key;
            string text = TownTables.TalkText(talkId, TownTables.TalkTextColumn);
            Debug.LogMessage(LogOwner + ": talk " + talkId);
            if (talkId == BubbleTalkId)
            {
                ShowBubble(text, shown);
                return;
            }
            List<QuestDialogueLine> parsed = QuestRecord.ParseDialogue(text);
            if (parsed.Count == 0)
            {
                Debug.LogWarningMessage(LogOwner + ": talk " + talkId + " has no lines; guide step " + shown.id + " goes on");
                Guides.ShowGuide(shown.nextId);
                return;
            }
            lines = parsed;
            lineIndex = 0;
            step = shown;
            GameObjectGetter().SetActiveRecursively(true);
            ShowLine();
        }

        static void ShowBubble(string text, GuidePopUp_kx shown)
        {
            GameObject main = GameObject.Find(GuidePopUpManager.MainInterfaceName);
            GameObject prefab = LoadSpeechPrefab();
            if (main == null || prefab == null)
            {
                Debug.LogWarningMessage(LogOwner + ": the speech bubble of guide step " + shown.id + " has no main interface or prefab");
                return;
            }
            GameObject bubble = UIKitTools.AddChild(main, prefab);
            Vector3 p = bubble.transform.LocalPositionGetter();
            bubble.transform.LocalPositionSetter(new Vector3(p.x, p.y, BubbleZ));
            var content = bubble.GetComponent<GuideTextBubble>();
            if (content != null)
                content.SetContent(text, shown);
        }

        // Through the game root's asset loader when there is one, else from the resources.
        static GameObject LoadSpeechPrefab()
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            if (loader != null)
                return loader.Load(SpeechPrefabPath, "", true, typeof(GameObject), true) as GameObject;
            return ScreenResources.LoadPrefab(SpeechPrefabPath);
        }

        public void ShowLine()
        {
            QuestDialogueLine line = lines[lineIndex];
            if (line.speaker == 0)
            {
                string player = QuestRecord.PlayerName();
                if (player != null && speakerName != null)
                    speakerName.SetText(player);
            }
            else if (line.speaker != -1)
                ShowSpeaker(line.speaker);
            if (lineText != null)
                lineText.SetText(line.text);
        }

        void ShowSpeaker(int npc)
        {
            if (speakerName != null)
                speakerName.SetText(TownTables.NpcText(npc, TownTables.NameColumn) ?? "");
            if (PortraitTexture.Show(portrait, TownTables.NpcText(npc, TownTables.PortraitColumn)))
                portrait.SnapToPixels();
        }

        public void NextLine()
        {
            if (lines == null || step == null)
                return;
            lineIndex++;
            if (lineIndex < lines.Count)
            {
                ShowLine();
                return;
            }
            GameObjectGetter().SetActiveRecursively(false);
            GuidePopUp_kx finished = step;
            step = null;
            lines = null;
            Guides.ShowGuide(finished.nextId);
        }

        public void ReleasePortrait() { PortraitTexture.Release(portrait); }
    }
}
