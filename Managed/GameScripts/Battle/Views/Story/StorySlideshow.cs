// Tells a stage's story before or after its battle: full-screen pictures from the story tables,
// each brought in by a transition (a slide from one of four sides, a cross-fade or a zoom) on two
// texture widgets that take turns, shown for the story's time, then replaced by the next. When the
// story is skipped or there is none, the game flow continues once: the stage request before the
// battle, the home scene after it.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Assets;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class StorySlideshow : MonoBehaviour
    {
        // The tweens call back by these names, with this script's object as the receiver.
        public const string MoveDoneMessage = "OnMoveDone";
        public const string ZoomDoneMessage = "OnZoomDone";
        public const string FadeDoneMessage = "OnFadeDone";
        public const string ZoomInNextMessage = "ZoomInNext";
        public const string FadeInNextMessage = "FadeInNext";
        public const string StoryResourcePrefix = "shared/scenedata/";
        public const string StoryIdKey = "storyid";
        public const string StageStoryCell = "scenedata";
        public const string StoryCell = "story", MomentCell = "moment", GroupCell = "group", SecondsCell = "seconds";
        public const string OrderCell = "order", PictureCell = "picture", KindCell = "kind";
        public const int NoStory = -1;
        public static readonly Vector3 FullScale = new Vector3(960f, 640f, 0f);

        public UITextureWidget pictureA, pictureB;
        public Component screenRef;
        public List<ExlRow_kx> slides = new List<ExlRow_kx>();
        public int slideIndex = -1;
        public bool flip;
        public float slideSeconds;
        public float timer;
        public int depthCounter;
        public bool transitioning;
        public float transitionSeconds;
        // The game flow was continued; a second skip does not continue it again.
        public bool continued;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        UITextureWidget Incoming { get { return flip ? pictureB : pictureA; } }
        UITextureWidget Outgoing { get { return flip ? pictureA : pictureB; } }

        void Start() { Begin(); }

        void Update() { Tick(Time.deltaTime); }

        public void Begin()
        {
            ClearTexture(pictureA);
            ClearTexture(pictureB);
            int storyId = FindStoryId();
            if (storyId != NoStory)
                CollectSlides(storyId);
            if (slides.Count == 0)
            {
                Continue();
                return;
            }
            slides.Sort(CompareSlideOrder);
            flip = false;
            slideIndex = 0;
            ShowNextSlide();
        }

        static void ClearTexture(UITextureWidget picture)
        {
            if (picture != null && picture.GetMaterial() != null)
                picture.GetMaterial().MainTextureSetter(null);
        }

        // The story id under its key in the stage's scene data; none without the resource, the map
        // or the key.
        static int FindStoryId()
        {
            ExlTable stages = BattleTableSet.Instance.Stages;
            ExlRow_kx row = stages != null ? stages.GetRow(Hub.battleInfo.stageId) : null;
            string name = SharedSceneTables.Text(stages, row, StageStoryCell);
            var text = name != null ? Singleton<AssetSource>.instance.Load(StoryResourcePrefix + name) as TextAsset : null;
            ParamMap map = text != null ? ParamText.ParseMap(text.text) : null;
            object value = map != null ? map.GetValue(StoryIdKey) : null;
            int id;
            return value != null && int.TryParse(value.ToString(), NumberStyles.Integer, CultureInfo.InvariantCulture, out id) ? id : NoStory;
        }

        void CollectSlides(int storyId)
        {
            SharedSceneTables tables = SharedSceneTables.Instance;
            ExlTable stories = tables.Stories, slideTable = tables.StorySlides;
            for (int i = 0; stories != null && i < stories.RowCount; i++)
            {
                ExlRow_kx story = stories.GetRowAt(i);
                if (SharedSceneTables.Int(stories, story, StoryCell) != storyId || SharedSceneTables.Int(stories, story, MomentCell) != Hub.storyMoment)
                    continue;
                slideSeconds = SharedSceneTables.Seconds(stories, story, SecondsCell);
                int group = SharedSceneTables.Int(stories, story, GroupCell);
                for (int j = 0; slideTable != null && j < slideTable.RowCount; j++)
                {
                    ExlRow_kx slide = slideTable.GetRowAt(j);
                    if (SharedSceneTables.Int(slideTable, slide, GroupCell) == group)
                        slides.Add(slide);
                }
            }
        }

        public static int CompareSlideOrder(ExlRow_kx a, ExlRow_kx b)
        {
            ExlTable table = SharedSceneTables.Instance.StorySlides;
            return SharedSceneTables.Int(table, a, OrderCell).CompareTo(SharedSceneTables.Int(table, b, OrderCell));
        }

        // After the story the stage is asked for; after the battle the home scene is entered. A
        // moment other than these counts as the one before the battle.
        public void Continue()
        {
            if (continued)
                return;
            continued = true;
            if (Hub.storyMoment == GameEventHub.StoryAfterBattle)
                Hub.EnterScene(GameEventHub.HomeSceneName, 1);
            else
                MsgSender.SendStageRequest(Hub.battleInfo.stageId);
        }

        public void Tick(float deltaTime)
        {
            if (slideIndex < 0 || slideIndex >= slides.Count || transitioning)
                return;
            timer -= deltaTime;
            if (timer <= 0f)
                ShowNextSlide();
        }

        public void Skip()
        {
            if (transitioning)
                return;
            if (slideIndex < slides.Count)
                ShowNextSlide();
            Continue();
        }

        public void ShowNextSlide()
        {
            transitioning = true;
            ExlTable table = SharedSceneTables.Instance.StorySlides;
            ExlRow_kx row = slides[slideIndex];
            UITextureWidget incoming = Incoming, outgoing = Outgoing;
            string picture = SharedSceneTables.Text(table, row, PictureCell);
            if (incoming.GetMaterial() != null)
                incoming.GetMaterial().MainTextureSetter(SceneAssets.Load<Texture>(AssetBundleManager.BundleKey(picture)));
            incoming.SetDepth(depthCounter + 10);
            depthCounter += 10;
            int kind = SharedSceneTables.Int(table, row, KindCell);
            transitionSeconds = SharedSceneTables.Seconds(table, row, SecondsCell);
            slideIndex++;
            StartTransition(kind, incoming, outgoing);
        }

        void StartTransition(int kind, UITextureWidget incoming, UITextureWidget outgoing)
        {
            Vector3 screen = screenRef != null ? screenRef.TransformGetter().LocalScaleGetter() : Vector3.Zero;
            GameObject self = GameObjectGetter();
            switch (kind)
            {
            case 1: Slide(incoming, outgoing, new Vector3(screen.x, 0f, 0f)); break;
            case 2: Slide(incoming, outgoing, new Vector3(-screen.x, 0f, 0f)); break;
            case 3: Slide(incoming, outgoing, new Vector3(0f, screen.y, 0f)); break;
            case 4: Slide(incoming, outgoing, new Vector3(0f, -screen.y, 0f)); break;
            case 5:
                Place(incoming, Vector3.Zero, FullScale);
                SetAlpha(incoming, 0f);
                outgoing.TransformGetter().LocalPositionSetter(Vector3.Zero);
                SetAlpha(outgoing, 1f);
                UIColorTransition.Begin(outgoing.GameObjectGetter(), transitionSeconds, WithAlpha(outgoing, 0f), self, FadeInNextMessage);
                break;
            case 6:
                Place(incoming, Vector3.Zero, Vector3.Zero);
                SetAlpha(incoming, 1f);
                Place(outgoing, Vector3.Zero, FullScale);
                UIScaleTransition.Begin(outgoing.GameObjectGetter(), transitionSeconds, Vector3.Zero, self, ZoomInNextMessage);
                break;
            default:
                // Another kind changes the picture at once.
                Place(incoming, Vector3.Zero, FullScale);
                SetAlpha(incoming, 1f);
                EndTransition();
                break;
            }
        }

        // The incoming picture enters from the offset while the outgoing one leaves the other way.
        void Slide(UITextureWidget incoming, UITextureWidget outgoing, Vector3 from)
        {
            Place(incoming, from, FullScale);
            SetAlpha(incoming, 1f);
            outgoing.TransformGetter().LocalPositionSetter(Vector3.Zero);
            UIPositionTransition.Begin(incoming.GameObjectGetter(), transitionSeconds, Vector3.Zero, GameObjectGetter(), MoveDoneMessage, EasingMethod.Linear);
            UIPositionTransition.Begin(outgoing.GameObjectGetter(), transitionSeconds, from * -1f).method = EasingMethod.Linear;
        }

        static void Place(UIWidget picture, Vector3 position, Vector3 scale)
        {
            Transform t = picture.TransformGetter();
            t.LocalPositionSetter(position);
            t.LocalScaleSetter(scale);
        }

        static Color WithAlpha(UIWidget picture, float alpha)
        {
            Color c = picture.GetColor();
            return new Color(c.r, c.g, c.b, alpha);
        }

        static void SetAlpha(UIWidget picture, float alpha) { picture.SetColor(WithAlpha(picture, alpha)); }

        public void FadeInNext()
        {
            UITextureWidget incoming = Incoming;
            SetAlpha(incoming, 0f);
            UIColorTransition.Begin(incoming.GameObjectGetter(), transitionSeconds, WithAlpha(incoming, 1f), GameObjectGetter(), FadeDoneMessage);
        }

        public void ZoomInNext()
        {
            UITextureWidget incoming = Incoming;
            incoming.TransformGetter().LocalScaleSetter(Vector3.Zero);
            UIScaleTransition.Begin(incoming.GameObjectGetter(), transitionSeconds, FullScale, GameObjectGetter(), ZoomDoneMessage);
        }

        public void OnMoveDone() { RemoveTweens<UIPositionTransition>(); EndTransition(); }

        public void OnZoomDone() { RemoveTweens<UIScaleTransition>(); EndTransition(); }

        public void OnFadeDone() { RemoveTweens<UIColorTransition>(); EndTransition(); }

        void RemoveTweens<T>() where T : UITransition
        {
            foreach (UITextureWidget picture in new[] { pictureA, pictureB })
            {
                T tween = picture != null ? picture.GetComponent<T>() : null;
                if (tween != null)
                    Object.DestroyNoDelay(tween);
            }
        }

        void EndTransition()
        {
            transitioning = false;
            timer = slideSeconds;
            flip = !flip;
        }
    }
}
