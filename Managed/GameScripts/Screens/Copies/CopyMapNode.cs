// One copy on the copy chapter map: its name, running number or portrait, name frame and badge,
// grade medals or difficulty marks, and the guide marker when the game points the player to it.
// A tap opens the copy's entry dialog (a full bag is told but does not stop it).
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class CopyMapNode : MonoBehaviour
    {
        public const string EntryDialogPath = "ui/copies/entry dialog";
        public const int LockedKind = 0, NumberedKind = 1, PlainKind = 2, PortraitKind = 3, SpecialKind = 4, HighSpecialKind = 5;
        public const int ThirdListText = 2106;
        public const int FullBagText = 2104;
        public const int CountText = 9664;
        public const int PortraitDepth = 2;
        public const float DialogBack = 60f;
        public const int NumberCycle = 12;
        public const string LockedNameSprite = "copy name locked";
        public const string LockedNumberSprite = "copy number locked";
        public const string NumberedNameSprite = "copy name numbered";
        public const string NumberFrameSprite1 = "copy number frame 1";
        public const string NumberFrameSprite2 = "copy number frame 2";
        public const string NameFrameSprite1 = "copy name frame 1";
        public const string NameFrameSprite2 = "copy name frame 2";
        public const string NameFrameSprite3 = "copy name frame 3";
        public const string BadgeSpriteX = "copy badge 2";
        public const string BadgeSpriteY = "copy badge 3";
        public const string MedalSpriteA = "copy medal 1";
        public const string MedalSpriteB = "copy medal 2";
        public const string MedalSpriteC = "copy medal 3";
        public static readonly Vector3 LockedNumberScale = new Vector3(54f, 71f, 1f);
        public static readonly Vector3 NarrowDigit = new Vector3(17f, 42f, 1f);
        public static readonly Vector3 WideDigit = new Vector3(29f, 42f, 1f);
        public static readonly Vector3 BadgeYScale = new Vector3(126f, 68f, 1f);
        // Passed unscaled, as the medal's tint is set in the scene.
        public static readonly Color MedalBColour = new Color(25f, 255f, 255f, 1f);

        public UITextWidget countLabel;
        public GameObject guideMarker;
        public CopyNodeScroller scroller;
        public GameObject spare;
        public UIImageWidget nameFrame;
        public UIImageWidget numberFrame;
        public UIImageWidget frameBadge;
        public UIImageWidget[] digits = new UIImageWidget[2];
        public GameObject[] medals = new GameObject[3];
        public UIWidget portrait;
        public UITextWidget nameLabel;
        public GameObject entryDialogParent;
        public Component colliderHolder;
        public List<string> digitSprites = new List<string>();
        public string copyName;
        public int further = -1;
        public int kind;
        public int copyId = -1;

        public CopyMapNode()
        {
            for (int d = 0; d <= 9; d++)
                digitSprites.Add("copy digit " + d.ToString(CultureInfo.InvariantCulture));
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Setup(int kind, int copyId, string name, int difficultyCount, string portraitName, int[] grades, int index)
        {
            WidgetSetters.Active(countLabel, false);
            this.copyId = copyId;
            copyName = name;
            if (nameLabel != null)
                nameLabel.SetText(name ?? "");
            this.kind = kind;
            ShowGuide(index);
            foreach (GameObject medal in medals)
                WidgetSetters.Active(medal, false);
            switch (kind)
            {
            case LockedKind:
                foreach (UIImageWidget digit in digits)
                    WidgetSetters.Active(digit, false);
                WidgetSetters.Active(frameBadge, false);
                WidgetSetters.Active(portrait, false);
                WidgetSetters.Sprite(nameFrame, LockedNameSprite);
                WidgetSetters.Sprite(numberFrame, LockedNumberSprite);
                if (numberFrame != null)
                    numberFrame.TransformGetter().LocalScaleSetter(LockedNumberScale);
                Collider collider = colliderHolder != null ? colliderHolder.GetComponent<Collider>() : null;
                if (collider != null)
                    collider.enabled = false;
                break;
            case NumberedKind:
                WidgetSetters.Active(frameBadge, false);
                WidgetSetters.Active(portrait, false);
                WidgetSetters.Sprite(nameFrame, NumberedNameSprite);
                ShowNumber(index);
                break;
            case PlainKind:
                WidgetSetters.Active(portrait, false);
                SetFrame(difficultyCount, false);
                ShowNumber(index);
                ShowGrades(difficultyCount, grades);
                break;
            case PortraitKind:
                ShowPortrait(portraitName);
                SetFrame(difficultyCount, true);
                ShowGrades(difficultyCount, grades);
                break;
            case SpecialKind:
            case HighSpecialKind:
                ShowPortrait(portraitName);
                SetFrame(0, false);
                if (kind == SpecialKind)
                    ShowDifficultyMarks(grades != null && grades.Length > 0 ? grades[0] : 0);
                break;
            }
        }

        void ShowPortrait(string portraitName)
        {
            foreach (UIImageWidget digit in digits)
                WidgetSetters.Active(digit, false);
            WidgetSetters.Active(numberFrame, false);
            if (portrait == null)
                return;
            portrait.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(portraitName ?? "", null, false));
            portrait.SetDepth(PortraitDepth);
        }

        public void ShowNumber(int n)
        {
            string text = n.ToString(CultureInfo.InvariantCulture);
            UIImageWidget first = digits.Length > 0 ? digits[0] : null, second = digits.Length > 1 ? digits[1] : null;
            if (text.Length == 1)
            {
                ShowDigit(first, text[0], text[0] == '1' ? new Vector3(-5f, 0f, 0f) : Vector3.Zero);
                WidgetSetters.Active(second, false);
            }
            else
            {
                ShowDigit(first, text[0], new Vector3(-15f, 0f, 0f));
                ShowDigit(second, text[1], new Vector3(10f, 0f, 0f));
            }
            WidgetSetters.Sprite(numberFrame, NumberFrameSprite(n));
        }

        // 1-4 and 9-12 of every cycle of twelve take the first frame, 5-8 the second.
        public static string NumberFrameSprite(int n)
        {
            while (n > NumberCycle)
                n -= NumberCycle;
            return n >= 5 && n <= 8 ? NumberFrameSprite2 : NumberFrameSprite1;
        }

        void ShowDigit(UIImageWidget image, char digit, Vector3 position)
        {
            if (image == null || digit < '0' || digit > '9')
                return;
            WidgetSetters.Active(image, true);
            image.SetSpriteName(digitSprites[digit - '0']);
            Transform placed = image.TransformGetter();
            placed.LocalScaleSetter(digit == '1' ? NarrowDigit : WideDigit);
            placed.LocalPositionSetter(position);
        }

        public void ShowGrades(int count, int[] grades)
        {
            for (int level = count - 1; level >= 0; level--)
            {
                int grade = grades != null && level < grades.Length ? grades[level] : 0;
                if (grade == 1)
                    ShowMedal(level, MedalSpriteA);
                else if (grade == 2)
                {
                    UIImageWidget image = ShowMedal(level, MedalSpriteB);
                    if (image != null)
                        image.SetColor(MedalBColour);
                }
                else if (grade == 3)
                    ShowMedal(level, MedalSpriteC);
            }
        }

        public void ShowDifficultyMarks(int count)
        {
            for (int i = 0; i < count && i < 3; i++)
                ShowMedal(i, MedalSpriteC);
        }

        UIImageWidget ShowMedal(int level, string sprite)
        {
            GameObject medal = level >= 0 && level < medals.Length ? medals[level] : null;
            if (medal == null)
                return null;
            medal.SetActive(true);
            var image = medal.SearchComponentInChildren<UIImageWidget>();
            WidgetSetters.Sprite(image, sprite);
            return image;
        }

        public void SetFrame(int frameKind, bool hideBadge)
        {
            switch (frameKind)
            {
            case 1:
                WidgetSetters.Active(frameBadge, false);
                WidgetSetters.Sprite(nameFrame, NameFrameSprite1);
                break;
            case 2:
                WidgetSetters.Sprite(frameBadge, BadgeSpriteX);
                WidgetSetters.Sprite(nameFrame, NameFrameSprite2);
                break;
            case 3:
                WidgetSetters.Sprite(frameBadge, BadgeSpriteY);
                if (frameBadge != null)
                    frameBadge.TransformGetter().LocalScaleSetter(BadgeYScale);
                WidgetSetters.Sprite(nameFrame, NameFrameSprite3);
                break;
            default:
                WidgetSetters.Active(frameBadge, false);
                WidgetSetters.Active(nameFrame, true);
                WidgetSetters.Sprite(nameFrame, NameFrameSprite3);
                break;
            }
            if (hideBadge)
                WidgetSetters.Active(frameBadge, false);
        }

        public void ShowGuide(int index)
        {
            if (Hub.gameCopyCatalog.currentCopyId == copyId)
            {
                WidgetSetters.Active(guideMarker, true);
                if (scroller != null)
                    scroller.ScrollToNode(index);
            }
            else if (guideMarker != null)
            {
                Object.DestroyNoDelay(guideMarker);
                guideMarker = null;
            }
        }

        public void ShowCountLabel()
        {
            if (countLabel == null)
                return;
            countLabel.SetText(CopyTexts.Format(CountText, 0));
            countLabel.GameObjectGetter().SetActive(Hub.copyCountsShown);
        }

        public void OnClick()
        {
            GameEventHub hub = Hub;
            List<int> third = hub.gameCopyCatalog.GetThirdList();
            if (third != null && third.Contains(copyId))
            {
                GameEventHub.RaiseTextMessage(ThirdListText, new object[0]);
                return;
            }
            if (hub.inventory.GetFreeSlotCount(0) == 0)
                GameEventHub.RaiseTextMessage(FullBagText, new object[0]);
            GameObject prefab = ScreenResources.LoadPrefab(EntryDialogPath);
            if (prefab == null || entryDialogParent == null)
                return;
            GameObject dialogObject = UIKitTools.AddChild(entryDialogParent, prefab);
            var dialog = dialogObject.GetComponent<CopyEntryDialog>();
            GameEventHub.selectedCopyId = copyId;
            if (dialog != null)
            {
                int first = kind == SpecialKind ? 1 : 0;
                int mode = kind == SpecialKind ? 2 : kind == HighSpecialKind ? 3 : 1;
                dialog.Setup(copyId, copyName, first, mode);
            }
            Transform placed = dialogObject.transform;
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(local.x, local.y, local.z - DialogBack));
        }
    }
}
