// The scene's backdrop: one prefab instantiated as a stage root with three layers, placed against
// the main camera's view. Showing the prefab that is shown already puts the saved layout back
// instead of loading it again. Every object is found by name; a missing one skips its step.
using System;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.SceneKit
{
    public static class BackdropStage
    {
        public const float SecondLayerTop = 20.0f;

        public static string currentPath;
        public static int savedValueA, savedValueB;
        public static Vector3 rootPosition, firstPosition, secondPosition, thirdPosition;

        static BackdropStage() { Reset(); }

        // The state of a run's start: no stage shown, nothing saved.
        public static void Reset()
        {
            currentPath = null;
            savedValueA = savedValueB = 0;
            rootPosition = firstPosition = secondPosition = thirdPosition = new Vector3(0.0f, 0.0f, 0.0f);
        }

        static Transform Find(string name)
        {
            GameObject found = GameObject.Find(name);
            return found != null ? found.transform : null;
        }

        public static void Show(string path, GameObject prefab)
        {
            if (path != null && path == currentPath && Find(SceneObjectNames.StageRootName) != null)
            {
                RestoreLayout();
                return;
            }
            DestroyNow();
            if (prefab == null)
                prefab = Resources.LoadByPath(path) as GameObject;
            if (prefab == null)
                return;
            var root = (GameObject)Object.Clone(prefab);
            root.name = SceneObjectNames.StageRootName;
            rootPosition = root.transform.PositionGetter();
            if (!Application.isEditor)
            {
                var guide = root.GetComponent<StageEditorGuide>();
                if (guide != null)
                    Object.DestroyImmediateDefault(guide);
                SetChildDepth(SceneObjectNames.FirstLayerName, 0);
            }
            currentPath = path;
            CaptureLayout();
        }

        public static void DestroyNow()
        {
            Transform root = Find(SceneObjectNames.StageRootName);
            if (root != null)
            {
                Object.DestroyImmediateDefault(root.GameObjectGetter());
                GC.Collect();
            }
            currentPath = null;
        }

        public static void DestroyDeferred()
        {
            Transform root = Find(SceneObjectNames.StageRootName);
            if (root != null)
            {
                // Renamed, so that a stage built in the same frame is not taken for it.
                root.GameObjectGetter().name = SceneObjectNames.StageRootName + " (destroyed)";
                Object.DestroyNoDelay(root.GameObjectGetter());
            }
            currentPath = null;
        }

        public static void CaptureLayout()
        {
            GameObject camera = GameObject.Find(SceneObjectNames.MainCameraName);
            Camera2D area = camera != null ? camera.GetComponent<Camera2D>() : null;
            if (area == null)
                return;
            Vector3 c = camera.transform.PositionGetter();
            double left = c.x - area.designWidth * 0.5, bottom = c.y - area.designHeight * 0.5;
            Transform first = Find(SceneObjectNames.FirstLayerName);
            if (first != null)
            {
                firstPosition = first.PositionGetter();
                var state = first.GetComponent<BackdropLayerState>();
                if (state != null)
                {
                    savedValueA = state.valueA;
                    savedValueB = state.valueB;
                }
            }
            Transform second = Find(SceneObjectNames.SecondLayerName);
            var factor = second != null ? second.GetComponent<BackdropLayerFactor>() : null;
            if (factor != null)
            {
                secondPosition = SecondLayerPosition(left, bottom, factor.factorX, factor.factorY);
                second.PositionSetter(secondPosition);
            }
            Transform third = Find(SceneObjectNames.ThirdLayerName);
            if (third != null)
            {
                thirdPosition = new Vector3((float)left, 0.0f, 0.0f);
                third.PositionSetter(thirdPosition);
            }
        }

        // The view's left and bottom edges times the layer's factors, y kept between 0 and 20.
        public static Vector3 SecondLayerPosition(double left, double bottom, float factorX, float factorY)
        {
            double y = Math.Min(Math.Max(bottom * factorY, 0.0), SecondLayerTop);
            return new Vector3((float)(left * factorX), (float)y, 0.0f);
        }

        public static void RestoreLayout()
        {
            SetPosition(SceneObjectNames.StageRootName, rootPosition);
            Transform first = SetPosition(SceneObjectNames.FirstLayerName, firstPosition);
            SetPosition(SceneObjectNames.SecondLayerName, secondPosition);
            SetPosition(SceneObjectNames.ThirdLayerName, thirdPosition);
            var state = first != null ? first.GetComponent<BackdropLayerState>() : null;
            if (state != null)
            {
                state.valueA = savedValueA;
                state.valueB = savedValueB;
            }
        }

        static Transform SetPosition(string name, Vector3 position)
        {
            Transform found = Find(name);
            if (found != null)
                found.PositionSetter(position);
            return found;
        }

        public static void SetChildDepth(string layerName, int depth)
        {
            Transform layer = Find(layerName);
            if (layer == null)
                return;
            for (int i = 0; i < layer.childCount; ++i)
            {
                var renderer = layer.GetChild(i).GetComponent<SpriteRenderer>();
                if (renderer != null)
                    renderer.depthOrder = depth;
            }
        }

        // The layer's sprites drawn, in world space, by depth groups, applied every frame.
        public static void MarkChildrenRendered(string layerName)
        {
            Transform layer = Find(layerName);
            if (layer == null)
                return;
            for (int i = 0; i < layer.childCount; ++i)
            {
                var renderer = layer.GetChild(i).GetComponent<SpriteRenderer>();
                if (renderer == null)
                    continue;
                renderer.visible = true;
                renderer.worldSpace = true;
                renderer.layerDepthGroups = true;
                renderer.updateMode = SpriteUpdateMode.Update;
            }
        }

        public static GameObject ApplyDefaults()
        {
            Transform root = Find(SceneObjectNames.StageRootName);
            if (root == null)
                return null;
            SetChildDepth(SceneObjectNames.ThirdLayerName, 2);
            SetChildDepth(SceneObjectNames.SecondLayerName, 2);
            SetChildDepth(SceneObjectNames.FirstLayerName, 1);
            MarkChildrenRendered(SceneObjectNames.FirstLayerName);
            MarkChildrenRendered(SceneObjectNames.SecondLayerName);
            MarkChildrenRendered(SceneObjectNames.ThirdLayerName);
            return root.GameObjectGetter();
        }

        public static void BuildPlaceholder()
        {
            Debug.LogMessage(SceneObjectNames.PlaceholderLogText);
            DestroyDeferred();
            var root = new GameObject(SceneObjectNames.StageRootName);
            root.AddComponentOfType<StageEditorGuide>();
            AddLayer(root, SceneObjectNames.ThirdLayerName, 0.0f, 0.0f);
            AddLayer(root, SceneObjectNames.SecondLayerName, 0.7f, 0.1f);
            GameObject first = AddLayer(root, SceneObjectNames.FirstLayerName, 0.7f, 0.1f);
            first.AddComponentOfType<BackdropLayerState>();
            first.AddComponentOfType<ScrollingBackdrop>();
        }

        static GameObject AddLayer(GameObject root, string name, float factorX, float factorY)
        {
            var layer = new GameObject(name);
            var factor = layer.AddComponentOfType<BackdropLayerFactor>();
            factor.factorX = factorX;
            factor.factorY = factorY;
            layer.transform.parent = root.transform;
            return layer;
        }
    }
}
