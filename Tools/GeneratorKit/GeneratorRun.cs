// The run every build generator shares: the usage check, the generation, the output rewritten
// only when its text changes (so that an unchanged input rebuilds nothing), and a fault of the
// inputs printed with exit code 1.
using System;
using System.IO;

namespace GeneratorKit
{
    static class GeneratorRun
    {
        // args are the inputs, then the output .cs: the usage is printed (exit 2) for another count.
        // The exceptions isFault accepts (FormatException without it) are the inputs' faults,
        // printed after the prefix.
        public static int Run(string[] args, int inputCount, string usage, Func<string[], string> generate,
                               Func<Exception, bool> isFault = null, string faultPrefix = "")
        {
            if (args.Length != inputCount + 1)
            {
                Console.Error.WriteLine("usage: " + usage);
                return 2;
            }
            try
            {
                string text = generate(args);
                string output = args[inputCount];
                if (!File.Exists(output) || File.ReadAllText(output) != text)
                    File.WriteAllText(output, text);
                return 0;
            }
            catch (Exception e) when (isFault != null ? isFault(e) : e is FormatException)
            {
                Console.Error.WriteLine(faultPrefix + e.Message);
                return 1;
            }
        }
    }
}
