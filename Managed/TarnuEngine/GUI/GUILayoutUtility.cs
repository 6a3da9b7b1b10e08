// Runs the automatic layout: keeps the trees that layout events record (one cache per script
// behaviour, one per window), opens and closes boxes, hands out rectangles and solves a tree
// against the screen. The engine drops a behaviour's cache when the behaviour is destroyed and
// every cache, with the controls' state objects, when a level is loaded.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class GUILayoutUtility
    {
        public sealed class LayoutCache
        {
            internal GUILayoutBox top;
            internal Stack<GUILayoutBox> groupStack;
            internal GUILayoutBox floating;

            public LayoutCache()
            {
                top = new GUILayoutBox();
                groupStack = new Stack<GUILayoutBox>();
                floating = new GUILayoutBox();
                groupStack.Push(top);
            }

            internal void CopyFrom(LayoutCache other)
            {
                top = other.top;
                groupStack = other.groupStack;
                floating = other.floating;
            }
        }

        static readonly Dictionary<int, LayoutCache> s_BehaviourCaches = new Dictionary<int, LayoutCache>();
        static readonly Dictionary<int, LayoutCache> s_WindowCaches = new Dictionary<int, LayoutCache>();
        static readonly LayoutCache s_Active = new LayoutCache();
        static readonly Rect s_PlaceholderRect = new Rect(0, 0, 1, 1);

        static GUILayoutUtility() { GUILayoutCaches.treesMade = true; }

        internal static LayoutCache Active { get { return s_Active; } }

        static EventType CurrentType() { return Event.CurrentGetter().type; }

        public static LayoutCache SelectCache(int id, bool isWindow)
        {
            Dictionary<int, LayoutCache> caches = isWindow ? s_WindowCaches : s_BehaviourCaches;
            LayoutCache cache;
            if (!caches.TryGetValue(id, out cache))
            {
                cache = new LayoutCache();
                caches[id] = cache;
            }
            s_Active.CopyFrom(cache);
            return cache;
        }

        public static void BeginPass(int instanceId)
        {
            LayoutCache cache = SelectCache(instanceId, false);
            if (CurrentType() == EventType.Layout)
                StartTree(cache, new GUILayoutBox());
            else
                s_Active.CopyFrom(cache);
        }

        public static void BeginWindowPass(int windowId, GUIStyle style, GUILayoutParam[] options)
        {
            LayoutCache cache = SelectCache(windowId, true);
            if (CurrentType() != EventType.Layout)
            {
                s_Active.CopyFrom(cache);
                return;
            }
            GUILayoutBox top = new GUILayoutBox();
            top.StyleSetter(style);
            top.windowId = windowId;
            if (options != null)
                top.TakeParams(options);
            StartTree(cache, top);
        }

        // A layout event records a new tree: a new top box on the cleared (shared) group stack and
        // a new holder of free-standing boxes.
        static void StartTree(LayoutCache cache, GUILayoutBox top)
        {
            s_Active.top = cache.top = top;
            s_Active.groupStack.Clear();
            s_Active.groupStack.Push(top);
            s_Active.floating = cache.floating = new GUILayoutBox();
        }

        // The tree at most as large as the screen and its own maximum; a window's tree at its own place.
        public static void LayoutScreen()
        {
            GUILayoutBox top = s_Active.top;
            if (top.windowId == -1)
            {
                top.MeasureWidth();
                top.PlaceHorizontally(0, Mathf.Min(Screen.width, top.maxW));
                top.MeasureHeight();
                top.PlaceVertically(0, Mathf.Min(Screen.height, top.maxH));
            }
            else
                LayoutOneFloating(top);
            LayoutFloating(s_Active.floating);
        }

        public static void LayoutFullScreen()
        {
            GUILayoutBox top = s_Active.top;
            top.MeasureWidth();
            top.PlaceHorizontally(0, Screen.width);
            top.MeasureHeight();
            top.PlaceVertically(0, Screen.height);
            LayoutFloating(s_Active.floating);
        }

        public static void LayoutFloating(GUILayoutBox holder)
        {
            foreach (GUILayoutItem item in holder.items)
                LayoutOneFloating((GUILayoutBox)item);
            holder.RewindCursor();
        }

        // A free-standing box stays where it was opened, at its measured size within its own limits.
        public static void LayoutOneFloating(GUILayoutBox box)
        {
            float keptMinW = box.minW, keptMaxW = box.maxW;
            box.MeasureWidth();
            box.PlaceHorizontally(box.rect.XGetter(), Mathf.Clamp(box.maxW, keptMinW, keptMaxW));
            float keptMinH = box.minH, keptMaxH = box.maxH;
            box.MeasureHeight();
            box.PlaceVertically(box.rect.YGetter(), Mathf.Clamp(box.maxH, keptMinH, keptMaxH));
        }

        public static GUILayoutBox MakeBox(Type boxClass)
        {
            if (!typeof(GUILayoutBox).IsAssignableFrom(boxClass))
                throw new ArgumentException("A layout group must be a GUILayoutBox or derived from it.");
            return (GUILayoutBox)Activator.CreateInstance(boxClass);
        }

        public static GUILayoutBox OpenBox(GUIStyle style, GUILayoutParam[] options, Type boxClass)
        {
            GUILayoutBox box;
            EventType type = CurrentType();
            if (type == EventType.Layout || type == EventType.Used)
            {
                box = MakeBox(boxClass);
                box.StyleSetter(style);
                if (options != null)
                    box.TakeParams(options);
                s_Active.top.AddItem(box);
            }
            else
                box = ReopenBox(s_Active.top, type);
            s_Active.groupStack.Push(box);
            s_Active.top = box;
            return box;
        }

        // In the events after the layout event a group takes the box the layout event recorded for it.
        static GUILayoutBox ReopenBox(GUILayoutBox parent, EventType type)
        {
            GUILayoutBox box = parent.NextItem() as GUILayoutBox;
            if (box == null)
                throw new ArgumentException("GUILayout: Mismatched LayoutGroup." + type);
            box.RewindCursor();
            return box;
        }

        // More closes than opens pop the outermost box, then fail with the stack's InvalidOperationException.
        public static void CloseBox(string callerName)
        {
            s_Active.groupStack.Pop();
            s_Active.top = s_Active.groupStack.Peek();
        }

        public static GUILayoutBox OpenFloatingBox(GUIStyle style, Type boxClass)
        {
            GUILayoutBox box;
            EventType type = CurrentType();
            if (type == EventType.Layout || type == EventType.Used)
            {
                box = MakeBox(boxClass);
                box.StyleSetter(style);
                s_Active.floating.AddItem(box);
            }
            else
                box = ReopenBox(s_Active.floating, type);
            s_Active.groupStack.Push(box);
            s_Active.top = box;
            return box;
        }

        public static Rect RequestRect(GUIContent content, GUIStyle style, GUILayoutParam[] options)
        {
            return RequestRectCore(content, style, options);
        }

        // The layout event records an item and gets a placeholder; the events after it get the
        // solved rectangles in the same order. A used event records and consumes nothing.
        public static Rect RequestRectCore(GUIContent content, GUIStyle style, GUILayoutParam[] options)
        {
            GUIUtility.RequireGUIPass();
            EventType type = CurrentType();
            if (type == EventType.Layout)
            {
                if (style.HeightFollowsWidth())
                    s_Active.top.AddItem(new GUIWrappedTextItem(style, content, options));
                else
                {
                    Vector2 size = style.MeasureContent(content);
                    s_Active.top.AddItem(new GUILayoutItem(size.x, size.x, size.y, size.y, style, options));
                }
                return s_PlaceholderRect;
            }
            if (type == EventType.Used)
                return s_PlaceholderRect;
            return s_Active.top.NextItem().rect;
        }

        public static Rect Internal_GetWindowRect(int windowId)
        {
            Rect rect;
            INTERNAL_CALL_Internal_GetWindowRect(windowId, out rect);
            return rect;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Internal_GetWindowRect(int windowId, out Rect rect);

        public static void MoveWindowRect(int windowId, Rect rect) { INTERNAL_CALL_Internal_MoveWindow(windowId, ref rect); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Internal_MoveWindow(int windowId, ref Rect rect);

        // A behaviour that ran a GUI pass is destroyed: its tree goes.
        internal static void ForgetBehaviourCache(int instanceId) { s_BehaviourCaches.Remove(instanceId); }

        // A level is loaded: the trees go.
        internal static void ClearCaches()
        {
            s_BehaviourCaches.Clear();
            s_WindowCaches.Clear();
            s_Active.CopyFrom(new LayoutCache());
        }
    }
}
