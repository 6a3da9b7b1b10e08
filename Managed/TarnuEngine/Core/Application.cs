// The running application: levels, platform facts, folders, frame rate, URLs, screenshots, the
// forwarding of engine log messages to a script handler and calls into a hosting web page (which
// this platform only logs).
using System;
using System.Collections;
using System.Globalization;
using System.Runtime.CompilerServices;
using System.Text;

namespace TarnuEngine
{
    /// <summary>The running player: its levels, paths, version, frame rate, quitting, screenshots and the log handler.</summary>
    public static class Application
    {
        const string NullText = "null";
        const string LineFeedEscape = "\\n";
        const string CarriageReturnEscape = "\\r";
        const string QuoteCharacterText = "'\\\"'";
        const string ListOpening = "new Array(";
        const string ListSeparator = ", ";
        const string ListClosing = ")";

        static LogMessageHandler s_LogCallback;

        /// <summary>Ends the player at the end of this frame (scripts may cancel in OnApplicationQuit).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Quit();

        /// <summary>Cancels a quit asked for in this frame.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CancelQuit();

        /// <summary>The index of the level last loaded.</summary>
        public static extern int loadedLevel { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The name of the level last loaded.</summary>
        public static extern string loadedLevelName { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Loads a level by name (when not null) or index; additive keeps the current scene's objects; mustCompleteNextFrame loads at the end of this frame and returns null, otherwise in the background with the operation returned.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AsyncOperation LoadLevelAsync(string monoLevelName, int index, bool additive, bool mustCompleteNextFrame);

        /// <summary>Loads the level with the given index of the build settings at the end of this frame, destroying the current scene's objects (but those kept by DontDestroyOnLoad).</summary>
        public static void LoadLevelByIndex(int index) { LoadLevelAsync(null, index, false, true); }
        /// <summary>Loads the level with the given name at the end of this frame, destroying the current scene's objects (but those kept by DontDestroyOnLoad).</summary>
        public static void LoadLevelByName(string name) { LoadLevelAsync(name, -1, false, true); }
        /// <summary>Loads the level with the given index in the background; the operation tells its progress and when it is done.</summary>
        public static AsyncOperation LoadLevelAsyncByIndex(int index) { return LoadLevelAsync(null, index, false, false); }
        /// <summary>Loads the level with the given name in the background; the operation tells its progress and when it is done.</summary>
        public static AsyncOperation LoadLevelAsyncByName(string name) { return LoadLevelAsync(name, -1, false, false); }
        /// <summary>Adds the level with the given index to the current scene, in the background.</summary>
        public static AsyncOperation LoadLevelAdditiveAsyncByIndex(int index) { return LoadLevelAsync(null, index, true, false); }
        /// <summary>Adds the level with the given name to the current scene, in the background.</summary>
        public static AsyncOperation LoadLevelAdditiveAsyncByName(string name) { return LoadLevelAsync(name, -1, true, false); }
        /// <summary>Adds the level with the given index to the current scene at the end of this frame.</summary>
        public static void LoadLevelAdditiveByIndex(int index) { LoadLevelAsync(null, index, true, true); }
        /// <summary>Adds the level with the given name to the current scene at the end of this frame.</summary>
        public static void LoadLevelAdditiveByName(string name) { LoadLevelAsync(name, -1, true, true); }

        /// <summary>Whether a level is being loaded.</summary>
        public static extern bool isLoadingLevel { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The number of levels of the build settings.</summary>
        public static extern int levelCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern float GetStreamProgressForLevelByName(string levelName);

        /// <summary>The loading progress (0 to 1) of the level of the given index: 1 for a level of the build, 0 for any other index (every level is local).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GetStreamProgressForLevel(int levelIndex);

        /// <summary>The loading progress (0 to 1) of the level of the given name: 1, as every level is local.</summary>
        public static float GetStreamProgressForLevel(string levelName) { return GetStreamProgressForLevelByName(levelName); }

        /// <summary>The number of bytes streamed so far: 0, as every level is local.</summary>
        public static extern int streamedBytes { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern bool CanStreamedLevelBeLoadedByName(string levelName);

        /// <summary>Whether the level of the given index can be loaded: true for any level of the build.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool CanStreamedLevelBeLoaded(int levelIndex);

        /// <summary>Whether the level of the given name can be loaded: true for a level of the build.</summary>
        public static bool CanStreamedLevelBeLoaded(string levelName) { return CanStreamedLevelBeLoadedByName(levelName); }

        /// <summary>Always true in the player.</summary>
        public static extern bool isPlaying { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Always false in the player.</summary>
        public static extern bool isEditor { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Always false in the player.</summary>
        public static extern bool isWebPlayer { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The platform the player runs on, as a platform number.</summary>
        public static extern int platform { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>True while the scripts receive a message of the native message queue (the platform's callbacks), false for a script's own SendMessage.</summary>
        public static extern bool isDeliveringNativeMessage { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Writes the next drawn frame as a PNG file of the given plain file name in the player's documents folder (persistentDataPath); superSize above 1 (at most 16) multiplies the size.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CaptureScreenshot(string filename, int superSize);

        /// <summary>Writes the next drawn frame as a PNG file of the given plain file name in the player's documents folder (persistentDataPath).</summary>
        public static void CaptureScreenshot(string filename) { CaptureScreenshot(filename, 0); }

        /// <summary>Whether the player keeps running its frames while its window is not in front.</summary>
        public static extern bool runInBackground
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Keeps the object (and, for a game object, its hierarchy) when the next level loads.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DontDestroyOnLoad(Object target);

        /// <summary>The folder of the player's data files.</summary>
        public static extern string dataPath { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The folder of the data files that ship beside the player unchanged.</summary>
        public static extern string streamingAssetsPath { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The folder where the player keeps files between runs (under the user's data folder).</summary>
        public static extern string persistentDataPath { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>A folder for cached files that the system may remove.</summary>
        public static extern string temporaryCachePath { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The source value of a hosting web page: always "" in the player.</summary>
        public static extern string srcValue { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The address of a hosting web page: always "" in the player.</summary>
        public static extern string absoluteURL { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Always false in the player.</summary>
        public static bool NotEditorGetter() { return !isEditor; }
        /// <summary>The same as absoluteURL: always "" in the player.</summary>
        public static string AbsoluteUrlAlias() { return absoluteURL; }

        /// <summary>The text of a value in a call to the hosting page: quoted and escaped strings, plain numbers, lists as arrays, anything else as its quoted ToString text.</summary>
        public static string ObjectToScriptText(object o)
        {
            if (o == null)
                return NullText;
            if (o is string)
                return QuoteString((string)o);
            if (o is int || o is short || o is uint || o is ushort || o is byte)
                return o.ToString();
            if (o is float)
                return ((float)o).ToString(NumberFormatInfo.InvariantInfo);
            if (o is double)
                return ((double)o).ToString(NumberFormatInfo.InvariantInfo);
            if (o is char)
                return (char)o == '"' ? QuoteCharacterText : "\"" + o.ToString() + "\"";
            if (o is IList)
            {
                IList list = (IList)o;
                StringBuilder builder = new StringBuilder();
                builder.Append(ListOpening);
                for (int i = 0; i < list.Count; ++i)
                {
                    if (i != 0)
                        builder.Append(ListSeparator);
                    builder.Append(ObjectToScriptText(list[i]));
                }
                builder.Append(ListClosing);
                return builder.ToString();
            }
            return ObjectToScriptText(o.ToString());
        }

        static string QuoteString(string text)
        {
            StringBuilder builder = new StringBuilder();
            foreach (char c in text)
            {
                if (c == '"' || c == '\\')
                    builder.Append('\\').Append(c);
                else if (c == '\n')
                    builder.Append(LineFeedEscape);
                else if (c == '\r')
                    builder.Append(CarriageReturnEscape);
                else
                    builder.Append(c);
            }
            return "\"" + builder.ToString() + "\"";
        }

        /// <summary>Calls a function of the hosting web page with the arguments; the player only logs "External Call:" with the call's text.</summary>
        public static void CallHostFunction(string functionName, params object[] args) { Internal_ExternalCall(BuildInvocationText(functionName, args)); }

        /// <summary>The text of a call to the hosting page: the function name and the texts of the arguments in parentheses, ending in ";".</summary>
        public static string BuildInvocationText(string functionName, object[] args)
        {
            StringBuilder builder = new StringBuilder(functionName);
            builder.Append('(');
            for (int i = 0; i < args.Length; ++i)
            {
                if (i != 0)
                    builder.Append(ListSeparator);
                builder.Append(ObjectToScriptText(args[i]));
            }
            builder.Append(')');
            builder.Append(';');
            return builder.ToString();
        }

        /// <summary>Runs a script in the hosting web page (";" added when it does not end with one); the player only logs "External Call:" with it.</summary>
        public static void EvaluateHostScript(string script)
        {
            if (script.Length > 0 && script[script.Length - 1] != ';')
                script += ";";
            Internal_ExternalCall(script);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Internal_ExternalCall(string script);

        /// <summary>The engine's version text.</summary>
        public static extern string tarnuVersion { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The engine version the player's data was built with, as a number.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetBuildTarnuVersion();

        /// <summary>The number of an engine version text (such as "3.5.2f1").</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetNumericTarnuVersion(string version);

        /// <summary>Always false in the player.</summary>
        public static extern bool webSecurityEnabled { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Always "" in the player.</summary>
        public static extern string webSecurityHostUrl { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Opens the address in the system's browser (http and https only, and only where the player allows it).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void OpenURL(string url);

        /// <summary>Ends the player on purpose, for testing crash handling: 2 aborts, 1 logs a fatal error and returns, 0 prints a line and aborts.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CommitSuicide(int mode);

        /// <summary>The frame rate the player aims for (frames per second; the display's rate divided by the frame interval when not set).</summary>
        public static extern int targetFrameRate
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The language of the system, as a language number.</summary>
        public static extern int systemLanguage { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Installs a handler that receives every log line written on the main thread.</summary>
        public static void SetLogHandler(LogMessageHandler handler)
        {
            s_LogCallback = handler;
            SetLogCallbackDefined(handler != null, false);
        }

        // The engine may call the handler from its logging thread.
        /// <summary>Installs a handler that receives every log line, from whichever thread writes it.</summary>
        public static void SetLogHandlerThreaded(LogMessageHandler handler)
        {
            s_LogCallback = handler;
            SetLogCallbackDefined(handler != null, true);
        }

        // Called by the engine by name for every log message while a handler is registered.
        static void CallLogCallback(string logString, string stackTrace, LogType type)
        {
            LogMessageHandler handler = s_LogCallback;
            if (handler != null)
                handler(logString, stackTrace, type);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void SetLogCallbackDefined(bool defined, bool threaded);

        /// <summary>The priority of the background loading thread against the frames.</summary>
        public static extern int backgroundLoadingPriority
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Whether the network is reachable (0 not, 1 through a carrier, 2 through a local network).</summary>
        public static extern int internetReachability { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Asks the user to authorize the devices of the mode bits (such as the camera and the microphone); the operation is done when the request was answered.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AsyncOperation RequestUserAuthorization(int mode);

        /// <summary>Whether the devices of the mode bits are authorized.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool HasUserAuthorization(int mode);

        /// <summary>Answers the pending authorization request (reply true grants it); the second flag is ignored.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ReplyToUserAuthorizationRequest(bool reply, bool remember);

        /// <summary>Answers the pending authorization request (reply true grants it).</summary>
        public static void ReplyToUserAuthorizationRequest(bool reply) { ReplyToUserAuthorizationRequest(reply, false); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int GetUserAuthorizationRequestMode_Internal();

        /// <summary>The mode bits of the pending authorization request.</summary>
        public static int UserAuthorizationRequestModeGetter() { return GetUserAuthorizationRequestMode_Internal(); }
    }
}
