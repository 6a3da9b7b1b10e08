// Runs the automatic layout: keeps the trees that layout events record (one cache per script
// behaviour, one per window), opens and closes boxes, hands out rectangles and solves a tree
// against the screen. The engine drops a behaviour's cache when the behaviour is destroyed and
// every cache, with the controls' state objects, when a level is loaded.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The automatic layout engine: records a tree of boxes and items in the layout event, solves it, and hands out the solved rectangles in the events after it.</summary>
    public static class GUILayoutUtility
    {
        /// <summary>The layout tree of one script behaviour or window: its top box, the stack of open boxes and the holder of free-standing boxes.</summary>
        public sealed class LayoutCache
        {
            internal GUILayoutBox top;
            internal Stack<GUILayoutBox> groupStack;
            internal GUILayoutBox floating;

            /// <summary>An empty tree: a top box on the stack and an empty holder.</summary>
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

        /// <summary>Makes the cache of the behaviour or window with the id active, creating it on first use.</summary>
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

        /// <summary>Starts a behaviour's GUI run: the layout event records a new tree, the other events reuse the recorded one.</summary>
        public static void BeginPass(int instanceId)
        {
            LayoutCache cache = SelectCache(instanceId, false);
            if (CurrentType() == EventType.Layout)
                StartTree(cache, new GUILayoutBox());
            else
                s_Active.CopyFrom(cache);
        }

        /// <summary>Starts a window's GUI run: the layout event records a new tree whose top box has the window's style and parameters.</summary>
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

        /// <summary>Solves the active tree at most as large as the screen and its own maximum (a window's tree at its own place), then the free-standing boxes.</summary>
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

        /// <summary>Solves the active tree at exactly the screen size, then the free-standing boxes.</summary>
        public static void LayoutFullScreen()
        {
            GUILayoutBox top = s_Active.top;
            top.MeasureWidth();
            top.PlaceHorizontally(0, Screen.width);
            top.MeasureHeight();
            top.PlaceVertically(0, Screen.height);
            LayoutFloating(s_Active.floating);
        }

        /// <summary>Solves every free-standing box the holder holds, then rewinds it.</summary>
        public static void LayoutFloating(GUILayoutBox holder)
        {
            foreach (GUILayoutItem item in holder.items)
                LayoutOneFloating((GUILayoutBox)item);
            holder.RewindCursor();
        }

        /// <summary>Solves one free-standing box: it stays where it was opened, at its measured size within its own limits.</summary>
        public static void LayoutOneFloating(GUILayoutBox box)
        {
            float keptMinW = box.minW, keptMaxW = box.maxW;
            box.MeasureWidth();
            box.PlaceHorizontally(box.rect.XGetter(), Mathf.Clamp(box.maxW, keptMinW, keptMaxW));
            float keptMinH = box.minH, keptMaxH = box.maxH;
            box.MeasureHeight();
            box.PlaceVertically(box.rect.YGetter(), Mathf.Clamp(box.maxH, keptMinH, keptMaxH));
        }

        /// <summary>A new box of the class; a class not derived from GUILayoutBox raises ArgumentException.</summary>
        public static GUILayoutBox MakeBox(Type boxClass)
        {
            if (!typeof(GUILayoutBox).IsAssignableFrom(boxClass))
                throw new ArgumentException("A layout group must be a GUILayoutBox or derived from it.");
            return (GUILayoutBox)Activator.CreateInstance(boxClass);
        }

        /// <summary>Opens a box: the layout event records a new one of the class with the style and parameters, later events take the recorded one. The box becomes the one items go into.</summary>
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

        /// <summary>Closes the innermost open box. More closes than opens pop the outermost box, then fail with the stack's InvalidOperationException.</summary>
        public static void CloseBox(string callerName)
        {
            s_Active.groupStack.Pop();
            s_Active.top = s_Active.groupStack.Peek();
        }

        /// <summary>Opens a free-standing box, laid out on its own rather than in the tree.</summary>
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

        /// <summary>The rectangle of an automatic control with the content, style and parameters.</summary>
        public static Rect RequestRect(GUIContent content, GUIStyle style, GUILayoutParam[] options)
        {
            return RequestRectCore(content, style, options);
        }

        /// <summary>The layout event records an item and gets a placeholder; the events after it get the solved rectangles in the same order. A used event records and consumes nothing.</summary>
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

        /// <summary>The rectangle of the window with the id.</summary>
        public static Rect Internal_GetWindowRect(int windowId)
        {
            Rect rect;
            INTERNAL_CALL_Internal_GetWindowRect(windowId, out rect);
            return rect;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_Internal_GetWindowRect(int windowId, out Rect rect);

        /// <summary>Moves the window with the id to the rectangle.</summary>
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
