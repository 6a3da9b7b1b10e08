// Scripts the native-to-script tests attach to game objects; each records what arrives in Trace.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Runtime.InteropServices;
using TarnuEngine;

namespace ScriptBridgeFixtures
{
    public static class Trace
    {
        static readonly List<string> events = new List<string>();

        public static void Add(string entry) { events.Add(entry); }

        // The entries so far joined by ",", and a fresh start.
        public static string Take()
        {
            string text = string.Join(",", events.ToArray());
            events.Clear();
            return text;
        }

        // "null", "i:<int>", "f:<float>", "s:<text>", "[<element>;...]".
        public static string Describe(object value)
        {
            if (value == null)
                return "null";
            if (value is int)
                return "i:" + ((int)value).ToString(CultureInfo.InvariantCulture);
            if (value is float)
                return "f:" + ((float)value).ToString(CultureInfo.InvariantCulture);
            if (value is string)
                return "s:" + value;
            object[] array = value as object[];
            if (array == null)
                return "?" + value.GetType().Name;
            string[] parts = new string[array.Length];
            for (int i = 0; i < array.Length; ++i)
                parts[i] = Describe(array[i]);
            return "[" + string.Join(";", parts) + "]";
        }
    }

    // Stands for the game's "Global" object: records every message it receives.
    public class MessageReceiver : MonoBehaviour
    {
        [DllImport("__Internal")]
        static extern void QueueScriptMessage(string objectName, string methodName, string text);

        void Receive(object value) { Trace.Add(name + ":" + Trace.Describe(value)); }
        void Ping() { Trace.Add(name + ":ping"); }

        void PelloraLoginSuccessCallback(string text) { Trace.Add("login:" + text); }
        void PelloraLogOutCallback(string text) { Trace.Add("logout:" + text); }

        // Queues a follow-up from inside delivery: it must arrive in the same pass.
        void QueueFollowUp(string text)
        {
            Trace.Add(name + ":" + text);
            QueueScriptMessage(name, "Receive", "follow-up");
        }
    }
}
