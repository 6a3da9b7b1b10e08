// The component at the root of an interface tree: its widgets register with it, and it watches
// every transform between itself and them through one node each, so it can tell which widgets moved.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UIDrawPanel : MonoBehaviour
    {
        readonly Dictionary<Transform, PanelNode> nodes = new Dictionary<Transform, PanelNode>();
        readonly List<UIWidget> widgets = new List<UIWidget>();
        Transform cachedTransform;
        // The widget list must be re-sorted.
        bool sortNeeded;
        // The mesh must be rebuilt.
        bool rebuildNeeded;
        // Widgets keep this panel's object at a fixed depth in front (UIWidget.PinPanelDepth).
        public bool pinDepth = true;

        public List<UIWidget> GetWidgets() { return widgets; }

        public bool IsRebuildNeeded() { return rebuildNeeded; }

        public bool IsSortNeeded() { return sortNeeded; }

        public Transform GetCachedTransform()
        {
            if (cachedTransform == null)
                cachedTransform = TransformGetter();
            return cachedTransform;
        }

        // The node watching the transform, or none.
        public PanelNode GetNode(Transform transform)
        {
            PanelNode node;
            return transform != null && nodes.TryGetValue(transform, out node) ? node : null;
        }

        // The first panel on the transform or one of its ancestors.
        public static UIDrawPanel Find(Transform transform)
        {
            for (; transform != null; transform = transform.parent)
            {
                UIDrawPanel found = transform.GetComponent<UIDrawPanel>();
                if (found != null)
                    return found;
            }
            return null;
        }

        // Registers the widget under the node of its transform; a widget on the panel's own object has
        // no node and is refused.
        public void AddWidget(UIWidget widget)
        {
            if (widget == null)
                return;
            PanelNode node = GetOrCreateNode(widget.GetCachedTransform());
            if (node == null)
            {
                Debug.LogErrorMessage("A widget cannot sit on its draw panel's own object: " + widget.GameObjectGetter().name);
                return;
            }
            node.widget = widget;
            if (!widgets.Contains(widget))
            {
                widgets.Add(widget);
                rebuildNeeded = true;
                sortNeeded = true;
            }
            widget.RefreshImageSprite();
        }

        // Also called by a widget being destroyed, which already compares equal to none.
        public void RemoveWidget(UIWidget widget)
        {
            if (ReferenceEquals(widget, null))
                return;
            PanelNode node = GetNode(widget.GetCachedTransform());
            if (node != null)
            {
                if (node.VisibleFlag == 1)
                    rebuildNeeded = true;
                RemoveTransform(widget.GetCachedTransform());
            }
            int index = widgets.FindIndex(listed => ReferenceEquals(listed, widget));
            if (index >= 0)
                widgets.RemoveAt(index);
        }

        // A batch of the material changed: rebuild, and re-sort when asked.
        public void MarkMaterialChanged(Material material, bool sort)
        {
            if (material == null)
                return;
            rebuildNeeded = true;
            if (sort)
                sortNeeded = true;
        }

        public bool WatchesTransform(Transform transform)
        {
            return transform == GetCachedTransform() || GetNode(transform) != null;
        }

        // Creates the nodes from the transform up to the first watched one (or the panel); returns the
        // transform's own node, none for the panel's own transform.
        PanelNode GetOrCreateNode(Transform transform)
        {
            PanelNode first = null;
            Transform panelTransform = GetCachedTransform();
            for (; transform != null && transform != panelTransform; transform = transform.parent)
            {
                PanelNode existing = GetNode(transform);
                if (existing != null)
                    return first ?? existing;
                PanelNode created = new PanelNode(transform);
                nodes.Add(transform, created);
                if (first == null)
                    first = created;
            }
            return first;
        }

        // Drops the transform's node and those of its ancestors that only led to it, up to the panel
        // or a transform that carries a widget of its own.
        void RemoveTransform(Transform transform)
        {
            Transform panelTransform = GetCachedTransform();
            while (transform != null && nodes.Remove(transform))
            {
                transform = transform.parent;
                if (transform == null || transform == panelTransform || transform.GetComponent<UIWidget>() != null)
                    break;
            }
        }
    }
}
