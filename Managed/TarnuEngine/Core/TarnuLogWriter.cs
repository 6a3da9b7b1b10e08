// Installed as the console output, it passes everything managed code prints to the engine log,
// piece by piece as the base writer hands characters and strings over.
using System;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace TarnuEngine
{
    public class TarnuLogWriter : TextWriter
    {
        public TarnuLogWriter() : base() {}

        // A null string writes nothing.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void WriteStringToTarnuLog(string text);

        public static void InstallAsConsoleOutput() { Console.SetOut(new TarnuLogWriter()); }

        public override Encoding Encoding { get { return Encoding.UTF8; } }

        public override void Write(char value) { WriteStringToTarnuLog(value.ToString()); }

        public override void Write(string value) { WriteStringToTarnuLog(value); }
    }
}
