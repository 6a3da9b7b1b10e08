// The field's markers: the two side markers drawn above the field, and the move marker at the
// local player's walk target. Each marker's clip is loaded from the built-in resources on its first
// showing, its textures swapped in, and played; a clip that is missing is logged once and the
// marker stays without one.
using System.Collections.Generic;
using GameScripts.Assets;
using GameScripts.Battle;
using GameScripts.Sprites;
using GameScripts.Widgets;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Screens.UnionWar
{
    public partial class UnionWarFieldCtrl
    {
        public const int SideMarkerDepth = 200;
        public const string MissingMarkerText = "The union war field's marker clip is missing: ";
        public static readonly Vector3 HiddenMarkerPosition = new Vector3(-10000f, -10000f, 0f);

        public string sideMarkerClipA = "union war/side marker a";
        public string sideMarkerClipB = "union war/side marker b";
        public string moveMarkerClip = "union war/move marker";

        static readonly HashSet<string> reportedMissingClips = new HashSet<string>();

        public void ShowSideMarkers(bool show)
        {
            WidgetSetters.Active(sideMarkerA, show);
            WidgetSetters.Active(sideMarkerB, show);
            if (!show)
                return;
            DressSideMarker(sideMarkerA, sideMarkerClipA);
            DressSideMarker(sideMarkerB, sideMarkerClipB);
        }

        public void ShowMoveMarker(bool show, Vector3 position)
        {
            GameObject marker = MoveMarkerPlacement.Show(moveMarker, show, position);
            SpriteAnimation animation = marker != null ? DressMarker(marker, moveMarkerClip) : null;
            if (animation == null)
                return;
            animation.Rewind();
            animation.Play();
        }

        static void DressSideMarker(Component marker, string clipName)
        {
            if (marker == null)
                return;
            GameObject markerObject = marker.GameObjectGetter();
            var renderer = markerObject.GetComponent<SpriteRenderer>();
            if (renderer != null)
                renderer.depthOrder = SideMarkerDepth;
            DressMarker(markerObject, clipName);
        }

        // The marker's animation, given its clip when it has none yet; null when it has no
        // animation or the clip is missing.
        static SpriteAnimation DressMarker(GameObject marker, string clipName)
        {
            var animation = marker.GetComponent<SpriteAnimation>();
            if (animation == null || animation.defaultClip != null)
                return animation;
            string key = AssetBundleManager.BundleKey(clipName);
            var clip = SceneAssets.LoadFromResources<SpriteAnimationClip>(key);
            if (clip == null)
            {
                if (reportedMissingClips.Add(key))
                    Debug.LogWarningMessage(MissingMarkerText + key);
                return null;
            }
            SpriteTextureSwap.ApplyTo(key, clip);
            animation.AddClip(clip, clip.name);
            animation.defaultClip = clip;
            animation.Play(clip.name);
            return animation;
        }
    }
}
