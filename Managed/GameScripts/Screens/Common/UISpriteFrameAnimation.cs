// A flip-book on one image widget: every atlas sprite whose name begins with the prefix, in atlas
// order, shown at a fixed frame rate, tinted from the hub's colour table and drawn at its pixel size;
// besides it two stills, the idle sprite and the rest sprite. Invisible (white, transparent) from
// start-up until a caller picks a state.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class UISpriteFrameAnimation : MonoBehaviour
    {
        public const string DefaultRestSprite = "slot-rest";

        public List<string> frameNames = new List<string>();
        public string prefix = "";
        public UIImageWidget image;
        public string idleSprite = "";
        public string restSprite = DefaultRestSprite;
        public Vector3 baseScale = new Vector3(0f, 0f, 0f);
        public Color tint = new Color(0f, 0f, 0f, 0f);
        public bool loop = true;
        public int frameIndex;
        public float elapsed;
        public bool playing;
        public bool showIdle;
        public bool showRest;
        public int colourIndex;
        public Vector3 unitScale = new Vector3(1f, 1f, 1f);
        public Vector3 playParentScale = new Vector3(2f, 2f, 1f);
        public int framesPerSecond = 30;

        static ColorTable Colours { get { return Singleton<GameEventHub>.instance.colourTable; } }

        void Start()
        {
            LoadFrames();
            if (image != null)
                image.SetColor(new Color(1f, 1f, 1f, 0f));
        }

        void Update() { Step(Time.deltaTime); }

        public void Play(string newPrefix, int newColourIndex, int newFramesPerSecond)
        {
            if (Colours == null)
                return;
            GameObjectGetter().SetActiveRecursively(true);
            showIdle = showRest = false;
            playing = true;
            prefix = newPrefix;
            framesPerSecond = newFramesPerSecond;
            colourIndex = newColourIndex;
            tint = ColorTable.GetColor(Colours, colourIndex);
            LoadFrames();
            SetParentScale(playParentScale);
        }

        public void ShowIdle()
        {
            showRest = playing = false;
            showIdle = true;
            colourIndex = 0;
            tint = ColorTable.GetColor(Colours, 0);
            SetSprite(idleSprite);
        }

        public void ShowRest()
        {
            showIdle = playing = false;
            showRest = true;
            colourIndex = 0;
            tint = ColorTable.GetColor(Colours, 0);
            SetParentScale(new Vector3(1f, 1f, 1f));
            SetSprite(restSprite);
        }

        public void Hide() { GameObjectGetter().SetActiveRecursively(false); }

        public void SetPrefix(string value)
        {
            if (value == prefix)
                return;
            prefix = value;
            LoadFrames();
        }

        public string GetPrefix() { return prefix; }
        public int GetColourIndex() { return colourIndex; }
        public Color GetTint() { return tint; }
        public void SetTint(Color value) { tint = value; }
        public int GetFramesPerSecond() { return framesPerSecond; }
        public int GetFrameRate() { return framesPerSecond; }
        public void SetFramesPerSecond(int value) { framesPerSecond = value; }

        // One engine frame of dt seconds: a still state shows its sprite; an animation of more than
        // one frame advances at most one frame.
        public void Step(float dt)
        {
            if (showIdle)
            {
                SetSprite(idleSprite);
                return;
            }
            if (showRest)
            {
                SetSprite(restSprite);
                return;
            }
            if (frameNames.Count <= 1 || !Application.isPlaying)
                return;
            elapsed += dt;
            float step = framesPerSecond > 0 ? 1f / framesPerSecond : 0f;
            if (step < elapsed)
            {
                elapsed = step > 0f ? elapsed - step : 0f;
                frameIndex++;
                if (frameIndex >= frameNames.Count)
                {
                    frameIndex = 0;
                    if (!loop)
                        TarnuEngine.Object.DestroyNoDelay(GameObjectGetter());
                }
            }
            if (frameIndex >= frameNames.Count)
                frameIndex = 0;
            SetSprite(frameNames[frameIndex]);
            if (image == null)
                return;
            image.SetColor(tint);
            FitPixelSize();
        }

        public void LoadFrames()
        {
            if (image == null)
                ResolveImage();
            frameNames.Clear();
            UISpriteAtlas atlas = image != null ? image.GetAtlas() : null;
            if (atlas == null)
                return;
            foreach (SpriteEntry sprite in atlas.GetSpriteList())
                if (string.IsNullOrEmpty(prefix) || sprite.name.StartsWith(prefix, StringComparison.Ordinal))
                    frameNames.Add(sprite.name);
        }

        public void SetSprite(string name)
        {
            if (image == null)
            {
                GameObjectGetter().SetActiveRecursively(true);
                ResolveImage();
            }
            if (image == null)
                return;
            image.SetColor(tint);
            if (string.IsNullOrEmpty(name))
            {
                GameObjectGetter().SetActiveRecursively(false);
                return;
            }
            image.SetSpriteName(name);
            TransformGetter().LocalScaleSetter(baseScale);
            FitPixelSize();
        }

        // The widget and, with it, the object's scale that each sprite starts from.
        void ResolveImage()
        {
            image = GetComponent<UIImageWidget>();
            baseScale = TransformGetter().LocalScaleGetter();
        }

        // The object's scale becomes the sprite's size in texture pixels.
        void FitPixelSize()
        {
            var texture = image.GetMainTexture() as Texture;
            if (texture != null)
            {
                Rect outer = image.GetOuterUV();
                int width = Mathf.RoundInt(Mathf.Abs(outer.WidthGetter() * texture.WidthGetter()));
                int height = Mathf.RoundInt(Mathf.Abs(outer.HeightGetter() * texture.HeightGetter()));
                TransformGetter().LocalScaleSetter(new Vector3(width, height, 1f));
            }
            image.SnapToPixels();
        }

        void SetParentScale(Vector3 scale)
        {
            Transform parent = TransformGetter().parent;
            if (parent != null)
                parent.LocalScaleSetter(scale);
        }
    }
}
