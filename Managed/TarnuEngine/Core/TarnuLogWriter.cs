// Installed as the console output, it passes everything managed code prints to the engine log,
// piece by piece as the base writer hands characters and strings over.
using System;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace TarnuEngine
{
    /// <summary>A text writer that passes everything written to it to the engine log; installed as the console's output so that scripts' console writes reach the log.</summary>
    public class TarnuLogWriter : TextWriter
    {
        /// <summary>A writer on the engine log.</summary>
        public TarnuLogWriter() : base() {}

        /// <summary>Writes the string to the engine log; a null string writes nothing.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void WriteStringToTarnuLog(string text);

        /// <summary>Installs a new writer as the console's output, so that console writes reach the engine log.</summary>
        public static void InstallAsConsoleOutput() { Console.SetOut(new TarnuLogWriter()); }

        /// <summary>UTF-8.</summary>
        public override Encoding Encoding { get { return Encoding.UTF8; } }

        /// <summary>Writes the character to the engine log.</summary>
        public override void Write(char value) { WriteStringToTarnuLog(value.ToString()); }

        /// <summary>Writes the string to the engine log (nothing for null).</summary>
        public override void Write(string value) { WriteStringToTarnuLog(value); }
    }
}
