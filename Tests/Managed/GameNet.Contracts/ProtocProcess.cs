using System.Diagnostics;
using System.IO;
using System.Linq;
using NUnit.Framework;

namespace GameNet.Contracts.Tests
{
    // protoc as a child process: the input on its standard input, its standard output returned.
    static class ProtocProcess
    {
        public static byte[] Run(string arguments, byte[] input)
        {
            var info = new ProcessStartInfo("protoc", arguments)
            {
                UseShellExecute = false,
                RedirectStandardInput = true,
                RedirectStandardOutput = true,
                RedirectStandardError = true,
            };
            using (Process process = Process.Start(info))
            {
                var output = new MemoryStream();
                var reading = process.StandardOutput.BaseStream.CopyToAsync(output);
                var errors = process.StandardError.ReadToEndAsync();
                using (Stream stdin = process.StandardInput.BaseStream)
                    stdin.Write(input, 0, input.Length);
                reading.Wait();
                process.WaitForExit();
                Assert.AreEqual(0, process.ExitCode, "protoc " + arguments + ": " + errors.Result);
                return output.ToArray();
            }
        }

        public static string Hex(byte[] data)
        {
            return string.Join(" ", data.Select(b => b.ToString("X2")));
        }
    }
}
