// One input or GUI event: the managed face of a native event record. Constructors make a record
// that this object owns and frees when finalized; the pointer constructor adopts a record the
// engine keeps (the dispatcher's), which the finalizer leaves alone. Key events serve as
// dictionary keys: they compare and hash by type, modifiers and key code.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A GUI event held in a native record: its type, pointer position and delta, button, modifiers, key, character and command; Event.current is the one the GUI handles now.</summary>
    public sealed class Event
    {
        internal IntPtr m_Ptr;
        bool m_OwnsRecord;

        static Event s_Current;
        static Event s_MasterEvent;
        static Dictionary<string, int> s_KeyNames;

        /// <summary>A new event of type Ignore.</summary>
        public Event()
        {
            Init();
            m_OwnsRecord = true;
        }

        /// <summary>A copy of the other event; a null other raises ArgumentException.</summary>
        public Event(Event other)
        {
            if (other == null)
                throw new ArgumentException("Event to copy from is null.");
            InitCopy(other);
            m_OwnsRecord = true;
        }

        /// <summary>An event over an existing native record.</summary>
        public Event(IntPtr ptr) { InitPtr(ptr); }

        /// <summary>Releases the record this event owns.</summary>
        ~Event()
        {
            if (m_OwnsRecord)
                Cleanup();
        }

        [MethodImpl(MethodImplOptions.InternalCall)] extern void Init();
        [MethodImpl(MethodImplOptions.InternalCall)] extern void Cleanup();
        [MethodImpl(MethodImplOptions.InternalCall)] extern void InitCopy(Event other);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void InitPtr(IntPtr ptr);

        /// <summary>The event's type as recorded, not filtered for the GUI.</summary>
        public extern EventType rawType { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The event's type as the GUI sees it: input the GUI filters out reads as Ignore.</summary>
        public extern EventType type
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The event's type as the control with the id sees it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public extern EventType GetTypeForControl(int controlID);

        /// <summary>The pointer position, in GUI coordinates.</summary>
        public Vector2 MousePositionGetter()
        {
            Vector2 value;
            Internal_GetMousePosition(out value);
            return value;
        }

        /// <summary>Sets the pointer position.</summary>
        public void MousePositionSetter(Vector2 value) { INTERNAL_CALL_Internal_SetMousePosition(this, ref value); }

        /// <summary>The pointer's movement since the last event.</summary>
        public Vector2 MouseDeltaGetter()
        {
            Vector2 value;
            Internal_GetMouseDelta(out value);
            return value;
        }

        /// <summary>Sets the pointer's movement since the last event.</summary>
        public void MouseDeltaSetter(Vector2 value) { INTERNAL_CALL_Internal_SetMouseDelta(this, ref value); }

        [MethodImpl(MethodImplOptions.InternalCall)] extern void Internal_GetMousePosition(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Internal_SetMousePosition(Event self, ref Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void Internal_GetMouseDelta(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Internal_SetMouseDelta(Event self, ref Vector2 value);

        /// <summary>This platform has no pointer rays: a fixed upward ray from (0, 1, 0).</summary>
        public Ray PointerRayGetter() { return new Ray(new Vector3(0, 1, 0), new Vector3(0, 1, 0)); }
        /// <summary>Does nothing: this platform has no pointer rays.</summary>
        public void PointerRaySetter(Ray value) { }

        /// <summary>The number of the pointer button of a pointer event.</summary>
        public extern int button
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The modifier bits held during the event.</summary>
        public extern EventModifierBits modifiers
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The pressure of the touch or pen.</summary>
        public extern float pressure
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>How many clicks in a row this press is.</summary>
        public extern int clickCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The character typed, for a key event; 0 for none.</summary>
        public extern char character
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The name of the command for ValidateCommand and ExecuteCommand events; "" when there is none.</summary>
        public extern string commandName
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The key of a key event.</summary>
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

        /// <summary>True while shift is held (modifier bit 1).</summary>
        public bool Modifier1Getter() { return HasModifier(EventModifierBits.Shift); }
        /// <summary>Sets or clears the shift bit (1).</summary>
        public void Modifier1Setter(bool on) { SetModifier(EventModifierBits.Shift, on); }
        /// <summary>True while control is held (modifier bit 2).</summary>
        public bool Modifier2Getter() { return HasModifier(EventModifierBits.Control); }
        /// <summary>Sets or clears the control bit (2).</summary>
        public void Modifier2Setter(bool on) { SetModifier(EventModifierBits.Control, on); }
        /// <summary>True while alt is held (modifier bit 4).</summary>
        public bool Modifier4Getter() { return HasModifier(EventModifierBits.Alt); }
        /// <summary>Sets or clears the alt bit (4).</summary>
        public void Modifier4Setter(bool on) { SetModifier(EventModifierBits.Alt, on); }
        /// <summary>True while command is held (modifier bit 8).</summary>
        public bool Modifier8Getter() { return HasModifier(EventModifierBits.Command); }
        /// <summary>Sets or clears the command bit (8).</summary>
        public void Modifier8Setter(bool on) { SetModifier(EventModifierBits.Command, on); }
        /// <summary>True while caps lock is on (modifier bit 32).</summary>
        public bool Modifier32Getter() { return HasModifier(EventModifierBits.CapsLock); }
        /// <summary>Sets or clears the caps lock bit (32).</summary>
        public void Modifier32Setter(bool on) { SetModifier(EventModifierBits.CapsLock, on); }
        /// <summary>True when the key is on the numeric keypad (modifier bit 16).</summary>
        public bool Modifier16Getter() { return HasModifier(EventModifierBits.Numeric); }
        /// <summary>Sets or clears the numeric keypad bit (16).</summary>
        public void Modifier16Setter(bool on) { SetModifier(EventModifierBits.Numeric, on); }
        /// <summary>True for a navigation, editing or function key (modifier bit 64).</summary>
        public bool Modifier64Getter() { return HasModifier(EventModifierBits.FunctionKey); }

        /// <summary>The event the GUI is handling now; null until one is set.</summary>
        public static Event CurrentGetter() { return s_Current; }

        /// <summary>Makes the event current (null: the engine's master event) and hands its record to the GUI.</summary>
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

        /// <summary>True for KeyDown and KeyUp.</summary>
        public bool IsKeyEvent()
        {
            EventType t = type;
            return t == EventType.KeyDown || t == EventType.KeyUp;
        }

        /// <summary>True for MouseDown, MouseUp, MouseMove and MouseDrag.</summary>
        public bool IsPointerEvent()
        {
            EventType t = type;
            return t == EventType.MouseDown || t == EventType.MouseUp || t == EventType.MouseMove || t == EventType.MouseDrag;
        }

        /// <summary>Marks the event used (type Used), so that later controls leave it alone.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void Use();

        /// <summary>A key press from a key string: modifier prefixes # (shift), ^ (control), &amp; (alt) and % (command), then a key name, a single character or a KeyCode member name; an unknown name is logged and gives key code 0.</summary>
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

        /// <summary>Built from the key code (key events) or the pointer position (pointer events), and the modifiers.</summary>
        public override int GetHashCode()
        {
            int value = 1;
            if (IsKeyEvent())
                value = (ushort)keyCode;
            else if (IsPointerEvent())
                value = MousePositionGetter().GetHashCode();
            return (value * 37) | (int)modifiers;
        }

        /// <summary>True for events of the same type and modifiers with the same key code (key events) or pointer position (pointer events); false for any other type.</summary>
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

        /// <summary>The type, modifiers and key, pointer position or command name in text.</summary>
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
