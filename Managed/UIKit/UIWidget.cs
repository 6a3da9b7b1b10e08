// The base of every drawable element of the kit. A widget fills its vertices for a unit box whose
// top-left corner is at the local origin (x over [0, w], y over [-h, 0]); the anchor point moves the
// box and the transform's scale turns units into panel units. It registers with the nearest draw
// panel above it, tells the panel when its batch changed, and rebuilds its geometry in panel space
// when the panel asks.
using TarnuEngine;

namespace UIKit
{
    public class UIWidget : MonoBehaviour
    {
        protected WidgetGeometry geometry = new WidgetGeometry();
        UIDrawPanel panel;
        // The node of this widget's transform in the panel that registered it, kept by that panel so
        // its rebuild needs no lookup; none while no panel watches it.
        internal PanelNode panelNode;
        internal UIDrawPanel panelNodeOwner;
        // The missing panel is reported once, not at each frame's retry.
        bool missingPanelReported;
        Transform cachedTransform;
        Texture mainTexture;
        [SerializeField] Material material;
        // Kept for the panel's nodes; the widget never reads it.
        int visibleFlag = -1;   // visibleState
        // The geometry must be refilled at the next rebuild.
        protected bool changed = true;
        [SerializeField] AnchorPoint anchorPoint = AnchorPoint.Center;
        [SerializeField] int depth;
        [SerializeField] Color color = Color.White;

        public Material GetMaterial() { return material; }

        public void SetMaterial(Material value)
        {
            if (material == value)
                return;
            if (panel != null)
            {
                panel.RemoveWidget(this);
                panel = null;
            }
            material = value;
            mainTexture = value != null ? value.MainTextureGetter() : null;
            CreatePanel();
        }

        public Texture GetMainTexture()
        {
            if (mainTexture == null && material != null)
                mainTexture = material.MainTextureGetter();
            return mainTexture;
        }

        public UIDrawPanel GetPanel()
        {
            CreatePanel();
            return panel;
        }

        // Only stores the reference: the panel calls it.
        public void SetPanel(UIDrawPanel value) { panel = value; }

        public Transform GetCachedTransform()
        {
            // Cached by reference: the transform lives as long as the widget.
            if (ReferenceEquals(cachedTransform, null))
                cachedTransform = TransformGetter();
            return cachedTransform;
        }

        public int GetDepth() { return depth; }

        public void SetDepth(int value)
        {
            if (depth == value)
                return;
            depth = value;
            if (panel != null)
                panel.MarkMaterialChanged(material, true);
        }

        public AnchorPoint GetAnchorPoint() { return anchorPoint; }

        public void SetAnchorPoint(AnchorPoint value)
        {
            if (anchorPoint == value)
                return;
            anchorPoint = value;
            changed = true;
        }

        public Color GetColor() { return color; }

        public void SetColor(Color value)
        {
            if (color == value)
                return;
            color = value;
            changed = true;
        }

        public int VisibleFlag
        {
            get { return visibleFlag; }
            set { visibleFlag = value; }
        }

        // Whether the next rebuild refills the geometry.
        public bool IsChanged() { return changed; }

        public WidgetGeometry GetGeometry() { return geometry; }

        public static Vector2 GetUnitSizeOf(UIWidget widget) { return widget.GetUnitSize(); }

        // Marks the geometry for refilling; outside play mode the widget also joins its panel again,
        // so edits show at once (MarkAsChanged).
        public virtual void Invalidate()
        {
            changed = true;
            if (panel != null && enabled && GameObjectGetter().activeInHierarchy && !Application.isPlaying && material != null)
            {
                panel.AddWidget(this);
                SyncLayer();
            }
        }

        // Rounds the scale to whole units (z 1) and the position to whole units, or to half units on
        // an axis the anchor centres and whose size is odd, so the edges land on pixels
        // (MakePixelPerfect).
        public virtual void SnapToPixels()
        {
            Transform placed = GetCachedTransform();
            Vector3 scale = placed.LocalScaleGetter();
            int width = Mathf.RoundInt(scale.x);
            int height = Mathf.RoundInt(scale.y);
            Vector3 position = placed.LocalPositionGetter();
            position.z = Mathf.Round(position.z);
            bool centredX = anchorPoint == AnchorPoint.Top || anchorPoint == AnchorPoint.Center || anchorPoint == AnchorPoint.Bottom;
            bool centredY = anchorPoint == AnchorPoint.Left || anchorPoint == AnchorPoint.Center || anchorPoint == AnchorPoint.Right;
            position.x = width % 2 == 1 && centredX ? Mathf.Floor(position.x) + 0.5f : Mathf.Round(position.x);
            position.y = height % 2 == 1 && centredY ? Mathf.Ceiling(position.y) - 0.5f : Mathf.Round(position.y);
            placed.LocalPositionSetter(position);
            placed.LocalScaleSetter(new Vector3(width, height, 1.0f));
        }

        // The anchor point's offset in fractions of the unit box.
        public virtual Vector2 GetPivotOffset()
        {
            int column = (int)anchorPoint % 3;
            int row = (int)anchorPoint / 3;
            return new Vector2(column == 1 ? -0.5f : column == 2 ? -1.0f : 0.0f,
                               row == 1 ? 0.5f : row == 2 ? 1.0f : 0.0f);
        }

        // GetRelativeSize.
        public virtual Vector2 GetUnitSize() { return new Vector2(1.0f, 1.0f); }

        // OnStart.
        public virtual void OnWidgetStart() {}

        // True when the subclass's own state requires a refill (OnUpdate).
        public virtual bool OnWidgetUpdate() { return false; }

        // Appends one position, texture coordinate and colour per vertex (OnFill).
        public virtual void FillGeometry(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors) {}

        // Called by the panel right after it added the widget: a widget that draws an atlas sprite
        // looks its sprite up again.
        public virtual void RefreshImageSprite() {}

        // Refills the geometry when it changed (true then) and moves it into panel space; an unchanged
        // widget is only moved again when a transform above it moved (UpdateGeometry).
        public bool RebuildGeometry(Matrix4x4 worldToPanel, bool parentMoved, bool generateNormals)
        {
            if (material == null)
                return false;
            if (OnWidgetUpdate() || changed)
            {
                changed = false;
                geometry.Clear();
                FillGeometry(geometry.positions, geometry.uvs, geometry.colors);
                if (geometry.positions.count == 0)
                    return true;
                Vector2 pivot = GetPivotOffset();
                Vector2 size = GetUnitSize();
                geometry.ApplyOffset(new Vector3(pivot.x * size.x, pivot.y * size.y, 0.0f));
                PlaceGeometry(ref worldToPanel);
                return true;
            }
            if (geometry.HasVertices() && parentMoved)
                PlaceGeometry(ref worldToPanel);
            return false;
        }

        // The geometry moved into panel space by worldToPanel * the widget's local-to-world matrix.
        void PlaceGeometry(ref Matrix4x4 worldToPanel)
        {
            geometry.ApplyTransform(ref worldToPanel, GetCachedTransform());
        }

        // WriteToBuffers.
        public void AppendGeometry(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors)
        {
            geometry.AppendTo(positions, uvs, colors);
        }

        // Depth first, then the material's instance id; a widget whose material is gone sorts after
        // every widget of its depth that still has one, so the order stays total (CompareByDepth).
        public static int CompareDrawOrder(UIWidget a, UIWidget b)
        {
            if (a.depth != b.depth)
                return a.depth > b.depth ? 1 : -1;
            bool aHas = a.material != null;
            bool bHas = b.material != null;
            if (aHas != bHas)
                return aHas ? -1 : 1;
            if (!aHas)
                return 0;
            int aID = a.material.InstanceIdGetter();
            int bID = b.material.InstanceIdGetter();
            return aID == bID ? 0 : aID > bID ? 1 : -1;
        }

        // Joins the nearest panel above, when the widget can draw and has none yet.
        public void CreatePanel()
        {
            if (panel != null || material == null || !enabled || !GameObjectGetter().activeInHierarchy)
                return;
            panel = UIDrawPanel.Find(GetCachedTransform());
            SyncLayer();
            if (panel == null)
            {
                if (!missingPanelReported)
                    Debug.LogMessage("No draw panel above the widget on " + GameObjectGetter().name);
                missingPanelReported = true;
                return;
            }
            missingPanelReported = false;
            panel.AddWidget(this);
            changed = true;
        }

        // A widget draws in its panel's layer.
        public void SyncLayer()
        {
            if (panel == null)
                return;
            int panelLayer = panel.GameObjectGetter().layer;
            if (panelLayer == GameObjectGetter().layer)
                return;
            Debug.LogWarningWithContext("The widget's layer differs from its draw panel's; moving it to the panel's layer", this);
            GameObjectGetter().layer = panelLayer;
        }

        // Leaves the panel and looks for another one when a transform between the widget and its
        // panel is no longer watched by the panel (the widget was moved elsewhere in the hierarchy).
        public void RevalidatePanel()
        {
            if (panel == null)
                return;
            for (Transform t = GetCachedTransform().parent; t != null; t = t.parent)
            {
                if (t == panel.GetCachedTransform())
                    return;
                if (!panel.WatchesTransform(t))
                {
                    panel.RemoveWidget(this);
                    panel = null;
                    CreatePanel();
                    return;
                }
            }
        }

        // Keeps the panel in front, at z -2000, when the panel asks for it (not while editing).
        public void PinPanelDepth()
        {
            if (Application.isEditor && !Application.isPlaying)
                return;
            UIDrawPanel found = GetPanel();
            if (found == null || !found.pinDepth)
                return;
            Transform pinned = found.TransformGetter();
            Vector3 position = pinned.LocalPositionGetter();
            pinned.LocalPositionSetter(new Vector3(position.x, position.y, -2000.0f));
        }

        // One widget per object: an extra one is reported and destroyed.
        protected void Awake()
        {
            if (GameObjectGetter().ComponentsOfType<UIWidget>().Length <= 1)
                return;
            Debug.LogErrorWithContext("An object carries more than one widget; the extra one is destroyed", this);
            if (Application.isPlaying)
                DestroyImmediate(this, false);
            else
                Destroy(this, 0.0f);
        }

        protected void OnEnable()
        {
            changed = true;
            if (panel != null && material != null)
                panel.MarkMaterialChanged(material, false);
        }

        protected void Start()
        {
            OnWidgetStart();
            CreatePanel();
        }

        protected void Update()
        {
            SyncLayer();
            if (panel == null)
                CreatePanel();
            Transform placed = GetCachedTransform();
            Vector3 scale = placed.LocalScaleGetter();
            if (scale.z != 1.0f)
                placed.LocalScaleSetter(new Vector3(scale.x, scale.y, 1.0f));
        }

        // Forgets the panel but stays in its list: enabling again finds it through CreatePanel.
        protected void OnDisable()
        {
            if (panel != null && material != null)
                panel.MarkMaterialChanged(material, false);
            panel = null;
        }

        protected void OnDestroy()
        {
            if (panel != null)
                panel.RemoveWidget(this);
            panel = null;
        }
    }
}
