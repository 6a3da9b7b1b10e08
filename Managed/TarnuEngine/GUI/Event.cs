// One input or GUI event: the managed face of a native event record. Constructors make a record
// that this object owns and frees when finalized; the pointer constructor adopts a record the
// engine keeps (the dispatcher's), which the finalizer leaves alone. Key events serve as
// dictionary keys: they compare and hash by type, modifiers and key code.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class Event
    {
        internal IntPtr m_Ptr;
        bool m_OwnsRecord;

        static Event s_Current;
        static Event s_MasterEvent;
        static Dictionary<string, int> s_KeyNames;

        public Event()
        {
            Init();
            m_OwnsRecord = true;
        }

        public Event(Event other)
        {
            if (other == null)
                throw new ArgumentException("Event to copy from is null.");
            InitCopy(other);
            m_OwnsRecord = true;
        }

        public Event(IntPtr ptr) { InitPtr(ptr); }

        // Finalize: releases the record this event owns.
        ~Event()
        {
            if (m_OwnsRecord)
                Cleanup();
        }

        [MethodImpl(MethodImplOptions.InternalCall)] extern void Init();
        [MethodImpl(MethodImplOptions.InternalCall)] extern void Cleanup();
        [MethodImpl(MethodImplOptions.InternalCall)] extern void InitCopy(Event other);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void InitPtr(IntPtr ptr);

        public extern EventType rawType { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern EventType type
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)] public extern EventType GetTypeForControl(int controlID);

        public Vector2 MousePositionGetter()
        {
            Vector2 value;
            Internal_GetMousePosition(out value);
            return value;
        }

        public void MousePositionSetter(Vector2 value) { INTERNAL_CALL_Internal_SetMousePosition(this, ref value); }

        public Vector2 MouseDeltaGetter()
        {
            Vector2 value;
            Internal_GetMouseDelta(out value);
            return value;
        }

        public void MouseDeltaSetter(Vector2 value) { INTERNAL_CALL_Internal_SetMouseDelta(this, ref value); }

        [MethodImpl(MethodImplOptions.InternalCall)] extern void Internal_GetMousePosition(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Internal_SetMousePosition(Event self, ref Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void Internal_GetMouseDelta(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Internal_SetMouseDelta(Event self, ref Vector2 value);

        // This platform has no pointer rays: a fixed upward ray.
        public Ray PointerRayGetter() { return new Ray(new Vector3(0, 1, 0), new Vector3(0, 1, 0)); }
        public void PointerRaySetter(Ray value) { }

        public extern int button
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern EventModifierBits modifiers
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern float pressure
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int clickCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern char character
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern string commandName
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern KeyCode keyCode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        bool HasModifier(EventModifierBits bit) { return (modifiers & bit) != 0; }

        void SetModifier(EventModifierBits bit, bool on)
        {
            modifiers = on ? modifiers | bit : modifiers & ~bit;
        }

        public bool Modifier1Getter() { return HasModifier(EventModifierBits.Shift); }
        public void Modifier1Setter(bool on) { SetModifier(EventModifierBits.Shift, on); }
        public bool Modifier2Getter() { return HasModifier(EventModifierBits.Control); }
        public void Modifier2Setter(bool on) { SetModifier(EventModifierBits.Control, on); }
        public bool Modifier4Getter() { return HasModifier(EventModifierBits.Alt); }
        public void Modifier4Setter(bool on) { SetModifier(EventModifierBits.Alt, on); }
        public bool Modifier8Getter() { return HasModifier(EventModifierBits.Command); }
        public void Modifier8Setter(bool on) { SetModifier(EventModifierBits.Command, on); }
        public bool Modifier32Getter() { return HasModifier(EventModifierBits.CapsLock); }
        public void Modifier32Setter(bool on) { SetModifier(EventModifierBits.CapsLock, on); }
        public bool Modifier16Getter() { return HasModifier(EventModifierBits.Numeric); }
        public void Modifier16Setter(bool on) { SetModifier(EventModifierBits.Numeric, on); }
        public bool Modifier64Getter() { return HasModifier(EventModifierBits.FunctionKey); }

        public static Event CurrentGetter() { return s_Current; }

        public static void CurrentSetter(Event value)
        {
            if (value == null)
                value = s_MasterEvent;
            s_Current = value;
            Internal_SetNativeEvent(value != null ? value.m_Ptr : IntPtr.Zero);
        }

        // The engine calls this before it changes the master record of the GUI.
        static void Internal_MakeMasterEventCurrent()
        {
            if (s_MasterEvent == null)
                s_MasterEvent = new Event();
            s_Current = s_MasterEvent;
            Internal_SetNativeEvent(s_MasterEvent.m_Ptr);
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_SetNativeEvent(IntPtr ptr);

        public bool IsKeyEvent()
        {
            EventType t = type;
            return t == EventType.KeyDown || t == EventType.KeyUp;
        }

        public bool IsPointerEvent()
        {
            EventType t = type;
            return t == EventType.MouseDown || t == EventType.MouseUp || t == EventType.MouseMove || t == EventType.MouseDrag;
        }

        [MethodImpl(MethodImplOptions.InternalCall)] public extern void Use();

        // A key press from a key string: modifier prefixes # (shift), ^ (control), & (alt) and
        // % (command), then a key name, a single character or a KeyCode member name.
        public static Event ParseKeyboardEvent(string key)
        {
            Event evt = new Event();
            evt.type = EventType.KeyDown;
            if (string.IsNullOrEmpty(key))
                return evt;
            int start = 0;
            EventModifierBits bits = 0;
            for (; start < key.Length; ++start)
            {
                EventModifierBits bit = PrefixBit(key[start]);
                if (bit == 0)
                    break;
                bits |= bit;
            }
            evt.modifiers = bits;
            string name = key.Substring(start).ToLower();
            int row;
            if (KeyNames().TryGetValue(name, out row))
            {
                ApplyKeyRow(evt, row);
                return evt;
            }
            if (name.Length == 1)
            {
                evt.character = name[0];
                evt.keyCode = (KeyCode)name[0];
                if (bits != 0)
                    evt.character = '\0';
                return evt;
            }
            try
            {
                evt.keyCode = (KeyCode)Enum.Parse(typeof(KeyCode), name, true);
            }
            catch (ArgumentException)
            {
                Debug.LogErrorMessage(TextFormatHelper.Format("Unable to find key name that matches '{0}'", name));
            }
            return evt;
        }

        static EventModifierBits PrefixBit(char c)
        {
            switch (c)
            {
            case '#': return EventModifierBits.Shift;
            case '^': return EventModifierBits.Control;
            case '&': return EventModifierBits.Alt;
            case '%': return EventModifierBits.Command;
            default: return 0;
            }
        }

        // The names of the key rows, in row order; synonyms share a row's effect.
        static readonly string[] s_KeyRowNames = {
            "[0]", "[1]", "[2]", "[3]", "[4]", "[5]", "[6]", "[7]", "[8]", "[9]",
            "[.]", "[/]", "[-]", "[+]", "[=]", "[equals]", "[enter]",
            "up", "down", "left", "right", "insert", "home", "end", "pgdn", "page up", "pageup", "page down",
            "backspace", "delete", "tab",
            "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13", "f14", "f15",
            "[esc]", "return", "space"
        };

        static Dictionary<string, int> KeyNames()
        {
            if (s_KeyNames == null)
            {
                Dictionary<string, int> names = new Dictionary<string, int>(49);
                for (int row = 0; row < s_KeyRowNames.Length; ++row)
                    names.Add(s_KeyRowNames[row], row);
                s_KeyNames = names;
            }
            return s_KeyNames;
        }

        static void ApplyKeyRow(Event evt, int row)
        {
            const EventModifierBits functionKey = EventModifierBits.FunctionKey;
            if (row <= 9)
            {
                evt.character = (char)('0' + row);
                evt.keyCode = KeyCode.Keypad0 + row;
                return;
            }
            switch (row)
            {
            case 10: evt.character = '.'; evt.keyCode = KeyCode.KeypadPeriod; return;
            case 11: evt.character = '/'; evt.keyCode = KeyCode.KeypadDivide; return;
            case 12: evt.character = '-'; evt.keyCode = KeyCode.KeypadMinus; return;
            case 13: evt.character = '+'; evt.keyCode = KeyCode.KeypadPlus; return;
            case 14:
            case 15: evt.character = '='; evt.keyCode = KeyCode.KeypadEquals; return;
            case 16: evt.character = '\n'; evt.keyCode = KeyCode.KeypadEnter; return;
            case 30: evt.keyCode = KeyCode.Tab; return;
            case 46: evt.keyCode = KeyCode.Escape; return;
            case 47: evt.character = '\n'; evt.keyCode = KeyCode.Return; evt.modifiers &= ~functionKey; return;
            case 48: evt.character = ' '; evt.keyCode = KeyCode.Space; evt.modifiers &= ~functionKey; return;
            }
            evt.keyCode = FunctionRowKey(row);
            evt.modifiers |= functionKey;
        }

        static KeyCode FunctionRowKey(int row)
        {
            if (row >= 31)
                return KeyCode.F1 + (row - 31);
            switch (row)
            {
            case 17: return KeyCode.UpArrow;
            case 18: return KeyCode.DownArrow;
            case 19: return KeyCode.LeftArrow;
            case 20: return KeyCode.RightArrow;
            case 21: return KeyCode.Insert;
            case 22: return KeyCode.Home;
            case 23: return KeyCode.End;
            case 24:
            case 27: return KeyCode.PageDown;
            case 25:
            case 26: return KeyCode.PageUp;
            case 28: return KeyCode.Backspace;
            default: return KeyCode.Delete;
            }
        }

        public override int GetHashCode()
        {
            int value = 1;
            if (IsKeyEvent())
                value = (ushort)keyCode;
            else if (IsPointerEvent())
                value = MousePositionGetter().GetHashCode();
            return (value * 37) | (int)modifiers;
        }

        public override bool Equals(object obj)
        {
            if (obj == null)
                return false;
            if (ReferenceEquals(this, obj))
                return true;
            Event other = obj as Event;
            if (other == null || obj.GetType() != GetType())
                return false;
            if (type != other.type || modifiers != other.modifiers)
                return false;
            if (IsKeyEvent())
                return keyCode == other.keyCode;
            if (IsPointerEvent())
                return MousePositionGetter().Equals(other.MousePositionGetter());
            return false;
        }

        public override string ToString()
        {
            if (IsKeyEvent())
            {
                if (character == '\0')
                    return TextFormatHelper.Format("Event:{0}   Character:\\0   Modifiers:{1}   KeyCode:{2}", type, modifiers, keyCode);
                return TextFormatHelper.Format("Event:" + type + "   Character:" + (int)character + "   Modifiers:" + modifiers + "   KeyCode:" + keyCode);
            }
            if (IsPointerEvent())
                return TextFormatHelper.Format("Event: {0}   Position: {1} Modifiers: {2}", type, MousePositionGetter(), modifiers);
            if (type == EventType.ValidateCommand || type == EventType.ExecuteCommand)
                return TextFormatHelper.Format("Event: {0}  \"{1}\"", type, commandName);
            return type.ToString();
        }
    }
}
